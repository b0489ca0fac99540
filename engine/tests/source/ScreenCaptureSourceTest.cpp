/*
 * Tests screen capture from the byte records of monitors and windows up to sources playing in a
 * pipeline or a graph. Failures are brought about by hiding the capture element's factory for a
 * scope, by asking for a screen id that is not listed, or by resizing a private X server. Sources
 * report errors, recoveries and resolution changes through signals, which the tests count and wait
 * for with a time limit. A source does not rebuild itself after such a change: the test calls
 * rebuild() and goes on with the sink that returns.
 */
#include "source/ScreenCaptureSource.h"

#include "core/types/ScreenCaptureRecords.h"

#include "HiddenFactory.h"
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"
#include "XCaptureTest.h"
#include "XcbTestScreen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <gst/gst.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

namespace {

// Counts what a source reports, on whichever thread it reports it.
struct ScreenReports {
    // Atomic because the signals may come from a capture or watch thread while the test thread
    // reads the counts.
    std::atomic<int> errors{0};
    std::atomic<int> recoveries{0};
    std::atomic<int> rebuilds{0};

    explicit ScreenReports(ScreenCaptureSource& source)
    {
        // Connected without a context object, so the lambda runs directly on the emitting thread
        // and needs no event loop to be counted.
        QObject::connect(&source, &ScreenCaptureSource::sourceError, [this](int) { ++errors; });
        QObject::connect(&source, &ScreenCaptureSource::sourceRecovery, [this](int) { ++recoveries; });
        QObject::connect(&source, &ScreenCaptureSource::resolutionChanged, [this](Source*) { ++rebuilds; });
    }
};

// Fills in only the id and its text as the name. The size stays unset, so a test can also ask for
// a screen that does not exist.
KivGstScreen screenWithId(int id)
{
    KivGstScreen screen;
    screen.id = id;
    screen.name = QString::number(id);
    return screen;
}

// Screen capture runs on the X server the tests run under.
class ScreenCaptureSourceTest : public XCaptureTest {
protected:
    void SetUp() override
    {
        XCaptureTest::SetUp();
        // A skip in the base SetUp() only returns from that function, so it has to be asked for
        // here before going on.
        if (IsSkipped())
            return;
        // The X server refuses a connection now and then when many clients come at once.
        KivTestEngine::waitFor([] {
            // The result of the wait is not checked: if no screen is listed within 3 seconds, the
            // test goes on and its own checks decide.
            QList<KivGstScreen> screens;
            return ScreenCaptureSource::getScreens(screens) && !screens.isEmpty();
        }, 3000);
    }
};

} // namespace

// The records as the capture element lays them out: host byte order, no padding.
TEST(ScreenCaptureRecordsTest, RecordsAreReadAtTheirFixedOffsets)
{
    // Layout by offset: id at 0, name in the 128 bytes from 4, width at 132, height at 136,
    // scaling at 140. The zeroed buffer also supplies the end of the name, since only its 9
    // characters are copied.
    unsigned char monitor[ScreenCaptureRecords::kMonitorRecordSize] = {};
    const qint32 id = 3;
    const qint32 width = 2560;
    const qint32 height = 1440;
    const float scaling = 2.0f;
    std::memcpy(monitor, &id, 4);
    std::memcpy(monitor + 4, "Monitor 3", 9);
    std::memcpy(monitor + 132, &width, 4);
    std::memcpy(monitor + 136, &height, 4);
    std::memcpy(monitor + 140, &scaling, 4);
    const ScreenCaptureRecords::Monitor read = ScreenCaptureRecords::monitorFromRecord(monitor);
    EXPECT_EQ(read.id, 3);
    EXPECT_EQ(read.name, "Monitor 3");
    EXPECT_EQ(QSize(read.width, read.height), QSize(2560, 1440));
    EXPECT_EQ(read.scaling, 2.0f);

    unsigned char window[ScreenCaptureRecords::kWindowRecordSize] = {};
    // Needs more than 32 bits, so a reader that cut the handle short would fail the comparison.
    const quint64 handle = 0x1234567890ull;
    std::memcpy(window, &handle, 8);
    const std::u32string owner = U"Brevant Nova";
    const std::u32string title = U"Café ∑";
    // Window texts hold 4 bytes per character. 128 characters take 512 bytes, which puts the owner
    // at 8, the title at 8 + 512 = 520 and the width at 520 + 512 = 1032.
    std::memcpy(window + 8, owner.data(), owner.size() * 4);
    std::memcpy(window + 520, title.data(), title.size() * 4);
    const quint32 windowWidth = 800;
    const quint32 windowHeight = 600;
    std::memcpy(window + 1032, &windowWidth, 4);
    std::memcpy(window + 1036, &windowHeight, 4);
    const KivGstWindow readWindow = ScreenCaptureRecords::windowFromRecord(window);
    EXPECT_EQ(readWindow.handle, handle);
    EXPECT_EQ(readWindow.owner, "Brevant Nova");
    EXPECT_EQ(readWindow.name, QString::fromUtf8("Café ∑"));
    EXPECT_EQ(QSize(readWindow.width, readWindow.height), QSize(800, 600));

    // A title that fills its 128 characters has no terminating zero.
    const std::u32string full(128, U'x');
    // Fills bytes 520 to 1031, right up to the width. The reader has to stop after 128 characters,
    // or it would take the size fields for text.
    std::memcpy(window + 520, full.data(), 512);
    EXPECT_EQ(ScreenCaptureRecords::windowFromRecord(window).name, QString(128, 'x'));
}

