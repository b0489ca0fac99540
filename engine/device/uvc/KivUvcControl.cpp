#include "device/uvc/KivUvcControl.h"

#include "device/uvc/UVCCameraControl.h"

namespace {
UVCCameraControl* object(void* handle)
{
    return static_cast<UVCCameraControl*>(handle);
}

bool publish(std::unique_ptr<UVCCameraControl> control, void** handle)
{
    if (!handle)
        return false;
    *handle = control.release();
    return *handle != nullptr;
}
} // namespace

bool KivUvcControl::open(unsigned int locationId, void** handle)
{
    return publish(UVCCameraControl::initWithLocationID(locationId), handle);
}

bool KivUvcControl::open(long productId, long vendorId, void** handle)
{
    return publish(UVCCameraControl::initWithVendorID(vendorId, productId), handle);
}

void KivUvcControl::close(void* handle)
{
    delete object(handle);
}

bool KivUvcControl::getSetting(void* handle, UVC_CONTROL control, int* min, int* max, int* def, int* step)
{
    UVCCameraControl* camera = object(handle);
    if (!camera || !camera->isSupported(control))
        return false;
    int range[4] = {};
    if (!camera->getMinSetting(control, range[0]) || !camera->getMaxSetting(control, range[1])
        || !camera->getDefaultSetting(control, range[2]) || !camera->getStepSetting(control, range[3]))
        return false;
    *min = range[0];
    *max = range[1];
    *def = range[2];
    *step = range[3];
    return true;
}

bool KivUvcControl::isSupported(void* handle, UVC_CONTROL control)
{
    return object(handle) && object(handle)->isSupported(control);
}

bool KivUvcControl::getValue(void* handle, UVC_CONTROL control, int& value)
{
    return object(handle) && object(handle)->getValue(control, value);
}

bool KivUvcControl::setValue(void* handle, UVC_CONTROL control, int value)
{
    return object(handle) && object(handle)->setValue(control, value);
}

bool KivUvcControl::getControl(void* handle, int unitId, int selector, int length, unsigned char* data)
{
    return object(handle) && object(handle)->getDataFor(UVC_REQUEST_GET_CUR, length, selector, unitId, data);
}

bool KivUvcControl::setControl(void* handle, int unitId, int selector, int length, unsigned char* data)
{
    return object(handle) && object(handle)->setData2(data, length, selector, unitId);
}

bool KivUvcControl::getControlSize(void* handle, int unitId, int selector, int& size)
{
    unsigned char reply[2] = {};
    if (!object(handle) || !object(handle)->getDataFor(UVC_REQUEST_GET_LEN, 2, selector, unitId, reply))
        return false;
    size = reply[0] | (reply[1] << 8);
    return true;
}
