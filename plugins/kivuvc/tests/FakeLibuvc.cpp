/*
 * Implements the libuvc C entry points over one process-wide state record, so that the element
 * runs its open, negotiate, stream and close path without hardware. Tests fill the device and
 * failure tables through the FakeUvc functions, and the uvc_ functions read them under the same
 * lock. A started stream has a thread that takes queued frames in order and passes them to the
 * callback with the lock released. One condition variable announces a started stream, a queued
 * frame, a finished delivery and a stop, so waiters recheck their own condition.
 */
#include "FakeLibuvc.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

struct uvc_context {
    int unused;
};
struct uvc_device {
    int index;
    // Reaching zero frees nothing: the object stays listed in State::made, so the count is a
    // record and not an owner.
    int references;
};
struct uvc_device_handle {
    uvc_device* device;
};
struct uvc_stream_handle {
    std::thread thread;
    uvc_frame_callback_t* callback = nullptr;
    void* user = nullptr;
    bool stop = false;
};

namespace {

struct State {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<FakeUvc::Device> devices;
    std::vector<uvc_device*> made;
    // Keyed by the library function's name; an entry stays in force until reset.
    std::map<std::string, uvc_error_t> failures;
    FakeUvc::StreamRequest request;
    // Survives uvc_close, unlike handle, so a test can still ask which device was chosen.
    int opened = -1;
    uvc_device_handle* handle = nullptr;
    uvc_stream_handle* stream = nullptr;
    std::deque<std::vector<uint8_t>> frames;
    // True while the callback works on a frame that has already left the queue; without it an
    // empty queue would look like a finished delivery.
    bool delivering = false;
    bool unplugged = false;
    uint32_t sequence = 0;
};

State& state()
{
    static State s;
    return s;
}

// The caller must hold the lock, which is not recursive. UVC_SUCCESS is 0, so the callers' if
// statements are entered just for a real error code.
uvc_error_t failureOf(const std::string& call)
{
    const auto found = state().failures.find(call);
    return found == state().failures.end() ? UVC_SUCCESS : found->second;
}

// Called with the lock held. The one initial reference belongs to whoever receives the device.
uvc_device* makeDevice(int index)
{
    auto* device = new uvc_device{index, 1};
    state().made.push_back(device);
    return device;
}

void runStream(uvc_stream_handle* stream)
{
    State& s = state();
    std::unique_lock<std::mutex> guard(s.lock);
    for (;;) {
        // A stop wins over queued frames, which are then left undelivered. After unplug the thread
        // sleeps on, even with frames queued, until it is stopped.
        s.changed.wait(guard, [&] { return stream->stop || (!s.frames.empty() && !s.unplugged); });
        if (stream->stop)
            return;
        std::vector<uint8_t> bytes = std::move(s.frames.front());
        s.frames.pop_front();
        s.delivering = true;
        uvc_frame_t frame = {};
        frame.data = bytes.data();
        frame.data_bytes = bytes.size();
        frame.sequence = ++s.sequence;
        // The callback runs unlocked, so tests can queue more frames meanwhile and a library call
        // made from the callback does not deadlock. The frame points into the local bytes, so its
        // data is valid just until the callback returns.
        guard.unlock();
        stream->callback(&frame, stream->user);
        guard.lock();
        s.delivering = false;
        s.changed.notify_all();
    }
}

} // namespace

namespace FakeUvc {

// Stream, handle and delivering are left as they are, so the previous pipeline must be stopped
// first; otherwise its stream would satisfy the next waitForStream.
void reset(const std::vector<Device>& devices)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.devices = devices;
    s.failures.clear();
    s.request = StreamRequest();
    s.opened = -1;
    s.frames.clear();
    s.unplugged = false;
    s.sequence = 100; // the library's numbers need not start at 1
}

void failCall(const std::string& call, uvc_error_t code)
{
    std::lock_guard<std::mutex> guard(state().lock);
    state().failures[call] = code;
}

bool waitForStream(int timeoutMs)
{
    State& s = state();
    std::unique_lock<std::mutex> guard(s.lock);
    return s.changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] { return s.stream != nullptr; });
}

bool isStreaming()
{
    std::lock_guard<std::mutex> guard(state().lock);
    return state().stream != nullptr;
}

StreamRequest lastRequest()
{
    std::lock_guard<std::mutex> guard(state().lock);
    return state().request;
}