TEST(ScreenCaptureSourceSizeTest, LargeMonitorsAreReducedToFitKeepingTheirAspect)
{
    // The reduced landscape rows end at a width of 1920, even where the height stays above 1080:
    // 2560x1600 becomes 1920x1200. The portrait row ends at a height of 1080, with 1080 * 1080 /
    // 1920 = 607.5 cut to 607. One pixel too many is enough: 1921x1080 gives 1080 * 1920 / 1921 =
    // 1079.4, so 1079.
    const struct {
        QSize monitor;
        QSize output;
        bool oversize;
    } table[] = {
        {{1920, 1080}, {1920, 1080}, false}, {{1280, 1024}, {1280, 1024}, false},
        {{2560, 1440}, {1920, 1080}, true},  {{2560, 1600}, {1920, 1200}, true},
        {{1080, 1920}, {607, 1080}, true},   {{3840, 2160}, {1920, 1080}, true},
        {{1921, 1080}, {1920, 1079}, true},
    };
    for (const auto& row : table) {
        EXPECT_EQ(ScreenCaptureSource::isOversize(row.monitor), row.oversize) << row.monitor.width();
        EXPECT_EQ(ScreenCaptureSource::outputSize(row.monitor), row.output) << row.monitor.width();
    }
}

TEST(ScreenCaptureSourceSizeTest, DescriptionAndCapsTextFollowTheIntervalAndTheOutputSize)
{
    KivTestEngine::start();
    ScreenCaptureSource source(4, screenWithId(0), 50, VIDEO_OUTPUT_OPENGL, false);
    EXPECT_EQ(source.getType(), SOURCE_TYPE_SCREEN);
    // Takes the monitor's size and stores the reduced one, without the source ever being built or
    // played.
    source.updateSourceInfo(QSize(2560, 1440));
    KivGstSourceInfo info = source.getSourceInfo();
    EXPECT_EQ(info.getSize(), QSize(1920, 1080));
    EXPECT_EQ(info.getFrameRateN(), 20);
    EXPECT_EQ(info.getFrameRateD(), 1);
    EXPECT_EQ(info.getVideoFormat(), VIDEO_FORMAT_BGRx);
    // The flag leaves the size out of the text; with false, the output size and not the monitor's
    // is added.
    EXPECT_EQ(source.getScreenCapsString(true), "video/x-raw, format=BGRx, framerate=20/1");
    EXPECT_EQ(source.getScreenCapsString(false),
              "video/x-raw, format=BGRx, framerate=20/1, width=1920, height=1080");
    // Vulkan output asks for BGRA where OpenGL output asks for BGRx; the rate is worked out alike.
    ScreenCaptureSource vulkan(5, screenWithId(0), 50, VIDEO_OUTPUT_VULKAN, false);
    vulkan.updateSourceInfo(QSize(1920, 1080));
    EXPECT_EQ(vulkan.getScreenCapsString(true), "video/x-raw, format=BGRA, framerate=20/1");
}

