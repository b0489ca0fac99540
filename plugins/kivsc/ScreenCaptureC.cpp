#include "ScreenCaptureC.h"

#include "CaptureLog.h"

#include <algorithm>
#include <atomic>
#include <type_traits>

namespace SL::Screen_Capture {

struct ICaptureConfigurationScreenCaptureCallbackWrapper {
    void* context = nullptr;
    std::shared_ptr<ICaptureConfiguration<ScreenCaptureCallback>> ptr;
};

struct ICaptureConfigurationWindowCaptureCallbackWrapper {
    void* context = nullptr;
    std::shared_ptr<ICaptureConfiguration<WindowCaptureCallback>> ptr;
};

struct IScreenCaptureManagerWrapper {
    std::shared_ptr<IScreenCaptureManager> ptr;
};

namespace {

// How many records a list callback is first offered; grows to the largest count seen.
std::atomic<int> monitorHint{16};
std::atomic<int> monitorHintWithContext{16};
std::atomic<int> windowHint{16};
std::atomic<int> windowHintWithContext{16};

// Asks the caller's list callback for its records, a second time with room for all of them.
template <class Record, class Ask> std::vector<Record> askForList(std::atomic<int>& hint, Ask ask)
{
    const int capacity = hint;
    std::vector<Record> records(std::size_t(capacity), Record{});
    const int count = ask(records.data(), capacity);
    if (count <= capacity) {
        records.resize(std::size_t(std::max(count, 0)));
        return records;
    }
    hint = count;
    records.assign(std::size_t(count), Record{});
    const int second = ask(records.data(), count);
    records.resize(std::size_t(std::clamp(second, 0, count)));
    return records;
}

// A null handle or callback is refused with a log line instead of crashing the caller.
template <class... Pointers> bool valid(const char* function, Pointers... pointers)
{
    if (((pointers != nullptr) && ...))
        return true;
    KIVSC_LOG_ERROR("%s: null handle or callback", function);
    return false;
}

template <class Record> int copyOut(const std::vector<Record>& all, Record* out, int capacity)
{
    const int count = int(all.size());
    if (out && capacity > 0)
        std::copy_n(all.begin(), std::min(count, capacity), out);
    return count;
}

using MonitorConfiguration = ICaptureConfiguration<ScreenCaptureCallback>;
using WindowConfiguration = ICaptureConfiguration<WindowCaptureCallback>;

// A new handle whose configuration asks the plain list callback for its records, with the
// context when the callback takes one.
template <class Handle, class Record, class Create, class Callback>
Handle configure(const char* function, Create create, std::atomic<int>* hint, Callback callback,
                 void* context)
{
    if (!valid(function, callback))
        return nullptr;
    auto* handle = new std::remove_pointer_t<Handle>;
    handle->context = context;
    handle->ptr = create([hint, callback, context] {
        return askForList<Record>(*hint, [&](Record* records, int capacity) {
            if constexpr (std::is_invocable_v<Callback, Record*, int, void*>)
                return callback(records, capacity, context);
            else
                return callback(records, capacity);
        });
    });
    return handle;
}

const Image* asPointer(const Image& image) { return &image; }
const Image* asPointer(const Image* image) { return image; }

// Hands what the library reports on to a plain callback as pointers, with the handle's context
// when the callback takes one.
template <class Callback> auto forwardTo(Callback callback, void* context)
{
    return [callback, context](const auto& image, const auto& about) {
        if constexpr (std::is_invocable_v<Callback, const Image*, decltype(&about), void*>)
            callback(asPointer(image), &about, context);
        else
            callback(asPointer(image), &about);
    };
}

// Sets one of the configuration's callbacks from a plain callback.
template <class Handle, class Setter, class Callback>
void hook(const char* function, Handle handle, Setter setter, Callback callback)
{
    if (!valid(function, handle, callback))
        return;
    auto& configuration = *handle->ptr;
    handle->ptr = (configuration.*setter)(forwardTo(callback, handle->context));
}

} // namespace
} // namespace SL::Screen_Capture

using namespace SL::Screen_Capture;

int SCL_EnumerateMonitors(Monitor* monitors, int capacity)
{
    return copyOut(enumerateMonitors(), monitors, capacity);
}

int SCL_EnumerateWindows(Window* windows, int capacity)
{
    return copyOut(enumerateWindows(), windows, capacity);
}

bool SCL_MonitorInLayout(const Monitor* monitors, int count, const Monitor* monitor)
{
    if (!valid(__func__, monitors, monitor))
        return false;
    return isMonitorInLayout(std::vector<Monitor>(monitors, monitors + std::max(count, 0)),
                             *monitor);
}

SCL_MonitorCallbackHandle SCL_CreateMonitorCaptureConfiguration(SCL_MonitorListCallback callback)
{
    return configure<SCL_MonitorCallbackHandle, Monitor>(
        __func__, createMonitorCaptureConfiguration, &monitorHint, callback, nullptr);
}

SCL_MonitorCallbackHandle SCL_CreateMonitorCaptureConfigurationWithContext(
    SCL_MonitorListCallbackWithContext callback, void* context)
{
    return configure<SCL_MonitorCallbackHandle, Monitor>(
        __func__, createMonitorCaptureConfiguration, &monitorHintWithContext, callback, context);
}

