#pragma once

#include "core/types/KivGstDevice.h"
#include "device/uvc/UvcDescriptors.h"

#include <QString>

#include <memory>

class KivGstDeviceMonitor;
class UvcTransport;

// The root of every device controller: the picture and camera controls of a UVC device, each as
// six operations (range, capability, current mode, set mode, get value, set value). The device is
// reached either through a libuvc handle that a capture element lends, or through the UVC control
// object opened by the device's USB location id. A model without a class of its own uses this one.
class KivGstDeviceController {
public:
    // As a mode: 1 automatic, 2 manual. As a capability: 2 manual only, 3 automatic and manual.
    enum CONTROL_FLAG {
        CONTROL_FLAG_AUTO = 1,
        CONTROL_FLAG_MANUAL = 2,
    };

    // The controls of the control table, in its order.
    enum CONTROL_ID {
        CONTROL_BRIGHTNESS, CONTROL_CONTRAST, CONTROL_SATURATION, CONTROL_HUE, CONTROL_GAMMA, CONTROL_SHARPNESS,
        CONTROL_WHITE_BALANCE, CONTROL_BACKLIGHT, CONTROL_EXPOSURE, CONTROL_POWER_LINE, CONTROL_FOCUS, CONTROL_GAIN,
        CONTROL_COLOR_ENABLE, CONTROL_ZOOM, CONTROL_IRIS, CONTROL_PAN, CONTROL_TILT, CONTROL_ROLL,
    };

    KivGstDeviceController();
    virtual ~KivGstDeviceController();
    KivGstDeviceController(const KivGstDeviceController&) = delete;
    KivGstDeviceController& operator=(const KivGstDeviceController&) = delete;

    // Opens the device that the monitor lists under this path.
    virtual bool open(const QString& path);
    virtual void close();

// The six operations of one control: range (minimum, maximum, default, step), capability,
// set mode, current mode, current value, new value. Each returns true when done.
#define KIV_DEVICE_CONTROL_OPERATIONS(Name)                                                   \
    virtual bool get##Name##Setting(int& minimum, int& maximum, int& defaultValue, int& step); \
    virtual bool get##Name##SettingMode(CONTROL_FLAG& capability);                             \
    virtual bool set##Name##Mode(CONTROL_FLAG flag);                                           \
    virtual bool get##Name##Mode(CONTROL_FLAG& flag);                                          \
    virtual bool get##Name(int& value);                                                        \
    virtual bool set##Name(int value);

    KIV_DEVICE_CONTROL_OPERATIONS(Brightness)
    KIV_DEVICE_CONTROL_OPERATIONS(Contrast)
    KIV_DEVICE_CONTROL_OPERATIONS(Saturation)
    KIV_DEVICE_CONTROL_OPERATIONS(Hue)
    KIV_DEVICE_CONTROL_OPERATIONS(Gamma)
    KIV_DEVICE_CONTROL_OPERATIONS(Sharpness)
    KIV_DEVICE_CONTROL_OPERATIONS(WhiteBalance)
    KIV_DEVICE_CONTROL_OPERATIONS(BackLightCompensation)
    KIV_DEVICE_CONTROL_OPERATIONS(Exposure)
    KIV_DEVICE_CONTROL_OPERATIONS(PowerLineFrequency)
    KIV_DEVICE_CONTROL_OPERATIONS(Focus)
    KIV_DEVICE_CONTROL_OPERATIONS(Gain)
    KIV_DEVICE_CONTROL_OPERATIONS(ColorEnable)
    KIV_DEVICE_CONTROL_OPERATIONS(Zoom)
    KIV_DEVICE_CONTROL_OPERATIONS(Iris)
    KIV_DEVICE_CONTROL_OPERATIONS(Pan)
    KIV_DEVICE_CONTROL_OPERATIONS(Tilt)
    KIV_DEVICE_CONTROL_OPERATIONS(Roll)
#undef KIV_DEVICE_CONTROL_OPERATIONS

    // Low-light compensation is the camera's automatic-exposure priority.
    virtual bool getLowLightCompensationSetting(int& value);
    virtual bool getLowLightCompensation(int& value);
    virtual bool setLowLightCompensation(int value);