TEST(ScreenCaptureSourceListTest, WithoutTheCaptureElementNothingIsListed)
{
    KivTestEngine::start();
    // While this object lives, the capture element cannot be created, as if it were not installed.
    HiddenFactory hidden("kivscsrc");
    // The list starts with an entry of its own, to show that a failed call leaves the caller's
    // list as it was.
    QList<KivGstScreen> screens{screenWithId(7)};
    EXPECT_FALSE(ScreenCaptureSource::getScreens(screens));
    ASSERT_EQ(screens.size(), 1);
    EXPECT_EQ(screens[0].id, 7);
    KivTestCaptureGraph graph;
    EXPECT_FALSE(graph.getScreens(screens));
    EXPECT_TRUE(KivTestEngine::logText().contains("Screen capture is not supported."));
}

TEST_F(ScreenCaptureSourceTest, TheXServerScreenIsListedAsMonitorZero)
{
    QList<KivGstScreen> screens;
    ASSERT_TRUE(ScreenCaptureSource::getScreens(screens));
    ASSERT_EQ(screens.size(), 1);
    EXPECT_EQ(screens[0].id, 0);
    EXPECT_EQ(screens[0].name, "0");
    EXPECT_EQ(QSize(screens[0].width, screens[0].height), QSize(1920, 1080));
}

TEST_F(ScreenCaptureSourceTest, TheMonitorIsCapturedInBgrxAtTheIntervalRate)
{
    ScreenCaptureSource source(1, screenWithId(0), 50, VIDEO_OUTPUT_OPENGL, true);
    ScreenReports reports(source);
    GstElement* sink = play(source);
    ASSERT_NE(sink, nullptr);
    // The frames enter the pipeline through an app source; the capture element is not the source
    // element itself.
    EXPECT_EQ(factoryOf(source.getSourceElement()), "appsrc");
    VideoCaps caps;
    ASSERT_TRUE(pullVideoCaps(sink, caps));
    EXPECT_EQ(caps.size, QSize(1920, 1080));
    EXPECT_EQ(caps.format, "BGRx");
    EXPECT_EQ(caps.rateN, 20);
    EXPECT_EQ(caps.rateD, 1);
    EXPECT_TRUE(source.removeGraph(mPipeline));
    EXPECT_EQ(source.getSourceElement(), nullptr);
    EXPECT_EQ(reports.errors, 0);
    // The first size a source finds is not reported as a change of resolution.
    EXPECT_EQ(reports.rebuilds, 0);
}

// The tests' X server has a 1920x1080 screen that nobody may change: a child process of this
// test gets an X server of its own with a larger screen, whose resolution it then changes.
TEST_F(ScreenCaptureSourceTest, ALargerMonitorIsScaledDownAndANewResolutionRebuildsTheSource)
{
    // False in the test's own process, which ends here; the rest runs in the child process on the
    // larger screen. The text has to match this test's suite and name, so it changes with them.
    if (!onPrivateScreen({2560, 1440},
                         "ScreenCaptureSourceTest.ALargerMonitorIsScaledDownAndANewResolutionRebuildsTheSource"))
        return;
    QList<KivGstScreen> screens;
    ASSERT_TRUE(ScreenCaptureSource::getScreens(screens));
    ASSERT_EQ(screens.size(), 1);
    EXPECT_EQ(QSize(screens[0].width, screens[0].height), QSize(2560, 1440));
    ScreenCaptureSource source(0, screens[0], 50, VIDEO_OUTPUT_OPENGL, true);
    ScreenReports reports(source);
    GstElement* sink = play(source);
    ASSERT_NE(sink, nullptr);
    // 2560x1440 is reduced by 1920 / 2560 = 0.75 on both sides.
    EXPECT_EQ(source.getSourceInfo().getSize(), QSize(1920, 1080));
    VideoCaps caps;
    ASSERT_TRUE(pullVideoCaps(sink, caps));
    EXPECT_EQ(caps.size, QSize(1920, 1080));
    EXPECT_EQ(caps.format, "BGRx");
    EXPECT_EQ(reports.rebuilds, 0);

    // The new size is below the limit, so from here on frames should come unscaled.
    ASSERT_TRUE(resizeTestScreen(1280, 720));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return reports.rebuilds > 0; }, 5000));
    EXPECT_EQ(reports.rebuilds, 1);
    EXPECT_EQ(reports.errors, 0);
    // The signal only asks for a rebuild. The old sink is given up here, and frames are read from
    // the new one.
    sink = rebuild(source, sink);
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(source.getSourceInfo().getSize(), QSize(1280, 720));
    ASSERT_TRUE(pullVideoCaps(sink, caps));
    EXPECT_EQ(caps.size, QSize(1280, 720));
    EXPECT_TRUE(source.removeGraph(mPipeline));
}

