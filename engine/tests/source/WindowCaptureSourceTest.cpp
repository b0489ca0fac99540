/*
 * Runs window capture end to end on real X windows. A test makes an XcbTestWindow, waits until the
 * capture element lists its handle, builds a WindowCaptureSource from that description and plays
 * it into an app sink, whose caps show what really arrives. The test then changes the window and
 * waits for the source's signals. Counters fed by connections without a context object are atomic,
 * because such slots run in whichever thread emits the signal.
 */
#include "source/WindowCaptureSource.h"

#include "HiddenFactory.h"
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"
#include "XCaptureTest.h"
#include "XcbTestWindow.h"
#include "source/WindowManager.h"

#include <gst/gst.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// The process id keeps test programs on the same X server apart: "listed" in process 4242 gives
// "kiv window test listed 4242". The same word gives the same title within a process, so a test
// can compute it again to compare.
QByteArray uniqueTitle(const char* what)
{
    return QByteArray("kiv window test ") + what + ' '
        + QByteArray::number(QCoreApplication::applicationPid());
}

// The listed window with that handle; false when it is not listed.
bool findListed(quint64 handle, KivGstWindow& found)
{
    QList<KivGstWindow> windows;
    WindowCaptureSource::getWindows(windows);
    for (const KivGstWindow& window : std::as_const(windows)) {
        if (window.handle == handle) {
            // Written only on a match, so a caller's description keeps its former value when the
            // handle is not listed.
            found = window;
            return true;
        }
    }
    return false;
}

// Window capture on the X server the tests run under, of windows the tests make themselves.
class WindowCaptureSourceTest : public XCaptureTest {
protected:
    // The description of a test window as the capture element lists it; the X server may
    // refuse a connection now and then when many clients come at once.
    KivGstWindow describe(const XcbTestWindow& window)
    {
        KivGstWindow listed;
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. After 3 seconds without a match the caller gets a default description.
        EXPECT_TRUE(KivTestEngine::waitFor([&] { return findListed(window.handle(), listed); }, 3000));
        return listed;
    }

    // The source built into a fresh test pipeline, playing into an app sink.
    GstElement* play(WindowCaptureSource& source)
    {
        // The fixture's cleanup has to come before mPipeline is overwritten. It lets a test call
        // play() once per loop pass, each time with a new pipeline.
        TearDown();
        mPipeline = gst_pipeline_new(nullptr);
        // The qualified name is needed: a plain play(source) would pick this overload again and
        // recurse without end.
        return XCaptureTest::play(source);
    }
};

} // namespace

TEST(WindowCaptureSourceListTest, WithoutTheCaptureElementNothingIsListedOrBuilt)
{
    KivTestEngine::start();
    HiddenFactory hidden("kivscsrc");
    // One placeholder entry goes in, so a size of 1 afterwards shows that the failed call neither
    // cleared nor filled the list.
    QList<KivGstWindow> windows{KivGstWindow()};
    EXPECT_FALSE(WindowCaptureSource::getWindows(windows));
    EXPECT_EQ(windows.size(), 1);
    KivTestCaptureGraph graph;
    EXPECT_FALSE(graph.getWindows(windows));
    EXPECT_TRUE(KivTestEngine::logText().contains("Window capture is not supported"));

    GstElement* pipeline = gst_pipeline_new(nullptr);
    WindowCaptureSource source(0, KivGstWindow(), 40);
    EXPECT_FALSE(source.createGraph(pipeline));
    // The comparison is case-sensitive, so the message with the capital W checked above cannot
    // satisfy this one.
    EXPECT_TRUE(KivTestEngine::logText().contains("window capture is not supported"));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to create a window capture source"));
    gst_object_unref(pipeline);
}

TEST_F(WindowCaptureSourceTest, TitledWindowsAreListedAndUntitledOnesAreNot)
{
    const QByteArray title = uniqueTitle("listed");
    XcbTestWindow titled(160, 120, title);
    // An empty title still writes both title properties, with zero length.
    XcbTestWindow untitled(100, 80, {});
    ASSERT_TRUE(titled.valid() && untitled.valid());
    const KivGstWindow window = describe(titled);
    EXPECT_EQ(window.name, QString::fromUtf8(title));
    EXPECT_FALSE(window.owner.isEmpty());
    EXPECT_EQ(QSize(window.width, window.height), QSize(160, 120));
    KivGstWindow listed;
    // Both windows existed before the first listing, and the titled one has been found by now, so
    // the untitled one is not merely late.
    EXPECT_FALSE(findListed(untitled.handle(), listed));
}