SCL_WindowCallbackHandle SCL_CreateWindowCaptureConfiguration(SCL_WindowListCallback callback)
{
    return configure<SCL_WindowCallbackHandle, Window>(
        __func__, createWindowCaptureConfiguration, &windowHint, callback, nullptr);
}

SCL_WindowCallbackHandle SCL_CreateWindowCaptureConfigurationWithContext(
    SCL_WindowListCallbackWithContext callback, void* context)
{
    return configure<SCL_WindowCallbackHandle, Window>(
        __func__, createWindowCaptureConfiguration, &windowHintWithContext, callback, context);
}

void SCL_MonitorOnNewFrame(SCL_MonitorCallbackHandle handle, SCL_MonitorFrameCallback callback)
{
    hook(__func__, handle, &MonitorConfiguration::onNewFrame, callback);
}

void SCL_MonitorOnNewFrameWithContext(SCL_MonitorCallbackHandle handle, SCL_MonitorFrameCallbackWithContext callback)
{
    hook(__func__, handle, &MonitorConfiguration::onNewFrame, callback);
}

void SCL_MonitorOnFrameChanged(SCL_MonitorCallbackHandle handle, SCL_MonitorFrameCallback callback)
{
    hook(__func__, handle, &MonitorConfiguration::onFrameChanged, callback);
}

void SCL_MonitorOnFrameChangedWithContext(SCL_MonitorCallbackHandle handle, SCL_MonitorFrameCallbackWithContext callback)
{
    hook(__func__, handle, &MonitorConfiguration::onFrameChanged, callback);
}

void SCL_MonitorOnMouseChanged(SCL_MonitorCallbackHandle handle, SCL_MouseCallback callback)
{
    hook(__func__, handle, &MonitorConfiguration::onMouseChanged, callback);
}

void SCL_MonitorOnMouseChangedWithContext(SCL_MonitorCallbackHandle handle, SCL_MouseCallbackWithContext callback)
{
    hook(__func__, handle, &MonitorConfiguration::onMouseChanged, callback);
}

void SCL_WindowOnNewFrame(SCL_WindowCallbackHandle handle, SCL_WindowFrameCallback callback)
{
    hook(__func__, handle, &WindowConfiguration::onNewFrame, callback);
}

void SCL_WindowOnNewFrameWithContext(SCL_WindowCallbackHandle handle, SCL_WindowFrameCallbackWithContext callback)
{
    hook(__func__, handle, &WindowConfiguration::onNewFrame, callback);
}

void SCL_WindowOnFrameChanged(SCL_WindowCallbackHandle handle, SCL_WindowFrameCallback callback)
{
    hook(__func__, handle, &WindowConfiguration::onFrameChanged, callback);
}

void SCL_WindowOnFrameChangedWithContext(SCL_WindowCallbackHandle handle, SCL_WindowFrameCallbackWithContext callback)
{
    hook(__func__, handle, &WindowConfiguration::onFrameChanged, callback);
}

void SCL_WindowOnMouseChanged(SCL_WindowCallbackHandle handle, SCL_MouseCallback callback)
{
    hook(__func__, handle, &WindowConfiguration::onMouseChanged, callback);
}

void SCL_WindowOnMouseChangedWithContext(SCL_WindowCallbackHandle handle, SCL_MouseCallbackWithContext callback)
{
    hook(__func__, handle, &WindowConfiguration::onMouseChanged, callback);
}

SCL_ManagerHandle SCL_MonitorStart(SCL_MonitorCallbackHandle handle)
{
    if (!valid(__func__, handle))
        return nullptr;
    return new IScreenCaptureManagerWrapper{handle->ptr->startCapturing()};
}

SCL_ManagerHandle SCL_WindowStart(SCL_WindowCallbackHandle handle)
{
    if (!valid(__func__, handle))
        return nullptr;
    return new IScreenCaptureManagerWrapper{handle->ptr->startCapturing()};
}

void SCL_SetFrameInterval(SCL_ManagerHandle handle, int milliseconds)
{
    if (!valid(__func__, handle))
        return;
    handle->ptr->setFrameInterval(makeTimer(milliseconds));
}

void SCL_SetMouseInterval(SCL_ManagerHandle handle, int milliseconds)
{
    if (!valid(__func__, handle))
        return;
    handle->ptr->setMouseInterval(makeTimer(milliseconds));
}

void SCL_Pause(SCL_ManagerHandle handle)
{
    if (valid(__func__, handle))
        handle->ptr->pause();
}

bool SCL_IsPaused(SCL_ManagerHandle handle)
{
    return valid(__func__, handle) && handle->ptr->isPaused();
}

void SCL_Resume(SCL_ManagerHandle handle)
{
    if (valid(__func__, handle))
        handle->ptr->resume();
}

void SCL_FreeManager(SCL_ManagerHandle handle) { delete handle; }

void SCL_FreeMonitorConfiguration(SCL_MonitorCallbackHandle handle) { delete handle; }

void SCL_FreeWindowConfiguration(SCL_WindowCallbackHandle handle) { delete handle; }

unsigned char* SCL_CopyToPacked(unsigned char* destination, const Image* image)
{
    if (!valid(__func__, destination, image))
        return destination;
    return CopyToPacked(destination, *image);
}
