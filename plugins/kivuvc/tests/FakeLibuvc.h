#pragma once

#include <libuvc/libuvc.h>

#include <cstdint>
#include <string>
#include <vector>

// A stand-in for libuvc, linked into the test program in place of the library: devices are
// listed from a table, and a started stream delivers the frames the test hands it on a thread of
// its own, the way the library calls back.
namespace FakeUvc {

struct Device {
    int vendorId;
    int productId;
    std::string serial;
    int bus;
    int address;
};

// What the element asked of the library when it negotiated the stream.
struct StreamRequest {
    uvc_frame_format format = UVC_FRAME_FORMAT_UNKNOWN;
    int width = 0;
    int height = 0;
    int fps = 0;
};

void reset(const std::vector<Device>& devices);
// Makes the named library call fail with the code from now on.
void failCall(const std::string& call, uvc_error_t code);

// Waits until a stream is started; false after the timeout.
bool waitForStream(int timeoutMs);
bool isStreaming();
StreamRequest lastRequest();
// The index in the device table of the device opened last; -1 when none.
int openedDevice();
uvc_device_handle_t* openHandle();

// Hands one frame to the stream; it is delivered in order on the stream's thread.
void deliver(const std::vector<uint8_t>& bytes);
// Waits until every frame handed over was delivered.
bool waitDelivered(int timeoutMs);
// The device leaves the bus: no more frames, and every request answers "no device".
void unplug();

} // namespace FakeUvc
