/*
 * Builds a VirtualVideoSink for a device from VirtualCamera::start and checks the GStreamer bin it
 * adds to a pipeline: the chain of elements, the caps in front of the device element, and that
 * element's properties. The tests call createGraph first, and one of them then links the sink to a
 * running tee and reads the device's frame ring in shared memory to see frames arrive and cease.
 * The rest need no running pipeline. The camera is declared before the sinks in each test, so its
 * device is destroyed after them.
 */
#include "output/sink/VirtualVideoSink.h"
#include "KivTestChains.h"
#include "VirtualCamera.h"

#include <QPair>
#include <QStringList>

#include <atomic>

#include <gst/gst.h>
#include <gtest/gtest.h>

using ZuririVEV::Sink::VideoPadInfo;
using ZuririVEV::Sink::VirtualVideoSink;

namespace {

// Returns the head of the pipeline's child list, or null when createGraph added nothing. The
// pointer is borrowed: no reference is taken, so it is good only while the pipeline holds the bin.
GstElement* onlyChild(GstElement* pipeline)
{
    GList* children = GST_BIN_CHILDREN(pipeline);
    return children ? GST_ELEMENT(children->data) : nullptr;
}

// Finds an element by its factory rather than its name, since element names may be generated. The
// search ends at the first capsfilter, so the bin has to hold one.
QString capsOf(GstElement* bin)
{
    GstElement* filter = nullptr;
    GstIterator* it = gst_bin_iterate_elements(GST_BIN(bin));
    GValue item = G_VALUE_INIT;
    while (!filter && gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        if (QString(GST_OBJECT_NAME(gst_element_get_factory(element))) == "capsfilter")
            filter = element;
        // Drops the reference the iterator put into the value, so that the value can take the next
        // item. The found filter stays alive through the bin's own reference.
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    GstCaps* caps = nullptr;
    // Reading the property hands over a reference to the caps, and the text made from them is a
    // new allocation, so both are released here once the QString holds its copy.
    g_object_get(filter, "caps", &caps, nullptr);
    gchar* text = gst_caps_to_string(caps);
    const QString result(text);
    g_free(text);
    gst_caps_unref(caps);
    return result;
}

// One row of the conversion table: the format arriving at the sink and the bin expected for it.
// The caps are compared as text, so the type tags such as (string) and the order of the fields
// count too.
struct BinCase {
    const char* name;
    VIDEO_OUTPUT output;
    VideoPadInfo pad;
    QStringList chain;
    const char* caps;
};

} // namespace

// The device announces BGRA, 320x240 at 30/1.
TEST(VirtualVideoSinkTest, ConvertsToTheFormatSizeAndRateTheDeviceAnnounces)
{
    const VirtualCamera camera =
        VirtualCamera::start(VIDEO_FORMAT_BGRA, QSize(320, 240), KivGstFrameRate(30, 1));
    const QSize same(320, 240);
    const KivGstFrameRate rate(30, 1);
    // Each row changes one thing against the device, so the extra elements show what that
    // difference costs. For example 30000/1001 is about 29.97 and not 30/1, so videorate appears
    // and the caps gain a framerate, while an input of equal rate leaves the framerate out of the
    // caps.
    const BinCase cases[] = {
        {"all equal in system memory", VIDEO_OUTPUT_OPENGL, {MEMORY_TYPE_SYSTEM, VIDEO_FORMAT_BGRA, same, rate},
         {"queue", "capsfilter", "kivvirtualvideosink"}, "video/x-raw, format=(string)BGRA"},
        {"only the size differs", VIDEO_OUTPUT_OPENGL, {MEMORY_TYPE_SYSTEM, VIDEO_FORMAT_BGRA, QSize(640, 480), rate},
         {"queue", "videoscale", "capsfilter", "kivvirtualvideosink"},
         "video/x-raw, format=(string)BGRA, width=(int)320, height=(int)240, pixel-aspect-ratio=(fraction)1/1"},
        {"only the rate differs", VIDEO_OUTPUT_OPENGL,
         {MEMORY_TYPE_SYSTEM, VIDEO_FORMAT_BGRA, same, KivGstFrameRate(30000, 1001)},
         {"queue", "videorate", "capsfilter", "kivvirtualvideosink"},
         "video/x-raw, format=(string)BGRA, framerate=(fraction)30/1"},
        {"same format in GL memory", VIDEO_OUTPUT_OPENGL, {MEMORY_TYPE_GL, VIDEO_FORMAT_BGRA, same, rate},
         {"queue", "gldownload", "capsfilter", "kivvirtualvideosink"}, "video/x-raw, format=(string)BGRA"},
        {"other format in system memory", VIDEO_OUTPUT_OPENGL, {MEMORY_TYPE_SYSTEM, VIDEO_FORMAT_I420, same, rate},
         {"queue", "glupload", "glcolorconvert", "gldownload", "capsfilter", "kivvirtualvideosink"},
         "video/x-raw, format=(string)BGRA"},
        {"other format in GL memory", VIDEO_OUTPUT_OPENGL, {MEMORY_TYPE_GL, VIDEO_FORMAT_RGBA, same, rate},
         {"queue", "glcolorconvert", "gldownload", "capsfilter", "kivvirtualvideosink"},
         "video/x-raw, format=(string)BGRA"},
        {"other format for the Vulkan output", VIDEO_OUTPUT_VULKAN,
         {MEMORY_TYPE_SYSTEM, VIDEO_FORMAT_I420, same, rate},
         {"queue", "vulkanupload", "vulkancolorconvert", "vulkandownload", "capsfilter", "kivvirtualvideosink"},
         "video/x-raw, format=(string)BGRA"},
    };
    for (const BinCase& c : cases) {
        // Adds the row's name to the failure messages, which would otherwise point to the same
        // lines for all rows.
        SCOPED_TRACE(c.name);
        // A new pipeline for each row keeps the bin of the row before out of onlyChild.
        GstElement* pipeline = gst_pipeline_new(nullptr);
        VirtualVideoSink sink(3, pipeline, camera.device, c.output);
        ASSERT_TRUE(sink.createGraph(MEDIA_CODEC_RAW_VIDEO, MEDIA_CODEC_UNKNOWN, &c.pad));
        GstElement* bin = onlyChild(pipeline);
        ASSERT_NE(bin, nullptr);
        EXPECT_EQ(factoriesOf(bin), c.chain);
        EXPECT_EQ(capsOf(bin), c.caps);
        gst_object_unref(pipeline);
    }
}

// Looks behind the chain at the properties of the bin's sink element, which tie it to one device
// of one camera bridge.
TEST(VirtualVideoSinkTest, TheDeviceGuidAndCameraBridgeReachTheElement)
{
    const VirtualCamera camera =
        VirtualCamera::start(VIDEO_FORMAT_YUY2, QSize(320, 240), KivGstFrameRate(30, 1));
    GstElement* pipeline = gst_pipeline_new(nullptr);
    VirtualVideoSink sink(1, pipeline, camera.device, VIDEO_OUTPUT_OPENGL);
    EXPECT_EQ(sink.getDeviceId(), camera.device->getId());
    const VideoPadInfo pad{MEMORY_TYPE_SYSTEM, VIDEO_FORMAT_YUY2, QSize(320, 240), KivGstFrameRate(30, 1)};
    ASSERT_TRUE(sink.createGraph(MEDIA_CODEC_RAW_VIDEO, MEDIA_CODEC_UNKNOWN, &pad));
    GstElement* bin = onlyChild(pipeline);
    EXPECT_EQ(capsOf(bin), "video/x-raw, format=(string)YUY2");
    GstElement* element = nullptr;
    GstIterator* it = gst_bin_iterate_sinks(GST_BIN(bin));
    GValue item = G_VALUE_INIT;
    ASSERT_EQ(gst_iterator_next(it, &item), GST_ITERATOR_OK);
    element = GST_ELEMENT(g_value_get_object(&item));
    // The starting values differ from the expected queue size of 1 and sync of FALSE, so those
    // checks cannot pass on values that were never written.
    guint64 guid = 0;
    guint queueSize = 0;
    gboolean sync = TRUE;
    gpointer bridge = nullptr;
    g_object_get(element, "device-guid", &guid, "max-frame-queue-size", &queueSize, "sync", &sync,
                 "virtual-device-manager", &bridge, nullptr);
    EXPECT_EQ(guid, camera.guid);
    EXPECT_EQ(queueSize, 1u);
    EXPECT_FALSE(sync);
    EXPECT_EQ(bridge, camera.manager->getInternalManager());
    // The value holds the reference to the element, so it is unset only after the properties have
    // been read.
    g_value_unset(&item);
    gst_iterator_free(it);
    gst_object_unref(pipeline);
}

TEST(VirtualVideoSinkTest, RefusesWhatItCannotFeedTheDeviceWith)
{
    const VirtualCamera camera =
        VirtualCamera::start(VIDEO_FORMAT_BGRA, QSize(320, 240), KivGstFrameRate(30, 1));
    GstElement* pipeline = gst_pipeline_new(nullptr);
    const VideoPadInfo pad{MEMORY_TYPE_SYSTEM, VIDEO_FORMAT_BGRA, QSize(320, 240), KivGstFrameRate(30, 1)};
    VirtualVideoSink sink(1, pipeline, camera.device, VIDEO_OUTPUT_OPENGL);
    EXPECT_FALSE(sink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_UNKNOWN, &pad));
    EXPECT_TRUE(KivTestEngine::logText().contains("The virtual video sink codec must be raw. Input: 1"));
    // The cast gives the null the same pointer type as &pad in the other calls.
    EXPECT_FALSE(sink.createGraph(MEDIA_CODEC_RAW_VIDEO, MEDIA_CODEC_UNKNOWN, static_cast<const VideoPadInfo*>(nullptr)));
    EXPECT_TRUE(KivTestEngine::logText().contains("The video input format is NULL."));

