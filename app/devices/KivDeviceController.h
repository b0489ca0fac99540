#pragma once

#include "core/types/KivGstDevice.h"
#include "device/controllers/KivGstKivDeviceController.h"
#include "device/controllers/KivGstRT62DeviceController.h"
#include "device/controllers/states/KivGstDeviceStates.h"

#include <QColor>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class KivGstDeviceController;

// The application state shown on a capture card's LED.
enum KIV_DEVICE_LED {
    KIV_DEVICE_LED_IDLE = 0,
    KIV_DEVICE_LED_PREVIEW = 1,
    KIV_DEVICE_LED_RECORDING = 2,
    KIV_DEVICE_LED_RECORDING_DISK_LOW = 3,
    KIV_DEVICE_LED_DISK_FULL = 4,
    KIV_DEVICE_LED_STREAMING = 5,
    KIV_DEVICE_LED_STREAMING_RECORDING = 6,
    KIV_DEVICE_LED_NETWORK_BROKEN = 7,
    KIV_DEVICE_LED_WINDOW_SHOWN = 8,
    KIV_DEVICE_LED_WINDOW_CLOSING = 9,
};

// The one entry point for controlling the maker's devices. Each operation locks the facade,
// makes the model's engine controller, opens the device by path, makes its call, closes and
// deletes the controller and unlocks: no device handle outlives an operation.
class KivDeviceController : public QObject {
    Q_OBJECT
public:
    using COLOR_RANGE_FORMULA = KivGstKivDeviceController::COLOR_RANGE_FORMULA;
    using PRODUCT = KivGstDevice::PRODUCT;
    // Makes a new controller for a model, or null; the caller owns it.
    using ControllerFactory = std::function<KivGstDeviceController*(KivGstDevice::PRODUCT)>;

    explicit KivDeviceController(QObject* parent);
    ~KivDeviceController() override;

    KivGstDeviceController* getDeviceController(KivGstDevice::PRODUCT product);
    // Replaces the engine's per-model factory, so that tests can watch the calling discipline.
    void setDeviceControllerFactory(ControllerFactory factory);

    // Whether the last queried card's capture needs its YUV samples rescaled to limited range.
    bool isYuvFullToLimited() const { return yuvFullToLimited.load(); }

    // Support predicates: pure functions of the product unless they say otherwise.
    bool isSupportGettingInputSignal(QString path, KivGstDevice::PRODUCT product);
    bool isSupportVrr(KivGstDevice::PRODUCT product);
    bool isSupportYuvFullToLimited(KivGstDevice::PRODUCT product);
    bool isSupportHdrToSdrHwConvertionMode(QString path, KivGstDevice::PRODUCT product);
    // These five ask the device for the control's range.
    bool isSupportColorAdjustment(QString path, KivGstDevice::PRODUCT product);
    bool isSupportBrightnessAdjustment(QString path, KivGstDevice::PRODUCT product);
    bool isSupportContrastAdjustment(QString path, KivGstDevice::PRODUCT product);
    bool isSupportSaturationAdjustment(QString path, KivGstDevice::PRODUCT product);
    bool isSupportHueAdjustment(QString path, KivGstDevice::PRODUCT product);
    bool isSupportColorRange(QString path, KivGstDevice::PRODUCT product);
    bool isSupportAudoModeOfColorRange(QString path, KivGstDevice::PRODUCT product);
    bool isSupportAudioInputState(QString path, KivGstDevice::PRODUCT product);
    bool isSupportRecordButton(QString path, KivGstDevice::PRODUCT product);
    bool isSupportDeviceLed(QString path, KivGstDevice::PRODUCT product);
    bool isSupportDeviceLedStartUp(QString path, KivGstDevice::PRODUCT product);
    bool isSupportHDRInfo(QString path, KivGstDevice::PRODUCT product);
    bool isSupportRTCTime(QString path, KivGstDevice::PRODUCT product);
    bool isSupportGetDeviceFirmwareVersion(QString path, KivGstDevice::PRODUCT product);
    bool isSupportVideoInputSourceType(QString path, KivGstDevice::PRODUCT product);

    // Input signal and the cards' own conversions.
    bool getInputSignal(QString path, KivGstDevice::PRODUCT product, bool& locked, int& width, int& height,
                        bool& progressive, int& framerate, int& sampleRate, int& channels, bool& hdcp,
                        KivGstDeviceStates::VRR_TYPE& vrr);
    void setYuvFullToLimited(KivGstDeviceController* controller, KivGstDevice::PRODUCT product,
                             KivGstDeviceStates* states);
    bool getHdrToSdrHwConvertionMode(QString path, KivGstDevice::PRODUCT product, bool& on);
    bool setHdrToSdrHwConvertionMode(QString path, KivGstDevice::PRODUCT product, bool on);

