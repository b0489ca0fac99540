#include "CaptureLog.h"
#include "ScreenCapture.h"
#include "XcbConnection.h"

#include <xcb/randr.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace SL::Screen_Capture {

namespace {

Monitor makeMonitor(int index, int id, int x, int y, int width, int height)
{
    const std::string name = "Monitor " + std::to_string(id);
    // X11 works in pixels only: points and pixels are the same, so the scaling is 1.
    return CreateMonitor(index, id, height, width, x, y, name.c_str(), 1.0f);
}

bool hasRandrMonitors(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection, &xcb_randr_id);
    if (!extension || !extension->present)
        return false;
    XcbReply<xcb_randr_query_version_reply_t> version(xcb_randr_query_version_reply(
        connection, xcb_randr_query_version(connection, 1, 5), nullptr));
    return version && (version->major_version > 1 || version->minor_version >= 5);
}

// Active RandR monitors; mirrored outputs share one monitor. Its id is its first output's.
std::vector<Monitor> randrMonitors(const XcbConnection& x)
{
    std::vector<Monitor> monitors;
    XcbReply<xcb_randr_get_monitors_reply_t> reply(xcb_randr_get_monitors_reply(
        x.get(), xcb_randr_get_monitors(x.get(), x.root(), 1), nullptr));
    if (!reply)
        return monitors;
    auto it = xcb_randr_get_monitors_monitors_iterator(reply.get());
    for (; it.rem; xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t* info = it.data;
        const int id = info->nOutput > 0 ? int(xcb_randr_monitor_info_outputs(info)[0])
                                         : int(monitors.size());
        monitors.push_back(makeMonitor(int(monitors.size()), id, info->x, info->y, info->width,
                                       info->height));
    }
    return monitors;
}

} // namespace

std::vector<Monitor> enumerateMonitors()
{
    auto x = XcbConnection::shared();
    if (!x)
        return {};
    std::vector<Monitor> monitors;
    if (hasRandrMonitors(x->get()))
        monitors = randrMonitors(*x);
    // Without RandR monitors the whole screen is the one display.
    if (monitors.empty())
        monitors.push_back(makeMonitor(0, 0, 0, 0, x->screen()->width_in_pixels,
                                       x->screen()->height_in_pixels));
    return monitors;
}

bool hasScreenCaptureAccess()
{
    // X11 has no capture permission: a reachable display is all it takes.
    return XcbConnection::shared() != nullptr;
}

bool requestScreenCaptureAccess() { return hasScreenCaptureAccess(); }

bool platformCaptureSupported() { return true; }

} // namespace SL::Screen_Capture
