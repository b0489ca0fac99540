#pragma once

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The capture library: watches displays or windows named by a caller's callback, one capture
// thread each, and hands every image (or only its changed parts) and the cursor to callbacks.
namespace SL::Screen_Capture {

struct Point {
    int x = 0;
    int y = 0;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A view of 4-byte pixels (blue, green, red, alpha), valid only during the callback that gets it.
struct Image {
    PixelRect Bounds;
    int BytesPerRow = 0;
    bool IsContiguous = false;
    const unsigned char* Data = nullptr;
    // When set, the pixels stay valid and untouched by the grabber for as long as a copy of it
    // is held, and belong to its holder; when null they are valid only during the callback.
    std::shared_ptr<void> Owner;
};

struct Monitor {
    int Id = INT_MAX;
    int Index = INT_MAX;
    int AdapterIndex = INT_MAX;
    int Height = 0;
    int Width = 0;
    int FullHeight = 0;
    int FullWidth = 0;
    int OffsetX = 0;
    int OffsetY = 0;
    int FullOffsetX = 0;
    int FullOffsetY = 0;
    char Name[128] = {};
    float Scaling = 1.0f;
};

struct Window {
    uint64_t Handle = 0;
    Point Position;
    Point Size;
    wchar_t Name[128] = {};
    wchar_t Owner[128] = {};
    int InsetLeft = 0;
    int InsetRight = 0;
    int InsetTop = 0;
    int InsetBottom = 0;
};

struct MousePoint {
    Point Position;
    Point HotSpot;
};

static_assert(sizeof(wchar_t) == 4, "titles travel as 32-bit characters");
static_assert(sizeof(Monitor) == 176 && sizeof(Window) == 1064 && sizeof(MousePoint) == 16,
              "the flat interface hands these records out as they are");

// A frame period; loops keep their own deadline, so one timer serves every capture thread.
class Timer {
public:
    explicit Timer(std::chrono::microseconds duration) : mDuration(duration) {}
    std::chrono::microseconds duration() const { return mDuration; }

private:
    std::chrono::microseconds mDuration;
};

std::shared_ptr<Timer> makeTimer(int milliseconds);

enum class CaptureResult { Success = 0, ExpectedError = 1, UnexpectedError = 2 };

using ScreenCaptureCallback = std::function<void(const Image&, const Monitor&)>;
using WindowCaptureCallback = std::function<void(const Image&, const Window&)>;
using MouseCallback = std::function<void(const Image*, const MousePoint&)>;
using MonitorWatchCallback = std::function<std::vector<Monitor>()>;
using WindowWatchCallback = std::function<std::vector<Window>()>;

class IScreenCaptureManager {
public:
    virtual ~IScreenCaptureManager() = default;
    virtual void setFrameInterval(const std::shared_ptr<Timer>& timer) = 0;
    virtual void setMouseInterval(const std::shared_ptr<Timer>& timer) = 0;
    virtual void pause() = 0;
    virtual bool isPaused() const = 0;
    virtual void resume() = 0;
};

template <class FrameCallback> class ICaptureConfiguration {
public:
    virtual ~ICaptureConfiguration() = default;
    virtual std::shared_ptr<ICaptureConfiguration<FrameCallback>>
    onNewFrame(const FrameCallback& callback) = 0;
    virtual std::shared_ptr<ICaptureConfiguration<FrameCallback>>
    onFrameChanged(const FrameCallback& callback) = 0;
    virtual std::shared_ptr<ICaptureConfiguration<FrameCallback>>
    onMouseChanged(const MouseCallback& callback) = 0;
    virtual std::shared_ptr<IScreenCaptureManager> startCapturing() = 0;
};

std::shared_ptr<ICaptureConfiguration<ScreenCaptureCallback>>
createMonitorCaptureConfiguration(const MonitorWatchCallback& monitorsToWatch);
std::shared_ptr<ICaptureConfiguration<WindowCaptureCallback>>
createWindowCaptureConfiguration(const WindowWatchCallback& windowsToWatch);

// Platform side: the displays and on-screen windows of the X display.
std::vector<Monitor> enumerateMonitors();
std::vector<Window> enumerateWindows();
bool hasScreenCaptureAccess();
bool requestScreenCaptureAccess();
bool platformCaptureSupported();

Monitor CreateMonitor(int index, int id, int height, int width, int offsetx, int offsety,
                      const char* name, float scaling);
Monitor CreateMonitor(int index, int id, int adapter, int height, int width, int offsetx,
                      int offsety, const char* name, float scaling);
Image CreateImage(const PixelRect& rect, int rowStride, const unsigned char* data);

bool isMonitorInLayout(const std::vector<Monitor>& monitors, const Monitor& monitor);
void SanitizeRects(std::vector<PixelRect>& rects, const Image& image);
// Copies the image tightly packed (width x 4 bytes a row); returns the end of what was written.
unsigned char* CopyToPacked(unsigned char* destination, const Image& image);
// The parts of the new frame that differ from the previous, tightly packed, frame.
std::vector<PixelRect> GetDifs(const Image& oldImage, const Image& newImage);

inline int X(const Point& p) { return p.x; }
inline int Y(const Point& p) { return p.y; }
inline int Width(const PixelRect& r) { return r.right - r.left; }
inline int Height(const PixelRect& r) { return r.bottom - r.top; }
inline int Width(const Image& i) { return Width(i.Bounds); }
inline int Height(const Image& i) { return Height(i.Bounds); }
inline int RowStride(const Image& i) { return Width(i) * 4; }
inline const unsigned char* StartSrc(const Image& i) { return i.Data; }
inline const unsigned char* GotoNextRow(const Image& i, const unsigned char* row)
{
    return row + i.BytesPerRow;
}
inline bool isDataContiguous(const Image& i) { return i.IsContiguous; }
inline int Id(const Monitor& m) { return m.Id; }
inline int Index(const Monitor& m) { return m.Index; }
inline int Adapter(const Monitor& m) { return m.AdapterIndex; }
inline int Height(const Monitor& m) { return m.Height; }
inline int Width(const Monitor& m) { return m.Width; }
inline int OffsetX(const Monitor& m) { return m.OffsetX; }
inline int OffsetY(const Monitor& m) { return m.OffsetY; }
inline const char* Name(const Monitor& m) { return m.Name; }
inline uint64_t Handle(const Window& w) { return w.Handle; }
inline const wchar_t* Name(const Window& w) { return w.Name; }
inline int Width(const Window& w) { return w.Size.x; }
inline int Height(const Window& w) { return w.Size.y; }
inline void OffsetX(Monitor& m, int x) { m.OffsetX = x; }
inline void OffsetY(Monitor& m, int y) { m.OffsetY = y; }
inline void Width(Monitor& m, int w) { m.Width = w; }
inline void Height(Monitor& m, int h) { m.Height = h; }
inline void OffsetX(Window& w, int x) { w.Position.x = x; }
inline void OffsetY(Window& w, int y) { w.Position.y = y; }
inline void Width(Window& w, int width) { w.Size.x = width; }
inline void Height(Window& w, int height) { w.Size.y = height; }

} // namespace SL::Screen_Capture
