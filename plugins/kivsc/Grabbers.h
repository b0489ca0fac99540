#pragma once

#include "ThreadData.h"
#include "XcbImageReader.h"

#include <xcb/composite.h>

namespace SL::Screen_Capture {

// What a frame grabber keeps between frames to hand out only the changed rectangles.
class FrameDeliveryState {
protected:
    explicit FrameDeliveryState(std::shared_ptr<Thread_Data> data) : mData(std::move(data)) {}

    void deliver(const Monitor& monitor, const unsigned char* pixels, int rowStride,
                 std::shared_ptr<void> owner = {});
    void deliver(const Window& window, const unsigned char* pixels, int rowStride);

    std::shared_ptr<Thread_Data> mData;

private:
    template <class Side, class Record>
    void deliverTo(Side& side, const Record& record, const Image& frame);

    std::vector<unsigned char> mPreviousFrame;
    bool mFirstRun = true;
};

// Reads one display's area of the root window once per step.
class MonitorGrabber : public FrameDeliveryState {
public:
    explicit MonitorGrabber(std::shared_ptr<Thread_Data> data);
    CaptureResult init(const Monitor& monitor);
    CaptureResult step();

private:
    std::shared_ptr<XcbConnection> mConnection;
    std::unique_ptr<XcbImageReader> mReader;
    Monitor mMonitor;
};

// Reads one window through its Composite pixmap, so that windows above it do not show.
class WindowGrabber : public FrameDeliveryState {
public:
    explicit WindowGrabber(std::shared_ptr<Thread_Data> data);
    ~WindowGrabber();
    CaptureResult init(const Window& window);
    CaptureResult step(const Window& window);

private:
    const unsigned char* readWindow(xcb_window_t window, int width, int height, int& rowStride);

    std::shared_ptr<XcbConnection> mConnection;
    std::unique_ptr<XcbImageReader> mReader;
    xcb_window_t mRedirected = XCB_WINDOW_NONE;
};

// Reads the cursor's image and position through XFixes.
class CursorGrabber {
public:
    explicit CursorGrabber(std::shared_ptr<Thread_Data> data);
    CaptureResult init();
    CaptureResult step();

private:
    void notify(const Image* image, const MousePoint& point);

    std::shared_ptr<Thread_Data> mData;
    std::shared_ptr<XcbConnection> mConnection;
    std::vector<unsigned char> mCurrent;
    std::vector<unsigned char> mPrevious = std::vector<unsigned char>(4096, 0);
    Point mLastPosition{-1, -1};
};

} // namespace SL::Screen_Capture
