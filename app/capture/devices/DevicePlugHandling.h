#pragma once

#include "capture/devices/AudioFormatChoice.h"
#include "devices/CheckedDeviceInfo.h"
#include "models/AVSource.h"
#include "models/PreviewTypes.h"

#include <QString>

#include <functional>

class CaptureScene;
class KivGstVideoDevice;
class KivMediaController;
class KivMediaGraph;
class QListWidget;
class WidgetVideo;

// What the plug and unplug handling needs of the capture page: its mode and state, its current
// source, its widgets and the page operations that rebuild a preview or a device's source.
class DevicePlugHost {
public:
    virtual PREVIEW_MODE previewMode() = 0;
    virtual KIV_UI_STATE uiState() = 0;
    virtual KIV_UI_STATE lastUiState() = 0;
    virtual void changeState(PREVIEW_MODE mode, KIV_UI_STATE state) = 0;
    virtual void changePreviewMode(PREVIEW_MODE mode) = 0;
    virtual bool canChangeToSingleMode() = 0;
    virtual bool isStartingUp() = 0;
    virtual bool isClosing() = 0;
    // A source report is awaited (the page's flag that the graph's reports clear).
    virtual bool isWaitingForSource() = 0;
    virtual void setWaitingForSource(bool waiting) = 0;
    virtual AVSource currentSource() = 0;
    virtual void setCurrentSource(const AVSource& source) = 0;
    virtual QListWidget* sourceListWidget() = 0;
    virtual QListWidget* deviceListWidget() = 0;
    virtual WidgetVideo* previewSurface() = 0;
    virtual void hideSourceMessage() = 0;
    virtual void showBorderOf(const AVSource& source) = 0;
    virtual void showDeviceOccupiedMessage() = 0;
    virtual void disableFullscreenButton() = 0;
    // The device list and the firmware queries, read again.
    virtual void deviceUpdate() = 0;
    virtual void setDeviceClock(const KivGstVideoDevice& device) = 0;
    // A card's canvas source made again at its place.
    virtual void resetDeviceSource(const AVSource& source) = 0;
    // False, with nothing stopped, when the devices cannot be had in time.
    virtual bool stopPreview() = 0;
    virtual void forgetCaptureSource() = 0;
    virtual bool isDeviceAvailable(const QString& videoDeviceId) = 0;
    virtual void startPreviewOf(const QString& deviceId) = 0;
    virtual void restoreAllAudioSettings() = 0;
    virtual void saveScene() = 0;
    // ---- Making a device's engine source again
    virtual void setPendingSources(const QList<AVSource>& sources) = 0;
    virtual bool createSource(AVSource* source) = 0;
    // Pumps events while a source report is awaited; false when the graph went away meanwhile.
    virtual bool waitForSourceStatus() = 0;
    // An empty canvas at the page's canvas size and rate, for a source made without a graph.
    virtual void startEmptyCanvas() = 0;
    virtual void reapplyColorRange(const QString& deviceId) = 0;

protected:
    ~DevicePlugHost() = default;
};

// Devices that go and come back: the plug and unplug handlers keep a device's scene records while
// it is away (source id -1) and make their sources again when it returns; in single mode the
// preview moves to the next card or shows the missing device.
class DevicePlugHandling {
public:
    using GraphAccess = std::function<KivMediaGraph*()>;

    DevicePlugHandling(DevicePlugHost& host, KivMediaController& devices, CaptureScene& scene, GraphAccess graph);

    // How long the handlers wait for the graph's reports; tests shorten them.
    void setWaitLimits(int creationMs, int removalMs)
    {
        m_audioCreationWaitMs = creationMs;
        m_removalWaitMs = removalMs;
    }

    void onDevicePlugged(const QString& masterDeviceId);
    void onDeviceUnplugged(const QString& masterDeviceId, bool isUsingNextDevice);
    void onVideoDevicePlugged(const QString& deviceId);
    void onVideoDeviceUnplugged(const QString& deviceId, bool isUsingNextDevice);
    void onAudioDevicePlugged(const QString& deviceId);
    void onAudioDeviceUnplugged(const QString& deviceId);
    // A watched device can be opened again: it comes back into the preview.
    void onDeviceAvailable(const CheckedDeviceInfo& device);
    void restartPreviewMode(PREVIEW_MODE mode);
    // Pumps events until the page's wait flag clears, the graph goes or the limit passes; false
    // without a graph.
    bool waitForGraphReport(int limitMs);
    // A card's canvas source made again at its place, the page in the changing state meanwhile.
    void resetDeviceSource(AVSource source);
    // Deletes the device's engine source and creates it anew. An unconfirmed deletion creates
    // nothing: the record is kept without engine source rather than given a second one. False:
    // the graph went.
    bool replaceEngineSource(int oldId, AVSource& source);

private:
    void replugCanvasSource(const QString& deviceId);
    void relinkListItem(const AVSource& source);
    void unplugSingleDevice(bool isUsingNextDevice);
    bool moveToNextDevice();
    bool unplugCanvasSource(int index);
    AudioFormatChoice createAudioSource(const KivGstAudioDevice& device);
    void addReturnedAudioSource(const QString& deviceId);
    void enterAudioSource(const QString& deviceId, const KivGstAudioDevice& device, const AudioFormatChoice& choice);
    void reviveAudioInput(const QString& deviceId);
    bool waitForRunningState(int limitMs);
    bool hasGraph(const char* signature);
    bool recreateReturnedDevice(AVSource& source);

    DevicePlugHost& m_host;
    KivMediaController& m_devices;
    CaptureScene& m_scene;
    GraphAccess m_graph;
    int m_audioCreationWaitMs = 3000;
    int m_removalWaitMs = 10000;
};
