/*
 * Offers a P010 mode for each YUY2 mode in the caller's list when the device reports an HDR input.
 * Construction does all the work: the descriptor path is resolved to a USB location, the control
 * there is opened, and the state block is read and the control closed. A failed open or read is
 * logged and adds no modes.
 */
#include "device/LB27DeviceProperty.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "device/GraphHelperDevice.h"
#include "device/uvc/KivUvcControl.h"

#define KIV_LOG_MODULE "ExtraDeviceProperty"

namespace {
// The device-state block of the vendor extension unit.
constexpr int kStateUnit = 3;
constexpr int kStateSelector = 10;
constexpr int kStateLength = 8;
constexpr int kDynamicRangeByte = 5;
constexpr unsigned char kHdrInput = 1;
} // namespace

// The list is held by reference, so it must outlive this object. The location has to be resolved
// before the modes are created, because the control is opened by it.
LB27DeviceProperty::LB27DeviceProperty(const QString& descriptorPath, QList<KivGstVideoProperty>& current)
    : mCurrent(current)
{
    KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE;
    int vendorId = 0;
    int productId = 0;
    GraphHelper::getDeviceInfoFromDevicePath(descriptorPath, product, vendorId, productId, mLocationId);
    createVideoProperties();
}

void LB27DeviceProperty::createVideoProperties()
{
    void* control = nullptr;
    if (!KivUvcControl::open(mLocationId, &control)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to open LB27.");
        return;
    }
    unsigned char state[kStateLength] = {};
    if (!KivUvcControl::getControl(control, kStateUnit, kStateSelector, kStateLength, state)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get uvc extension.");
        KivUvcControl::close(control);
        return;
    }
    KivUvcControl::close(control);
    if (state[kDynamicRangeByte] != kHdrInput)
        return;
    for (const KivGstVideoProperty& property : mCurrent) {
        if (property.format != VIDEO_FORMAT_YUY2)
            continue;
        // Working on a copy keeps the listed YUY2 mode's own rates from being changed.
        QList<KivGstFrameRate> rates = property.frameRates;
        addVideoProperty(VIDEO_FORMAT_P010_10LE, property.size, rates);
    }
}
