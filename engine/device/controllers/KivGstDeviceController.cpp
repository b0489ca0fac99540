#include "device/controllers/KivGstDeviceController.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "device/GraphHelperDevice.h"
#include "device/KivGstDeviceMonitor.h"
#include "device/uvc/KivUvcControl.h"
#include "device/uvc/UvcTransport.h"
#include "device/uvc/UvcTransportFactory.h"

#define KIV_LOG_MODULE "DeviceCtrl"

namespace {
enum class Path { ProcessingUnit, PowerLine, Camera, Unsupported };

struct ControlRow {
    Path path;
    // The processing-unit selector or the camera-terminal number.
    int number;
    // The RT61 takes its picture values from the card, not from UVC.
    bool refusedOnRT61;
};

// Indexed by KivGstDeviceController::CONTROL_ID.
const ControlRow kControlTable[] = {
    {Path::ProcessingUnit, 2, true},   // brightness
    {Path::ProcessingUnit, 3, true},   // contrast
    {Path::ProcessingUnit, 7, true},   // saturation
    {Path::ProcessingUnit, 6, true},   // hue
    {Path::ProcessingUnit, 9, false},  // gamma
    {Path::ProcessingUnit, 8, false},  // sharpness
    {Path::ProcessingUnit, 10, false}, // white balance
    {Path::ProcessingUnit, 1, false},  // backlight compensation
    {Path::Camera, 4, false},          // exposure
    {Path::PowerLine, 5, false},       // power-line frequency
    {Path::Camera, 6, false},          // focus
    {Path::ProcessingUnit, 4, false},  // gain
    {Path::Unsupported, 0, false},     // colour enable
    {Path::Camera, 11, false},         // zoom
    {Path::Unsupported, 0, false},     // iris
    {Path::Camera, 13, false},         // pan
    {Path::Camera, 19, false},         // tilt
    {Path::Unsupported, 0, false},     // roll
};

constexpr int kHueSelector = 6;
constexpr int kWhiteBalanceSelector = 10;
constexpr int kAutoHueSelector = 16;
constexpr int kAutoWhiteBalanceSelector = 11;
constexpr int kPowerLineSelector = 5;
constexpr int kPowerLineAuto = 3;
constexpr int kExposureNumber = 4;
constexpr int kFocusNumber = 6;

// A processing-unit selector as the UVC control object numbers it; -1 when it has none.
int objectControlOf(int selector, bool reading)
{
    switch (selector) {
    case 1: return UVC_CONTROL_BACKLIGHT_COMPENSATION;
    case 2: return UVC_CONTROL_BRIGHTNESS;
    case 3: return UVC_CONTROL_CONTRAST;
    case 4: return UVC_CONTROL_GAIN;
    case 5: return UVC_CONTROL_POWER_LINE_FREQUENCY;
    case 6: return UVC_CONTROL_HUE;
    case 7: return UVC_CONTROL_SATURATION;
    case 8: return UVC_CONTROL_SHARPNESS;
    case 9: return UVC_CONTROL_GAMMA;
    case 10: return UVC_CONTROL_WHITE_BALANCE;
    case 11: return UVC_CONTROL_AUTO_WHITE_BALANCE;
    case 16: return reading ? UVC_CONTROL_AUTO_HUE : -1;
    default: return -1;
    }
}

// A camera-terminal number as the UVC control object numbers it; -1 when it has none.
int cameraControlOf(int number)
{
    switch (number) {
    case 2: return UVC_CONTROL_AUTO_EXPOSURE;
    case 3: return UVC_CONTROL_AUTO_EXPOSURE_PRIORITY;
    case 4: return UVC_CONTROL_EXPOSURE;
    case 6: return UVC_CONTROL_FOCUS;
    case 8: return UVC_CONTROL_AUTO_FOCUS;
    case 11: return UVC_CONTROL_ZOOM;
    case 13: return UVC_CONTROL_PAN;
    case 19: return UVC_CONTROL_TILT;
    default: return -1;
    }
}

// Processing-unit data as UVC lays it out: the switches and the power-line frequency are one
// byte, brightness, contrast, gain and hue signed.
int sizeOfSelector(int selector)
{
    return selector == 5 || selector == 11 || selector == 16 ? 1 : 2;
}

bool isSignedSelector(int selector)
{
    return selector == 2 || selector == 3 || selector == 4 || selector == 6;
}

int decode(const unsigned char* data, int selector)
{
    if (sizeOfSelector(selector) == 1)
        return data[0];
    const int value = data[0] | (data[1] << 8);
    return isSignedSelector(selector) ? static_cast<int16_t>(value) : value;
}
} // namespace