// The caps filter behind the capture element asks for the window's own opaque layout, BGRx, or
// for BGRA for the Vulkan output.
TEST_F(WindowCaptureSourceTest, TheWindowPlaysInBgrxOrInBgraForTheVulkanOutput)
{
    XcbTestWindow window(160, 120, uniqueTitle("format"));
    ASSERT_TRUE(window.valid());
    const struct {
        VIDEO_OUTPUT output;
        const char* format;
    } table[] = {{VIDEO_OUTPUT_OPENGL, "BGRx"}, {VIDEO_OUTPUT_VULKAN, "BGRA"}, {VIDEO_OUTPUT_VAAPI, "BGRx"}};
    for (const auto& row : table) {
        // Source and description are made anew for each row, because the output has to be set
        // before the graph is built.
        WindowCaptureSource source(1, describe(window), 40);
        std::atomic<int> resized{0};
        QObject::connect(&source, &WindowCaptureSource::windowSizeChanged, [&](int, QSize) { ++resized; });
        source.setGraphParam(row.output);
        GstElement* sink = play(source);
        ASSERT_NE(sink, nullptr) << row.format;
        EXPECT_EQ(factoryOf(source.getSourceElement()), "kivscsrc");
        EXPECT_EQ(factoryOf(source.getDecodeOutputElement()), "capsfilter");
        VideoCaps caps;
        ASSERT_TRUE(pullVideoCaps(sink, caps)) << row.format;
        EXPECT_EQ(caps.format, row.format);
        EXPECT_EQ(caps.size, QSize(160, 120));
        EXPECT_EQ(source.getSourceInfo().getSize(), QSize(160, 120));
        // The description already held 160x120, so the build finds no difference and must not
        // report a size.
        EXPECT_EQ(resized, 0);
        // The source leaves the pipeline while both still exist: it is destroyed at the end of
        // this pass, the pipeline only at the next play() or at teardown.
        EXPECT_TRUE(source.removeGraph(mPipeline));
    }
}

TEST_F(WindowCaptureSourceTest, AWindowOfAnotherSizeThanDescribedIsTakenAtItsSize)
{
    XcbTestWindow window(160, 120, uniqueTitle("described"));
    ASSERT_TRUE(window.valid());
    KivGstWindow described = describe(window);
    // No real window is -1 wide, so the build is certain to meet a size other than the described
    // one.
    described.width = -1;
    described.height = -1;
    WindowCaptureSource source(2, described, 40);
    QList<QSize> sizes;
    QObject::connect(&source, &WindowCaptureSource::windowSizeChanged,
                     [&](int, QSize size) { sizes << size; });
    ASSERT_NE(play(source), nullptr);
    // Read without waiting: the signal must have come by the time play() returns, and exactly
    // once.
    EXPECT_EQ(sizes, QList<QSize>{QSize(160, 120)});
    // The source corrects its own description; the local one still says -1.
    EXPECT_EQ(source.getWindow().width, 160);
}

TEST_F(WindowCaptureSourceTest, AResizedWindowMakesTheGraphRebuildTheSource)
{
    XcbTestWindow window(160, 120, uniqueTitle("resized"));
    ASSERT_TRUE(window.valid());
    WindowCaptureSource source(3, describe(window), 40);
    std::atomic<int> rebuilds{0};
    QObject::connect(&source, &WindowCaptureSource::windowChanged, [&](Source*) { ++rebuilds; });
    GstElement* sink = play(source);
    ASSERT_NE(sink, nullptr);
    VideoCaps caps;
    // Waiting for the first caps makes sure that capture runs at 160x120, so what follows counts
    // as a change and not as the first size.
    ASSERT_TRUE(pullVideoCaps(sink, caps));
    window.resize(200, 150);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return rebuilds > 0; }, 3000));
    // Nothing rebuilds the source in this test, so the new size must be known from the moment the
    // rebuild is asked for.
    EXPECT_EQ(source.getSourceInfo().getSize(), QSize(200, 150));
    EXPECT_TRUE(KivTestEngine::logText().contains(
        "source id 3 changed resolution from 160x120 to 200x150"));
}

// A window that can no longer be captured is reported; once it is listed again, its recovery
// makes the graph rebuild the source.
TEST_F(WindowCaptureSourceTest, AWindowThatCameBackAfterAnErrorIsRebuilt)
{
    XcbTestWindow window(160, 120, uniqueTitle("hidden"));
    ASSERT_TRUE(window.valid());
    WindowCaptureSource source(6, describe(window), 40);
    std::atomic<int> errors{0};
    std::atomic<int> recoveries{0};
    std::atomic<int> rebuilds{0};
    QObject::connect(&source, &WindowCaptureSource::sourceError, [&](int) { ++errors; });
    QObject::connect(&source, &WindowCaptureSource::sourceRecovery, [&](int) { ++recoveries; });
    QObject::connect(&source, &WindowCaptureSource::windowChanged, [&](Source*) { ++rebuilds; });
    GstElement* sink = play(source);
    ASSERT_NE(sink, nullptr);
    VideoCaps caps;
    ASSERT_TRUE(pullVideoCaps(sink, caps));

    // Unmapping keeps the window and its handle alive, so mapping it later brings back the same
    // window and not a new one.
    window.setMapped(false);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return errors > 0; }, 3000));
    // Not listed while hidden: no recovery.
    KivTestEngine::waitFor([] { return false; }, 1200);
    EXPECT_EQ(recoveries, 0);
    window.setMapped(true);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return recoveries > 0; }, 3500));
    // Errors may repeat while the window is hidden, but its return is reported once.
    EXPECT_EQ(recoveries, 1);
    EXPECT_GE(rebuilds, 1);
    EXPECT_TRUE(source.removeGraph(mPipeline));
}

