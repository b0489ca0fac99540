#include "ScreenCaptureC.h"

#include <algorithm>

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
int monitorHint = 16;
int monitorHintWithContext = 16;
int windowHint = 16;
int windowHintWithContext = 16;

// Asks the caller's list callback for its records, a second time with room for all of them.
template <class Record, class Ask> std::vector<Record> askForList(int& hint, Ask ask)
{
    std::vector<Record> records(std::size_t(hint), Record{});
    const int count = ask(records.data(), hint);
    if (count <= hint) {
        records.resize(std::size_t(std::max(count, 0)));
        return records;
    }
    hint = count;
    records.assign(std::size_t(count), Record{});
    const int second = ask(records.data(), count);
    records.resize(std::size_t(std::clamp(second, 0, count)));
    return records;
}

template <class Record> int copyOut(const std::vector<Record>& all, Record* out, int capacity)
{
    const int count = int(all.size());
    if (out && capacity > 0)
        std::copy_n(all.begin(), std::min(count, capacity), out);
    return count;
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
    return isMonitorInLayout(std::vector<Monitor>(monitors, monitors + std::max(count, 0)),
                             *monitor);
}

SCL_MonitorCallbackHandle SCL_CreateMonitorCaptureConfiguration(SCL_MonitorListCallback callback)
{
    auto* handle = new ICaptureConfigurationScreenCaptureCallbackWrapper;
    handle->ptr = createMonitorCaptureConfiguration([callback] {
        return askForList<Monitor>(monitorHint, callback);
    });
    return handle;
}

SCL_MonitorCallbackHandle SCL_CreateMonitorCaptureConfigurationWithContext(
    SCL_MonitorListCallbackWithContext callback, void* context)
{
    auto* handle = new ICaptureConfigurationScreenCaptureCallbackWrapper;
    handle->context = context;
    handle->ptr = createMonitorCaptureConfiguration([callback, context] {
        return askForList<Monitor>(monitorHintWithContext,
                                   [&](Monitor* m, int n) { return callback(m, n, context); });
    });
    return handle;
}

SCL_WindowCallbackHandle SCL_CreateWindowCaptureConfiguration(SCL_WindowListCallback callback)
{
    auto* handle = new ICaptureConfigurationWindowCaptureCallbackWrapper;
    handle->ptr = createWindowCaptureConfiguration([callback] {
        return askForList<Window>(windowHint, callback);
    });
    return handle;
}

SCL_WindowCallbackHandle SCL_CreateWindowCaptureConfigurationWithContext(
    SCL_WindowListCallbackWithContext callback, void* context)
{
    auto* handle = new ICaptureConfigurationWindowCaptureCallbackWrapper;
    handle->context = context;
    handle->ptr = createWindowCaptureConfiguration([callback, context] {
        return askForList<Window>(windowHintWithContext,
                                  [&](Window* w, int n) { return callback(w, n, context); });
    });
    return handle;
}

void SCL_MonitorOnNewFrame(SCL_MonitorCallbackHandle handle, SCL_MonitorFrameCallback callback)
{
    handle->ptr = handle->ptr->onNewFrame(
        [callback](const Image& image, const Monitor& monitor) { callback(&image, &monitor); });
}

void SCL_MonitorOnNewFrameWithContext(SCL_MonitorCallbackHandle handle,
                                      SCL_MonitorFrameCallbackWithContext callback)
{
    handle->ptr = handle->ptr->onNewFrame(
        [callback, context = handle->context](const Image& image, const Monitor& monitor) {
            callback(&image, &monitor, context);
        });
}

void SCL_MonitorOnFrameChanged(SCL_MonitorCallbackHandle handle, SCL_MonitorFrameCallback callback)
{
    handle->ptr = handle->ptr->onFrameChanged(
        [callback](const Image& image, const Monitor& monitor) { callback(&image, &monitor); });
}

void SCL_MonitorOnFrameChangedWithContext(SCL_MonitorCallbackHandle handle,
                                          SCL_MonitorFrameCallbackWithContext callback)
{
    handle->ptr = handle->ptr->onFrameChanged(
        [callback, context = handle->context](const Image& image, const Monitor& monitor) {
            callback(&image, &monitor, context);
        });
}