TEST_F(ScreenCaptureSourceTest, AnAbsentScreenFallsBackToTheFirstOne)
{
    // The last argument is false, so the source does not insist on screen 1 and takes the first
    // one listed.
    ScreenCaptureSource source(2, screenWithId(1), 40, VIDEO_OUTPUT_OPENGL, false);
    GstElement* sink = play(source);
    ASSERT_NE(sink, nullptr);
    EXPECT_TRUE(KivTestEngine::logText().contains(
        "cannot find the screen id 1, use the first available screen"));
    VideoCaps caps;
    ASSERT_TRUE(pullVideoCaps(sink, caps));
    EXPECT_EQ(caps.size, QSize(1920, 1080));
    // An interval of 40 ms gives 1000 / 40 = 25 frames per second.
    EXPECT_EQ(caps.rateN, 25);
    EXPECT_TRUE(source.removeGraph(mPipeline));
}

// The platform capture element in screen mode reads the monitor at its position of the list.
TEST_F(ScreenCaptureSourceTest, ThePlatformCaptureElementRefusesAPositionWithoutMonitor)
{
    GstElement* capture = gst_element_factory_make("avfvideosrc", nullptr);
    ASSERT_NE(capture, nullptr);
    // Positions count from 0, so 1 asks for a second monitor where the X server has one.
    g_object_set(capture, "capture-screen", TRUE, "device-index", 1, nullptr);
    gst_bin_add(GST_BIN(mPipeline), capture);
    // The position is checked on the way to READY, before any frame is asked for.
    EXPECT_EQ(gst_element_set_state(capture, GST_STATE_READY), GST_STATE_CHANGE_FAILURE);
    // The same element is used again, which shows that a refused position does not spoil it for a
    // valid one.
    g_object_set(capture, "device-index", 0, nullptr);
    EXPECT_NE(gst_element_set_state(capture, GST_STATE_READY), GST_STATE_CHANGE_FAILURE);
}

// A source that insists on its screen shows black while the screen is absent, reports that
// once, and keeps trying quietly.
TEST_F(ScreenCaptureSourceTest, AnAbsentAwaitedScreenShowsBlackAndIsReportedOnce)
{
    ScreenCaptureSource source(3, screenWithId(5), 50, VIDEO_OUTPUT_OPENGL, true);
    ScreenReports reports(source);
    GstElement* sink = play(source);
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(source.getSourceInfo().getSize(), QSize(1, 1));
    VideoCaps caps;
    ASSERT_TRUE(pullVideoCaps(sink, caps));
    EXPECT_EQ(caps.size, QSize(1, 1));
    EXPECT_EQ(caps.rateN, 20);
    // Two retries pass.
    KivTestEngine::waitFor([] { return false; }, 2300);
    // Checked after the retries, which must not add to the count from the first failure.
    EXPECT_EQ(reports.errors, 1);
    EXPECT_EQ(reports.recoveries, 0);
    QElapsedTimer removal;
    removal.start();
    EXPECT_TRUE(source.removeGraph(mPipeline));
    // Removal has to interrupt the wait for the next retry; sitting it out could take longer than
    // this limit.
    EXPECT_LT(removal.elapsed(), 500);
}

// The watch sees the monitor vanish while it is captured (here: the capture element stops
// listing it), stops the capture and reports; when the monitor is back it reports the recovery.
TEST_F(ScreenCaptureSourceTest, AVanishedMonitorStopsTheCaptureAndItsReturnIsReported)
{
    ScreenCaptureSource source(6, screenWithId(0), 50, VIDEO_OUTPUT_OPENGL, true);
    ScreenReports reports(source);
    GstElement* sink = play(source);
    ASSERT_NE(sink, nullptr);
    VideoCaps caps;
    ASSERT_TRUE(pullVideoCaps(sink, caps));
    {
        // Lives only to the end of this block; its destructor makes the monitor appear again.
        HiddenFactory hidden("kivscsrc");
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return reports.errors > 0; }, 3000));
        // The loss itself asks for a rebuild, and the return asks for a second one, counted below.
        EXPECT_EQ(reports.rebuilds, 1);
    }
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return reports.recoveries > 0; }, 3000));
    EXPECT_EQ(reports.errors, 1);
    EXPECT_EQ(reports.rebuilds, 2);
    // The test did not act on the first request, so this one rebuild covers both and brings back
    // the live picture.
    sink = rebuild(source, sink);
    ASSERT_NE(sink, nullptr);
    ASSERT_TRUE(pullVideoCaps(sink, caps));
    EXPECT_EQ(caps.size, QSize(1920, 1080));
}

