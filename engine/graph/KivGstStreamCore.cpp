#include "graph/KivGstStreamCore.h"

#include "core/display/KivGstWindowDisplay.h"
#include "core/types/KivGstFrameRate.h"
#include "core/logging/KivGstLog.h"
#include "core/logging/KivStartPhases.h"
#include "core/system/KivAllocatorArenas.h"
#include "core/system/KivFirstStartPlugins.h"
#include "core/types/KivGstVersion.h"
#include "core/system/OperatingSystemVersion.h"
#include "device/KivDeviceDetector.h"
#include "device/KivGstDeviceMonitor.h"
#include "graph/KivGesRuntime.h"
#include "output/camengine/DeviceManager.h"
#include "platform/KivPlatformElements.h"

#include <QDeadlineTimer>
#include <QMetaType>

#include <gst/gst.h>

#include <atomic>
#include <cstdlib>
#include <string_view>
#include <thread>

#include <unistd.h>

#define KIV_LOG_MODULE "StreamCore"

bool KivGstStreamCore::isInit = false;

namespace {
GThread* gthread = nullptr;
GMainLoop* gloop = nullptr;
KivGstLog* pLogger = nullptr;
ZuririVEV::CamEngine::DeviceManager* pStreamDeviceManager = nullptr;

// Joined by init(), or at exit by a program that ended before it.
struct Preparer {
    std::thread thread;
    // Set before the thread starts when there is no registry to read; cleared once it is built.
    std::atomic<bool> scanning{false};
    ~Preparer() { wait(); }
    void wait()
    {
        if (thread.joinable())
            thread.join();
    }
};
Preparer preparer;

// Whether the registry file GStreamer is told to read (the newer variable first) is not there yet;
// a registry in GStreamer's default place is not looked for.
bool registryMissing()
{
    const char* path = g_getenv("GST_REGISTRY_1_0");
    if (!path)
        path = g_getenv("GST_REGISTRY");
    return path && *path && !g_file_test(path, G_FILE_TEST_EXISTS);
}

// The names their threads carry, which a look at the process (and the exit's test) finds them by.
constexpr const char* kMainLoopThreadName = "KivGstMainLoop";
constexpr const char* kLogThreadName = "KivGstLog";
// How long the exit waits for each of the engine's threads to end before it leaves it running.
constexpr int kThreadEndWaitMs = 5000;

// Set by the main-loop thread as its last step, so that its end is awaited with a bound.
GMutex loopEndLock;
GCond loopEndCond;
bool loopEnded = false;

gpointer runMainLoop(gpointer data)
{
    g_main_loop_run(static_cast<GMainLoop*>(data));
    g_mutex_lock(&loopEndLock);
    loopEnded = true;
    g_cond_signal(&loopEndCond);
    g_mutex_unlock(&loopEndLock);
    return nullptr;
}

gboolean quitMainLoop(gpointer data)
{
    g_main_loop_quit(static_cast<GMainLoop*>(data));
    return G_SOURCE_REMOVE;
}

bool awaitMainLoopEnd()
{
    const gint64 deadline = g_get_monotonic_time() + kThreadEndWaitMs * G_TIME_SPAN_MILLISECOND;
    g_mutex_lock(&loopEndLock);
    while (!loopEnded && g_cond_wait_until(&loopEndCond, &loopEndLock, deadline)) {
    }
    const bool ended = loopEnded;
    g_mutex_unlock(&loopEndLock);
    return ended;
}

// Quits the loop from inside it, so that a quit asked before it began to run is not lost, and
// joins its thread: no bus watch or timeout is dispatched into the engine after this.
void endMainLoopThread()
{
    if (!gthread)
        return;
    if (g_thread_self() == gthread) {
        KIVLOG(LOG_LEVEL_WARNING, "the engine's main loop cannot end from its own thread: it runs on");
        return;
    }
    g_autoptr(GSource) quit = g_idle_source_new();
    g_source_set_priority(quit, G_PRIORITY_HIGH);
    g_source_set_callback(quit, quitMainLoop, gloop, nullptr);
    g_source_attach(quit, nullptr);
    if (!awaitMainLoopEnd()) {
        KIVLOG(LOG_LEVEL_WARNING, "the engine's main loop did not end within %d ms: it runs on", kThreadEndWaitMs);
        return;
    }
    g_thread_join(gthread);
    gthread = nullptr;
    g_clear_pointer(&gloop, g_main_loop_unref);
}

// Its last queued lines are written before it ends; lines from then on are written by their own thread.
void endLogThread()
{
    if (!pLogger)
        return;
    if (QThread::currentThread() == pLogger) {
        KIVLOG(LOG_LEVEL_WARNING, "the engine's log thread cannot end from its own thread: it runs on");
        return;
    }
    pLogger->stop();
    if (!pLogger->wait(QDeadlineTimer(kThreadEndWaitMs))) {
        KIVLOG(LOG_LEVEL_WARNING, "the engine's log thread did not end within %d ms: it runs on", kThreadEndWaitMs);
        return;
    }
    delete pLogger;
    pLogger = nullptr;
}

// GStreamer's end waits for every streaming thread to return: one whose pipeline still plays (a
// probe that the exit started) would hold the exit for ever, and the settings are saved after it.
void deinitWithinBound()
{
    struct Deinit {
        GMutex lock;
        GCond done;
        bool ended = false;
    };
    // Shared with the thread, which may outlive this call: it is left to end with the process.
    static Deinit state;
    GThread* thread = g_thread_new("KivGstDeinit", [](gpointer) -> gpointer {
        gst_deinit();
        g_mutex_lock(&state.lock);
        state.ended = true;
        g_cond_signal(&state.done);
        g_mutex_unlock(&state.lock);
        return nullptr;
    }, nullptr);
    const gint64 deadline = g_get_monotonic_time() + kThreadEndWaitMs * G_TIME_SPAN_MILLISECOND;
    g_mutex_lock(&state.lock);
    while (!state.ended && g_cond_wait_until(&state.done, &state.lock, deadline)) {
    }
    const bool ended = state.ended;
    g_mutex_unlock(&state.lock);
    if (!ended) {
        g_thread_unref(thread);
        KIVLOG(LOG_LEVEL_WARNING, "GStreamer did not end within %d ms (a pipeline still plays): the program ends without it",
               kThreadEndWaitMs);
        return;
    }
    g_thread_join(thread);
}

// The process that started the threads: a forked child that exits has none of them to end.
pid_t engineProcess = 0;

// A program that neither calls uninit() nor endThreads() still has them end before its statics go.
void endThreadsAtExit()
{
    if (getpid() == engineProcess)
        KivGstStreamCore::endThreads();
}
} // namespace

