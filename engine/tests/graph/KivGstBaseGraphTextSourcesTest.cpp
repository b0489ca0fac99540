/*
 * Creates still-text and marquee sources on a capture graph, both synchronously and
 * asynchronously, and checks their ids, status signals, log lines and stored parameters.
 * TextCreationLog gathers the creation signals, while deltaxOf reads from the overlay element how
 * far a marquee has moved. The last test attaches a marquee to a running graph and samples that
 * offset as frames pass. The engine is started before the graph is constructed in each test.
 */
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"
#include "KivTestTextParams.h"
#include "source/TextSource.h"
#include "source/TextSource2.h"

#include <gtest/gtest.h>

namespace {
struct TextCreationLog {
    QList<QPair<int, int>> created;

    explicit TextCreationLog(KivGstBaseGraph* graph)
    {
        // The direct connection runs the lambda inside the emission, so pairs are recorded without
        // an event loop turn. The lambda holds the address of this log, which therefore must not
        // be copied or moved while the graph can emit.
        QObject::connect(graph, &KivGstBaseGraph::createSourceStatus, graph,
                         [this](SOURCE_STATUS s, int id) { created << qMakePair(int(s), id); },
                         Qt::DirectConnection);
    }
};

int deltaxOf(TextSource* source)
{
    // The search goes by factory and enters nested bins, so the name and depth of the overlay do
    // not matter.
    GstIterator* it = gst_bin_iterate_all_by_element_factory_name(
        GST_BIN(source->getSourceElement()), "textoverlay");
    GValue item = G_VALUE_INIT;
    int deltax = 0;
    // Only the first overlay is read; without one the result stays 0. The GValue holds a reference
    // to the element, which the unset gives back.
    if (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        g_object_get(g_value_get_object(&item), "deltax", &deltax, nullptr);
        g_value_unset(&item);
    }
    gst_iterator_free(it);
    return deltax;
}
} // namespace

TEST(KivGstBaseGraphTextSourcesTest, TextAndMarqueeSourcesTakeTheMixerRateAndReport)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    ZuririVEV::Graph::KivGstVideoMixerParam mixer;
    mixer.frameRate.setFrameRate(25, 1);
    graph.setVideoMixerOutputProperty(mixer);
    TextCreationLog log(&graph);

    KivGstTextParam text = textParam("Title");
    KivGstMarqueeParam marquee = marqueeParam(1, 120);
    const int still = graph.createTextSourceAsync(text);
    const int stillSync = graph.createTextSourceSync(text);
    const int scrolling = graph.createMarqueeSourceAsync(text, marquee);
    const int scrollingSync = graph.createMarqueeSourceSync(text, marquee);
    // Both kinds and both modes draw from one sequence of ids, which starts at 0 in a new graph.
    EXPECT_EQ(QList<int>({still, stillSync, scrolling, scrollingSync}), QList<int>({0, 1, 2, 3}));
    // Only the asynchronous creations report.
    EXPECT_EQ(log.created, (QList<QPair<int, int>>{{0, still}, {0, scrolling}}));
    EXPECT_TRUE(KivTestEngine::logText().contains("text source is created [source id: 0]"));
    EXPECT_TRUE(KivTestEngine::logText().contains("marquee source is created [source id: 2]"));

    // Still text is looked up as a TextSource2 and a marquee as a TextSource, each through its own
    // find method.
    auto* picture = dynamic_cast<TextSource2*>(graph.findTextSource2(still, false));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTextParam().text, "Title");
    auto* ticker = dynamic_cast<TextSource*>(graph.findTextSource(scrolling, false));
    ASSERT_NE(ticker, nullptr);
    EXPECT_TRUE(ticker->isMarqueeMode());
    EXPECT_EQ(ticker->getMarqueeParam().pixelsPerSecond, 120);
    EXPECT_EQ(ticker->getMarqueeParam().direction, 1);

    // A source that was never attached may be deleted at once.
    EXPECT_TRUE(graph.deleteSource(still));
    EXPECT_TRUE(graph.deleteSource(scrolling));
    EXPECT_EQ(graph.findTextSource2(still, false), nullptr);
}

TEST(KivGstBaseGraphTextSourcesTest, MarqueeWithANegativeSpeedIsRefusedAndLeavesTheLockFree)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    KivGstTextParam text = textParam("x");
    KivGstMarqueeParam backwards = marqueeParam(0, -10);
    // A refusal is reported as -1 in both modes. The calls that follow the first refusal would be
    // held up if it had kept the lock.
    EXPECT_EQ(graph.createMarqueeSourceSync(text, backwards), -1);
    EXPECT_EQ(graph.createMarqueeSourceAsync(text, backwards), -1);
    EXPECT_TRUE(KivTestEngine::logText().contains("marquee speed -10 is negative"));
    KivGstMarqueeParam forwards = marqueeParam(0, 10);
    EXPECT_GE(graph.createMarqueeSourceSync(text, forwards), 0);
}

// The running graph's preview frames drive the marquee of an attached text source.
TEST(KivGstBaseGraphTextSourcesTest, MarqueeAdvancesWithThePreviewFramesOfARunningGraph)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    KivGstTextParam text = textParam("Breaking");
    KivGstMarqueeParam marquee = marqueeParam(1, 300);
    const int id = graph.createMarqueeSourceSync(text, marquee);
    auto* source = dynamic_cast<TextSource*>(graph.findTextSource(id, false));
    ASSERT_NE(source, nullptr);
    KivGstOverlayParam placement;
    // The width is also the offset at which the text starts. At 300 pixels a second it takes about
    // 33 seconds to cross 10000 pixels, far longer than the two waits of 3 seconds below.
    placement.width = 10000;
    placement.height = 60;
    source->setOverlayParam(placement);

    ASSERT_TRUE(graph.runGraph());
    // KivTestCaptureGraph::addDynamicSource builds nothing for a text source, so the test builds
    // the branch itself. The sink is linked and brought to the pipeline's state before the source
    // is synced, so the first frames have somewhere to go.
    ASSERT_TRUE(source->createGraph(graph.getPipeline()));
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    gst_bin_add(GST_BIN(graph.getPipeline()), sink);
    ASSERT_TRUE(gst_element_link(source->getDecodeOutputElement(), sink));
    gst_element_sync_state_with_parent(sink);
    ASSERT_TRUE(source->syncSourceWithGraph());
    ASSERT_TRUE(graph.addSourceToGraphSync(id));
    ASSERT_EQ(graph.getSourceFromGraph(id), source);

    // At the mixer's 30 frames a second and 300 pixels a second each preview frame moves the
    // text 10 pixels in from the right edge.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return deltaxOf(source) < 10000; }, 3000));
    // The first wait shows that the text has left its start, the second that it keeps moving.
    const int first = deltaxOf(source);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return deltaxOf(source) != first; }, 3000));
    for (int sample = 0; sample < 5; ++sample) {
        const int deltax = deltaxOf(source);
        // The step is checked rather than the position, so a sample may fall on any frame: after 7
        // frames deltax is 9930, and 70 % 10 is 0.
        EXPECT_EQ((10000 - deltax) % 10, 0) << deltax;
    }

    EXPECT_FALSE(graph.deleteSource(id)); // still attached
    graph.stopGraph();
}