KivGstDeviceController::KivGstDeviceController()
{
    KivGstDeviceMonitor::instance();
}

KivGstDeviceMonitor* KivGstDeviceController::monitor()
{
    return KivGstDeviceMonitor::existing();
}

KivGstDeviceController::~KivGstDeviceController()
{
    KivGstDeviceController::close();
}

bool KivGstDeviceController::open(const QString& path)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    // A second opening must not leave the first device open behind it.
    if (isOpened())
        close();
    if (!resolveLocation(path)) {
        close();
        return false;
    }
    if (!KivUvcControl::open(mLocationId, &mUvcControl)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to open device");
        close();
        return false;
    }
    return true;
}

bool KivGstDeviceController::resolveLocation(const QString& path)
{
    QString descriptor = path;
    KivGstDeviceMonitor* devices = monitor();
    if (!devices) {
        KIVLOG(LOG_LEVEL_ERROR, "no device monitor");
        return false;
    }
    if (!GraphHelper::getVideoDevicePath(devices, descriptor)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to convert virtual path to real path");
        return false;
    }
    KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE;
    int index = 0;
    int vendorId = 0;
    int productId = 0;
    unsigned int locationId = 0;
    if (!GraphHelper::getVideoDevicePath(descriptor, product, index, vendorId, productId, locationId)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to parse device path");
        return false;
    }
    mProduct = product;
    mLocationId = locationId;
    return true;
}

void KivGstDeviceController::close()
{
    mLibuvc.reset();
    mLibuvcUnits = UvcDescriptors();
    if (mUvcControl) {
        KivUvcControl::close(mUvcControl);
        mUvcControl = nullptr;
    }
    mLocationId = 0;
}

bool KivGstDeviceController::open(void* handle, KivGstDevice::PRODUCT product)
{
    if (!handle)
        return false;
    mLibuvc = UvcTransportFactory::instance().adoptHandle(handle);
    if (!mLibuvc)
        return false;
    mLibuvcUnits = UvcDescriptors::parse(mLibuvc->videoControlDescriptors());
    mProduct = product;
    return true;
}

bool KivGstDeviceController::isOpened()
{
    return mUvcControl || mLibuvc;
}

void KivGstDeviceController::setDeviceDescriptor(int) {}

bool KivGstDeviceController::libuvcRequest(int request, int selector, int unitId, int length, unsigned char* data)
{
    if (!mLibuvc)
        return false;
    UvcRequest r = UvcRequest::make(request, selector, unitId, length, data);
    return mLibuvc->send(r) && r.lengthDone > 0;
}

int KivGstDeviceController::libuvcExtensionUnit(int asked) const
{
    const QList<int>& units = mLibuvcUnits.extensionUnitIds;
    if (units.contains(asked))
        return asked;
    // A device with one extension unit answers there whatever id the model's plan names.
    return units.size() == 1 ? units.first() : -1;
}

// ---- Processing-unit controls ----

bool KivGstDeviceController::readProcessingUnit(int request, int selector, int& value)
{
    if (mLibuvcUnits.processingUnitIds.isEmpty())
        return false;
    unsigned char data[2] = {};
    if (!libuvcRequest(request, selector, mLibuvcUnits.processingUnitIds.first(), sizeOfSelector(selector), data))
        return false;
    value = decode(data, selector);
    return true;
}

bool KivGstDeviceController::writeProcessingUnit(int selector, int value)
{
    if (mLibuvcUnits.processingUnitIds.isEmpty())
        return false;
    unsigned char data[2] = {static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>((value >> 8) & 0xFF)};
    return libuvcRequest(UVC_REQUEST_SET_CUR, selector, mLibuvcUnits.processingUnitIds.first(), sizeOfSelector(selector), data);
}

