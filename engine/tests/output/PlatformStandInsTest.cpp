/*
 * Checks GStreamer elements the engine uses by building them alone or in short pipelines:
 * encoders, a picture freezer, RTMP and HTTP sinks, and canvas transformations. Tests that create
 * elements call KivTestEngine::start() first, and the two network sinks must also be registered
 * through ensureRegistered() before a description can name them. Where only the outcome matters,
 * runPipeline() gives the message type that ended the run; the other tests keep the pipeline to
 * read pads, properties or samples. Tests that need Vulkan elements skip themselves where there
 * are none.
 */
#include "KivTestEngine.h"
#include "OutputTestSupport.h"

#include "core/handles/KivGstHandle.h"
#include "platform/KivPlatformElements.h"
#include "platform/KivRtmpSink.h"
#include "platform/KivVulkanTransformation.h"

#include <QByteArray>
#include <QString>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <atomic>

using OutputTestSupport::runPipeline;

namespace {

GstElement* make(const char* factory)
{
    GstElement* element = gst_element_factory_make(factory, nullptr);
    // A fatal assertion cannot be used in a function that returns a value, so callers assert on
    // the pointer themselves.
    EXPECT_NE(element, nullptr) << factory;
    return element;
}

int intProperty(GstElement* element, const char* name)
{
    // An enum property is read as an int too, which lets the tests use this for presets and
    // states.
    int value = 0;
    g_object_get(element, name, &value, nullptr);
    return value;
}

} // namespace

TEST(PlatformStandInsTest, SoftwareEncoderTakesTheEngineSettings)
{
    KivTestEngine::start();
    GstElement* encoder = make("ztk58enc");
    ASSERT_NE(encoder, nullptr);
    // The values pass through C varargs without conversion, so each literal must have the type its
    // property expects, hence the u suffixes. The final nullptr ends the list.
    g_object_set(encoder, "target", 4, "quality", 1, "cabac", TRUE, "bitrate", 3000u,
                 "max-keyframe-interval", 60u, "dct8x8", TRUE, "hdr-sei", TRUE, nullptr);
    guint keyIntMax = 0;
    // Starts at a value other than the expected 0, so that a read that wrote nothing would show.
    guint bframes = 7;
    gboolean hdrSei = FALSE;
    // The interval set as max-keyframe-interval is read back under the encoder's other name for
    // it, key-int-max: 60 in, 60 out.
    g_object_get(encoder, "key-int-max", &keyIntMax, "bframes", &bframes, "hdr-sei", &hdrSei,
                 nullptr);
    EXPECT_EQ(keyIntMax, 60u);
    EXPECT_EQ(bframes, 0u);
    EXPECT_TRUE(hdrSei);
    EXPECT_EQ(intProperty(encoder, "speed-preset"), 2); // superfast
    gst_object_unref(encoder);
}

TEST(PlatformStandInsTest, SoftwareEncodersProduceEightAndTenBitH264)
{
    KivTestEngine::start();
    // The caps after the encoder are part of the check: an encoder that cannot give this profile
    // and stream format fails to negotiate, and the run ends in an error instead of end of stream.
    EXPECT_EQ(runPipeline("videotestsrc num-buffers=10 ! video/x-raw,format=NV12,width=320,height=240"
                          " ! ztk58enc ! video/x-h264,profile=main,stream-format=avc ! fakesink"),
              GST_MESSAGE_EOS);
    EXPECT_EQ(runPipeline("videotestsrc num-buffers=10 ! video/x-raw,format=I420_10LE,width=320,"
                          "height=240 ! ztk58enc_a ! video/x-h264,profile=high-10 ! fakesink"),
              GST_MESSAGE_EOS);
    EXPECT_EQ(runPipeline("videotestsrc num-buffers=5 ! kivperfecttime ! fakesink"), GST_MESSAGE_EOS);
}

