#pragma once

#include "device/uvc/UvcTypes.h"

// Plain entry to a UVC device's controls behind an opaque handle: open by USB location id, read
// and write the standard controls, ask their ranges and support, and exchange raw data with the
// extension units. A null handle is accepted and fails every call.
class KivUvcControl {
public:
    // False, with *handle null, when no device has that location id or it cannot be opened.
    static bool open(unsigned int locationId, void** handle);
    static bool open(long productId, long vendorId, void** handle);
    static void close(void* handle);

    // Minimum, maximum, default and step; false, outputs untouched, when the control is not
    // supported or any of the four cannot be read.
    static bool getSetting(void* handle, UVC_CONTROL control, int* min, int* max, int* def, int* step);
    static bool isSupported(void* handle, UVC_CONTROL control);

    // Current value of a standard control; false, value untouched, when the request fails.
    static bool getValue(void* handle, UVC_CONTROL control, int& value);
    static bool setValue(void* handle, UVC_CONTROL control, int value);

#define KIV_UVC_CONTROL_PAIR(Name, control) \
    static bool set##Name(void* handle, int value) { return setValue(handle, control, value); } \
    static bool get##Name(void* handle, int& value) { return getValue(handle, control, value); }

    KIV_UVC_CONTROL_PAIR(Brightness, UVC_CONTROL_BRIGHTNESS)
    KIV_UVC_CONTROL_PAIR(Contrast, UVC_CONTROL_CONTRAST)
    KIV_UVC_CONTROL_PAIR(Saturation, UVC_CONTROL_SATURATION)
    KIV_UVC_CONTROL_PAIR(Hue, UVC_CONTROL_HUE)
    KIV_UVC_CONTROL_PAIR(AutoHue, UVC_CONTROL_AUTO_HUE)
    KIV_UVC_CONTROL_PAIR(Gamma, UVC_CONTROL_GAMMA)
    KIV_UVC_CONTROL_PAIR(WhiteBalance, UVC_CONTROL_WHITE_BALANCE)
    KIV_UVC_CONTROL_PAIR(AutoWhiteBalance, UVC_CONTROL_AUTO_WHITE_BALANCE)
    KIV_UVC_CONTROL_PAIR(BacklightCompensation, UVC_CONTROL_BACKLIGHT_COMPENSATION)
    KIV_UVC_CONTROL_PAIR(Exposure, UVC_CONTROL_EXPOSURE)
    KIV_UVC_CONTROL_PAIR(AutoExposure, UVC_CONTROL_AUTO_EXPOSURE)
    KIV_UVC_CONTROL_PAIR(Focus, UVC_CONTROL_FOCUS)
    KIV_UVC_CONTROL_PAIR(AutoFocus, UVC_CONTROL_AUTO_FOCUS)
    KIV_UVC_CONTROL_PAIR(Sharpness, UVC_CONTROL_SHARPNESS)
    KIV_UVC_CONTROL_PAIR(PowerLineFrequency, UVC_CONTROL_POWER_LINE_FREQUENCY)
    KIV_UVC_CONTROL_PAIR(AutoExposurePriority, UVC_CONTROL_AUTO_EXPOSURE_PRIORITY)
    KIV_UVC_CONTROL_PAIR(Gain, UVC_CONTROL_GAIN)
    KIV_UVC_CONTROL_PAIR(Zoom, UVC_CONTROL_ZOOM)
    KIV_UVC_CONTROL_PAIR(Pan, UVC_CONTROL_PAN)
    KIV_UVC_CONTROL_PAIR(Tilt, UVC_CONTROL_TILT)
#undef KIV_UVC_CONTROL_PAIR

    // Raw extension-unit access; the entity id and selector are the caller's.
    static bool getControl(void* handle, int unitId, int selector, int length, unsigned char* data);
    static bool setControl(void* handle, int unitId, int selector, int length, unsigned char* data);
    // GET_LEN; size is written only on success.
    static bool getControlSize(void* handle, int unitId, int selector, int& size);
};
