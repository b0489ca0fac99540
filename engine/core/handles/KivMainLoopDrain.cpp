/*
 * Queues a low-priority idle marker on the default context and blocks until it has run or the time
 * is up.
 */
#include "core/handles/KivMainLoopDrain.h"

#include <glib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

struct Marker {
    std::mutex lock;
    std::condition_variable reached;
    bool ran = false;
};

gboolean markReached(gpointer data)
{
    auto& marker = *static_cast<std::shared_ptr<Marker>*>(data);
    {
        std::lock_guard<std::mutex> hold(marker->lock);
        marker->ran = true;
    }
    marker->reached.notify_all();
    return G_SOURCE_REMOVE;
}

void dropMarker(gpointer data)
{
    // GLib calls this once the idle source is removed; it frees the loop's own pointer, and
    // whichever side lets go last frees the Marker.
    delete static_cast<std::shared_ptr<Marker>*>(data);
}

} // namespace

bool KivMainLoopDrain::wait(int timeoutMs)
{
    if (g_main_context_is_owner(g_main_context_default()))
        return false;
    auto marker = std::make_shared<Marker>();
    // The marker shares its state with the loop, which may run it after this wait gave up.
    g_idle_add_full(G_PRIORITY_LOW, markReached, new std::shared_ptr<Marker>(marker), dropMarker);
    std::unique_lock<std::mutex> hold(marker->lock);
    // The predicate covers a marker that ran before this wait began, and it ignores spurious
    // wake-ups.
    return marker->reached.wait_for(hold, std::chrono::milliseconds(timeoutMs), [&] { return marker->ran; });
}