    // Picture controls.
    bool getColorBrightnessSetting(QString path, KivGstDevice::PRODUCT product, int& minimum, int& maximum,
                                   int& defaultValue, int& step);
    bool getColorBrightness(QString path, KivGstDevice::PRODUCT product, int& value);
    bool setColorBrightness(QString path, KivGstDevice::PRODUCT product, int value);
    bool getColorContrastSetting(QString path, KivGstDevice::PRODUCT product, int& minimum, int& maximum,
                                 int& defaultValue, int& step);
    bool getColorContrast(QString path, KivGstDevice::PRODUCT product, int& value);
    bool setColorContrast(QString path, KivGstDevice::PRODUCT product, int value);
    bool getColorSaturationSetting(QString path, KivGstDevice::PRODUCT product, int& minimum, int& maximum,
                                   int& defaultValue, int& step);
    bool getColorSaturation(QString path, KivGstDevice::PRODUCT product, int& value);
    bool setColorSaturation(QString path, KivGstDevice::PRODUCT product, int value);
    bool getColorHueSetting(QString path, KivGstDevice::PRODUCT product, int& minimum, int& maximum,
                            int& defaultValue, int& step);
    bool getColorHue(QString path, KivGstDevice::PRODUCT product, int& value);
    bool setColorHue(QString path, KivGstDevice::PRODUCT product, int value);
    bool getColorRange(QString path, KivGstDevice::PRODUCT product, COLOR_RANGE_FORMULA& range);
    bool setColorRange(QString path, KivGstDevice::PRODUCT product, COLOR_RANGE_FORMULA range);

    // Audio of the RD47 and RD48.
    bool getAudioInputState(QString path, KivGstDevice::PRODUCT product, bool& lineIn, bool& microphone);
    bool getHdmiVolumeSetting(QString path, KivGstDevice::PRODUCT product, int& minimum, int& maximum, int& step);
    bool getHdmiVolume(QString path, KivGstDevice::PRODUCT product, int& volume);
    bool setHdmiVolume(QString path, KivGstDevice::PRODUCT product, int volume);
    bool getLineInVolumeSetting(QString path, KivGstDevice::PRODUCT product, int& minimum, int& maximum, int& step);
    bool getLineInVolume(QString path, KivGstDevice::PRODUCT product, int& volume);
    bool setLineInVolume(QString path, KivGstDevice::PRODUCT product, int volume);
    bool getMicrophoneVolumeSetting(QString path, KivGstDevice::PRODUCT product, int& minimum, int& maximum,
                                    int& step);
    bool getMicrophoneVolume(QString path, KivGstDevice::PRODUCT product, int& volume);
    bool setMicrophoneVolume(QString path, KivGstDevice::PRODUCT product, int volume);
    bool getHeadphoneVolumeSetting(QString path, KivGstDevice::PRODUCT product, int& minimum, int& maximum,
                                   int& step);
    bool getHeadphoneVolume(QString path, KivGstDevice::PRODUCT product, int& volume);
    bool setHeadphoneVolume(QString path, KivGstDevice::PRODUCT product, int volume);

    // The H.264 quality level (0 to 2) of an RD4X or RM22 card's own encoder.
    bool getH264EncodeQuality(QString path, KivGstDevice::PRODUCT product, int& level);
    bool setH264EncodeQuality(QString path, KivGstDevice::PRODUCT product, int level);

    // LEDs and the record button.
    bool setDeviceLed(QString path, KivGstDevice::PRODUCT product, KIV_DEVICE_LED led);
    bool setDeviceLed(QString path, KivGstDevice::PRODUCT product, KivGstRT62DeviceController::LED led, int red,
                      int green, int blue, int speed);
    bool getDeviceLedStartUpStatus(QString path, KivGstDevice::PRODUCT product, KivGstRT62DeviceController::LED& led,
                                   int& red, int& green, int& blue, int& speed);
    bool getRecordButtonState(QString path, KivGstDevice::PRODUCT product, bool& clicked, bool& keepPressed);
    static int convertRD4XDeviceLed(KIV_DEVICE_LED led);
    static int convertRM22DeviceLed(KIV_DEVICE_LED led);
    static int convertRT61DeviceLed(KIV_DEVICE_LED led);
    static int convertRT60BDeviceLed(KIV_DEVICE_LED led);
    static int convertRT62DeviceLed(KIV_DEVICE_LED led);
    static bool convertColorToBrightness(QColor color, int& brightness);
    static QColor convertBrightnessToColor(QColor color, int brightness);

    // HDR information, clock, firmware, analog input and copy protection.
    bool getHdrInfo(QString path, KivGstDevice::PRODUCT product, KivGstDeviceStates::DYNAMIC_RANGE& range,
                    KivGstDeviceStates::COLOR_DEPTH& depth);
    bool setRtcDateTime(QString path, KivGstDevice::PRODUCT product, int year, int month, int day, int hour,
                        int minute, int second);
    QString getDeviceFirmwareVersion(QString path, KivGstDevice::PRODUCT product);
    bool getInputSourceType(QString path, KivGstDevice::PRODUCT product, KivGstDevice::INPUT_SOURCE& source);
    bool setInputSourceType(QString path, KivGstDevice::PRODUCT product, KivGstDevice::INPUT_SOURCE source);
    bool checkMacroVision(QString path, KivGstDevice::PRODUCT product);

Q_SIGNALS:
    void inputMacrovisionSource(bool protectedInput);

private:
    friend class KivDeviceSession;

    // Written by whichever thread queried the signal, read by the GUI thread.
    std::atomic<bool> yuvFullToLimited{false};
    // Serialises all device I/O of the facade; not recursive, so no operation calls another.
    QMutex deviceControlMutex;
    ControllerFactory mControllerFactory;
};