    // Without a device there is no current format to convert to, so even the pad that suits the
    // camera is refused.
    VirtualVideoSink deviceless(2, pipeline, nullptr, VIDEO_OUTPUT_OPENGL);
    EXPECT_TRUE(deviceless.getDeviceId().isEmpty());
    EXPECT_FALSE(deviceless.createGraph(MEDIA_CODEC_RAW_VIDEO, MEDIA_CODEC_UNKNOWN, &pad));
    EXPECT_TRUE(KivTestEngine::logText().contains("Get current video format fail."));
    // The refused calls must leave nothing behind in the pipeline they share.
    EXPECT_EQ(GST_BIN_NUMCHILDREN(pipeline), 0);
    gst_object_unref(pipeline);
}

// A live tee feeds the sink; the device gets scaled, rate-converted frames; stopping takes the
// bin away without end of stream and gives the pad back to its tee.
TEST(VirtualVideoSinkTest, FeedsTheDeviceFromARunningTeeAndLeavesWithItsOwnSignal)
{
    const VirtualCamera camera =
        VirtualCamera::start(VIDEO_FORMAT_BGRA, QSize(320, 240), KivGstFrameRate(30, 1));
    // The source runs before the sink is linked and after it has left. Without allow-not-linked
    // the tee would return a not-linked error in those times and the source would stop.
    GstElement* pipeline = gst_parse_launch(
        "videotestsrc is-live=true ! video/x-raw,format=BGRA,width=640,height=480,framerate=15/1 ! "
        "tee name=t allow-not-linked=true",
        nullptr);
    ASSERT_NE(pipeline, nullptr);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    ASSERT_EQ(gst_element_get_state(pipeline, nullptr, nullptr, 5 * GST_SECOND), GST_STATE_CHANGE_SUCCESS);
    GstElement* tee = gst_bin_get_by_name(GST_BIN(pipeline), "t");
    // The request returns a reference of our own, dropped after connectGraph; the tee keeps the
    // pad itself.
    GstPad* teePad = gst_element_request_pad_simple(tee, "src_%u");
    const VideoPadInfo pad{MEMORY_TYPE_SYSTEM, VIDEO_FORMAT_BGRA, QSize(640, 480), KivGstFrameRate(15, 1)};
    // Made on the heap so that it can be deleted at a chosen point, while the pipeline is still
    // running.
    auto* sink = new VirtualVideoSink(7, pipeline, camera.device, VIDEO_OUTPUT_OPENGL);
    ASSERT_TRUE(sink->createGraph(MEDIA_CODEC_RAW_VIDEO, MEDIA_CODEC_UNKNOWN, &pad));
    ASSERT_TRUE(sink->connectGraph(teePad, nullptr));
    gst_object_unref(teePad);

    RingReader reader(camera.manager->getInternalManager()->GetFrameRingName(camera.guid));
    ASSERT_TRUE(reader.isOpen());
    // Five frames in the ring show a steady flow through the linked branch, not just a first
    // buffer; the wait gives up after 5000 ms.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return reader.header().sequence >= 5; }, 5000));
    // 320 x 240 pixels of 4 bytes make 307200 bytes, whereas an unscaled 640 x 480 frame would
    // have 1228800.
    EXPECT_EQ(reader.header().frameSize[0], 320u * 240u * 4u);

    // The value -1 stands for no report yet, which the wait after stop() looks for.
    std::atomic<int> reported{-1};
    std::atomic<int> reportedId{-1};
    // A direct connection runs the lambda in the thread that emits the signal, so the report does
    // not depend on an event loop in the test's thread.
    QObject::connect(sink, &VirtualVideoSink::deleteSinkStatus, sink,
                     [&](DELETE_SINK_STATUS status, int id) { reported = status; reportedId = id; },
                     Qt::DirectConnection);
    sink->stop();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return reported != -1; }, 3000));
    EXPECT_EQ(reported, DELETE_SINK_STATUS_SUCCESS);
    EXPECT_EQ(reportedId, 7);
    // Zero source pads means the requested pad was released, not merely unlinked.
    EXPECT_EQ(GST_ELEMENT(tee)->numsrcpads, 0);
    EXPECT_EQ(GST_BIN_NUMCHILDREN(pipeline), 3); // source, caps filter and tee only
    const uint64_t stopped = reader.header().sequence;
    // At 30 frames a second, 200 ms would bring about six more frames, so an unchanged sequence
    // shows that the feed has ended.
    g_usleep(200 * 1000);
    EXPECT_EQ(reader.header().sequence, stopped);
    delete sink;
    gst_object_unref(tee);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
}

