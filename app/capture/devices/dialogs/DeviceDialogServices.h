#pragma once

#include "models/AVSource.h"

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"
#include "device/KivGstVideoDevice.h"
#include "device/controllers/KivGstKivDeviceController.h"
#include "device/controllers/states/KivGstDeviceStates.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

class KivDeviceController;
class MainPage;

// A device's live input signal as the device dialogs read it; frame rate in hundredths.
struct DeviceInputSignal {
    bool locked = false;
    int width = 0;
    int height = 0;
    bool progressive = false;
    int frameRate = 0;
};

// What the two capture-device dialogs use of the capture page and its devices. The page answers
// through MainPageDeviceServices; a test answers with devices and a page of its own.
class DeviceDialogServices : public QObject {
    Q_OBJECT

public:
    using COLOR_RANGE_FORMULA = KivGstKivDeviceController::COLOR_RANGE_FORMULA;

    // ---- Devices
    virtual QList<QString> videoDeviceIdList() = 0;
    virtual int videoDeviceCount() = 0;
    // The empty record for an unknown id.
    virtual KivGstVideoDevice videoDevice(const QString& id) = 0;
    virtual QString productName(const KivGstVideoDevice& device) = 0;
    virtual bool isKivDevice(const QString& id) = 0;
    virtual bool isKivWebCamDevice(const QString& id) = 0;
    virtual QList<VIDEO_FORMAT> supportFormat(const QString& id) = 0;
    virtual QList<QSize> supportResolution(const QString& id, VIDEO_FORMAT format) = 0;
    virtual QList<KivGstFrameRate> supportFrameRate(const QString& id, QSize size, VIDEO_FORMAT format) = 0;
    // The device's rate within 0.01 of hundredths / 100, 0/0 when none.
    virtual KivGstFrameRate convertFrameRate(const QString& id, VIDEO_FORMAT format, QSize size, int hundredths) = 0;
    virtual bool readInputSignal(const KivGstVideoDevice& device, DeviceInputSignal& signal) = 0;
    virtual bool readHdrInfo(const KivGstVideoDevice& device, KivGstDevice::PRODUCT product,
                             KivGstDeviceStates::DYNAMIC_RANGE& range, KivGstDeviceStates::COLOR_DEPTH& depth) = 0;
    // The device-control facade: support checks, picture controls, analog input, HDR facts.
    virtual KivDeviceController& facade() = 0;

    // ---- The engine's value ranges: minimum, maximum, default and step
    enum class ChromaKeyValue { SmoothRange, Similarity, ColorSpill };
    virtual bool chromaKeyRange(ChromaKeyValue value, int& minimum, int& maximum, int& defaultValue, int& step) = 0;
    // Without a graph nothing is written.
    virtual void faceDetectionPerformanceRange(int& minimum, int& maximum, int& defaultValue, int& step) = 0;

    // ---- The capture page
    virtual QList<AVSource> sources() = 0;
    virtual QString currentDeviceId() = 0;
    virtual AVSource currentVideoSource() = 0;
    virtual int uiState() = 0;
    // A source of the page's current list uses the video device.
    virtual bool isVideoDeviceUsing(const QString& id) = 0;
    // No other application holds the video device.
    virtual bool isVideoDeviceAvailable(const QString& id) = 0;
    virtual bool isRecording() = 0;
    virtual bool isStreaming() = 0;
    virtual bool isUsingVrrRecord() = 0;
    virtual bool getColorRange(const KivGstVideoDevice& device, COLOR_RANGE_FORMULA& formula) = 0;
    virtual bool setColorRange(const KivGstVideoDevice& device, COLOR_RANGE_FORMULA formula) = 0;
    virtual void updateVideoSourceToList(AVSource& source) = 0;
    virtual void saveAVSources() = 0;
    // Restarts the single-mode preview with the record's device and capture format.
    virtual bool startSinglePreview(const AVSource& source) = 0;
    virtual bool addAVSourceToMultipleMode(const AVSource& source) = 0;
    virtual void editAVSource(AVSource& source) = 0;