int openedDevice()
{
    std::lock_guard<std::mutex> guard(state().lock);
    return state().opened;
}

uvc_device_handle_t* openHandle()
{
    std::lock_guard<std::mutex> guard(state().lock);
    return state().handle;
}

void deliver(const std::vector<uint8_t>& bytes)
{
    std::lock_guard<std::mutex> guard(state().lock);
    state().frames.push_back(bytes);
    state().changed.notify_all();
}

// Delivered means that the callback has returned, not that the element has pushed the frame on.
// Frames still queued at unplug make this time out.
bool waitDelivered(int timeoutMs)
{
    State& s = state();
    std::unique_lock<std::mutex> guard(s.lock);
    return s.changed.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                              [&] { return s.frames.empty() && !s.delivering; });
}

void unplug()
{
    std::lock_guard<std::mutex> guard(state().lock);
    // No notification is needed, because the flag can just keep the stream thread asleep. A
    // callback already running still finishes its frame.
    state().unplugged = true;
    state().failures["uvc_get_power_mode"] = UVC_ERROR_NO_DEVICE;
}

} // namespace FakeUvc

extern "C" {

uvc_error_t uvc_init(uvc_context_t** ctx, struct libusb_context*)
{
    std::lock_guard<std::mutex> guard(state().lock);
    if (const uvc_error_t failure = failureOf("uvc_init"))
        return failure;
    *ctx = new uvc_context{0};
    return UVC_SUCCESS;
}

void uvc_exit(uvc_context_t* ctx)
{
    delete ctx;
}

uvc_error_t uvc_get_device_list(uvc_context_t*, uvc_device_t*** list)
{
    std::lock_guard<std::mutex> guard(state().lock);
    const int count = int(state().devices.size());
    *list = static_cast<uvc_device_t**>(calloc(size_t(count) + 1, sizeof(uvc_device_t*)));
    // The extra zeroed entry from calloc ends the list, and uvc_free_device_list stops its loop
    // there.
    for (int i = 0; i < count; ++i)
        (*list)[i] = makeDevice(i);
    return UVC_SUCCESS;
}

void uvc_free_device_list(uvc_device_t** list, uint8_t unrefDevices)
{
    // uvc_unref_device takes the lock itself, so it must not be held here.
    for (uvc_device_t** d = list; unrefDevices && *d; ++d)
        uvc_unref_device(*d);
    free(list);
}

uvc_error_t uvc_get_device_descriptor(uvc_device_t* dev, uvc_device_descriptor_t** desc)
{
    std::lock_guard<std::mutex> guard(state().lock);
    const FakeUvc::Device& device = state().devices.at(size_t(dev->index));
    auto* descriptor = new uvc_device_descriptor_t();
    descriptor->idVendor = uint16_t(device.vendorId);
    descriptor->idProduct = uint16_t(device.productId);
    // An empty serial in the table becomes null, which stands for a device without one; free
    // accepts that null later.
    descriptor->serialNumber = device.serial.empty() ? nullptr : strdup(device.serial.c_str());
    *desc = descriptor;
    return UVC_SUCCESS;
}

void uvc_free_device_descriptor(uvc_device_descriptor_t* desc)
{
    free(const_cast<char*>(desc->serialNumber));
    delete desc;
}

uint8_t uvc_get_bus_number(uvc_device_t* dev)
{
    std::lock_guard<std::mutex> guard(state().lock);
    return uint8_t(state().devices.at(size_t(dev->index)).bus);
}

uint8_t uvc_get_device_address(uvc_device_t* dev)
{
    std::lock_guard<std::mutex> guard(state().lock);
    return uint8_t(state().devices.at(size_t(dev->index)).address);
}

// Zero ids and a null serial match anything, and the first match in table order wins: two devices
// of one model give index 0.
uvc_error_t uvc_find_device(uvc_context_t*, uvc_device_t** dev, int vid, int pid, const char* sn)
{
    std::lock_guard<std::mutex> guard(state().lock);
    if (const uvc_error_t failure = failureOf("uvc_find_device"))
        return failure;
    const std::vector<FakeUvc::Device>& devices = state().devices;
    for (size_t i = 0; i < devices.size(); ++i) {
        if ((vid == 0 || devices[i].vendorId == vid) && (pid == 0 || devices[i].productId == pid)
            && (!sn || devices[i].serial == sn)) {
            *dev = makeDevice(int(i));
            return UVC_SUCCESS;
        }
    }
    return UVC_ERROR_NO_DEVICE;
}

void uvc_ref_device(uvc_device_t* dev)
{
    std::lock_guard<std::mutex> guard(state().lock);
    ++dev->references;
}

void uvc_unref_device(uvc_device_t* dev)
{
    std::lock_guard<std::mutex> guard(state().lock);
    --dev->references;
}

uvc_error_t uvc_open(uvc_device_t* dev, uvc_device_handle_t** devh)
{
    std::lock_guard<std::mutex> guard(state().lock);
    if (const uvc_error_t failure = failureOf("uvc_open"))
        return failure;
    state().opened = dev->index;
    state().handle = new uvc_device_handle{dev};
    *devh = state().handle;
    return UVC_SUCCESS;
}

void uvc_close(uvc_device_handle_t* devh)
{
    std::lock_guard<std::mutex> guard(state().lock);
    if (state().handle == devh)
        state().handle = nullptr;
    delete devh;
}

uvc_error_t uvc_get_stream_ctrl_format_size(uvc_device_handle_t*, uvc_stream_ctrl_t* ctrl,
                                            enum uvc_frame_format format, int width, int height,
                                            int fps)
{
    std::lock_guard<std::mutex> guard(state().lock);
    // Recorded before the failure check, so lastRequest also shows a request that was refused.
    state().request = FakeUvc::StreamRequest{format, width, height, fps};
    if (const uvc_error_t failure = failureOf("uvc_get_stream_ctrl_format_size"))
        return failure;
    std::memset(ctrl, 0, sizeof(*ctrl));
    // The interval counts units of 100 ns: 30 fps gives 333333. A rate of zero or less is taken as
    // 1, which avoids dividing by zero.
    ctrl->dwFrameInterval = uint32_t(10000000 / (fps > 0 ? fps : 1));
    return UVC_SUCCESS;
}

uvc_error_t uvc_stream_open_ctrl(uvc_device_handle_t*, uvc_stream_handle_t** strmh, uvc_stream_ctrl_t*)
{
    std::lock_guard<std::mutex> guard(state().lock);
    if (const uvc_error_t failure = failureOf("uvc_stream_open_ctrl"))
        return failure;
    *strmh = new uvc_stream_handle();
    return UVC_SUCCESS;
}

uvc_error_t uvc_stream_start(uvc_stream_handle_t* strmh, uvc_frame_callback_t* cb, void* user_ptr, uint8_t)
{
    std::lock_guard<std::mutex> guard(state().lock);
    if (const uvc_error_t failure = failureOf("uvc_stream_start"))
        return failure;
    // Callback and user pointer are set before the thread exists. The thread then blocks on the
    // lock until this function returns, so no frame arrives during the start.
    strmh->callback = cb;
    strmh->user = user_ptr;
    strmh->thread = std::thread(runStream, strmh);
    state().stream = strmh;
    state().changed.notify_all();
    return UVC_SUCCESS;
}

uvc_error_t uvc_stream_stop(uvc_stream_handle_t* strmh)
{
    {
        std::lock_guard<std::mutex> guard(state().lock);
        strmh->stop = true;
        state().changed.notify_all();
    }
    // Joined without the lock, since the thread needs it to see the stop flag and leave. After the
    // join no callback can run; calling this from the callback would make the thread wait for
    // itself.
    if (strmh->thread.joinable())
        strmh->thread.join();
    std::lock_guard<std::mutex> guard(state().lock);
    if (state().stream == strmh)
        state().stream = nullptr;
    return UVC_SUCCESS;
}

void uvc_stream_close(uvc_stream_handle_t* strmh)
{
    // Destroying a joinable std::thread ends the program, so a stream still running is stopped
    // first.
    if (strmh->thread.joinable())
        uvc_stream_stop(strmh);
    delete strmh;
}

uvc_error_t uvc_get_power_mode(uvc_device_handle_t*, enum uvc_device_power_mode* mode, enum uvc_req_code)
{
    std::lock_guard<std::mutex> guard(state().lock);
    *mode = UVC_VC_VIDEO_POWER_MODE_FULL;
    // The mode is written even when the call is set to fail; callers must go by the returned code.
    return failureOf("uvc_get_power_mode");
}

} // extern "C"
