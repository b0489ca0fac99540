#include "LayoutWatch.h"

#include "CaptureLog.h"

#include <xcb/randr.h>

namespace SL::Screen_Capture {

namespace {

constexpr uint16_t kLayoutNotifications =
    XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE
    | XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE | XCB_RANDR_NOTIFY_MASK_RESOURCE_CHANGE;

// Asks the server for RandR's layout notifications on the root window; false when it has none.
bool subscribe(const XcbConnection& x)
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(x.get(), &xcb_randr_id);
    if (!extension || !extension->present)
        return false;
    XcbReply<xcb_randr_query_version_reply_t> version(xcb_randr_query_version_reply(
        x.get(), xcb_randr_query_version(x.get(), 1, 5), nullptr));
    if (!version)
        return false;
    XcbReply<xcb_generic_error_t> error(xcb_request_check(
        x.get(), xcb_randr_select_input_checked(x.get(), x.root(), kLayoutNotifications)));
    return !error;
}

} // namespace

LayoutWatch::LayoutWatch(std::shared_ptr<XcbConnection> connection, Clock::duration period)
    : mConnection(std::move(connection)), mPeriod(period), mLastRead(Clock::now())
{
    mSubscribed = mConnection && subscribe(*mConnection);
    if (!mSubscribed)
        KIVSC_LOG_DEBUG("no RandR notifications: the display layout is read on every frame");
}

// Reads what the server sent without waiting; only the layout notifications were asked for.
bool LayoutWatch::drainNotifications()
{
    bool notified = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(mConnection->get())) {
        notified = true;
        std::free(event);
    }
    return notified || mConnection->hasError();
}

bool LayoutWatch::mayHaveChanged()
{
    if (!mSubscribed)
        return true;
    const auto now = Clock::now();
    if (!drainNotifications() && now - mLastRead < mPeriod)
        return false;
    mLastRead = now;
    return true;
}

} // namespace SL::Screen_Capture