    virtual void setDeviceDescriptor(int descriptor);
    // Adopts a libuvc device handle that its owner keeps and closes.
    virtual bool open(void* handle, KivGstDevice::PRODUCT product);
    virtual bool isOpened();

    // Processing-unit controls by their UVC selector.
    bool getControlSetting(int control, int& minimum, int& maximum, int& defaultValue, int& step);
    bool getControlValue(int control, int& value);
    bool setControlValue(int control, int value);
    bool getControlSettingMode(int control, CONTROL_FLAG& capability);
    bool setControlMode(int control, CONTROL_FLAG flag);
    bool getControlMode(int control, CONTROL_FLAG& flag);

    bool getPowerLineFreqSetting(int& minimum, int& maximum, int& defaultValue, int& step);
    bool getPowerLineFreqSettingMode(CONTROL_FLAG& capability);
    bool setPowerLineFreqMode(CONTROL_FLAG flag);
    bool setPowerLineFreqValue(int value);
    bool getPowerLineFreqMode(CONTROL_FLAG& flag);
    bool getPowerLineFreqValue(int& value);

    // Camera-terminal controls: 2 auto-exposure mode, 3 auto-exposure priority, 4 exposure time,
    // 6 focus, 8 auto focus, 11 zoom, 13 pan, 19 tilt.
    bool getCameraControlSetting(int control, int& minimum, int& maximum, int& defaultValue, int& step);
    bool getCameraControlSettingMode(int control, CONTROL_FLAG& capability);
    bool setCameraControlMode(int control, CONTROL_FLAG flag);
    bool getCameraControlMode(int control, CONTROL_FLAG& flag);
    bool getCameraControlValue(int control, int& value);
    bool setCameraControlValue(int control, int value);
    bool setAutoExposure(CONTROL_FLAG flag);

    KivGstDevice::PRODUCT getProduct() const { return mProduct; }
    unsigned int getLocationId() const { return mLocationId; }

protected:
    // The UVC control object opened by location id; null when not opened that way.
    void* uvcControl() const { return mUvcControl; }
    bool hasLibuvcHandle() const { return mLibuvc != nullptr; }
    // One request through the adopted libuvc handle; true when the device moved data.
    bool libuvcRequest(int request, int selector, int unitId, int length, unsigned char* data);
    // The extension unit that the libuvc path addresses for the unit asked for; -1 when none fits.
    int libuvcExtensionUnit(int asked) const;

    // The six operations of one control, which every named control operation reaches: a model
    // that serves some controls its own way overrides these and hands the rest back here.
    virtual bool rangeOf(CONTROL_ID id, int& minimum, int& maximum, int& defaultValue, int& step);
    virtual bool capabilityOf(CONTROL_ID id, CONTROL_FLAG& capability);
    virtual bool setModeOf(CONTROL_ID id, CONTROL_FLAG flag);
    virtual bool modeOf(CONTROL_ID id, CONTROL_FLAG& flag);
    virtual bool valueOf(CONTROL_ID id, int& value);
    virtual bool setValueOf(CONTROL_ID id, int value);

    // The monitor living now: it may have been ended (at the window's close) or made anew since.
    static KivGstDeviceMonitor* monitor();

private:

    bool resolveLocation(const QString& path);
    bool readProcessingUnit(int request, int selector, int& value);
    bool writeProcessingUnit(int selector, int value);
    bool readAutoSwitch(int control, int& value);
    bool writeAutoSwitch(int control, bool automatic);
    bool reapplyManualValue(int control);
    bool exposureCapability(int uvcControl, int autoControl, const char* unsupported, CONTROL_FLAG& capability);
    bool switchAutoExposure(CONTROL_FLAG flag);
    bool switchAutoFocus(CONTROL_FLAG flag);

    std::unique_ptr<UvcTransport> mLibuvc;
    UvcDescriptors mLibuvcUnits;
    void* mUvcControl = nullptr;
    unsigned int mLocationId = 0;
    KivGstDevice::PRODUCT mProduct = KivGstDevice::PRODUCT_NONE;
};
