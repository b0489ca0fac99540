#include "KivTestAllocator.h"
#include "KivTestEngine.h"

#include "core/logging/KivGstLog.h"
#include "core/helpers/GraphHelper.h"
#include "core/system/KivAllocatorArenas.h"
#include "core/system/KivFirstStartPlugins.h"
#include "device/KivGstDeviceMonitor.h"
#include "graph/KivGstStreamCore.h"
#include "source/media/MediaLengthProbe.h"
#include "output/encoder/KivGstEncoderInfo.h"
#include "source/media/ServerSource.h"
#include "../source/media/SrtTestCaller.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <thread>
#include <vector>

TEST(KivGstStreamCoreTest, VersionNeedsNoInit)
{
    EXPECT_EQ(KivGstStreamCore::getVersion().toStdString(), "4.1.17.1");
    EXPECT_FALSE(KivGstStreamCore::isInit);
}

TEST(KivGstStreamCoreTest, SecondInitChangesNothing)
{
    const QString firstLog = KivTestEngine::start(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE);
    QTemporaryDir dir;
    const QString secondLog = dir.filePath(QStringLiteral("second.log"));
    KivGstStreamCore::init(LOG_LEVEL_DEBUG2, LOG_TYPE_QUEUED, secondLog);

    EXPECT_TRUE(KivGstStreamCore::isInit);
    EXPECT_FALSE(QFile::exists(secondLog));
    // The first filter (warning) still holds and output is still immediate.
    KivGstLog::writeLog("Again", LOG_LEVEL_INFO, "probe", 1, "dropped");
    KivGstLog::writeLog("Again", LOG_LEVEL_WARNING, "probe", 2, "kept");
    const QString text = KivTestEngine::logText();
    EXPECT_FALSE(text.contains(QStringLiteral("dropped")));
    EXPECT_TRUE(text.contains(QStringLiteral("kept")));
    EXPECT_EQ(text.count(QStringLiteral("KivZuririVEV: v4.1.17.1")), 1) << "the log was opened once";
}

// The program starts GStreamer and the plug-ins our elements extend on a thread while it makes its
// application object; init() takes over from there and registers the same elements.
TEST(KivGstStreamCoreTest, PreparedStartRegistersTheEngineElements)
{
    KivGstStreamCore::prepare();
    KivGstStreamCore::prepare();
    KivTestEngine::start(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE);
    ASSERT_TRUE(KivGstStreamCore::isInit);
    for (const char* name : {"kivperfecttime", "ztk58enc", "kivcpuvideomixer"}) {
        GstElement* element = gst_element_factory_make(name, nullptr);
        ASSERT_NE(element, nullptr) << name;
        gst_object_unref(element);
    }
    g_autoptr(GstPluginFeature) x264 = gst_registry_lookup_feature(gst_registry_get(), "x264enc");
    if (x264) {
        g_autoptr(GstPlugin) plugin = gst_plugin_feature_get_plugin(x264);
        EXPECT_TRUE(gst_plugin_is_loaded(plugin));
    }
}

// Without a registry file the preparing thread scans every plug-in, and says so while it does: the
// program spends that wait on work of its own. The registry it leaves serves init() and the next start.
TEST(KivGstStreamCoreTest, APreparedStartWithoutARegistrySaysItScansUntilTheRegistryIsBuilt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString registry = dir.filePath(QStringLiteral("registry.bin"));
    qputenv("GST_REGISTRY_1_0", QFile::encodeName(registry));
    KivGstStreamCore::prepare();
    // A scan forks its scanner and loads each plug-in: it cannot have ended by the next statement.
    EXPECT_TRUE(KivGstStreamCore::isScanningPlugins());
    KivTestEngine::start(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE);
    EXPECT_FALSE(KivGstStreamCore::isScanningPlugins());
    EXPECT_TRUE(QFile::exists(registry));
    g_autoptr(GstElement) element = gst_element_factory_make("kivcpuvideomixer", nullptr);
    EXPECT_NE(element, nullptr);
}

