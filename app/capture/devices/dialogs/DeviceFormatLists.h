#pragma once

#include "capture/devices/dialogs/DeviceDialogServices.h"
#include "capture/devices/dialogs/VideoFormatLabels.h"

#include <QList>
#include <QSize>
#include <QString>

class AVSource;
class QComboBox;
class QLabel;

// Where the two capture-device dialogs differ in building their format, size and rate lists.
struct DeviceListPolicy {
    // Any device: formats tried, in order, when the current one is not listed (then the first).
    QList<VIDEO_FORMAT> decodeFallbacks;
    // A listed current format is replaced by the selected item's own (RGB for BGR).
    bool storeFoundFormat;
    // RT61: the maker's webcams fall back to Motion JPEG before the other fallbacks.
    bool rt61WebcamPrefersMjpeg;
    QList<VIDEO_FORMAT> rt61DecodeFallbacks;
    // Both decode builders enable the decode list when they end.
    bool enableDecodeList;
    // RT61 rates: 60.00 is the fallback at any size, not only at a 4K size.
    bool rt61SixtyAtAnySize;
    // A listed current frame rate is replaced by the listed fraction.
    bool storeFoundFrameRate;
    // The input-driven models take the signal's size and rate only from a locked signal.
    bool signalMustBeLocked;
    // The SC54F units share their USB bandwidth: sizes of 1920 and wider are withheld.
    bool dualCameraBandwidthRule;
    // RT61 below 4K: the size list is disabled as soon as the input size is found.
    bool rt61DisableOnFind;

    static const DeviceListPolicy& sourceDialog();
    static const DeviceListPolicy& settingsDialog();
};

// The decode-format, resolution and frame-rate lists of a device dialog, written once for both
// dialogs: each builder refills its list from the chosen device and moves the edited record's
// choice to what the list offers. The caller suspends the dialog's reactions around every call.
class DeviceFormatLists {
public:
    struct Widgets {
        QComboBox* device = nullptr;
        QComboBox* decodeFormat = nullptr;
        QComboBox* resolution = nullptr;
        QComboBox* framerate = nullptr;
        QLabel* formatDescription = nullptr;
        QLabel* inputInfoTitle = nullptr;
        QLabel* inputInfo = nullptr;
        // Only the source dialog has the dual-camera reminder.
        QLabel* bandwidthReminder = nullptr;
    };

    DeviceFormatLists(const DeviceListPolicy& policy, const VideoFormatLabels& labels, const Widgets& widgets,
                      AVSource& edited);

    // Null until the dialog has its page; every builder is then a no-op.
    void setServices(DeviceDialogServices* services) { mServices = services; }

    void updateDecodeFormatComboBox();
    void updateRt61DecodeFormatComboBox(int width, int height, int frameRate);
    void updateRt61FramerateComboBox();
    void updateRt61ResolutionComboBox(int width, int height);
    void updateResolutionComboBox();
    void updateFramerateComboBox();
    // The device's rate at that size and format within 0.01 of frameRate / 100, 0/0 when none.
    void updateFrameRate(const QString& deviceId, VIDEO_FORMAT format, QSize size, int frameRate);

    static QString resolutionText(QSize size);
    // The reminder shown while the other SC54F unit takes the shared bandwidth.
    static QString dualCameraReminder();

private:
    KivGstVideoDevice currentDevice();
    VIDEO_FORMAT listFormat() const;
    QSize currentFrameSize() const;
    QString currentRateText() const;
    // Selects the first item shown as one of texts, in order, else the first item; -1 when empty.
    static int selectFirstOf(QComboBox* box, const QStringList& texts);
    QStringList formatLabels(const QList<VIDEO_FORMAT>& formats) const;
    void finishDecodeList(int foundIndex, bool storeFound);
    bool inputDrivenSignal(const KivGstVideoDevice& device, DeviceInputSignal& signal);
    QList<QSize> withBandwidthRule(const KivGstVideoDevice& device, QList<QSize> sizes);
    void setRate(const KivGstFrameRate& rate);
    // The listed rates keep the current one when one shares its text, else take the first.
    void keepOrFirst(const QList<KivGstFrameRate>& rates);
    bool hasRates(const KivGstVideoDevice& device, QSize size, VIDEO_FORMAT format);
    void rt61FourKRule(const KivGstVideoDevice& device, const QList<QSize>& sizes, QSize input);
    void rt61BelowFourKRule(const KivGstVideoDevice& device, const QList<QSize>& sizes, VIDEO_FORMAT format,
                            QSize input);
    void rt61SameSizeRule(const KivGstVideoDevice& device, VIDEO_FORMAT format, QSize input);
    void rt61Nv12Rule(const KivGstVideoDevice& device, QSize input);
    void showOnlySize(QSize size);

    const DeviceListPolicy& mPolicy;
    const VideoFormatLabels& mLabels;
    Widgets mWidgets;
    AVSource& mEdited;
    DeviceDialogServices* mServices = nullptr;
};