// One refresh serves every window source: the first starts it, the last stops it.
TEST_F(WindowCaptureSourceTest, TheWindowListIsRefreshedWhileWindowSourcesExist)
{
    // The count belongs to WindowManager as a whole, so a source left over from elsewhere would
    // falsify the numbers below; the test stops here in that case.
    ASSERT_FALSE(WindowManager::isMonitoring());
    // Held by pointer so that each can be destroyed at a chosen moment. Neither is ever built:
    // existing is enough to start the refresh.
    auto first = std::make_unique<WindowCaptureSource>(4, KivGstWindow(), 40);
    auto second = std::make_unique<WindowCaptureSource>(5, KivGstWindow(), 40);
    EXPECT_TRUE(WindowManager::isMonitoring());
    EXPECT_EQ(WindowManager::monitoringCount(), 2);

    const QByteArray title = uniqueTitle("refreshed");
    // Made after the refresh has started, so only a later refresh can bring it into the list.
    XcbTestWindow window(100, 80, title);
    ASSERT_TRUE(window.valid());
    EXPECT_TRUE(KivTestEngine::waitFor([&] {
        QList<KivGstWindow> windows;
        WindowManager::getWindows(windows);
        for (const KivGstWindow& listed : std::as_const(windows)) {
            if (listed.handle == window.handle())
                return true;
        }
        return false;
    }, 3000));

    // The count goes from 2 to 1 here and the refresh goes on; the next reset takes it to 0 and
    // ends it.
    first.reset();
    EXPECT_TRUE(WindowManager::isMonitoring());
    second.reset();
    EXPECT_FALSE(WindowManager::isMonitoring());
    EXPECT_EQ(WindowManager::monitoringCount(), 0);
}

// The graph passes the source's reports on; a new title is only reported, never rebuilt.
TEST_F(WindowCaptureSourceTest, TheGraphReportsARenamedWindowWithoutARebuild)
{
    XcbTestWindow window(160, 120, uniqueTitle("before"));
    ASSERT_TRUE(window.valid());
    KivTestCaptureGraph graph;
    // Set before the source is created, so that the source takes it over; the BGRA caps further
    // down show that it did.
    graph.setVideoOutput(VIDEO_OUTPUT_VULKAN);
    QList<QPair<int, int>> created;
    // With the graph as context the slot runs in the graph's thread, so a plain list is enough
    // here.
    QObject::connect(&graph, &KivGstBaseGraph::createSourceStatus, &graph,
                     [&](SOURCE_STATUS status, int id) { created << qMakePair(int(status), id); });
    QList<QPair<int, QString>> renamed;
    QObject::connect(&graph, &KivGstBaseGraph::windowNameChanged, &graph,
                     [&](int id, QString name) { renamed << qMakePair(id, name); });
    KivGstWindow described = describe(window);
    const int id = graph.createWindowCaptureSourceAsync(described, 50);
    // Despite the name of the call, the status must have arrived when it returns.
    EXPECT_EQ(created, (QList<QPair<int, int>>{{0, id}}));
    EXPECT_TRUE(KivTestEngine::logText().contains(
        QStringLiteral("window capture source is created [source id: %1]").arg(id)));
    // A null result covers both an unknown id and a source of another type.
    auto* source = dynamic_cast<WindowCaptureSource*>(graph.findWindowSource(id, false));
    ASSERT_NE(source, nullptr);
    std::atomic<int> rebuilds{0};
    QObject::connect(source, &WindowCaptureSource::windowChanged, [&](Source*) { ++rebuilds; });
    GstElement* sink = play(*source);
    ASSERT_NE(sink, nullptr);
    VideoCaps caps;
    ASSERT_TRUE(pullVideoCaps(sink, caps));
    EXPECT_EQ(caps.format, "BGRA");

    window.setTitle(uniqueTitle("after"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !renamed.isEmpty(); }, 3500));
    // setTitle() changes two properties one after the other, yet exactly one report is expected.
    EXPECT_EQ(renamed, (QList<QPair<int, QString>>{{id, QString::fromUtf8(uniqueTitle("after"))}}));
    EXPECT_EQ(source->getWindow().name, QString::fromUtf8(uniqueTitle("after")));
    EXPECT_EQ(rebuilds, 0);
    EXPECT_TRUE(source->removeGraph(mPipeline));
}