namespace {
// A feature of the process's registry by name, with its reference.
GstPluginFeature* registered(const char* name)
{
    return gst_registry_lookup_feature(gst_registry_get(), name);
}

// A start without a registry file whose scan is narrowed to the first screen's plug-ins.
class NarrowedStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        registry = dir.filePath(QStringLiteral("registry.bin"));
        qputenv("GST_REGISTRY_1_0", QFile::encodeName(registry));
        KivGstStreamCore::narrowFirstScan(nullptr);
        KivGstStreamCore::prepare();
        KivTestEngine::start(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE);
    }

    QTemporaryDir dir;
    QString registry;
};
} // namespace

// Until the first frame only the first screen's plug-ins are registered, loaded; after it every
// installed one is, those already loaded kept as they were, and the ranks lowered at the start
// hold for the features that came later.
TEST_F(NarrowedStart, RegistersTheFirstScreensPluginsThenEveryPluginAfterTheFirstFrame)
{
    ASSERT_TRUE(KivFirstStartPlugins::isNarrowed());
    g_autoptr(GstPluginFeature) compositor = registered("compositor");
    ASSERT_NE(compositor, nullptr);
    g_autoptr(GstPlugin) plugin = gst_plugin_feature_get_plugin(compositor);
    EXPECT_TRUE(gst_plugin_is_loaded(plugin));
    for (const char* name : {"glimagesink", "textoverlay", "pngdec", "kivcpuvideomixer"}) {
        g_autoptr(GstPluginFeature) feature = registered(name);
        EXPECT_NE(feature, nullptr) << name;
    }
    g_autoptr(GstPluginFeature) muxer = registered("matroskamux");
    EXPECT_EQ(muxer, nullptr) << "outside the first screen's plug-ins";
    EXPECT_FALSE(KivFirstStartPlugins::isComplete());

    KivFirstStartPlugins::firstFrameDrawn();
    ASSERT_TRUE(KivFirstStartPlugins::waitUntilComplete("the test"));
    g_autoptr(GstElement) mkv = gst_element_factory_make("matroskamux", nullptr);
    EXPECT_NE(mkv, nullptr);
    g_autoptr(GstPluginFeature) again = registered("compositor");
    EXPECT_EQ(again, compositor) << "a loaded plug-in's features are not replaced";
    for (const char* lowered : {"alsadeviceprovider", "pipewiredeviceprovider", "vaapidecodebin"}) {
        g_autoptr(GstPluginFeature) feature = registered(lowered);
        if (feature) {
            EXPECT_EQ(gst_plugin_feature_get_rank(feature), guint(GST_RANK_NONE)) << lowered;
        }
    }
    EXPECT_FALSE(QFile::exists(registry)) << "the registry file is the writer's alone";
}

// An element outside the first set, asked for before the first frame, waits for the registry.
TEST_F(NarrowedStart, AnElementOutsideTheFirstSetWaitsForEveryPlugin)
{
    g_autoptr(GstElement) pipeline = gst_pipeline_new(nullptr);
    EXPECT_NE(GraphHelper::addElementToPipeline(pipeline, "matroskamux", nullptr), nullptr);
    EXPECT_TRUE(KivFirstStartPlugins::isComplete());
}

// The record and stream panels list the encoders once, as the window is built, before the registry
// is whole: every encoder the program can offer is already there.
TEST_F(NarrowedStart, OffersEveryEncoderBeforeTheRegistryIsWhole)
{
    const KivGstEncoderInfo first;
    ASSERT_FALSE(KivFirstStartPlugins::isComplete());
    KivFirstStartPlugins::firstFrameDrawn();
    ASSERT_TRUE(KivFirstStartPlugins::waitUntilComplete("the test"));
    const KivGstEncoderInfo whole;
    EXPECT_FALSE(whole.getVideoEncoderList().isEmpty());
    EXPECT_EQ(first.getVideoEncoderList(), whole.getVideoEncoderList());
    EXPECT_EQ(first.getAudioEncoderList(), whole.getAudioEncoderList());
}