    // ---- The canvas source being edited: what the dialog's tabs change at once
    virtual void setOverlay(AVSource& source) = 0;
    virtual void enableRemoveBackground(AVSource& source) = 0;
    virtual void editFaceEffect(AVSource& source) = 0;
    virtual void editSkinFilter(AVSource& source) = 0;
    // Shows the filter values without storing them.
    virtual void compareSkinFilter(AVSource& source) = 0;
    virtual void setFaceDetectionPerformance(int sourceId, int performance) = 0;
    // The source's picture size as the engine knows it, (0, 0) when it does not.
    virtual QSize sourceSize(int sourceId) = 0;
    virtual QSize canvasSize() = 0;
    // Saves the source's current frame as PNG; false when it could not.
    virtual bool captureVideoSource(int sourceId, const QString& path) = 0;

Q_SIGNALS:
    // The capture page's polled input signals, delivered on the GUI thread.
    void inputStatesUpdated(int sourceId, int product, bool locked, int width, int height, bool progressive,
                            int frameRate, int sampleRate, int channels, bool hdcp);
};

// The services of the capture page itself.
class MainPageDeviceServices : public DeviceDialogServices {
    Q_OBJECT

public:
    explicit MainPageDeviceServices(MainPage* page);

    QList<QString> videoDeviceIdList() override;
    int videoDeviceCount() override;
    KivGstVideoDevice videoDevice(const QString& id) override;
    QString productName(const KivGstVideoDevice& device) override;
    bool isKivDevice(const QString& id) override;
    bool isKivWebCamDevice(const QString& id) override;
    QList<VIDEO_FORMAT> supportFormat(const QString& id) override;
    QList<QSize> supportResolution(const QString& id, VIDEO_FORMAT format) override;
    QList<KivGstFrameRate> supportFrameRate(const QString& id, QSize size, VIDEO_FORMAT format) override;
    KivGstFrameRate convertFrameRate(const QString& id, VIDEO_FORMAT format, QSize size, int hundredths) override;
    bool readInputSignal(const KivGstVideoDevice& device, DeviceInputSignal& signal) override;
    bool readHdrInfo(const KivGstVideoDevice& device, KivGstDevice::PRODUCT product,
                     KivGstDeviceStates::DYNAMIC_RANGE& range, KivGstDeviceStates::COLOR_DEPTH& depth) override;
    KivDeviceController& facade() override;

    bool chromaKeyRange(ChromaKeyValue value, int& minimum, int& maximum, int& defaultValue, int& step) override;
    void faceDetectionPerformanceRange(int& minimum, int& maximum, int& defaultValue, int& step) override;

    QList<AVSource> sources() override;
    QString currentDeviceId() override;
    AVSource currentVideoSource() override;
    int uiState() override;
    bool isVideoDeviceUsing(const QString& id) override;
    bool isVideoDeviceAvailable(const QString& id) override;
    bool isRecording() override;
    bool isStreaming() override;
    bool isUsingVrrRecord() override;
    bool getColorRange(const KivGstVideoDevice& device, COLOR_RANGE_FORMULA& formula) override;
    bool setColorRange(const KivGstVideoDevice& device, COLOR_RANGE_FORMULA formula) override;
    void updateVideoSourceToList(AVSource& source) override;
    void saveAVSources() override;
    bool startSinglePreview(const AVSource& source) override;
    bool addAVSourceToMultipleMode(const AVSource& source) override;
    void editAVSource(AVSource& source) override;
    void setOverlay(AVSource& source) override;
    void enableRemoveBackground(AVSource& source) override;
    void editFaceEffect(AVSource& source) override;
    void editSkinFilter(AVSource& source) override;
    void compareSkinFilter(AVSource& source) override;
    void setFaceDetectionPerformance(int sourceId, int performance) override;
    QSize sourceSize(int sourceId) override;
    QSize canvasSize() override;
    bool captureVideoSource(int sourceId, const QString& path) override;

private:
    MainPage* mPage;
};
