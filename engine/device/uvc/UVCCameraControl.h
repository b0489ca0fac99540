#pragma once

#include "device/uvc/UvcTransport.h"
#include "device/uvc/UvcTypes.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

// One row of the control table: where a control lives and which bytes of its data carry it.
struct UvcControlRow {
    int unit;
    const char* unitKey;
    int selector;
    int size;
    int offset;
    int length;
};

// Standard camera-terminal and processing-unit controls of one UVC device, their ranges and
// support, and raw requests for its extension units.
class UVCCameraControl {
public:
    // Null when no USB video device has that location id or it cannot be opened.
    static std::unique_ptr<UVCCameraControl> initWithLocationID(unsigned int locationId);
    static std::unique_ptr<UVCCameraControl> initWithVendorID(long vendorId, long productId);

    explicit UVCCameraControl(std::unique_ptr<UvcTransport> transport);
    ~UVCCameraControl();

    bool sendControlRequest(UvcRequest& request);
    bool setData2(const unsigned char* data, int length, int selector, int unitId);
    bool setData(long long value, int length, int selector, int unitId);
    bool getDataFor(int request, int length, int selector, int unitId, unsigned char* reply);

    // The row of a control; null for a value that names no control.
    static const UvcControlRow* getControlInfo(int control);
    // Range values; false when the control is unknown or the device does not answer.
    bool getMinSetting(int control, int& value);
    bool getMaxSetting(int control, int& value);
    bool getDefaultSetting(int control, int& value);
    bool getStepSetting(int control, int& value);
    bool isSupported(int control);

    // Current value of a control; false when the control is unknown or the request fails.
    bool getValue(int control, int& value);
    bool setValue(int control, int value);

// One control by name over the control table: the setter's result, the getter's value or -1.
#define KIV_UVC_NAMED_CONTROL(Name, control)                            \
    bool set##Name(int value) { return setValue(control, value); }     \
    int get##Name()                                                    \
    {                                                                  \
        int value = -1;                                                \
        return getValue(control, value) ? value : -1;                  \
    }

    KIV_UVC_NAMED_CONTROL(AutoExposure, UVC_CONTROL_AUTO_EXPOSURE)
    KIV_UVC_NAMED_CONTROL(Exposure, UVC_CONTROL_EXPOSURE)
    KIV_UVC_NAMED_CONTROL(AutoFocus, UVC_CONTROL_AUTO_FOCUS)
    KIV_UVC_NAMED_CONTROL(Focus, UVC_CONTROL_FOCUS)
    KIV_UVC_NAMED_CONTROL(Gain, UVC_CONTROL_GAIN)
    KIV_UVC_NAMED_CONTROL(Brightness, UVC_CONTROL_BRIGHTNESS)
    KIV_UVC_NAMED_CONTROL(Contrast, UVC_CONTROL_CONTRAST)
    KIV_UVC_NAMED_CONTROL(Saturation, UVC_CONTROL_SATURATION)
    KIV_UVC_NAMED_CONTROL(Sharpness, UVC_CONTROL_SHARPNESS)
    KIV_UVC_NAMED_CONTROL(AutoWhiteBalance, UVC_CONTROL_AUTO_WHITE_BALANCE)
    KIV_UVC_NAMED_CONTROL(WhiteBalance, UVC_CONTROL_WHITE_BALANCE)
    KIV_UVC_NAMED_CONTROL(Hue, UVC_CONTROL_HUE)
    KIV_UVC_NAMED_CONTROL(AutoHue, UVC_CONTROL_AUTO_HUE)
    KIV_UVC_NAMED_CONTROL(Gamma, UVC_CONTROL_GAMMA)
    KIV_UVC_NAMED_CONTROL(BacklightCompensation, UVC_CONTROL_BACKLIGHT_COMPENSATION)
    KIV_UVC_NAMED_CONTROL(PowerLineFrequency, UVC_CONTROL_POWER_LINE_FREQUENCY)
    KIV_UVC_NAMED_CONTROL(AutoExposurePriority, UVC_CONTROL_AUTO_EXPOSURE_PRIORITY)
    KIV_UVC_NAMED_CONTROL(Zoom, UVC_CONTROL_ZOOM)
    KIV_UVC_NAMED_CONTROL(Pan, UVC_CONTROL_PAN)
    KIV_UVC_NAMED_CONTROL(Tilt, UVC_CONTROL_TILT)
#undef KIV_UVC_NAMED_CONTROL

    bool getRangeForControl(const UvcControlRow& row, int& minimum, int& maximum);
    static float mapValue(float value, float fromMin, float fromMax, float toMin, float toMax);
    bool getValueForControl(const UvcControlRow& row, float& value);
    bool setValueForControl(float value, const UvcControlRow& row);
    bool getExtension(int& value);

    // The entity id under a key of the unit table; 0 for a key it lacks.
    int unitId(const char* key) const;

private:
    bool getRangeValue(int control, int request, int& value);
    bool readRow(const UvcControlRow& row, int request, long long& value);

    std::unique_ptr<UvcTransport> mTransport;
    QByteArray mTerminalControlsAvailable;
    QByteArray mProcessingUnitControlsAvailable;
    QHash<QString, int> mUnitIds;
};