// A saved SRT listener restored before the first frame: its listener and demuxer (not among the
// first screen's plug-ins) are made once the registry is whole.
TEST_F(NarrowedStart, AnSrtListenerBuiltBeforeTheFirstFrameFindsItsElements)
{
    g_autoptr(GstPluginFeature) listener = registered("srtserversrc");
    ASSERT_EQ(listener, nullptr) << "outside the first screen's plug-ins";
    g_autoptr(GstElement) pipeline = gst_pipeline_new(nullptr);
    UdpPort free;
    free.release();
    ZuririVEV::Source2::ServerSource source(SERVER_SOURCE_TYPE_SRT, 1, free.port(), nullptr, nullptr, QString(), 48000, 2);

    EXPECT_TRUE(source.createGraph(pipeline));
    EXPECT_TRUE(KivFirstStartPlugins::isComplete());
    EXPECT_FALSE(KivTestEngine::logText().contains("failed to create")) << KivTestEngine::logText().toStdString();
    source.removeGraph(pipeline);
}

// A sound file's length read before the first frame: its parser (not one of the first screen's
// plug-ins) is there, the registry completed first.
TEST_F(NarrowedStart, AFilesLengthReadBeforeTheFirstFrameFindsItsParser)
{
    // One second of 8 kHz 16-bit mono silence.
    const quint32 bytes = 16000;
    QByteArray wav("RIFF");
    const auto put32 = [&wav](quint32 value) { wav.append(reinterpret_cast<const char*>(&value), 4); };
    const auto put16 = [&wav](quint16 value) { wav.append(reinterpret_cast<const char*>(&value), 2); };
    put32(36 + bytes);
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(16000);
    put16(2);
    put16(16);
    wav.append("data");
    put32(bytes);
    wav.append(QByteArray(int(bytes), '\0'));
    QFile file(dir.filePath(QStringLiteral("second.wav")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wav);
    file.close();
    g_autoptr(GstPluginFeature) parser = registered("wavparse");
    ASSERT_EQ(parser, nullptr) << "outside the first screen's plug-ins";

    EXPECT_EQ(MediaLengthProbe::readLengthMs(file.fileName(), 20000), 1000);
    EXPECT_TRUE(KivFirstStartPlugins::isComplete());
}

// A registry to read is no scan: nothing is spent on the wait of a start that has none.
TEST(KivGstStreamCoreTest, APreparedStartWithARegistryDoesNotSayItScans)
{
    const QByteArray registry = qgetenv("GST_REGISTRY_1_0");
    if (registry.isEmpty() || !QFile::exists(QFile::decodeName(registry)))
        GTEST_SKIP() << "the tests run without a registry of their own";
    KivGstStreamCore::prepare();
    EXPECT_FALSE(KivGstStreamCore::isScanningPlugins());
    KivTestEngine::start(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE);
    EXPECT_FALSE(KivGstStreamCore::isScanningPlugins());
}

// A program that ends before init() (a second instance, a refused agreement) waits for the thread.
TEST(KivGstStreamCoreTest, PreparedStartWithoutInitEndsCleanly)
{
    KivGstStreamCore::prepare();
    EXPECT_FALSE(KivGstStreamCore::isInit);
}

TEST(KivGstStreamCoreTest, InitAfterUninitDoesNothing)
{
    KivTestEngine::start(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE);
    KivGstStreamCore::uninit();
    QTemporaryDir dir;
    const QString laterLog = dir.filePath(QStringLiteral("later.log"));
    KivGstStreamCore::init(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE, laterLog);
    EXPECT_FALSE(QFile::exists(laterLog));
}

namespace {
// The names of the process's threads.
QStringList threadNames()
{
    QStringList names;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromUtf8(comm.readAll()).trimmed());
    }
    return names;
}

// PulseAudio's loop thread of the device provider's sound-server watch.
const QString kSoundLoopThread = QStringLiteral("threaded-ml");
} // namespace

// The program's exit ends the engine while its application still stands: the hot-plug observer
// stops with it, and its device provider's sound-server watch is not left to post a change.
TEST(KivGstStreamCoreTest, UninitStopsTheHotPlugObserver)
{
    KivTestEngine::start(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE);
    // The device monitor that the engine's start made goes first: only the observer holds the
    // provider then.
    KivGstDeviceMonitor::destroyInstance();
    ASSERT_TRUE(threadNames().contains(kSoundLoopThread))
        << "no sound server is watched: " << threadNames().join(QLatin1Char(',')).toStdString();
    KivGstStreamCore::uninit();
    EXPECT_TRUE(KivTestEngine::waitFor([] { return !threadNames().contains(kSoundLoopThread); }, 10000))
        << threadNames().join(QLatin1Char(',')).toStdString();
}

