/*
 * Runs short GStreamer pipelines into the kivvirtualvideosink element and checks how they end and
 * what they leave in a virtual camera's frame ring. The ring is read only after the pipeline has
 * stopped, so its header no longer changes. Other tests make the element alone and check its
 * properties and the formats its pad takes. Each test starts the camera or the test engine before
 * it creates any element.
 */
#include "VirtualCamera.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

namespace {

// "videotestsrc ! <caps> ! kivvirtualvideosink" with the element's camera properties.
GstElement* cameraPipeline(const char* caps, const VirtualCamera& camera, guint queueSize)
{
    // num-buffers makes the stream end by itself: 30 live frames at 30 a second take about one
    // second, well inside playToEnd's limit of five.
    const QString description =
        QStringLiteral("videotestsrc is-live=true num-buffers=30 ! %1 ! kivvirtualvideosink name=vsink sync=false")
            .arg(caps);
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.toUtf8().constData(), &error);
    if (error) {
        // ASSERT macros need a void function, so the failure is recorded here and the caller goes
        // on with whatever was built, possibly null.
        ADD_FAILURE() << error->message;
        g_error_free(error);
        return pipeline;
    }
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "vsink");
    // The values pass through variable arguments, so each must have exactly its property's width;
    // hence the guint64 cast.
    g_object_set(sink, "virtual-device-manager", camera.manager->getInternalManager(),
                 "device-guid", guint64(camera.guid), "max-frame-queue-size", queueSize, nullptr);
    gst_object_unref(sink);
    return pipeline;
}

// Plays the pipeline to its end of stream or its first error; true for the end of stream.
bool playToEnd(GstElement* pipeline)
{
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* message = gst_bus_timed_pop_filtered(
        bus, 5 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    // A timeout leaves message null and counts as a failure, like an error.
    const bool ended = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    if (message)
        gst_message_unref(message);
    gst_object_unref(bus);
    // Elements must be back in the NULL state before their last reference is dropped.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    return ended;
}

} // namespace

TEST(KivVirtualVideoSinkElementTest, FramesOfARunningPipelineReachTheDeviceRing)
{
    const VirtualCamera camera =
        VirtualCamera::start(VIDEO_FORMAT_BGRA, QSize(320, 240), KivGstFrameRate(30, 1));
    ASSERT_NE(camera.guid, 0u);
    GstElement* pipeline = cameraPipeline("video/x-raw,format=BGRA,width=320,height=240", camera, 4);
    ASSERT_TRUE(playToEnd(pipeline));
    gst_object_unref(pipeline);

    RingReader reader(camera.manager->getInternalManager()->GetFrameRingName(camera.guid));
    ASSERT_TRUE(reader.isOpen());
    const FrameRing::Header header = reader.header();
    EXPECT_EQ(header.magic, FrameRing::kMagic);
    // Each frame reaches the ring whole; a few may be dropped while the queue is full.
    EXPECT_GT(header.sequence, 0u);
    EXPECT_LE(header.sequence, 30u);
    // BGRA takes four bytes a pixel, so a whole frame is 307200 bytes.
    EXPECT_EQ(header.frameSize[0], 320u * 240u * 4u);
}

TEST(KivVirtualVideoSinkElementTest, WithoutAnAssistantFramesAreReleasedAndTheFlowGoesOn)
{
    KivTestEngine::start();
    GstElement* pipeline = nullptr;
    GError* error = nullptr;
    pipeline = gst_parse_launch(
        "videotestsrc num-buffers=20 ! video/x-raw,format=YUY2,width=64,height=48 ! "
        "kivvirtualvideosink max-frame-queue-size=1 sync=false",
        &error);
    ASSERT_EQ(error, nullptr);
    // No manager is set, and twenty frames meet a queue of one. Reaching the end shows that frames
    // without a taker neither block the stream nor raise an error.
    EXPECT_TRUE(playToEnd(pipeline));
    gst_object_unref(pipeline);
}

TEST(KivVirtualVideoSinkElementTest, PropertiesKeepTheirRanges)
{
    KivTestEngine::start();
    GstElement* sink = gst_element_factory_make("kivvirtualvideosink", nullptr);
    ASSERT_NE(sink, nullptr);
    GParamSpec* spec = g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "max-frame-queue-size");
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(G_PARAM_SPEC_UINT(spec)->minimum, 1u);
    EXPECT_EQ(G_PARAM_SPEC_UINT(spec)->maximum, G_MAXUINT);
    EXPECT_EQ(G_PARAM_SPEC_UINT(spec)->default_value, 4u);
    ASSERT_NE(g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "sync"), nullptr);

    guint64 guid = 0;
    // Starts as a non-null value so that the check below proves the property was read as null.
    gpointer manager = reinterpret_cast<gpointer>(0x1);
    g_object_set(sink, "device-guid", G_MAXUINT64, nullptr);
    g_object_get(sink, "device-guid", &guid, "virtual-device-manager", &manager, nullptr);
    EXPECT_EQ(guid, G_MAXUINT64);
    EXPECT_EQ(manager, nullptr);
    // A new element has a floating reference; sinking it first makes it ours to release.
    gst_object_unref(gst_object_ref_sink(sink));
}

TEST(KivVirtualVideoSinkElementTest, Nv12IsRefusedByThePadTemplate)
{
    KivTestEngine::start();
    GstElement* sink = gst_element_factory_make("kivvirtualvideosink", nullptr);
    ASSERT_NE(sink, nullptr);
    GstPad* pad = gst_element_get_static_pad(sink, "sink");
    // The two caps differ only in format, so nothing else can explain the refusal.
    GstCaps* nv12 = gst_caps_from_string("video/x-raw,format=NV12,width=64,height=48,framerate=30/1");
    GstCaps* uyvy = gst_caps_from_string("video/x-raw,format=UYVY,width=64,height=48,framerate=30/1");
    EXPECT_FALSE(gst_pad_query_accept_caps(pad, nv12));
    EXPECT_TRUE(gst_pad_query_accept_caps(pad, uyvy));
    gst_caps_unref(nv12);
    gst_caps_unref(uyvy);
    gst_object_unref(pad);
    gst_object_unref(gst_object_ref_sink(sink));
}