TEST_F(ScreenCaptureSourceTest, TheGraphCreatesScreenSourcesAndPassesOnTheErrorsOfAwaitingOnes)
{
    KivTestCaptureGraph graph;
    QList<QPair<int, int>> created;
    QObject::connect(&graph, &KivGstBaseGraph::createSourceStatus, &graph,
                     [&](SOURCE_STATUS status, int id) { created << qMakePair(int(status), id); });
    int errors = 0;
    // With the graph as context, the count is raised on the graph's thread, so a report from
    // another thread waits for the event loop.
    QObject::connect(&graph, &KivGstBaseGraph::sourceError, &graph, [&](int) { ++errors; });
    KivGstScreen first = screenWithId(0);
    const int quiet = graph.createScreenCaptureSourceAsync(first, 50, false);
    const int awaiting = graph.createScreenCaptureSourceSync(first, 50, true);
    const int shown = graph.createScreenCaptureSourceAsync(first, 50, false);
    EXPECT_EQ(awaiting, quiet + 1);
    EXPECT_EQ(shown, quiet + 2);
    // Only the two asynchronous calls announce their source by signal. The synchronous one takes
    // an id from the same sequence but leaves a permit instead, which the next check counts.
    EXPECT_EQ(created, (QList<QPair<int, int>>{{0, quiet}, {0, shown}}));
    EXPECT_EQ(graph.syncPermits(), 1);
    EXPECT_TRUE(KivTestEngine::logText().contains(
        QStringLiteral("screen capture source is created [source id: %1]").arg(shown)));
    ASSERT_TRUE(graph.runGraph());
    Source* quietSource = graph.findScreenSource(quiet, false);
    Source* awaitingSource = graph.findScreenSource(awaiting, false);
    ASSERT_NE(quietSource, nullptr);
    ASSERT_NE(awaitingSource, nullptr);
    {
        // Both fail to capture; only the awaiting one's report reaches the graph.
        HiddenFactory hidden("kivscsrc");
        // Without waiting for its screen, a source fails to build outright when it cannot capture.
        EXPECT_FALSE(quietSource->createGraph(graph.getPipeline()));
        EXPECT_TRUE(KivTestEngine::logText().contains(
            "Failed to create screen capture and will retry by itself"));
        // The awaiting source succeeds all the same: it builds a bin as its source element in
        // place of the app source of a live capture.
        EXPECT_TRUE(awaitingSource->createGraph(graph.getPipeline()));
        EXPECT_EQ(factoryOf(awaitingSource->getSourceElement()), "bin");
    }
    // Gives a queued report time to arrive, and a second, unwanted one time to show up.
    KivTestEngine::waitFor([] { return false; }, 200);
    EXPECT_EQ(errors, 1);

    // A screen that is there plays in the running graph.
    Source* shownSource = graph.findScreenSource(shown, false);
    ASSERT_TRUE(shownSource->createGraph(graph.getPipeline()));
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    // Dropping old frames keeps the sink from holding up the capture, since the test reads a
    // single frame.
    g_object_set(sink, "sync", FALSE, "max-buffers", 2, "drop", TRUE, nullptr);
    gst_bin_add(GST_BIN(graph.getPipeline()), sink);
    ASSERT_TRUE(gst_element_link(shownSource->getDecodeOutputElement(), sink));
    // The graph is already running, and elements added to it do not follow its state by
    // themselves. Source and sink are linked first and then each brought to the state of the
    // graph.
    ASSERT_TRUE(shownSource->syncSourceWithGraph());
    gst_element_sync_state_with_parent(sink);
    VideoCaps caps;
    ASSERT_TRUE(pullVideoCaps(sink, caps));
    EXPECT_EQ(caps.size, QSize(1920, 1080));
    EXPECT_EQ(caps.format, "BGRx");
    EXPECT_TRUE(shownSource->removeGraph(graph.getPipeline()));
    // An element has to be in NULL before the bin gives up its reference, which may be the last
    // one.
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_bin_remove(GST_BIN(graph.getPipeline()), sink);
    // The sources leave the pipeline before the graph stops, including the quiet one whose build
    // failed.
    EXPECT_TRUE(awaitingSource->removeGraph(graph.getPipeline()));
    EXPECT_TRUE(quietSource->removeGraph(graph.getPipeline()));
    graph.stopGraph();
}
