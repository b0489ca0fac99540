#pragma once

#include "ScreenCapture.h"

// Plain functions over the capture library, for callers that cannot use its classes. Handles
// are opaque and made and freed only here; records are the library's own, passed by address.
extern "C" {

namespace SL::Screen_Capture {
struct ICaptureConfigurationScreenCaptureCallbackWrapper;
struct ICaptureConfigurationWindowCaptureCallbackWrapper;
struct IScreenCaptureManagerWrapper;
} // namespace SL::Screen_Capture

using SCL_MonitorCallbackHandle = SL::Screen_Capture::ICaptureConfigurationScreenCaptureCallbackWrapper*;
using SCL_WindowCallbackHandle = SL::Screen_Capture::ICaptureConfigurationWindowCaptureCallbackWrapper*;
using SCL_ManagerHandle = SL::Screen_Capture::IScreenCaptureManagerWrapper*;

using SCL_MonitorFrameCallback = void (*)(const SL::Screen_Capture::Image*, const SL::Screen_Capture::Monitor*);
using SCL_MonitorFrameCallbackWithContext = void (*)(const SL::Screen_Capture::Image*,
                                                     const SL::Screen_Capture::Monitor*, void*);
using SCL_WindowFrameCallback = void (*)(const SL::Screen_Capture::Image*, const SL::Screen_Capture::Window*);
using SCL_WindowFrameCallbackWithContext = void (*)(const SL::Screen_Capture::Image*,
                                                    const SL::Screen_Capture::Window*, void*);
using SCL_MouseCallback = void (*)(const SL::Screen_Capture::Image*, const SL::Screen_Capture::MousePoint*);
using SCL_MouseCallbackWithContext = void (*)(const SL::Screen_Capture::Image*,
                                              const SL::Screen_Capture::MousePoint*, void*);
using SCL_MonitorListCallback = int (*)(SL::Screen_Capture::Monitor*, int);
using SCL_MonitorListCallbackWithContext = int (*)(SL::Screen_Capture::Monitor*, int, void*);
using SCL_WindowListCallback = int (*)(SL::Screen_Capture::Window*, int);
using SCL_WindowListCallbackWithContext = int (*)(SL::Screen_Capture::Window*, int, void*);

int SCL_EnumerateMonitors(SL::Screen_Capture::Monitor* monitors, int capacity);
int SCL_EnumerateWindows(SL::Screen_Capture::Window* windows, int capacity);
bool SCL_MonitorInLayout(const SL::Screen_Capture::Monitor* monitors, int count,
                         const SL::Screen_Capture::Monitor* monitor);

SCL_MonitorCallbackHandle SCL_CreateMonitorCaptureConfiguration(SCL_MonitorListCallback callback);
SCL_MonitorCallbackHandle SCL_CreateMonitorCaptureConfigurationWithContext(
    SCL_MonitorListCallbackWithContext callback, void* context);
SCL_WindowCallbackHandle SCL_CreateWindowCaptureConfiguration(SCL_WindowListCallback callback);
SCL_WindowCallbackHandle SCL_CreateWindowCaptureConfigurationWithContext(
    SCL_WindowListCallbackWithContext callback, void* context);

void SCL_MonitorOnNewFrame(SCL_MonitorCallbackHandle handle, SCL_MonitorFrameCallback callback);
void SCL_MonitorOnNewFrameWithContext(SCL_MonitorCallbackHandle handle,
                                      SCL_MonitorFrameCallbackWithContext callback);
void SCL_MonitorOnFrameChanged(SCL_MonitorCallbackHandle handle, SCL_MonitorFrameCallback callback);
void SCL_MonitorOnFrameChangedWithContext(SCL_MonitorCallbackHandle handle,
                                          SCL_MonitorFrameCallbackWithContext callback);
void SCL_MonitorOnMouseChanged(SCL_MonitorCallbackHandle handle, SCL_MouseCallback callback);
void SCL_MonitorOnMouseChangedWithContext(SCL_MonitorCallbackHandle handle,
                                          SCL_MouseCallbackWithContext callback);
void SCL_WindowOnNewFrame(SCL_WindowCallbackHandle handle, SCL_WindowFrameCallback callback);
void SCL_WindowOnNewFrameWithContext(SCL_WindowCallbackHandle handle,
                                     SCL_WindowFrameCallbackWithContext callback);
void SCL_WindowOnFrameChanged(SCL_WindowCallbackHandle handle, SCL_WindowFrameCallback callback);
void SCL_WindowOnFrameChangedWithContext(SCL_WindowCallbackHandle handle,
                                         SCL_WindowFrameCallbackWithContext callback);
void SCL_WindowOnMouseChanged(SCL_WindowCallbackHandle handle, SCL_MouseCallback callback);
void SCL_WindowOnMouseChangedWithContext(SCL_WindowCallbackHandle handle,
                                         SCL_MouseCallbackWithContext callback);

SCL_ManagerHandle SCL_MonitorStart(SCL_MonitorCallbackHandle handle);
SCL_ManagerHandle SCL_WindowStart(SCL_WindowCallbackHandle handle);
void SCL_SetFrameInterval(SCL_ManagerHandle handle, int milliseconds);
void SCL_SetMouseInterval(SCL_ManagerHandle handle, int milliseconds);
void SCL_Pause(SCL_ManagerHandle handle);
bool SCL_IsPaused(SCL_ManagerHandle handle);
void SCL_Resume(SCL_ManagerHandle handle);
void SCL_FreeManager(SCL_ManagerHandle handle);
void SCL_FreeMonitorConfiguration(SCL_MonitorCallbackHandle handle);
void SCL_FreeWindowConfiguration(SCL_WindowCallbackHandle handle);
unsigned char* SCL_CopyToPacked(unsigned char* destination, const SL::Screen_Capture::Image* image);

} // extern "C"