void KivGstStreamCore::init(LOG_LEVEL level, LOG_TYPE type)
{
    init(level, type, QString());
}

void KivGstStreamCore::init(LOG_LEVEL level, LOG_TYPE type, QString logPath)
{
    if (isInit)
        return;
    // A program that did not hold its allocator itself, before its first thread, gets it here.
    const bool arenasLimited = KivAllocatorArenas::limit();
    KivAllocatorArenas::keepSmallPages();
    KivAllocatorArenas::holdThresholds();
    preparer.wait();
    KivStartPhases::mark("engine: preparer joined");

    qRegisterMetaType<VIDEO_FORMAT>("VIDEO_FORMAT");
    qRegisterMetaType<KivGstFrameRate>("KivGstFrameRate");

    startMainLoopThread();
    ZuririVEV::AppleUtility::OperatingSystemVersion::init();

    gst_init(nullptr, nullptr);
    KivFirstStartPlugins::loadFirstPlugins();

    pLogger = new KivGstLog();
    pLogger->setObjectName(QLatin1String(kLogThreadName));
    pLogger->start(QThread::InheritPriority);
    KivGstLog::open(level, type, logPath);
    KIVLOG(LOG_LEVEL_INFO, "allocator arenas: %s", arenasLimited ? "held to a few" : "as the environment names");

    KivPlatformElements::registerElements();
    lowerAutoplugRanks();
    KivFirstStartPlugins::afterCompletion(lowerAutoplugRanks);
    KivStartPhases::mark("engine: platform elements");

    KivGstDeviceMonitor::instance()->scan();
    KivStartPhases::mark("engine: devices listed");
    pStreamDeviceManager = ZuririVEV::CamEngine::DeviceManager::getInstance();

    engineProcess = getpid();
    std::atexit(endThreadsAtExit);
    isInit = true;
}

