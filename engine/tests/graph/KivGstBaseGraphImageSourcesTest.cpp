#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"
#include "MediaTestFiles.h"
#include "PipelineTest.h"
#include "core/param/KivGstVideoMixerParam.h"
#include "source/KivGstImageSource.h"

#include <QPair>

#include <gst/gst.h>

#include <gtest/gtest.h>

namespace {

void recordCreations(KivGstBaseGraph& graph, QList<QPair<int, int>>& created)
{
    QObject::connect(&graph, &KivGstBaseGraph::createSourceStatus, &graph,
                     [&created](SOURCE_STATUS status, int id) { created << qMakePair(int(status), id); });
}

// Frames of a source built into the running graph's pipeline, at a sink of the test's own.
class FrameTap {
public:
    FrameTap(GstElement* pipeline, GstElement* output) : mPipeline(pipeline)
    {
        mSink = gst_element_factory_make("appsink", nullptr);
        g_object_set(mSink, "sync", FALSE, "max-buffers", 2, "drop", TRUE, nullptr);
        gst_bin_add(GST_BIN(pipeline), mSink);
        linked = gst_element_link(output, mSink) && gst_element_sync_state_with_parent(mSink);
    }

    // The sink leaves first, so that nothing upstream waits on it any more.
    ~FrameTap()
    {
        gst_element_set_state(mSink, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(mPipeline), mSink);
    }

    // Size and frame rate of the next frame's caps.
    bool next(QSize& size, int& rateN, int& rateD)
    {
        VideoCaps caps;
        if (!pullVideoCaps(mSink, caps))
            return false;
        size = caps.size;
        rateN = caps.rateN;
        rateD = caps.rateD;
        return true;
    }

    bool linked = false;

private:
    GstElement* mPipeline;
    GstElement* mSink;
};

class KivGstBaseGraphImageSourceTest : public testing::Test {
protected:
    void SetUp() override { KivTestEngine::start(); }

    MediaTestFiles mFiles;
};

} // namespace

// The application's way: the creation returns at once and the probing's verdict follows as the
// creation status; a picture then plays in the running graph at the mixer's frame rate.
TEST_F(KivGstBaseGraphImageSourceTest, AsynchronousCreationReportsTheProbingAndPlaysAtTheMixerRate)
{
    KivTestCaptureGraph graph;
    ZuririVEV::Graph::KivGstVideoMixerParam mixer;
    mixer.frameRate = KivGstFrameRate(60, 1);
    graph.setVideoMixerOutputProperty(mixer);
    QList<QPair<int, int>> created;
    recordCreations(graph, created);
    ASSERT_TRUE(graph.runGraph());

    const int picture = graph.createImageSourceAsync(mFiles.image("a.png", "PNG", {48, 36}));
    const int film = graph.createImageSourceAsync(
        mFiles.media("a.mp4", "videotestsrc num-buffers=3 ! x264enc ! mp4mux ! filesink name=sink"));
    const int missing = graph.createImageSourceAsync(mFiles.missing("nothing.jpg"));
    EXPECT_EQ(film, picture + 1);
    EXPECT_EQ(missing, picture + 2);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return created.size() == 3; }));
    EXPECT_TRUE(created.contains(qMakePair(int(SOURCE_STATUS_SUCCESS), picture)));
    EXPECT_TRUE(created.contains(qMakePair(int(SOURCE_STATUS_NOT_SUPPORTED), film)));
    EXPECT_TRUE(created.contains(qMakePair(int(SOURCE_STATUS_FILE_NOT_EXIST), missing)));
    EXPECT_TRUE(KivTestEngine::logText().contains(
        QStringLiteral("image source is created [source id: %1]").arg(picture)));

    auto* image = dynamic_cast<KivGstImageSource*>(graph.findImageSource(picture, false));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getFrameRate(), KivGstFrameRate(60, 1));
    ASSERT_TRUE(image->createGraph(graph.getPipeline()));
    {
        // Linked before it runs, as a graph links a source to its mixer first.
        FrameTap tap(graph.getPipeline(), image->getDecodeOutputElement());
        ASSERT_TRUE(tap.linked);
        ASSERT_TRUE(image->syncSourceWithGraph());
        QSize size;
        int rateN = 0;
        int rateD = 0;
        ASSERT_TRUE(tap.next(size, rateN, rateD));
        EXPECT_EQ(size, QSize(48, 36));
        EXPECT_EQ(rateN, 60);
        EXPECT_EQ(rateD, 1);
    }
    EXPECT_TRUE(image->removeGraph(graph.getPipeline()));
    // A failed creation is the application's to delete, as every other source.
    for (int id : {picture, film, missing})
        EXPECT_TRUE(graph.deleteSource(id)) << id;
    graph.stopGraph();
}

TEST_F(KivGstBaseGraphImageSourceTest, SynchronousCreationKeepsOnlyAProbedPicture)
{
    KivTestCaptureGraph graph;
    const int jpeg = graph.createImageSourceSync(mFiles.image("a.jpg", "JPEG", {30, 20}));
    ASSERT_GE(jpeg, 0);
    auto* image = dynamic_cast<KivGstImageSource*>(graph.findImageSource(jpeg, false));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->getParsingResult());
    EXPECT_EQ(image->getSourceInfo().getSize(), QSize(30, 20));
    EXPECT_EQ(image->getFrameRate(), KivGstFrameRate(1, 1)); // no mixer settings yet

    // Refused files consume their ids and leave nothing behind.
    EXPECT_EQ(graph.createImageSourceSync(mFiles.text("a.txt", "not a picture\n")), -1);
    EXPECT_EQ(graph.createImageSourceSync(mFiles.missing("nothing.png")), -1);
    EXPECT_EQ(graph.findImageSource(jpeg + 1, false), nullptr);
    EXPECT_EQ(graph.findImageSource(jpeg + 2, false), nullptr);
    EXPECT_EQ(graph.createImageSourceSync(mFiles.image("a.bmp", "BMP", {16, 8})), jpeg + 3);
    EXPECT_EQ(graph.syncPermits(), 1);
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("Parsing result 1 Source[%1]").arg(jpeg + 1)));
}

TEST_F(KivGstBaseGraphImageSourceTest, DeletingASourceBeforeItsProbingEndsDropsTheStatus)
{
    KivTestCaptureGraph graph;
    QList<QPair<int, int>> created;
    recordCreations(graph, created);
    const int id = graph.createImageSourceAsync(mFiles.image("a.png", "PNG", {320, 240}));
    EXPECT_TRUE(graph.deleteSource(id));
    KivTestEngine::waitFor([] { return false; }, 300);
    EXPECT_TRUE(created.isEmpty());
}