bool KivGstDeviceController::getControlSetting(int control, int& minimum, int& maximum, int& defaultValue, int& step)
{
    int range[4] = {};
    if (mLibuvc) {
        const int requests[4] = {UVC_REQUEST_GET_MIN, UVC_REQUEST_GET_MAX, UVC_REQUEST_GET_DEF, UVC_REQUEST_GET_RES};
        for (int i = 0; i < 4; ++i) {
            if (!readProcessingUnit(requests[i], control, range[i]))
                return false;
        }
    } else {
        const int object = objectControlOf(control, false);
        if (control > 10 || object < 0) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to get control[%d] settings", control);
            return false;
        }
        if (!KivUvcControl::getSetting(mUvcControl, static_cast<UVC_CONTROL>(object), &range[0], &range[1], &range[2], &range[3]))
            return false;
    }
    minimum = range[0];
    maximum = range[1];
    defaultValue = range[2];
    step = range[3];
    return true;
}

bool KivGstDeviceController::getControlValue(int control, int& value)
{
    if (mLibuvc)
        return readProcessingUnit(UVC_REQUEST_GET_CUR, control, value);
    const int object = objectControlOf(control, true);
    return object >= 0 && KivUvcControl::getValue(mUvcControl, static_cast<UVC_CONTROL>(object), value);
}

bool KivGstDeviceController::setControlValue(int control, int value)
{
    if (mLibuvc)
        return writeProcessingUnit(control, value);
    const int object = objectControlOf(control, false);
    return control <= 11 && object >= 0 && KivUvcControl::setValue(mUvcControl, static_cast<UVC_CONTROL>(object), value);
}

bool KivGstDeviceController::getControlSettingMode(int control, CONTROL_FLAG& capability)
{
    int range[4];
    if (!getControlSetting(control, range[0], range[1], range[2], range[3]))
        return false;
    int autoControl = -1;
    if (control == kHueSelector)
        autoControl = UVC_CONTROL_AUTO_HUE;
    else if (control == kWhiteBalanceSelector)
        autoControl = UVC_CONTROL_AUTO_WHITE_BALANCE;
    const bool automatic = autoControl >= 0 && mUvcControl
        && KivUvcControl::isSupported(mUvcControl, static_cast<UVC_CONTROL>(autoControl));
    capability = static_cast<CONTROL_FLAG>(automatic ? 3 : CONTROL_FLAG_MANUAL);
    return true;
}

bool KivGstDeviceController::readAutoSwitch(int control, int& value)
{
    const bool hue = control == kHueSelector;
    if (mLibuvc) {
        if (readProcessingUnit(UVC_REQUEST_GET_CUR, hue ? kAutoHueSelector : kAutoWhiteBalanceSelector, value))
            return true;
        KIVLOG(LOG_LEVEL_ERROR, hue ? "failed to get auto hue value" : "failed to get auto white balance value");
        return false;
    }
    return KivUvcControl::getValue(mUvcControl, hue ? UVC_CONTROL_AUTO_HUE : UVC_CONTROL_AUTO_WHITE_BALANCE, value);
}

bool KivGstDeviceController::writeAutoSwitch(int control, bool automatic)
{
    const bool hue = control == kHueSelector;
    const bool written = mLibuvc
        ? writeProcessingUnit(hue ? kAutoHueSelector : kAutoWhiteBalanceSelector, automatic ? 1 : 0)
        : KivUvcControl::setValue(mUvcControl, hue ? UVC_CONTROL_AUTO_HUE : UVC_CONTROL_AUTO_WHITE_BALANCE, automatic ? 1 : 0);
    if (!written)
        KIVLOG(LOG_LEVEL_ERROR, hue ? "failed to set auto hue" : "failed to set auto whitebalance");
    return written;
}

// Leaving automatic mode keeps the value the device chose: read it and write it back as manual.
bool KivGstDeviceController::reapplyManualValue(int control)
{
    const bool hue = control == kHueSelector;
    int value = 0;
    if (!(hue ? getHue(value) : getWhiteBalance(value))) {
        KIVLOG(LOG_LEVEL_ERROR, hue ? "failed to get hue" : "failed to get whitebalance");
        return false;
    }
    if (!(hue ? setHue(value) : setWhiteBalance(value))) {
        KIVLOG(LOG_LEVEL_ERROR, hue ? "failed to set hue" : "failed to set whitebalance");
        return false;
    }
    return true;
}