// HDR signalling marks the ten-bit stream as PQ in BT.2020.
TEST(PlatformStandInsTest, TenBitEncoderSignalsHdr)
{
    KivTestEngine::start();
    // Both settings run, so a stream marked as HDR regardless of the property would fail the
    // second round.
    for (const bool hdr : {true, false}) {
        GstElement* pipeline = gst_parse_launch(
            QString("videotestsrc num-buffers=3 ! video/x-raw,format=I420_10LE,width=320,"
                    "height=240 ! ztk58enc_a hdr-sei=%1 ! h264parse name=parse ! fakesink")
                .arg(hdr ? "true" : "false").toUtf8().constData(),
            nullptr);
        ASSERT_NE(pipeline, nullptr);
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
        GstBus* bus = gst_element_get_bus(pipeline);
        GstMessage* end = gst_bus_timed_pop_filtered(
            bus, 10 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(GST_MESSAGE_TYPE(end), GST_MESSAGE_EOS);
        gst_message_unref(end);
        // The caps are read while the pipeline is still up, since pads lose them on the way to
        // NULL.
        GstElement* parse = gst_bin_get_by_name(GST_BIN(pipeline), "parse");
        GstPad* src = gst_element_get_static_pad(parse, "src");
        GstCaps* caps = gst_pad_get_current_caps(src);
        ASSERT_NE(caps, nullptr);
        // The string belongs to the caps and must be used before they are released. It is null
        // when the field is missing, which compares as different from "bt2100-pq", GStreamer's
        // name for PQ in BT.2020.
        const gchar* colorimetry =
            gst_structure_get_string(gst_caps_get_structure(caps, 0), "colorimetry");
        EXPECT_EQ(QString(colorimetry) == "bt2100-pq", hdr) << (colorimetry ? colorimetry : "none");
        gst_caps_unref(caps);
        gst_object_unref(src);
        gst_object_unref(parse);
        gst_object_unref(bus);
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }
}

// The freezer repeats its first picture in place of every later frame, with the later frame's
// times and at its rate; the source behind it runs on to its own end.
TEST(PlatformStandInsTest, FreezerRepeatsTheFirstPictureAndKeepsTheTimes)
{
    KivTestEngine::start();
    // The ball moves, so the source's later pictures differ from its first one and a plain
    // pass-through would fail. With sync off the samples arrive without waiting for their times.
    GstElement* pipeline = gst_parse_launch(
        "videotestsrc pattern=ball num-buffers=20 ! video/x-raw,format=I420,width=64,height=48,"
        "framerate=30/1 ! kivimagefreeze ! appsink name=out sync=false",
        nullptr);
    ASSERT_NE(pipeline, nullptr);
    GstElement* out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    QByteArray first;
    int frames = 0;
    // The loop ends on a null sample, which means either end of stream or five seconds without a
    // frame; the end-of-stream check after it tells them apart.
    while (GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(out), 5 * GST_SECOND)) {
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        // Times come from the frame number, rounded down to whole nanoseconds: frame 1 is due at
        // 33333333 and frame 3 at 100000000.
        EXPECT_EQ(GST_BUFFER_PTS(buffer), gst_util_uint64_scale(frames, GST_SECOND, 30)) << frames;
        GstMapInfo map;
        ASSERT_TRUE(gst_buffer_map(buffer, &map, GST_MAP_READ));
        // Copies the bytes, because the mapped memory is given back on the next line while the
        // first picture is kept for the whole loop.
        const QByteArray picture(reinterpret_cast<const char*>(map.data), int(map.size));
        gst_buffer_unmap(buffer, &map);
        if (frames == 0)
            first = picture;
        EXPECT_EQ(picture, first) << frames;
        gint rateN = 0;
        gint rateD = 0;
        gst_structure_get_fraction(gst_caps_get_structure(gst_sample_get_caps(sample), 0),
                                   "framerate", &rateN, &rateD);
        EXPECT_EQ(rateN, 30);
        gst_sample_unref(sample);
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_TRUE(gst_app_sink_is_eos(GST_APP_SINK(out)));
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(out);
    gst_object_unref(pipeline);
}

TEST(PlatformStandInsTest, RtmpPublisherReportsAFailedConnection)
{
    KivTestEngine::start();
    ASSERT_TRUE(KivPlatformElements::ensureRegistered("kivrtmpsink"));
    // Nothing listens on this port, so the connection is refused.
    const int port = OutputTestSupport::freePort();
    GstElement* pipeline = gst_parse_launch(
        QString("videotestsrc is-live=true ! x264enc ! flvmux streamable=true"
                " ! kivrtmpsink name=rtmp location=rtmp://127.0.0.1:%1/live/key")
            .arg(port).toUtf8().constData(),
        nullptr);
    ASSERT_NE(pipeline, nullptr);
    GstElement* rtmp = gst_bin_get_by_name(GST_BIN(pipeline), "rtmp");
    // The state before any connection attempt, for comparison with the failure further down.
    EXPECT_EQ(intProperty(rtmp, "stream-status"), 0);
    // Starts at -1 so that the expected 0 has to come from the element.
    double kbps = -1;
    g_object_get(rtmp, "sent-bitrates", &kbps, nullptr);
    EXPECT_EQ(kbps, 0.0);

    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* error = gst_bus_timed_pop_filtered(bus, 10 * GST_SECOND, GST_MESSAGE_ERROR);
    EXPECT_NE(error, nullptr);
    // Read while the pipeline is still up, right after the error arrived on the bus.
    EXPECT_EQ(intProperty(rtmp, "stream-status"), KivRtmpSink::kStatusConnectFailed);
    if (error)
        gst_message_unref(error);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(rtmp);
    gst_object_unref(pipeline);
}

// Its base plug-in brings libcurl and the libraries it links: it loads when a stream first asks
// for the sink, not with the engine.
TEST(PlatformStandInsTest, HttpPushSinkIsRegisteredAtItsFirstUse)
{
    KivTestEngine::start();
    // The registry knows a plug-in from its cache without loading its library, so finding it and
    // its being loaded are separate questions.
    const KivGst::Handle<GstPlugin> curl = KivGst::adopt(gst_registry_find_plugin(gst_registry_get(), "curl"));
    ASSERT_TRUE(curl);
    // This and the next check hold only as long as nothing earlier in the process has asked for
    // the sink.
    EXPECT_FALSE(gst_plugin_is_loaded(curl.get())) << "loaded with the engine";
    EXPECT_FALSE(KivGst::adopt(gst_element_factory_find("kivcurlhttpsink")));
    // An unknown name is answered with false.
    EXPECT_FALSE(KivPlatformElements::ensureRegistered("kivnosuchsink"));

    ASSERT_TRUE(KivPlatformElements::ensureRegistered("kivcurlhttpsink"));
    EXPECT_TRUE(KivPlatformElements::ensureRegistered("kivcurlhttpsink")) << "a second call finds it";
    GstElement* http = make("kivcurlhttpsink");
    ASSERT_NE(http, nullptr);
    // The registered element has to be the curl plug-in's own sink type or derive from it, so that
    // it behaves as one.
    EXPECT_TRUE(g_type_is_a(G_OBJECT_TYPE(http), KivPlatformElements::loadedElementType("curlhttpsink")));
    // g_signal_lookup() returns 0 for a signal that the type does not have.
    EXPECT_NE(g_signal_lookup("error-notify", G_OBJECT_TYPE(http)), 0u);
    gst_object_unref(http);
}

TEST(PlatformStandInsTest, HttpPushSinkNotifiesItsError)
{
    KivTestEngine::start();
    ASSERT_TRUE(KivPlatformElements::ensureRegistered("kivcurlhttpsink"));
    const int port = OutputTestSupport::freePort();
    GstElement* pipeline = gst_parse_launch(
        QString("audiotestsrc num-buffers=20 ! mulawenc ! rtppcmupay ! rtpstreampay"
                " ! kivcurlhttpsink name=http use-content-length=false location=http://127.0.0.1:%1/x")
            .arg(port).toUtf8().constData(),
        nullptr);
    ASSERT_NE(pipeline, nullptr);
    GstElement* http = gst_bin_get_by_name(GST_BIN(pipeline), "http");
    // Static because a lambda that becomes a C callback cannot capture, and atomic because the
    // signal may come from a streaming thread while the test thread reads the count.
    static std::atomic<int> notified{0};
    g_signal_connect(http, "error-notify", G_CALLBACK(+[](GstElement*, gpointer) { ++notified; }),
                     nullptr);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    // As in the RTMP test, no server is behind the port, so an error is the expected end.
    GstMessage* error = gst_bus_timed_pop_filtered(bus, 10 * GST_SECOND, GST_MESSAGE_ERROR);
    EXPECT_NE(error, nullptr);
    // The element signals right after posting, so the message can reach the bus first.
    EXPECT_TRUE(KivTestEngine::waitFor([] { return notified.load() >= 1; }, 2000));
    if (error)
        gst_message_unref(error);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(http);
    gst_object_unref(pipeline);
}

TEST(PlatformStandInsTest, CanvasTransformationsKeepTheirSettings)
{
    KivTestEngine::start();
    for (const char* factory : {"kivgltransformation", "kivvulkantransformation"}) {
        GstElement* transformation = make(factory);
        ASSERT_NE(transformation, nullptr);
        GstStructure* colours = gst_structure_new("custom-colors", "red", G_TYPE_DOUBLE, 0.5, nullptr);
        g_object_set(transformation, "background", 6, "background-image", "/tmp/back.png",
                     "custom-colors", colours, "keystone-correction-horizontal", 0.25f, nullptr);
        // Setting the property does not hand the structure over. Freeing it before the values are
        // read back also shows that the element holds a copy of its own.
        gst_structure_free(colours);
        EXPECT_EQ(intProperty(transformation, "background"), 6) << factory;
        gchar* image = nullptr;
        GstStructure* read = nullptr;
        float keystone = 0;
        // Reading returns copies of the string and the structure, which the test has to free.
        g_object_get(transformation, "background-image", &image, "custom-colors", &read,
                     "keystone-correction-horizontal", &keystone, nullptr);
        EXPECT_STREQ(image, "/tmp/back.png");
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(gst_structure_has_name(read, "custom-colors"));
        // 0.25 has an exact binary form, so no rounding enters the comparison.
        EXPECT_FLOAT_EQ(keystone, 0.25f);
        g_free(image);
        gst_structure_free(read);
        gst_object_unref(transformation);
    }
}

TEST(PlatformStandInsTest, VulkanTransformationFlipsAsTheEngineAsks)
{
    // Rotation and flip values of the engine, and videoflip's method for each.
    const struct {
        int value;
        int method;
    } table[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {2000, 2},
                 {2002, 7}, {2003, 6}, {2004, 3}, {2006, 5}, {2007, 4}, {2008, 0},
                 {2010, 6}, {2011, 7}, {2012, 1}};
    // Values 0 to 5 come back unchanged, while those from 2000 on follow no simple offset: 2004
    // gives 3, 2006 gives 5, and both 2002 and 2011 give 7. Each value therefore needs its own
    // row.
    for (const auto& row : table)
        EXPECT_EQ(kiv_vulkan_transformation_flip_method(row.value), row.method) << row.value;
}

TEST(PlatformStandInsTest, VulkanTransformationPlacesTheSource)
{
    KivTestEngine::start();
    // Without the upload element the description could not even be parsed, and that would look
    // like a failure of the transformation.
    if (!gst_element_factory_find("vulkanupload"))
        GTEST_SKIP() << "no Vulkan elements";
    // The 80x60 picture at (10, 10) reaches to (90, 70), well inside the 320x240 output, and the
    // flip value is one from the table above.
    const GstMessageType end = runPipeline(
        "videotestsrc num-buffers=3 ! video/x-raw,width=160,height=120 ! vulkanupload"
        " ! kivvulkantransformation xpos=10 ypos=10 width=80 height=60 alpha=0.5 flip-method=2004"
        " crop-left=8 ! video/x-raw(memory:VulkanImage),width=320,height=240 ! vulkandownload"
        " ! fakesink");
    // Elements can be installed on a machine that has no usable device, so an error skips the
    // test; a time-out still fails it.
    if (end == GST_MESSAGE_ERROR)
        GTEST_SKIP() << "Vulkan cannot run here";
    EXPECT_EQ(end, GST_MESSAGE_EOS);
}

// The compositor inside may only offer the upload formats a Vulkan image holds: with its input
// still without caps it would otherwise take the richest raw format the upload accepts.
TEST(PlatformStandInsTest, VulkanTransformationCompositesOnlyImageFormats)
{
    KivTestEngine::start();
    if (!gst_element_factory_find("vulkanupload"))
        GTEST_SKIP() << "no Vulkan elements";
    GstElement* transformation = make("kivvulkantransformation");
    ASSERT_NE(transformation, nullptr);
    GstElement* compositor = nullptr;
    GstIterator* children = gst_bin_iterate_elements(GST_BIN(transformation));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
        auto* child = GST_ELEMENT(g_value_get_object(&item));
        // The child is found by the factory that made it, which does not depend on the name it has
        // inside the bin.
        if (g_str_equal(GST_OBJECT_NAME(gst_element_get_factory(child)), "compositor"))
            compositor = child;
        // Each step puts a reference into the value, and the reset drops it. The compositor
        // pointer stays valid because the bin owns its child until the transformation is released.
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(children);
    ASSERT_NE(compositor, nullptr);

    g_autoptr(GstPad) src = gst_element_get_static_pad(compositor, "src");
    // Asks the element linked after the compositor what it accepts, which is what limits the
    // compositor's choice of output format.
    g_autoptr(GstCaps) offered = gst_pad_peer_query_caps(src, nullptr);
    // An empty set is a subset of anything, so the subset check below says something only after
    // this one.
    ASSERT_FALSE(gst_caps_is_empty(offered));
    g_autoptr(GstCaps) imageFormats = gst_caps_from_string("video/x-raw, format=(string){ BGRA, RGBA }");
    g_autofree gchar* shown = gst_caps_to_string(offered);
    EXPECT_TRUE(gst_caps_is_subset(offered, imageFormats)) << shown;
    gst_object_unref(transformation);
}