// A sink that never got its tee pad cannot leave through one: it reports the failure at once
// rather than never, and the graph's clean-up still takes its bin out of the pipeline.
TEST(VirtualVideoSinkTest, StoppingAnUnlinkedSinkReportsFailureAndItsBinStillGoes)
{
    const VirtualCamera camera =
        VirtualCamera::start(VIDEO_FORMAT_BGRA, QSize(320, 240), KivGstFrameRate(30, 1));
    GstElement* pipeline = gst_pipeline_new(nullptr);
    const VideoPadInfo pad{MEMORY_TYPE_SYSTEM, VIDEO_FORMAT_BGRA, QSize(320, 240), KivGstFrameRate(30, 1)};
    VirtualVideoSink sink(4, pipeline, camera.device, VIDEO_OUTPUT_OPENGL);
    ASSERT_TRUE(sink.createGraph(MEDIA_CODEC_RAW_VIDEO, MEDIA_CODEC_UNKNOWN, &pad));
    QList<QPair<int, int>> reported;
    QObject::connect(&sink, &VirtualVideoSink::deleteSinkStatus, &sink,
                     [&](DELETE_SINK_STATUS status, int id) { reported << QPair<int, int>(status, id); });
    // No wait follows: the list is compared as soon as stop() returns, so the signal has to come
    // from within the call, and exactly once.
    sink.stop();
    EXPECT_EQ(reported, (QList<QPair<int, int>>{{DELETE_SINK_STATUS_FAILURE, 4}}));
    // The failed stop leaves the bin in place; it is onStopGraph, called directly here, that takes
    // it out.
    EXPECT_EQ(GST_BIN_NUMCHILDREN(pipeline), 1);
    sink.onStopGraph();
    EXPECT_EQ(GST_BIN_NUMCHILDREN(pipeline), 0);
    gst_object_unref(pipeline);
}