bool KivGstDeviceController::setControlMode(int control, CONTROL_FLAG flag)
{
    int range[4];
    if (!getControlSetting(control, range[0], range[1], range[2], range[3]))
        return false;
    if (control != kHueSelector && control != kWhiteBalanceSelector)
        return flag != CONTROL_FLAG_AUTO;
    if (!writeAutoSwitch(control, flag == CONTROL_FLAG_AUTO))
        return false;
    if (flag == CONTROL_FLAG_MANUAL)
        reapplyManualValue(control);
    return true;
}

bool KivGstDeviceController::getControlMode(int control, CONTROL_FLAG& flag)
{
    int range[4];
    if (!getControlSetting(control, range[0], range[1], range[2], range[3]))
        return false;
    const bool switchable = control == kHueSelector || control == kWhiteBalanceSelector;
    const UVC_CONTROL autoControl = control == kHueSelector ? UVC_CONTROL_AUTO_HUE : UVC_CONTROL_AUTO_WHITE_BALANCE;
    if (!switchable || !mUvcControl || !KivUvcControl::isSupported(mUvcControl, autoControl)) {
        flag = CONTROL_FLAG_MANUAL;
        return true;
    }
    int automatic = 0;
    if (!readAutoSwitch(control, automatic))
        return false;
    flag = automatic ? CONTROL_FLAG_AUTO : CONTROL_FLAG_MANUAL;
    return true;
}

// ---- Power-line frequency ----

bool KivGstDeviceController::getPowerLineFreqSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    return getControlSetting(kPowerLineSelector, minimum, maximum, defaultValue, step);
}

bool KivGstDeviceController::getPowerLineFreqSettingMode(CONTROL_FLAG& capability)
{
    int range[4];
    if (!getPowerLineFreqSetting(range[0], range[1], range[2], range[3])) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get power line frequency setting");
        return false;
    }
    capability = static_cast<CONTROL_FLAG>(CONTROL_FLAG_MANUAL | (range[1] == kPowerLineAuto ? CONTROL_FLAG_AUTO : 0));
    return true;
}

bool KivGstDeviceController::setPowerLineFreqMode(CONTROL_FLAG flag)
{
    int range[4];
    if (!getPowerLineFreqSetting(range[0], range[1], range[2], range[3])) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get power line frequency setting");
        return false;
    }
    if (flag == CONTROL_FLAG_AUTO && range[1] != kPowerLineAuto) {
        KIVLOG(LOG_LEVEL_ERROR, "auto is not supported.");
        return false;
    }
    // Manual mode starts from the device's default, not from the last manual choice.
    const int value = flag == CONTROL_FLAG_AUTO ? kPowerLineAuto : range[2];
    const bool written = mLibuvc ? writeProcessingUnit(kPowerLineSelector, value)
                                 : KivUvcControl::setPowerLineFrequency(mUvcControl, value);
    if (!written)
        KIVLOG(LOG_LEVEL_ERROR, "failed to set power line frequency %d", value);
    return written;
}

bool KivGstDeviceController::setPowerLineFreqValue(int value)
{
    const bool written = setControlValue(kPowerLineSelector, value);
    if (!written)
        KIVLOG(LOG_LEVEL_ERROR, "failed to set power line frequency [%d]", value);
    return written;
}

bool KivGstDeviceController::getPowerLineFreqMode(CONTROL_FLAG& flag)
{
    int value = 0;
    if (!getPowerLineFreqValue(value))
        return false;
    flag = value == kPowerLineAuto ? CONTROL_FLAG_AUTO : CONTROL_FLAG_MANUAL;
    return true;
}

bool KivGstDeviceController::getPowerLineFreqValue(int& value)
{
    if (getControlValue(kPowerLineSelector, value))
        return true;
    if (mLibuvc)
        KIVLOG(LOG_LEVEL_ERROR, "failed to get power line frequency");
    return false;
}

// ---- Camera-terminal controls ----

bool KivGstDeviceController::getCameraControlSetting(int control, int& minimum, int& maximum, int& defaultValue, int& step)
{
    const int object = cameraControlOf(control);
    if (object < 0 || control == 3)
        return false;
    return KivUvcControl::getSetting(mUvcControl, static_cast<UVC_CONTROL>(object), &minimum, &maximum, &defaultValue, &step);
}

