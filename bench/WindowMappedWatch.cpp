// Waits until a process's top-level window is viewable on the X display (mapped, with every
// ancestor mapped: on screen as the user sees it, frame included) and prints the CLOCK_MONOTONIC
// time it saw that at, in nanoseconds. The window manager's map of its frame is reported by an
// event on the root window, so the time is that of the X server's map, not of a poll's period.
//
//   kiv_window_mapped_watch PID [TIMEOUT_MS]
//   kiv_window_mapped_watch --now    (prints the clock's time: a script's cheap reading of it)
//
// Exits with 1, printing nothing, when no such window became viewable within TIMEOUT_MS (20000
// by default) or the display cannot be opened.
#include <xcb/xcb.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool ownedBy(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom, unsigned pid)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return false;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) == pid;
}

bool viewable(xcb_connection_t* connection, xcb_window_t window)
{
    Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The process's window among the root's children or their children (a reparenting manager's frames).
bool shownUnder(xcb_connection_t* connection, xcb_window_t parent, xcb_atom_t pidAtom, unsigned pid, int depth)
{
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr));
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i) {
        if (ownedBy(connection, children[i], pidAtom, pid) && viewable(connection, children[i]))
            return true;
        if (depth > 0 && shownUnder(connection, children[i], pidAtom, pid, depth - 1))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PID [TIMEOUT_MS]\n", argv[0]);
        return 2;
    }
    if (std::strcmp(argv[1], "--now") == 0) {
        std::printf("%lld\n", monotonicNs());
        return 0;
    }
    const unsigned pid = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    const long long deadline = monotonicNs() + (argc > 2 ? std::atoll(argv[2]) : 20000) * 1000000LL;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = atomNamed(connection, "_NET_WM_PID");
    int found = 1;
    // A map under the root is an event; a map inside a frame already mapped is caught by the 2 ms rescan.
    while (monotonicNs() < deadline) {
        if (shownUnder(connection, root, pidAtom, pid, 1)) {
            std::printf("%lld\n", monotonicNs());
            found = 0;
            break;
        }
        pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&watched, 1, 2);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
        if (xcb_connection_has_error(connection))
            break;
    }
    xcb_disconnect(connection);
    return found;
}
