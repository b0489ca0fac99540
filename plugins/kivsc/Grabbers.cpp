#include "Grabbers.h"

#include "CaptureLog.h"

#include <xcb/xfixes.h>

#include <cstring>

namespace SL::Screen_Capture {

namespace {

// A connection and reader for one grabber, or null (logged) when the display cannot be read.
std::unique_ptr<XcbImageReader> openReader(std::shared_ptr<XcbConnection>& connection)
{
    connection = XcbConnection::open();
    if (!connection)
        return nullptr;
    auto reader = std::make_unique<XcbImageReader>(connection);
    if (!reader->supportsScreen()) {
        KIVSC_LOG_ERROR("the X screen does not use 32-bit pixels: it cannot be captured");
        return nullptr;
    }
    return reader;
}

} // namespace

MonitorGrabber::MonitorGrabber(std::shared_ptr<Thread_Data> data)
    : FrameDeliveryState(std::move(data))
{
}

CaptureResult MonitorGrabber::init(const Monitor& monitor)
{
    mMonitor = monitor;
    mReader = openReader(mConnection);
    return mReader ? CaptureResult::Success : CaptureResult::UnexpectedError;
}

// The captured area is in root-window pixels, top-left origin, the same for narrowed monitors.
CaptureResult MonitorGrabber::step()
{
    int rowStride = 0;
    std::shared_ptr<void> owner;
    const unsigned char* pixels = mReader->read(mConnection->root(), mMonitor.OffsetX,
                                                mMonitor.OffsetY, mMonitor.Width,
                                                mMonitor.Height, rowStride, &owner);
    if (!pixels) {
        KIVSC_LOG_WARNING("display %d could not be read", mMonitor.Id);
        return CaptureResult::ExpectedError;
    }
    deliver(mMonitor, pixels, rowStride, std::move(owner));
    return CaptureResult::Success;
}

WindowGrabber::WindowGrabber(std::shared_ptr<Thread_Data> data)
    : FrameDeliveryState(std::move(data))
{
}

WindowGrabber::~WindowGrabber()
{
    if (mRedirected != XCB_WINDOW_NONE) {
        xcb_composite_unredirect_window(mConnection->get(), mRedirected,
                                        XCB_COMPOSITE_REDIRECT_AUTOMATIC);
        xcb_flush(mConnection->get());
    }
}

CaptureResult WindowGrabber::init(const Window& window)
{
    mReader = openReader(mConnection);
    if (!mReader)
        return CaptureResult::UnexpectedError;
    const xcb_query_extension_reply_t* composite =
        xcb_get_extension_data(mConnection->get(), &xcb_composite_id);
    if (!composite || !composite->present)
        return CaptureResult::Success;
    XcbReply<xcb_composite_query_version_reply_t> version(xcb_composite_query_version_reply(
        mConnection->get(), xcb_composite_query_version(mConnection->get(), 0, 2), nullptr));
    const auto id = xcb_window_t(window.Handle);
    XcbReply<xcb_generic_error_t> error(xcb_request_check(
        mConnection->get(),
        xcb_composite_redirect_window_checked(mConnection->get(), id,
                                              XCB_COMPOSITE_REDIRECT_AUTOMATIC)));
    if (version && !error)
        mRedirected = id;
    return CaptureResult::Success;
}

const unsigned char* WindowGrabber::readWindow(xcb_window_t window, int width, int height,
                                               int& rowStride)
{
    if (mRedirected == XCB_WINDOW_NONE)
        return mReader->read(window, 0, 0, width, height, rowStride);
    const xcb_pixmap_t pixmap = xcb_generate_id(mConnection->get());
    XcbReply<xcb_generic_error_t> error(xcb_request_check(
        mConnection->get(),
        xcb_composite_name_window_pixmap_checked(mConnection->get(), window, pixmap)));
    if (error)
        return mReader->read(window, 0, 0, width, height, rowStride);
    const unsigned char* pixels = mReader->read(pixmap, 0, 0, width, height, rowStride);
    xcb_free_pixmap(mConnection->get(), pixmap);
    return pixels;
}

// A window that is gone, unmapped or of another size ends this capture: the manager restarts.
CaptureResult WindowGrabber::step(const Window& window)
{
    const auto id = xcb_window_t(window.Handle);
    XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        mConnection->get(), xcb_get_window_attributes(mConnection->get(), id), nullptr));
    XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
        mConnection->get(), xcb_get_geometry(mConnection->get(), id), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !geometry
        || geometry->width != window.Size.x || geometry->height != window.Size.y)
        return CaptureResult::ExpectedError;
    int rowStride = 0;
    const unsigned char* pixels = readWindow(id, window.Size.x, window.Size.y, rowStride);
    if (!pixels)
        return CaptureResult::ExpectedError;
    deliver(window, pixels, rowStride);
    return CaptureResult::Success;
}

CursorGrabber::CursorGrabber(std::shared_ptr<Thread_Data> data) : mData(std::move(data)) {}

CaptureResult CursorGrabber::init()
{
    mConnection = XcbConnection::open();
    if (!mConnection)
        return CaptureResult::UnexpectedError;
    const xcb_query_extension_reply_t* xfixes =
        xcb_get_extension_data(mConnection->get(), &xcb_xfixes_id);
    if (!xfixes || !xfixes->present) {
        KIVSC_LOG_WARNING("the X server has no XFixes: the cursor is not captured");
        return CaptureResult::UnexpectedError;
    }
    XcbReply<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
        mConnection->get(), xcb_xfixes_query_version(mConnection->get(), 4, 0), nullptr));
    return version ? CaptureResult::Success : CaptureResult::UnexpectedError;
}

void CursorGrabber::notify(const Image* image, const MousePoint& point)
{
    if (mData->ScreenCaptureData.OnMouseChanged)
        mData->ScreenCaptureData.OnMouseChanged(image, point);
    if (mData->WindowCaptureData.OnMouseChanged)
        mData->WindowCaptureData.OnMouseChanged(image, point);
}

// The callbacks get the image only when the cursor's shape changed, else only its position.
CaptureResult CursorGrabber::step()
{
    if (!mData->ScreenCaptureData.OnMouseChanged && !mData->WindowCaptureData.OnMouseChanged)
        return CaptureResult::Success;
    XcbReply<xcb_xfixes_get_cursor_image_reply_t> cursor(xcb_xfixes_get_cursor_image_reply(
        mConnection->get(), xcb_xfixes_get_cursor_image(mConnection->get()), nullptr));
    if (!cursor)
        return mConnection->hasError() ? CaptureResult::UnexpectedError : CaptureResult::Success;
    const std::size_t length = std::size_t(cursor->width) * cursor->height * 4;
    if (length > mCurrent.size() || mCurrent.size() != mPrevious.size()) {
        mCurrent.assign(length, 0);
        mPrevious.assign(length, 0);
    }
    std::memcpy(mCurrent.data(), xcb_xfixes_get_cursor_image_cursor_image(cursor.get()), length);
    const Image image = CreateImage({0, 0, cursor->width, cursor->height}, cursor->width * 4,
                                    mCurrent.data());
    const MousePoint point{{cursor->x, cursor->y}, {cursor->xhot, cursor->yhot}};
    const Point position = point.Position;
    if (std::memcmp(mCurrent.data(), mPrevious.data(), length) != 0) {
        notify(&image, point);
        std::swap(mCurrent, mPrevious);
    } else if (position.x != mLastPosition.x || position.y != mLastPosition.y) {
        notify(nullptr, point);
    }
    mLastPosition = position;
    return CaptureResult::Success;
}

} // namespace SL::Screen_Capture