bool KivGstDeviceController::exposureCapability(int uvcControl, int autoControl, const char* unsupported, CONTROL_FLAG& capability)
{
    if (!mUvcControl)
        return false;
    if (!KivUvcControl::isSupported(mUvcControl, static_cast<UVC_CONTROL>(uvcControl))) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", unsupported);
        return false;
    }
    const bool automatic = KivUvcControl::isSupported(mUvcControl, static_cast<UVC_CONTROL>(autoControl));
    capability = static_cast<CONTROL_FLAG>(automatic ? 3 : CONTROL_FLAG_MANUAL);
    return true;
}

bool KivGstDeviceController::getCameraControlSettingMode(int control, CONTROL_FLAG& capability)
{
    switch (control) {
    case kExposureNumber:
        return exposureCapability(UVC_CONTROL_EXPOSURE, UVC_CONTROL_AUTO_EXPOSURE, "exposure is not supported", capability);
    case kFocusNumber:
        return exposureCapability(UVC_CONTROL_FOCUS, UVC_CONTROL_AUTO_FOCUS, "focus is not supported", capability);
    case 11:
    case 13:
    case 19:
        if (!mUvcControl)
            return false;
        capability = CONTROL_FLAG_MANUAL;
        return true;
    default:
        KIVLOG(LOG_LEVEL_ERROR, "unknown control id [%d]", control);
        return false;
    }
}

bool KivGstDeviceController::setAutoExposure(CONTROL_FLAG flag)
{
    // Automatic tries full auto, then aperture priority; manual tries manual, then shutter priority.
    const int choices[2][2] = {{2, 8}, {1, 4}};
    const int* modes = choices[flag == CONTROL_FLAG_AUTO ? 0 : 1];
    for (int i = 0; i < 2; ++i) {
        int readBack = -1;
        KivUvcControl::setAutoExposure(mUvcControl, modes[i]);
        if (KivUvcControl::getAutoExposure(mUvcControl, readBack) && readBack == modes[i])
            return true;
    }
    return false;
}

bool KivGstDeviceController::switchAutoExposure(CONTROL_FLAG flag)
{
    // UVC gives the automatic-exposure switch no range: its support is what counts.
    if (!KivUvcControl::isSupported(mUvcControl, UVC_CONTROL_AUTO_EXPOSURE)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get auto exposure setting");
        return false;
    }
    if (!setAutoExposure(flag)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set auto exposure mode");
        return false;
    }
    if (flag != CONTROL_FLAG_MANUAL)
        return true;
    int value = 0;
    if (!getExposure(value)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get exposure");
        return false;
    }
    if (!setExposure(value)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set exposure");
        return false;
    }
    return true;
}

bool KivGstDeviceController::switchAutoFocus(CONTROL_FLAG flag)
{
    if (!KivUvcControl::isSupported(mUvcControl, UVC_CONTROL_AUTO_FOCUS)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get auto focus setting");
        return false;
    }
    if (!KivUvcControl::setAutoFocus(mUvcControl, flag == CONTROL_FLAG_AUTO ? 1 : 0)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set auto focus mode");
        return false;
    }
    if (flag != CONTROL_FLAG_MANUAL)
        return true;
    int value = 0;
    if (!getFocus(value)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get focus");
        return false;
    }
    if (!setFocus(value)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set focus");
        return false;
    }
    return true;
}

bool KivGstDeviceController::setCameraControlMode(int control, CONTROL_FLAG flag)
{
    switch (control) {
    case kExposureNumber:
        return switchAutoExposure(flag);
    case kFocusNumber:
        return switchAutoFocus(flag);
    case 11:
    case 13:
    case 19:
        return flag != CONTROL_FLAG_AUTO;
    default:
        return false;
    }
}

bool KivGstDeviceController::getCameraControlMode(int control, CONTROL_FLAG& flag)
{
    int value = 0;
    switch (control) {
    case kExposureNumber:
        // Manual and shutter priority leave the exposure time to the user.
        if (!KivUvcControl::getAutoExposure(mUvcControl, value))
            return false;
        flag = value == 1 || value == 4 ? CONTROL_FLAG_MANUAL : CONTROL_FLAG_AUTO;
        return true;
    case kFocusNumber:
        if (!KivUvcControl::getAutoFocus(mUvcControl, value))
            return false;
        flag = value == 1 ? CONTROL_FLAG_AUTO : CONTROL_FLAG_MANUAL;
        return true;
    case 11:
    case 13:
    case 19:
        flag = CONTROL_FLAG_MANUAL;
        return true;
    default:
        return false;
    }
}

