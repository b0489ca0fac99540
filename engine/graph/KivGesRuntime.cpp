#include "graph/KivGesRuntime.h"

#include "core/KivGstLog.h"

#include <ges/ges.h>

#include <atomic>
#include <mutex>

#define KIV_LOG_MODULE "GesRuntime"

namespace {
std::mutex gStartLock;
std::atomic<bool> gStarted{false};
} // namespace

void KivGesRuntime::ensureStarted()
{
    if (gStarted.load(std::memory_order_acquire))
        return;
    const std::lock_guard<std::mutex> lock(gStartLock);
    if (gStarted.load(std::memory_order_relaxed))
        return;
    if (!ges_init()) {
        KIVLOG(LOG_LEVEL_ERROR, "The editing services failed to start");
        return;
    }
    KIVLOG(LOG_LEVEL_INFO, "The editing services started");
    gStarted.store(true, std::memory_order_release);
}

bool KivGesRuntime::isStarted()
{
    return gStarted.load(std::memory_order_acquire);
}

void KivGesRuntime::stop()
{
    const std::lock_guard<std::mutex> lock(gStartLock);
    if (!gStarted.load(std::memory_order_relaxed))
        return;
    ges_deinit();
    gStarted.store(false, std::memory_order_release);
}
