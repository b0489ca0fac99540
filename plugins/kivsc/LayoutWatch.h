#pragma once

#include "XcbConnection.h"

#include <chrono>
#include <memory>

namespace SL::Screen_Capture {

// Tells a display loop when the display layout may have changed, so that it reads the layout
// again only then and not on every frame: on RandR's notifications, and at least once per
// period for servers that send none. Without RandR (or a connection) every call says yes.
class LayoutWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit LayoutWatch(std::shared_ptr<XcbConnection> connection,
                         Clock::duration period = std::chrono::seconds(1));

    // True when a notification came or the period ran out since the last true.
    bool mayHaveChanged();

private:
    bool drainNotifications();

    std::shared_ptr<XcbConnection> mConnection;
    Clock::duration mPeriod;
    Clock::time_point mLastRead;
    bool mSubscribed = false;
};

} // namespace SL::Screen_Capture
