/*
 * Lists the windows that can be captured, front to back, by asking the X server about each
 * candidate. enumerateWindows takes the shared connection, candidateWindows picks the ids, and
 * describeWindow keeps or drops each one and fills in its place, title and owner. A window may
 * vanish between two requests, so every helper turns a missing reply into an empty result or
 * false. Nothing is kept between calls.
 */
#include "CaptureLog.h"
#include "ScreenCapture.h"
#include "XcbConnection.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

namespace SL::Screen_Capture {

namespace {

std::string propertyText(const XcbConnection& x, xcb_window_t window, xcb_atom_t property,
                         xcb_atom_t type)
{
    // The length 1024 counts 32-bit units, so at most 4096 bytes are fetched. A property of
    // another type than the one asked for comes back without its value and gives an empty text.
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x.get(), xcb_get_property(x.get(), 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 8 || reply->type == XCB_ATOM_NONE)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       std::size_t(xcb_get_property_value_length(reply.get())));
}

bool hasProperty(const XcbConnection& x, xcb_window_t window, xcb_atom_t property)
{
    // Length 0 fetches the type without the value; the type is None when the property does not
    // exist. An existing but empty property counts as present, so an empty client list means no
    // windows and not the root's children.
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x.get(), xcb_get_property(x.get(), 0, window, property, XCB_ATOM_ANY, 0, 0), nullptr));
    return reply && reply->type != XCB_ATOM_NONE;
}

std::vector<xcb_window_t> windowListProperty(const XcbConnection& x, xcb_atom_t property)
{
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x.get(), xcb_get_property(x.get(), 0, x.root(), property, XCB_ATOM_WINDOW, 0, 65536),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32)
        return {};
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes and an id takes four: 12 bytes are 3 windows.
    return {windows, windows + xcb_get_property_value_length(reply.get()) / 4};
}

std::vector<xcb_window_t> rootChildren(const XcbConnection& x)
{
    XcbReply<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), x.root()), nullptr));
    if (!reply)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(reply.get());
    // The ids lie inside the reply, so they are copied out before it is freed on return.
    return {children, children + xcb_query_tree_children_length(reply.get())};
}

// Front to back. The window manager's client list when there is one; without a window manager
// (a bare server such as Xvfb) nobody keeps that list, so the root's children stand in for it.
std::vector<xcb_window_t> candidateWindows(const XcbConnection& x)
{
    std::vector<xcb_window_t> windows;
    const xcb_atom_t stacking = x.atom("_NET_CLIENT_LIST_STACKING");
    const xcb_atom_t clients = x.atom("_NET_CLIENT_LIST");
    if (stacking != XCB_ATOM_NONE && hasProperty(x, x.root(), stacking))
        windows = windowListProperty(x, stacking);
    else if (clients != XCB_ATOM_NONE && hasProperty(x, x.root(), clients))
        windows = windowListProperty(x, clients);
    else
        windows = rootChildren(x);
    // The stacking list and the root's children both run from bottom to top.
    std::reverse(windows.begin(), windows.end());
    return windows;
}

std::string windowTitle(const XcbConnection& x, xcb_window_t window)
{
    std::string title = propertyText(x, window, x.atom("_NET_WM_NAME"), x.atom("UTF8_STRING"));
    if (title.empty())
        title = propertyText(x, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY);
    return title;
}

// The program behind the window: its process name, else the class its client gave it.
std::string windowOwner(const XcbConnection& x, xcb_window_t window)
{
    XcbReply<xcb_get_property_reply_t> pid(xcb_get_property_reply(
        x.get(),
        xcb_get_property(x.get(), 0, window, x.atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    // One 32-bit item is 4 bytes; anything else is not a usable process id and the class is used
    // instead.
    if (pid && pid->format == 32 && xcb_get_property_value_length(pid.get()) == 4) {
        const uint32_t id = *static_cast<const uint32_t*>(xcb_get_property_value(pid.get()));
        std::ifstream comm("/proc/" + std::to_string(id) + "/comm");
        std::string name;
        if (std::getline(comm, name) && !name.empty())
            return name;
    }
    const std::string instanceAndClass =
        propertyText(x, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    const std::size_t split = instanceAndClass.find('\0');
    if (split == std::string::npos)
        return instanceAndClass;
    // WM_CLASS holds the instance and the class, each ended by a null: "xterm\0XTerm\0" gives
    // "XTerm". If nothing follows the first null, this points at the string's own terminator and
    // gives an empty text.
    return std::string(instanceAndClass.c_str() + split + 1);
}

// UTF-8 into a terminated 32-bit string; a text that is too long or malformed becomes empty.
void toWide(const std::string& text, wchar_t (&out)[128])
{
    std::memset(out, 0, sizeof(out));
    // The limit is in bytes. At most 127 bytes make at most 127 characters, which leaves room for
    // the terminator.
    if (text.size() >= 128)
        return;
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3
                                           : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return (void)std::memset(out, 0, sizeof(out));
        // The mask keeps the payload bits of the lead byte. For C3 A9 the length is 2 and the mask
        // 0x1f, so the code starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
        uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80)
                return (void)std::memset(out, 0, sizeof(out));
            code = (code << 6) | (next & 0x3f);
        }
        out[n++] = wchar_t(code);
        i += std::size_t(length);
    }
}

bool describeWindow(const XcbConnection& x, xcb_window_t id, Window& window)
{
    XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        x.get(), xcb_get_window_attributes(x.get(), id), nullptr));
    // Viewable means that the window and all its ancestors are mapped. An input-only window has no
    // pixels to read.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE
        || attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
        return false;
    if (!hasProperty(x, id, x.atom("_NET_WM_NAME")) && !hasProperty(x, id, XCB_ATOM_WM_NAME))
        return false;
    const std::string owner = windowOwner(x, id);
    if (owner.empty())
        return false;
    XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x.get(), xcb_get_geometry(x.get(), id), nullptr));
    // The geometry's own position is relative to the parent, which may be a window manager's
    // frame, so the window's corner 0,0 is translated into root coordinates.
    XcbReply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        x.get(), xcb_translate_coordinates(x.get(), id, x.root(), 0, 0), nullptr));
    if (!geometry || !origin)
        return false;
    window = Window{};
    window.Handle = id;
    window.Position = {origin->dst_x, origin->dst_y};
    window.Size = {geometry->width, geometry->height};
    toWide(windowTitle(x, id), window.Name);
    toWide(owner, window.Owner);
    return true;
}

} // namespace

std::vector<Window> enumerateWindows()
{
    auto x = XcbConnection::shared();
    if (!x)
        return {};
    std::vector<Window> windows;
    for (xcb_window_t id : candidateWindows(*x)) {
        Window window;
        if (describeWindow(*x, id, window))
            windows.push_back(window);
    }
    return windows;
}

} // namespace SL::Screen_Capture