// The log thread ends after the last queued line; the main loop runs on for what the exit still
// finishes on it (a recording's probe), until the program's own exit ends it.
TEST(KivGstStreamCoreTest, UninitEndsTheLogThreadAfterTheLastLineAndLeavesTheLoopRunning)
{
    KivTestEngine::start(LOG_LEVEL_DEBUG2, LOG_TYPE_QUEUED);
    const QString logThread = QStringLiteral("KivGstLog");
    if (!threadNames().contains(logThread))
        GTEST_SKIP() << "an earlier test of this process ended the engine";
    KivGstLog::writeLog("Last", LOG_LEVEL_ERROR, "probe", 1, "the last line");
    KivGstStreamCore::uninit();
    // A Qt thread is waited for, not joined: it leaves the process a moment after its run returned.
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return !threadNames().contains(logThread); }, 5000))
        << threadNames().join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(threadNames().contains(QStringLiteral("KivGstMainLoop")))
        << threadNames().join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("Last:probe:1 the last line")));
}

// A pipeline still playing when the program ends the engine (a probe its exit started) holds
// GStreamer's own end, which waits for its streaming thread: the end goes on within its bound.
TEST(KivGstStreamCoreTest, UninitEndsWhileAPipelineStillPlays)
{
    KivTestEngine::start(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE);
    g_autoptr(GError) error = nullptr;
    GstElement* playing = gst_parse_launch("videotestsrc is-live=true ! fakesink", &error);
    ASSERT_NE(playing, nullptr) << (error ? error->message : "");
    gst_element_set_state(playing, GST_STATE_PLAYING);
    ASSERT_EQ(gst_element_get_state(playing, nullptr, nullptr, 10 * GST_SECOND), GST_STATE_CHANGE_SUCCESS);
    std::atomic<bool> ended{false};
    std::thread([&ended] {
        KivGstStreamCore::uninit();
        ended = true;
    }).detach();
    // The pipeline is left to the process's end, as the exit leaves it.
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return bool(ended); }, 30000)) << "uninit() did not return";
    if (!ended)
        std::_Exit(1); // its thread holds GStreamer's task pool: nothing of this process can end it
}

namespace {
struct LoopProbe {
    std::atomic<GThread*> idleThread{nullptr};
    std::atomic<GThread*> busThread{nullptr};
};

gboolean recordIdleThread(gpointer data)
{
    static_cast<LoopProbe*>(data)->idleThread = g_thread_self();
    return G_SOURCE_REMOVE;
}

gboolean recordBusThread(GstBus*, GstMessage* message, gpointer data)
{
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS)
        static_cast<LoopProbe*>(data)->busThread = g_thread_self();
    return G_SOURCE_CONTINUE;
}
} // namespace

TEST(KivGstStreamCoreTest, IdleCallbacksAndBusWatchesRunOnTheEngineLoopThread)
{
    KivTestEngine::start();
    LoopProbe probe;
    g_idle_add(recordIdleThread, &probe);

    GstElement* pipeline = gst_parse_launch("fakesrc num-buffers=3 ! fakesink", nullptr);
    ASSERT_NE(pipeline, nullptr);
    GstBus* bus = gst_element_get_bus(pipeline);
    const guint watch = gst_bus_add_watch(bus, recordBusThread, &probe);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);

    EXPECT_TRUE(KivTestEngine::waitFor([&] { return probe.idleThread && probe.busThread; }));
    EXPECT_NE(probe.idleThread.load(), g_thread_self());
    EXPECT_EQ(probe.idleThread.load(), probe.busThread.load());

    gst_element_set_state(pipeline, GST_STATE_NULL);
    g_source_remove(watch);
    gst_object_unref(bus);
    gst_object_unref(pipeline);
}

TEST(KivGstStreamCoreTest, AutoplugRanksOfTwoFactoriesAreLowered)
{
    KivTestEngine::start();
    for (const char* name : {"vaapidecodebin", "srtserversrc"}) {
        GstPluginFeature* feature = gst_registry_lookup_feature(gst_registry_get(), name);
        if (!feature)
            continue;
        EXPECT_EQ(gst_plugin_feature_get_rank(feature), guint(GST_RANK_NONE)) << name;
        gst_object_unref(feature);
    }
}

