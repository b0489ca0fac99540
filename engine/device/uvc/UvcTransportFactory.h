#pragma once

#include "device/uvc/UvcTransport.h"

#include <memory>

// Makes the transports of the UVC layer. The system's factory reaches real devices through sysfs,
// uvcvideo and libuvc; tests install one that hands out recording fakes.
class UvcTransportFactory {
public:
    virtual ~UvcTransportFactory();

    // Null when no USB video device has that location id or it cannot be opened.
    virtual std::unique_ptr<UvcTransport> openLocation(unsigned int locationId);
    virtual std::unique_ptr<UvcTransport> openVendorProduct(int vendorId, int productId);
    // A transport over a libuvc device handle that its owner lends; null for a null handle.
    virtual std::unique_ptr<UvcTransport> adoptHandle(void* libuvcHandle);

    static UvcTransportFactory& instance();
    // The factory stays the caller's; null restores the system's.
    static void setInstance(UvcTransportFactory* factory);
};