bool KivGstDeviceController::getCameraControlValue(int control, int& value)
{
    const int object = cameraControlOf(control);
    if (object < 0 || control == 2 || control == 8)
        return false;
    return KivUvcControl::getValue(mUvcControl, static_cast<UVC_CONTROL>(object), value);
}

bool KivGstDeviceController::setCameraControlValue(int control, int value)
{
    const int object = cameraControlOf(control);
    if (object < 0 || control == 2 || control == 8)
        return false;
    if (KivUvcControl::setValue(mUvcControl, static_cast<UVC_CONTROL>(object), value))
        return true;
    switch (control) {
    case 4: KIVLOG(LOG_LEVEL_ERROR, "failed to set exposure"); break;
    case 6: KIVLOG(LOG_LEVEL_ERROR, "failed to set focus"); break;
    case 11: KIVLOG(LOG_LEVEL_ERROR, "failed to set zoom"); break;
    case 13: KIVLOG(LOG_LEVEL_ERROR, "failed to set pan"); break;
    case 19: KIVLOG(LOG_LEVEL_ERROR, "failed to set tilt"); break;
    default: break;
    }
    return false;
}

// ---- Low-light compensation ----

bool KivGstDeviceController::getLowLightCompensationSetting(int& value)
{
    if (!mUvcControl || !KivUvcControl::isSupported(mUvcControl, UVC_CONTROL_AUTO_EXPOSURE_PRIORITY))
        return false;
    value = 0;
    return true;
}

bool KivGstDeviceController::getLowLightCompensation(int& value)
{
    return KivUvcControl::getAutoExposurePriority(mUvcControl, value);
}

bool KivGstDeviceController::setLowLightCompensation(int value)
{
    if (KivUvcControl::setAutoExposurePriority(mUvcControl, value))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "failed to set auto exposure priority");
    return false;
}

// ---- The six operations of each control, by the control table ----

bool KivGstDeviceController::rangeOf(CONTROL_ID id, int& minimum, int& maximum, int& defaultValue, int& step)
{
    const ControlRow& row = kControlTable[id];
    if (row.refusedOnRT61 && mProduct == KivGstDevice::PRODUCT_RT61)
        return false;
    switch (row.path) {
    case Path::ProcessingUnit:
        return getControlSetting(row.number, minimum, maximum, defaultValue, step);
    case Path::PowerLine: {
        int range[4];
        if (!getPowerLineFreqSetting(range[0], range[1], range[2], range[3]))
            return false;
        // The automatic value is a mode, never a manual choice.
        minimum = range[0];
        maximum = range[1] == kPowerLineAuto ? 2 : range[1];
        defaultValue = range[2];
        step = range[3];
        return true;
    }
    case Path::Camera:
        return getCameraControlSetting(row.number, minimum, maximum, defaultValue, step);
    case Path::Unsupported:
        return false;
    }
    return false;
}

bool KivGstDeviceController::capabilityOf(CONTROL_ID id, CONTROL_FLAG& capability)
{
    const ControlRow& row = kControlTable[id];
    switch (row.path) {
    case Path::ProcessingUnit: return getControlSettingMode(row.number, capability);
    case Path::PowerLine: return getPowerLineFreqSettingMode(capability);
    case Path::Camera: return getCameraControlSettingMode(row.number, capability);
    case Path::Unsupported: return false;
    }
    return false;
}

bool KivGstDeviceController::setModeOf(CONTROL_ID id, CONTROL_FLAG flag)
{
    const ControlRow& row = kControlTable[id];
    switch (row.path) {
    case Path::ProcessingUnit: return setControlMode(row.number, flag);
    case Path::PowerLine: return setPowerLineFreqMode(flag);
    case Path::Camera: return setCameraControlMode(row.number, flag);
    case Path::Unsupported: return false;
    }
    return false;
}

