#pragma once

#include "device/uvc/UvcTransport.h"

#include <memory>

struct uvc_context;
struct uvc_device;
struct uvc_device_handle;

// UVC requests through libuvc, for a device that no kernel driver holds: either a handle that a
// capture element opened and lends (never closed here) or one opened by bus and address.
class UvcLibuvcTransport : public UvcTransport {
public:
    // Borrows the handle; null for a null handle.
    static std::unique_ptr<UvcLibuvcTransport> adopt(void* deviceHandle);
    // Opens the device itself; null when libuvc cannot open it.
    static std::unique_ptr<UvcLibuvcTransport> open(int bus, int address);
    ~UvcLibuvcTransport() override;

    QByteArray videoControlDescriptors() const override { return mVideoControl; }

protected:
    int transfer(UvcRequest& request) override;

private:
    UvcLibuvcTransport() = default;
    void readDescriptors();

    uvc_context* mContext = nullptr;
    uvc_device* mDevice = nullptr;
    uvc_device_handle* mHandle = nullptr;
    bool mOwnsHandle = false;
    QByteArray mVideoControl;
    int mInterface = 0;
};
