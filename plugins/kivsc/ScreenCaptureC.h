#pragma once

#include "ScreenCapture.h"

// Plain functions over the capture library, for callers that cannot use its classes. Handles
// are opaque and made and freed only here; records are the library's own, passed by address.
#define SCL_EXPORT __attribute__((visibility("default")))

extern "C" {

namespace SL::Screen_Capture {
struct ICaptureConfigurationScreenCaptureCallbackWrapper;
struct ICaptureConfigurationWindowCaptureCallbackWrapper;
struct IScreenCaptureManagerWrapper;
} // namespace SL::Screen_Capture

using SCL_MonitorCallbackHandle =
    SL::Screen_Capture::ICaptureConfigurationScreenCaptureCallbackWrapper*;
using SCL_WindowCallbackHandle =
    SL::Screen_Capture::ICaptureConfigurationWindowCaptureCallbackWrapper*;
using SCL_ManagerHandle = SL::Screen_Capture::IScreenCaptureManagerWrapper*;

using SCL_MonitorFrameCallback = void (*)(const SL::Screen_Capture::Image*,
                                          const SL::Screen_Capture::Monitor*);
using SCL_MonitorFrameCallbackWithContext = void (*)(const SL::Screen_Capture::Image*,
                                                     const SL::Screen_Capture::Monitor*, void*);
using SCL_WindowFrameCallback = void (*)(const SL::Screen_Capture::Image*,
                                         const SL::Screen_Capture::Window*);
using SCL_WindowFrameCallbackWithContext = void (*)(const SL::Screen_Capture::Image*,
                                                    const SL::Screen_Capture::Window*, void*);
using SCL_MouseCallback = void (*)(const SL::Screen_Capture::Image*,
                                   const SL::Screen_Capture::MousePoint*);
using SCL_MouseCallbackWithContext = void (*)(const SL::Screen_Capture::Image*,
                                              const SL::Screen_Capture::MousePoint*, void*);
using SCL_MonitorListCallback = int (*)(SL::Screen_Capture::Monitor*, int);
using SCL_MonitorListCallbackWithContext = int (*)(SL::Screen_Capture::Monitor*, int, void*);
using SCL_WindowListCallback = int (*)(SL::Screen_Capture::Window*, int);
using SCL_WindowListCallbackWithContext = int (*)(SL::Screen_Capture::Window*, int, void*);

SCL_EXPORT int SCL_EnumerateMonitors(SL::Screen_Capture::Monitor* monitors, int capacity);
SCL_EXPORT int SCL_EnumerateWindows(SL::Screen_Capture::Window* windows, int capacity);
SCL_EXPORT bool SCL_MonitorInLayout(const SL::Screen_Capture::Monitor* monitors, int count,
                         const SL::Screen_Capture::Monitor* monitor);

SCL_EXPORT SCL_MonitorCallbackHandle
SCL_CreateMonitorCaptureConfiguration(SCL_MonitorListCallback callback);
SCL_EXPORT SCL_MonitorCallbackHandle SCL_CreateMonitorCaptureConfigurationWithContext(
    SCL_MonitorListCallbackWithContext callback, void* context);
SCL_EXPORT SCL_WindowCallbackHandle
SCL_CreateWindowCaptureConfiguration(SCL_WindowListCallback callback);
SCL_EXPORT SCL_WindowCallbackHandle SCL_CreateWindowCaptureConfigurationWithContext(
    SCL_WindowListCallbackWithContext callback, void* context);

SCL_EXPORT void SCL_MonitorOnNewFrame(SCL_MonitorCallbackHandle handle,
                                      SCL_MonitorFrameCallback callback);
SCL_EXPORT void SCL_MonitorOnNewFrameWithContext(SCL_MonitorCallbackHandle handle,
                                      SCL_MonitorFrameCallbackWithContext callback);
SCL_EXPORT void SCL_MonitorOnFrameChanged(SCL_MonitorCallbackHandle handle,
                                          SCL_MonitorFrameCallback callback);
SCL_EXPORT void SCL_MonitorOnFrameChangedWithContext(SCL_MonitorCallbackHandle handle,
                                          SCL_MonitorFrameCallbackWithContext callback);
SCL_EXPORT void SCL_MonitorOnMouseChanged(SCL_MonitorCallbackHandle handle,
                                          SCL_MouseCallback callback);
SCL_EXPORT void SCL_MonitorOnMouseChangedWithContext(SCL_MonitorCallbackHandle handle,
                                          SCL_MouseCallbackWithContext callback);
SCL_EXPORT void SCL_WindowOnNewFrame(SCL_WindowCallbackHandle handle,
                                     SCL_WindowFrameCallback callback);
SCL_EXPORT void SCL_WindowOnNewFrameWithContext(SCL_WindowCallbackHandle handle,
                                     SCL_WindowFrameCallbackWithContext callback);
SCL_EXPORT void SCL_WindowOnFrameChanged(SCL_WindowCallbackHandle handle,
                                         SCL_WindowFrameCallback callback);
SCL_EXPORT void SCL_WindowOnFrameChangedWithContext(SCL_WindowCallbackHandle handle,
                                         SCL_WindowFrameCallbackWithContext callback);
SCL_EXPORT void SCL_WindowOnMouseChanged(SCL_WindowCallbackHandle handle,
                                         SCL_MouseCallback callback);
SCL_EXPORT void SCL_WindowOnMouseChangedWithContext(SCL_WindowCallbackHandle handle,
                                         SCL_MouseCallbackWithContext callback);

SCL_EXPORT SCL_ManagerHandle SCL_MonitorStart(SCL_MonitorCallbackHandle handle);
SCL_EXPORT SCL_ManagerHandle SCL_WindowStart(SCL_WindowCallbackHandle handle);
SCL_EXPORT void SCL_SetFrameInterval(SCL_ManagerHandle handle, int milliseconds);
SCL_EXPORT void SCL_SetMouseInterval(SCL_ManagerHandle handle, int milliseconds);
SCL_EXPORT void SCL_Pause(SCL_ManagerHandle handle);
SCL_EXPORT bool SCL_IsPaused(SCL_ManagerHandle handle);
SCL_EXPORT void SCL_Resume(SCL_ManagerHandle handle);
SCL_EXPORT void SCL_FreeManager(SCL_ManagerHandle handle);
SCL_EXPORT void SCL_FreeMonitorConfiguration(SCL_MonitorCallbackHandle handle);
SCL_EXPORT void SCL_FreeWindowConfiguration(SCL_WindowCallbackHandle handle);
SCL_EXPORT unsigned char* SCL_CopyToPacked(unsigned char* destination,
                                           const SL::Screen_Capture::Image* image);

} // extern "C"
