/*
 * Chooses how a device is reached: looks it up in sysfs, then opens the kernel's video node or,
 * without one, goes through libuvc. A device that is not found is logged here, since the null from
 * openDevice() does not tell it from a failed open. A transport leaves with a lock of its own
 * until shareDeviceLock() is called on it.
 */
#include "device/uvc/UvcTransportFactory.h"

#include "core/logging/KivGstLog.h"
#include "device/uvc/UvcDeviceLocator.h"
#include "device/uvc/UvcLibuvcTransport.h"
#include "device/uvc/UvcV4l2Transport.h"

#include <optional>

#define KIV_LOG_MODULE "UvcTransport"

namespace {
// Borrowed and never deleted here: whoever installs a factory must keep it alive until
// setInstance() replaces it.
UvcTransportFactory* gUvcFactory = nullptr;

// The kernel driver's node when uvcvideo holds the device, else libuvc.
std::unique_ptr<UvcTransport> openDevice(const std::optional<UvcUsbDevice>& device)
{
    if (!device)
        return nullptr;
    // The descriptors read from sysfs go along with the node, while the libuvc transport reads its
    // own. If the node fails to open, libuvc is not tried.
    if (!device->videoNode.isEmpty())
        return UvcV4l2Transport::open(device->videoNode, device->videoControl);
    return UvcLibuvcTransport::open(device->bus, device->address);
}
} // namespace

UvcTransportFactory::~UvcTransportFactory() = default;

std::unique_ptr<UvcTransport> UvcTransportFactory::openLocation(unsigned int locationId)
{
    const std::optional<UvcUsbDevice> device = UvcDeviceLocator::findByLocation(locationId);
    if (!device)
        KIVLOG(LOG_LEVEL_ERROR, "no USB video device at location 0x%08x", locationId);
    return openDevice(device);
}

std::unique_ptr<UvcTransport> UvcTransportFactory::openVendorProduct(int vendorId, int productId)
{
    const std::optional<UvcUsbDevice> device = UvcDeviceLocator::findByVendorProduct(vendorId, productId);
    if (!device)
        KIVLOG(LOG_LEVEL_ERROR, "no USB video device %04x:%04x", vendorId, productId);
    return openDevice(device);
}

std::unique_ptr<UvcTransport> UvcTransportFactory::adoptHandle(void* libuvcHandle)
{
    return UvcLibuvcTransport::adopt(libuvcHandle);
}

UvcTransportFactory& UvcTransportFactory::instance()
{
    static UvcTransportFactory system;
    return gUvcFactory ? *gUvcFactory : system;
}

void UvcTransportFactory::setInstance(UvcTransportFactory* factory)
{
    gUvcFactory = factory;
}
