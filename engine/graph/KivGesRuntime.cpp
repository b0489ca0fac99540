/*
 * Loads the editing services library on first use, fills the function table from it, and starts
 * and stops the services. The state changes only under the lock, while isStarted() and the quick
 * path of ensureStarted() read it without. A failure is final for the process, whereas a stop
 * leaves the library loaded, so the next start only calls init again.
 */
#include "graph/KivGesRuntime.h"

#include "core/logging/KivGstLog.h"
#include "graph/KivGesApi.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <string>

#define KIV_LOG_MODULE "GesRuntime"

namespace {

// Loaded is reached only through stop(): a first start goes from Unloaded straight to Started or
// Failed.
enum class RuntimeState { Unloaded, Loaded, Started, Failed };

// One row per function of the table: its symbol and where its address goes.
struct SymbolRow {
    const char* symbol;
    void (*store)(KivGesApi& api, void* address);
};

// Built from the list that declares the table's members, so each member has its row; for init that
// is the symbol ges_init and a lambda that sets api.init.
const SymbolRow kSymbols[] = {
#define KIV_GES_ROW(name)                                                                          \
    {"ges_" #name,                                                                                 \
     [](KivGesApi& api, void* address) { api.name = reinterpret_cast<decltype(api.name)>(address); }},
    KIV_GES_FUNCTIONS(KIV_GES_ROW)
#undef KIV_GES_ROW
};

std::mutex gLock;
std::atomic<RuntimeState> gState{RuntimeState::Unloaded};
std::string gLibrary = "libges-1.0.so.0";
KivGesApi gApi;

// Fills the table from the named library, which stays loaded for the process: the types it
// registers in GLib cannot be unloaded.
bool loadLibrary(const std::string& library, KivGesApi& api)
{
    // RTLD_NOW resolves the library's own references here, so an unresolved function fails the
    // load and not a later call.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        KIVLOG(LOG_LEVEL_ERROR, "The editing services library %s could not be loaded: %s",
               library.c_str(), reason ? reason : "unknown");
        return false;
    }
    // Filled aside, so that a missing symbol leaves the shared table untouched.
    KivGesApi filled;
    for (const SymbolRow& row : kSymbols) {
        void* address = dlsym(handle, row.symbol);
        if (!address) {
            KIVLOG(LOG_LEVEL_ERROR, "The editing services library %s lacks %s", library.c_str(),
                   row.symbol);
            dlclose(handle);
            return false;
        }
        row.store(filled, address);
    }
    api = filled;
    return true;
}

// Called with the lock held.
RuntimeState start(RuntimeState state)
{
    if (state == RuntimeState::Unloaded && !loadLibrary(gLibrary, gApi))
        return RuntimeState::Failed;
    if (!gApi.init()) {
        KIVLOG(LOG_LEVEL_ERROR, "The editing services failed to start");
        return RuntimeState::Failed;
    }
    KIVLOG(LOG_LEVEL_INFO, "The editing services started");
    return RuntimeState::Started;
}

} // namespace

bool KivGesRuntime::ensureStarted()
{
    // The acquire load pairs with the release store below: a thread that sees Started also sees
    // the filled table.
    const RuntimeState seen = gState.load(std::memory_order_acquire);
    if (seen == RuntimeState::Started || seen == RuntimeState::Failed)
        return seen == RuntimeState::Started;
    const std::lock_guard<std::mutex> lock(gLock);
    // Another thread may have finished the start while this one waited for the lock.
    const RuntimeState state = gState.load(std::memory_order_relaxed);
    if (state == RuntimeState::Started || state == RuntimeState::Failed)
        return state == RuntimeState::Started;
    const RuntimeState next = start(state);
    gState.store(next, std::memory_order_release);
    return next == RuntimeState::Started;
}

bool KivGesRuntime::isStarted()
{
    return gState.load(std::memory_order_acquire) == RuntimeState::Started;
}

void KivGesRuntime::stop()
{
    const std::lock_guard<std::mutex> lock(gLock);
    if (gState.load(std::memory_order_relaxed) != RuntimeState::Started)
        return;
    gApi.deinit();
    // The table stays filled, and start() skips the load from this state.
    gState.store(RuntimeState::Loaded, std::memory_order_release);
}

const KivGesApi& KivGesRuntime::api()
{
    return gApi;
}

void KivGesRuntime::setLibraryForTesting(const char* library)
{
    const std::lock_guard<std::mutex> lock(gLock);
    // A failed first start also refuses the change, because the state never returns to Unloaded.
    if (gState.load(std::memory_order_relaxed) != RuntimeState::Unloaded) {
        KIVLOG(LOG_LEVEL_WARNING, "The editing services are loaded already; %s is not used", library);
        return;
    }
    gLibrary = library;
}