// The engine's streaming threads each free frames into an arena of their own: once the engine has
// started, threads that allocate at once share the few arenas there are, and make no more of them.
TEST(KivGstStreamCoreTest, HoldsTheAllocatorToAFewArenas)
{
    if (qEnvironmentVariableIsSet("MALLOC_ARENA_MAX") || qEnvironmentVariable("GLIBC_TUNABLES").contains("arena_max"))
        GTEST_SKIP() << "the environment names the allocator's arenas";
    KivTestEngine::start(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE);
    const int before = KivAllocatorArenas::count();
    ASSERT_GT(before, 0);

    constexpr int kThreads = 16;
    // Kept beyond the threads, so that the compiler cannot leave the allocations out.
    std::vector<void*> blocks(kThreads);
    std::latch allocated(kThreads);
    std::latch counted(1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            blocks[i] = std::malloc(4096);
            allocated.count_down();
            counted.wait();
        });
    }
    allocated.wait();
    const int during = KivAllocatorArenas::count();
    counted.count_down();
    for (std::thread& thread : threads)
        thread.join();
    for (void* block : blocks)
        std::free(block);

    EXPECT_LE(during, std::max(before, KivAllocatorArenas::kLimit)) << "arenas before: " << before;
}

namespace {

// Whether a block lies in the program's break heap, the main arena's: the others map heaps apart.
bool inMainHeap(const void* block)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const auto at = quintptr(block);
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (!line.endsWith("[heap]"))
            continue;
        const QList<QByteArray> range = line.split(' ').value(0).split('-');
        return at >= range.value(0).toULongLong(nullptr, 16) && at < range.value(1).toULongLong(nullptr, 16);
    }
    return false;
}

// Touches a block where the compiler cannot see it unused, or it would leave out its allocation.
void touch(void* block, size_t size)
{
    std::memset(block, 1, size);
    asm volatile("" : : "r"(block) : "memory");
}

} // namespace

// A removed recording's encoder frees its large blocks (mapped apart) and then its frames in a
// streaming thread's arena, much of them at the top of its heap: the give-back hands that back too.
TEST(KivGstStreamCoreTest, GivesBackAFreeBlockAtTheTopOfAThreadsArena)
{
    const QByteArray tunables = qgetenv("GLIBC_TUNABLES");
    if (qEnvironmentVariableIsSet("MALLOC_TRIM_THRESHOLD_") || qEnvironmentVariableIsSet("MALLOC_MMAP_THRESHOLD_")
        || tunables.contains("trim_threshold") || tunables.contains("mmap_threshold"))
        GTEST_SKIP() << "the environment names the allocator's thresholds";
    KivTestEngine::start(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE);
    // The encoder's largest block, as x264 allocates at 1080p and frees as it closes.
    constexpr size_t kEncoderBlock = 8u << 20;
    void* encoderBlock = std::malloc(kEncoderBlock);
    ASSERT_NE(encoderBlock, nullptr);
    touch(encoderBlock, kEncoderBlock);
    std::free(encoderBlock);

    constexpr size_t kFrames = 6u << 20;
    void* frames = nullptr;
    // A new thread takes the next of the few arenas: the main one is trimmed at its top anyway.
    for (int attempt = 0; attempt < 16 && !frames; ++attempt) {
        std::thread([&frames] {
            void* probe = std::malloc(64);
            touch(probe, 64);
            const bool ownArena = !inMainHeap(probe);
            std::free(probe);
            if (!ownArena)
                return;
            frames = std::malloc(kFrames);
            touch(frames, kFrames);
        }).join();
    }
    ASSERT_NE(frames, nullptr) << "no thread took an arena apart from the main one";
    // Measured from this thread, whose own blocks stay out of the other arena.
    KivAllocatorArenas::giveBack();
    const double before = residentFreeMb();
    std::free(frames);
    KivAllocatorArenas::giveBack();
    EXPECT_LE(residentFreeMb() - before, 1.0) << "MB of the 6 MB freed still resident";
}