void SCL_MonitorOnMouseChanged(SCL_MonitorCallbackHandle handle, SCL_MouseCallback callback)
{
    handle->ptr = handle->ptr->onMouseChanged(
        [callback](const Image* image, const MousePoint& point) { callback(image, &point); });
}

void SCL_MonitorOnMouseChangedWithContext(SCL_MonitorCallbackHandle handle,
                                          SCL_MouseCallbackWithContext callback)
{
    handle->ptr = handle->ptr->onMouseChanged(
        [callback, context = handle->context](const Image* image, const MousePoint& point) {
            callback(image, &point, context);
        });
}

void SCL_WindowOnNewFrame(SCL_WindowCallbackHandle handle, SCL_WindowFrameCallback callback)
{
    handle->ptr = handle->ptr->onNewFrame(
        [callback](const Image& image, const Window& window) { callback(&image, &window); });
}

void SCL_WindowOnNewFrameWithContext(SCL_WindowCallbackHandle handle,
                                     SCL_WindowFrameCallbackWithContext callback)
{
    handle->ptr = handle->ptr->onNewFrame(
        [callback, context = handle->context](const Image& image, const Window& window) {
            callback(&image, &window, context);
        });
}

void SCL_WindowOnFrameChanged(SCL_WindowCallbackHandle handle, SCL_WindowFrameCallback callback)
{
    handle->ptr = handle->ptr->onFrameChanged(
        [callback](const Image& image, const Window& window) { callback(&image, &window); });
}

void SCL_WindowOnFrameChangedWithContext(SCL_WindowCallbackHandle handle,
                                         SCL_WindowFrameCallbackWithContext callback)
{
    handle->ptr = handle->ptr->onFrameChanged(
        [callback, context = handle->context](const Image& image, const Window& window) {
            callback(&image, &window, context);
        });
}

void SCL_WindowOnMouseChanged(SCL_WindowCallbackHandle handle, SCL_MouseCallback callback)
{
    handle->ptr = handle->ptr->onMouseChanged(
        [callback](const Image* image, const MousePoint& point) { callback(image, &point); });
}

void SCL_WindowOnMouseChangedWithContext(SCL_WindowCallbackHandle handle,
                                         SCL_MouseCallbackWithContext callback)
{
    handle->ptr = handle->ptr->onMouseChanged(
        [callback, context = handle->context](const Image* image, const MousePoint& point) {
            callback(image, &point, context);
        });
}

SCL_ManagerHandle SCL_MonitorStart(SCL_MonitorCallbackHandle handle)
{
    return new IScreenCaptureManagerWrapper{handle->ptr->startCapturing()};
}

SCL_ManagerHandle SCL_WindowStart(SCL_WindowCallbackHandle handle)
{
    return new IScreenCaptureManagerWrapper{handle->ptr->startCapturing()};
}

void SCL_SetFrameInterval(SCL_ManagerHandle handle, int milliseconds)
{
    handle->ptr->setFrameInterval(makeTimer(milliseconds));
}

void SCL_SetMouseInterval(SCL_ManagerHandle handle, int milliseconds)
{
    handle->ptr->setMouseInterval(makeTimer(milliseconds));
}

void SCL_Pause(SCL_ManagerHandle handle) { handle->ptr->pause(); }

bool SCL_IsPaused(SCL_ManagerHandle handle) { return handle->ptr->isPaused(); }

void SCL_Resume(SCL_ManagerHandle handle) { handle->ptr->resume(); }

void SCL_FreeManager(SCL_ManagerHandle handle) { delete handle; }

void SCL_FreeMonitorConfiguration(SCL_MonitorCallbackHandle handle) { delete handle; }

void SCL_FreeWindowConfiguration(SCL_WindowCallbackHandle handle) { delete handle; }

unsigned char* SCL_CopyToPacked(unsigned char* destination, const Image* image)
{
    return CopyToPacked(destination, *image);
}
