/*
 * Sends UVC requests to the device as libusb control transfers, using libuvc to find and open it.
 * A transport either borrows an open handle or opens its own, and mOwnsHandle records which, so
 * that the destructor releases only what open() took. Both ways read the descriptors before the
 * transport is handed out, because a transfer needs the interface number found there.
 */
#include "device/uvc/UvcLibuvcTransport.h"

#include "core/logging/KivGstLog.h"

#include <libusb.h>
#include <libuvc/libuvc.h>

#define KIV_LOG_MODULE "UvcLibuvc"

namespace {
constexpr int kLibuvcVideoClass = 14;
constexpr int kLibuvcVideoControlSubclass = 1;

const libusb_interface_descriptor* videoControlOf(const libusb_config_descriptor* config)
{
    for (int i = 0; i < config->bNumInterfaces; ++i) {
        const libusb_interface& interface = config->interface[i];
        for (int a = 0; a < interface.num_altsetting; ++a) {
            const libusb_interface_descriptor& d = interface.altsetting[a];
            if (d.bInterfaceClass == kLibuvcVideoClass && d.bInterfaceSubClass == kLibuvcVideoControlSubclass)
                return &d;
        }
    }
    return nullptr;
}
} // namespace

std::unique_ptr<UvcLibuvcTransport> UvcLibuvcTransport::adopt(void* deviceHandle)
{
    if (!deviceHandle)
        return nullptr;
    std::unique_ptr<UvcLibuvcTransport> transport(new UvcLibuvcTransport());
    // mOwnsHandle stays false, so the lender must keep the handle open for as long as the
    // transport lives.
    transport->mHandle = static_cast<uvc_device_handle*>(deviceHandle);
    transport->readDescriptors();
    return transport;
}

std::unique_ptr<UvcLibuvcTransport> UvcLibuvcTransport::open(int bus, int address)
{
    std::unique_ptr<UvcLibuvcTransport> transport(new UvcLibuvcTransport());
    // Set before anything is acquired: an early return below then lets the destructor release
    // whatever exists so far.
    transport->mOwnsHandle = true;
    if (uvc_init(&transport->mContext, nullptr) != UVC_SUCCESS) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to initialise libuvc");
        return nullptr;
    }
    uvc_device** list = nullptr;
    if (uvc_get_device_list(transport->mContext, &list) != UVC_SUCCESS)
        return nullptr;
    for (uvc_device** d = list; *d; ++d) {
        if (uvc_get_bus_number(*d) == bus && uvc_get_device_address(*d) == address) {
            transport->mDevice = *d;
            // Freeing the list drops its reference on each device; this extra one keeps mDevice
            // valid and is given back in the destructor.
            uvc_ref_device(*d);
            break;
        }
    }
    uvc_free_device_list(list, 1);
    if (!transport->mDevice || uvc_open(transport->mDevice, &transport->mHandle) != UVC_SUCCESS) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to open the USB device %d:%d", bus, address);
        transport->mHandle = nullptr;
        return nullptr;
    }
    transport->readDescriptors();
    return transport;
}

UvcLibuvcTransport::~UvcLibuvcTransport()
{
    if (!mOwnsHandle)
        return;
    // Handle, device and context go in this order, since the first two depend on the context.
    if (mHandle)
        uvc_close(mHandle);
    if (mDevice)
        uvc_unref_device(mDevice);
    if (mContext)
        uvc_exit(mContext);
}

void UvcLibuvcTransport::readDescriptors()
{
    libusb_device_handle* usb = uvc_get_libusb_handle(mHandle);
    libusb_config_descriptor* config = nullptr;
    // On failure the descriptors stay empty and the interface number stays 0, but the transport is
    // still handed out.
    if (!usb || libusb_get_active_config_descriptor(libusb_get_device(usb), &config) != 0)
        return;
    if (const libusb_interface_descriptor* d = videoControlOf(config)) {
        // libusb keeps the class-specific descriptors that follow the interface descriptor in
        // extra. They are copied because d points into config, which is freed below.
        mVideoControl = QByteArray(reinterpret_cast<const char*>(d->extra), d->extra_length);
        mInterface = d->bInterfaceNumber;
    }
    libusb_free_config_descriptor(config);
}

int UvcLibuvcTransport::transfer(UvcRequest& request)
{
    // libuvc's own control calls wait without limit; a silent device must time out instead.
    libusb_device_handle* usb = uvc_get_libusb_handle(mHandle);
    if (!usb)
        return -1;
    // UvcRequest::make() leaves the low byte 0; the real interface number goes in here. Entity 3
    // on interface 2 turns 0x0300 into 0x0302.
    const auto index = static_cast<uint16_t>((request.index & 0xFF00) | (mInterface & 0xFF));
    const int done = libusb_control_transfer(usb, request.requestType, request.request, request.value, index,
                                             request.data, request.length, kRequestTimeoutMs);
    // Other failures, such as a stall on an unsupported control, return their negative code
    // without a log line.
    if (done == LIBUSB_ERROR_TIMEOUT)
        KIVLOG(LOG_LEVEL_ERROR, "the device did not answer request 0x%02x in time", request.request);
    return done;
}