void KivGstStreamCore::deferEncoderPlugins()
{
    KivPlatformElements::deferEncoders();
}

void KivGstStreamCore::narrowFirstScan(const char* writerProgram)
{
    static_assert(std::string_view(kRegistryWriterArgument) == KivFirstStartPlugins::kWriterArgument);
    KivFirstStartPlugins::narrow(writerProgram);
}

int KivGstStreamCore::writePluginRegistry()
{
    return KivFirstStartPlugins::writeRegistry();
}

void KivGstStreamCore::prepareGlContext()
{
    KivGstWindowDisplay::prepareContext();
}

void KivGstStreamCore::prepare()
{
    if (isInit || preparer.thread.joinable())
        return;
    KivAllocatorArenas::limit();
    preparer.scanning = registryMissing() && !KivFirstStartPlugins::isNarrowed();
    preparer.thread = std::thread([] {
        gst_init(nullptr, nullptr);
        KivStartPhases::mark("engine: gstreamer ready (its thread)");
        if (KivFirstStartPlugins::isNarrowed()) {
            KivFirstStartPlugins::loadFirstPlugins();
            KivStartPhases::mark("engine: first screen's plug-ins (its thread)");
        }
        KivPlatformElements::loadBasePlugins();
        KivStartPhases::mark("engine: base plug-ins (its thread)");
        preparer.scanning = false;
    });
}

bool KivGstStreamCore::isScanningPlugins()
{
    return preparer.scanning;
}

void KivGstStreamCore::uninit()
{
    // A program that ends before init() ends prepare()'s thread here, before its statics go.
    preparer.wait();
    if (!isInit) {
        KivStartPhases::mark("engine: ended before it started");
        return;
    }
    // The program's exit comes here while its application stands: no device or sound-server
    // change is posted to it from here on.
    KivDeviceDetector::stopObserver();
    KivFirstStartPlugins::stop();
    delete pStreamDeviceManager;
    pStreamDeviceManager = nullptr;

    // The loop runs on: a film's or a recording's probe that the exit started still ends on it,
    // and the program's exit handler ends the loop after the program is done with it.
    endLogThread();
    KivGstLog::close();

    KivGesRuntime::stop();
    KivGstWindowDisplay::awaitPreparedContext();
    deinitWithinBound();
    KivStartPhases::mark("engine: ended");
}

QString KivGstStreamCore::getVersion()
{
    return QString::fromLatin1(KivGstVersion::kText);
}

void KivGstStreamCore::endThreads()
{
    endMainLoopThread();
    endLogThread();
}

void KivGstStreamCore::startMainLoopThread()
{
    gloop = g_main_loop_new(nullptr, FALSE);
    gthread = g_thread_new(kMainLoopThreadName, runMainLoop, gloop);
}

// Auto-plugging must not pick these; creating them by name still works.
void KivGstStreamCore::lowerAutoplugRanks()
{
    GstRegistry* registry = gst_registry_get();
    for (const char* name : {"vaapidecodebin", "srtserversrc"}) {
        g_autoptr(GstPluginFeature) feature = gst_registry_lookup_feature(registry, name);
        if (feature)
            gst_plugin_feature_set_rank(feature, GST_RANK_NONE);
    }
}