bool KivGstDeviceController::modeOf(CONTROL_ID id, CONTROL_FLAG& flag)
{
    const ControlRow& row = kControlTable[id];
    switch (row.path) {
    case Path::ProcessingUnit: return getControlMode(row.number, flag);
    case Path::PowerLine: return getPowerLineFreqMode(flag);
    case Path::Camera: return getCameraControlMode(row.number, flag);
    case Path::Unsupported: return false;
    }
    return false;
}

bool KivGstDeviceController::valueOf(CONTROL_ID id, int& value)
{
    const ControlRow& row = kControlTable[id];
    if (row.refusedOnRT61 && mProduct == KivGstDevice::PRODUCT_RT61)
        return false;
    switch (row.path) {
    case Path::ProcessingUnit: return getControlValue(row.number, value);
    case Path::PowerLine: return getPowerLineFreqValue(value);
    case Path::Camera: return getCameraControlValue(row.number, value);
    case Path::Unsupported: return false;
    }
    return false;
}

bool KivGstDeviceController::setValueOf(CONTROL_ID id, int value)
{
    const ControlRow& row = kControlTable[id];
    if (row.refusedOnRT61 && mProduct == KivGstDevice::PRODUCT_RT61)
        return false;
    switch (row.path) {
    case Path::ProcessingUnit: return setControlValue(row.number, value);
    case Path::PowerLine: return setPowerLineFreqValue(value);
    case Path::Camera: return setCameraControlValue(row.number, value);
    case Path::Unsupported: return false;
    }
    return false;
}

#define KIV_DEVICE_CONTROL_FORWARD(Name, id)                                                                   \
    bool KivGstDeviceController::get##Name##Setting(int& minimum, int& maximum, int& defaultValue, int& step) \
    {                                                                                                         \
        return rangeOf(id, minimum, maximum, defaultValue, step);                                             \
    }                                                                                                         \
    bool KivGstDeviceController::get##Name##SettingMode(CONTROL_FLAG& capability) { return capabilityOf(id, capability); } \
    bool KivGstDeviceController::set##Name##Mode(CONTROL_FLAG flag) { return setModeOf(id, flag); }            \
    bool KivGstDeviceController::get##Name##Mode(CONTROL_FLAG& flag) { return modeOf(id, flag); }              \
    bool KivGstDeviceController::get##Name(int& value) { return valueOf(id, value); }                          \
    bool KivGstDeviceController::set##Name(int value) { return setValueOf(id, value); }

KIV_DEVICE_CONTROL_FORWARD(Brightness, CONTROL_BRIGHTNESS)
KIV_DEVICE_CONTROL_FORWARD(Contrast, CONTROL_CONTRAST)
KIV_DEVICE_CONTROL_FORWARD(Saturation, CONTROL_SATURATION)
KIV_DEVICE_CONTROL_FORWARD(Hue, CONTROL_HUE)
KIV_DEVICE_CONTROL_FORWARD(Gamma, CONTROL_GAMMA)
KIV_DEVICE_CONTROL_FORWARD(Sharpness, CONTROL_SHARPNESS)
KIV_DEVICE_CONTROL_FORWARD(WhiteBalance, CONTROL_WHITE_BALANCE)
KIV_DEVICE_CONTROL_FORWARD(BackLightCompensation, CONTROL_BACKLIGHT)
KIV_DEVICE_CONTROL_FORWARD(Exposure, CONTROL_EXPOSURE)
KIV_DEVICE_CONTROL_FORWARD(PowerLineFrequency, CONTROL_POWER_LINE)
KIV_DEVICE_CONTROL_FORWARD(Focus, CONTROL_FOCUS)
KIV_DEVICE_CONTROL_FORWARD(Gain, CONTROL_GAIN)
KIV_DEVICE_CONTROL_FORWARD(ColorEnable, CONTROL_COLOR_ENABLE)
KIV_DEVICE_CONTROL_FORWARD(Zoom, CONTROL_ZOOM)
KIV_DEVICE_CONTROL_FORWARD(Iris, CONTROL_IRIS)
KIV_DEVICE_CONTROL_FORWARD(Pan, CONTROL_PAN)
KIV_DEVICE_CONTROL_FORWARD(Tilt, CONTROL_TILT)
KIV_DEVICE_CONTROL_FORWARD(Roll, CONTROL_ROLL)
#undef KIV_DEVICE_CONTROL_FORWARD
