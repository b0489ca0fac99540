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
#include "graph/editing/KivGesRuntime.h"
#include "output/camengine/DeviceManager.h"
#include "platform/KivPlatformElements.h"

#include <QMetaType>

#include <gst/gst.h>

#include <atomic>
#include <string_view>
#include <thread>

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

gpointer runMainLoop(gpointer)
{
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    gloop = loop;
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    gloop = nullptr;
    return nullptr;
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

    KivGstLog::flush();
    KivGstLog::close();
    if (pLogger) {
        pLogger->stop();
        pLogger->wait();
        delete pLogger;
        pLogger = nullptr;
    }

    KivGesRuntime::stop();
    KivGstWindowDisplay::awaitPreparedContext();
    gst_deinit();
    KivStartPhases::mark("engine: ended");
}

QString KivGstStreamCore::getVersion()
{
    return QString::fromLatin1(KivGstVersion::kText);
}

void KivGstStreamCore::startMainLoopThread()
{
    gthread = g_thread_new(nullptr, runMainLoop, nullptr);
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
