/*
 * Runs ftlsink in a real pipeline against a local FtlTestIngest and compares what was pushed, what
 * the ingest received and what left through the source pad. A typical test builds the pipeline,
 * pushes warm-up slices until the ingest receives one, pushes its own buffers, ends both streams
 * and then compares. The warm-up is needed because the sink connects on its own thread, and it is
 * filtered out of the results again. Status mapping and plugin registration are tested without a
 * pipeline.
 */
#include "FtlStatusReading.h"
#include "FtlTestIngest.h"
#include "GstLogCapture.h"
#include "LoopbackPort.h"
#include "PluginInspect.h"
#include "gstftlsink.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <gtest/gtest.h>


#include <chrono>
#include <string>
#include <vector>

namespace {

const char* const kKey = "4711-ftlTestSecret93";
// The part of kKey after the dash, which TearDown searches the log for; the two constants must
// change together.
const char* const kSecret = "ftlTestSecret93";

using Bytes = std::vector<uint8_t>;

// Builds one unit behind its start code. The size counts the header byte but not the start code,
// so unit(0x67, 12) is 16 bytes long. The filler runs from 0x10 to 0x6F and thus contains neither
// 0 nor 1.
Bytes unit(uint8_t header, size_t size, bool longStartCode = true)
{
    Bytes bytes = longStartCode ? Bytes{0, 0, 0, 1} : Bytes{0, 0, 1};
    bytes.push_back(header);
    for (size_t i = 1; i < size; ++i)
        bytes.push_back(uint8_t(0x10 + i % 0x60)); // never a start code
    return bytes;
}

Bytes join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Two app sources feeding ftlsink's video and audio pads; what leaves its source pad is counted.
class FtlSinkTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        gst_init(nullptr, nullptr);
        // Capturing begins before any element exists, so the search for the key covers everything
        // the tests log.
        GstLogCapture::start();
    }

    // Leaves the pipeline on its way to PLAYING without waiting for the connection. The pipeline
    // owns the elements added to it, so the other members are borrowed pointers.
    void build(const std::string& server, const std::string& key)
    {
        mPipeline = gst_pipeline_new(nullptr);
        mSink = gst_element_factory_make("ftlsink", nullptr);
        ASSERT_NE(mSink, nullptr);
        g_object_set(mSink, "server", server.c_str(), "streamkey", key.c_str(), nullptr);
        mVideo = makeSource("video/x-h264,stream-format=byte-stream,alignment=au");
        mAudio = makeSource("audio/x-opus,channel-mapping-family=0");
        mOut = gst_element_factory_make("appsink", nullptr);
        // Without sync, samples are handed over as they arrive instead of at their timestamps;
        // new-sample is emitted only with emit-signals on.
        g_object_set(mOut, "sync", FALSE, "emit-signals", TRUE, nullptr);
        g_signal_connect(mOut, "new-sample", G_CALLBACK(countSample), &mPassed);
        gst_bin_add_many(GST_BIN(mPipeline), mVideo, mAudio, mSink, mOut, nullptr);
        // Linking by name makes GStreamer request the sink's pads, so both exist from here on.
        ASSERT_TRUE(gst_element_link_pads(mVideo, "src", mSink, "video"));
        ASSERT_TRUE(gst_element_link_pads(mAudio, "src", mSink, "audio"));
        ASSERT_TRUE(gst_element_link(mSink, mOut));
        ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    }

    GstElement* makeSource(const char* caps)
    {
        GstElement* source = gst_element_factory_make("appsrc", nullptr);
        GstCaps* parsed = gst_caps_from_string(caps);
        g_object_set(source, "format", GST_FORMAT_TIME, "caps", parsed, nullptr);
        gst_caps_unref(parsed);
        return source;
    }

    // Runs on a streaming thread while the test reads the counter, hence the atomic.
    static GstFlowReturn countSample(GstElement* sink, gpointer counter)
    {
        GstSample* sample = gst_app_sink_pull_sample(GST_APP_SINK(sink));
        if (sample)
            ++*static_cast<std::atomic<int>*>(counter);
        gst_sample_unref(sample);
        return GST_FLOW_OK;
    }

    // The log is searched after the pipeline has stopped, so lines written while stopping count
    // too. mPipeline is null when a test has already released its own.
    void TearDown() override
    {
        if (mPipeline) {
            gst_element_set_state(mPipeline, GST_STATE_NULL);
            gst_object_unref(mPipeline);
        }
        EXPECT_EQ(GstLogCapture::text().find(kSecret), std::string::npos) << "the stream key was logged";
    }

    // One video buffer and one audio packet, 33 ms after the previous pair.
    void pushPair(const Bytes& video)
    {
        // The third pair gets 2 * 33 = 66 ms. Both buffers share the timestamp, so neither input
        // makes the sink wait long for the other.
        const GstClockTime pts = GstClockTime(mFrames++) * 33 * GST_MSECOND;
        GstBuffer* buffer = gst_buffer_new_memdup(video.data(), video.size());
        GST_BUFFER_PTS(buffer) = pts;
        // The push takes the buffer over, so it is not released here, and the variable can be used
        // again for the audio.
        ASSERT_EQ(gst_app_src_push_buffer(GST_APP_SRC(mVideo), buffer), GST_FLOW_OK);
        const Bytes opus(40, 0xFC);
        buffer = gst_buffer_new_memdup(opus.data(), opus.size());
        GST_BUFFER_PTS(buffer) = pts;
        ASSERT_EQ(gst_app_src_push_buffer(GST_APP_SRC(mAudio), buffer), GST_FLOW_OK);
    }

    // A small non-IDR slice, filtered out of what the ingest received.
    static Bytes warmUp() { return {0, 0, 0, 1, 0x41, 0xAA, 0xBB}; }

    // Feeds warm-up slices until the ingest receives one, so that later units are not lost to
    // a connection still in progress.
    bool waitStreaming(FtlTestIngest& ingest)
    {
        // Each try pushes a pair, because slices sent before the connection is up do not arrive.
        // How many tries it takes varies, which is why the tests count with mFrames and not with
        // fixed numbers.
        return FtlTestIngest::waitFor(
            [&] {
                pushPair(warmUp());
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                return !ingest.videoUnits().empty();
            },
            10000);
    }

    void endStreams()
    {
        // Both sources have to end: the sink sends its end of stream only when all its inputs
        // have. As that follows the last buffer, mPassed is final once the message is here.
        gst_app_src_end_of_stream(GST_APP_SRC(mVideo));
        gst_app_src_end_of_stream(GST_APP_SRC(mAudio));
        GstBus* bus = gst_element_get_bus(mPipeline);
        // Errors are let through as well, so a broken pipeline fails at once and not after ten
        // seconds.
        GstMessage* message = gst_bus_timed_pop_filtered(
            bus, 10 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(GST_MESSAGE_TYPE(message), GST_MESSAGE_EOS);
        gst_message_unref(message);
        gst_object_unref(bus);
    }

    int intProperty(const char* name)
    {
        // No status is negative, so -1 would show that the property was not read.
        int value = -1;
        g_object_get(mSink, name, &value, nullptr);
        return value;
    }

    double bitrate()
    {
        double value = -1;
        g_object_get(mSink, "sent-bitrates", &value, nullptr);
        return value;
    }

    // The units the ingest received after the warm-up, as type and end-of-frame flag.
    static std::vector<std::pair<int, bool>> unitsAfterWarmUp(const FtlTestIngest& ingest)
    {
        std::vector<std::pair<int, bool>> units;
        for (const FtlTestIngest::VideoUnit& u : ingest.videoUnits()) {
            // A warm-up slice arrives as 0x41 0xAA 0xBB: type 0x41 & 0x1F = 1 and size 3. A test
            // must therefore not push a three-byte slice of type 1 that it wants to see here.
            if (!(u.type == 1 && u.size == 3))
                units.push_back({u.type, u.endOfFrame});
        }
        return units;
    }

    GstElement* mPipeline = nullptr;
    GstElement* mSink = nullptr;
    GstElement* mVideo = nullptr;
    GstElement* mAudio = nullptr;
    GstElement* mOut = nullptr;
    std::atomic<int> mPassed{0};
    // Counts pairs, warm-up included, so the buffers pushed are twice this number.
    int mFrames = 0;
};

} // namespace

TEST_F(FtlSinkTest, IngestReceivesHandshakeThenParameterSetsBeforeEveryKeyFrame)
{
    FtlTestIngest ingest(kKey);
    ASSERT_TRUE(ingest.start());
    build(ingest.server(), kKey);
    ASSERT_TRUE(waitStreaming(ingest));
    EXPECT_EQ(ingest.acceptedHandshakes(), 1);
    const std::vector<std::string> attributes = ingest.attributes();
    EXPECT_NE(std::find(attributes.begin(), attributes.end(), "VideoCodec: H264"), attributes.end());
    EXPECT_NE(std::find(attributes.begin(), attributes.end(), "VendorName: viz_ovu"), attributes.end());

    // The key frame is larger than one datagram: it travels in fragments.
    pushPair(join({unit(0x67, 12), unit(0x68, 4), unit(0x65, 5000)}));
    pushPair(unit(0x65, 900)); // a key frame alone gets the stored parameter sets
    pushPair(join({unit(0x09, 2), unit(0x65, 300, false)})); // after a delimiter too
    pushPair(unit(0x41, 200)); // no parameter sets before other slices
    endStreams();
    const std::vector<std::pair<int, bool>> expected = {
        {7, false}, {8, false}, {5, true},              // as sent
        {7, false}, {8, false}, {5, true},              // stored sets first
        {9, false}, {7, false}, {8, false}, {5, true},  // after the delimiter
        {1, true}};
    // The units travel over the network and may arrive after the pipeline has ended. The wait is
    // for at least the expected number, and the comparison after it also catches a surplus.
    ASSERT_TRUE(FtlTestIngest::waitFor([&] { return unitsAfterWarmUp(ingest).size() >= expected.size(); }, 5000));
    EXPECT_EQ(unitsAfterWarmUp(ingest), expected);
    EXPECT_GT(ingest.audioPackets(), 0);
    EXPECT_EQ(mPassed, 2 * mFrames); // every buffer also left through the source pad
}

// How the end of a buffer is read: start codes are looked for only where they fit whole.
TEST_F(FtlSinkTest, BufferEndsAreReadWithoutReadingPastThem)
{
    FtlTestIngest ingest(kKey);
    ASSERT_TRUE(ingest.start());
    build(ingest.server(), kKey);
    ASSERT_TRUE(waitStreaming(ingest));
    // 4 + 50 + 3 = 57 bytes. The closing code is at 54, too near the end to be recognised, so the
    // slice arrives with 57 - 4 = 53 bytes.
    Bytes trailingShortCode = unit(0x41, 50);
    trailingShortCode.insert(trailingShortCode.end(), {0, 0, 1});
    pushPair(trailingShortCode);                            // kept as the slice's tail
    pushPair(join({unit(0x41, 20), Bytes{0, 0, 0, 1}}));    // an empty last unit: nothing more
    pushPair(Bytes{0x65, 1, 2, 3, 4, 5});                   // no start code: nothing sent
    pushPair(unit(0x61, 30));
    endStreams();
    ASSERT_TRUE(FtlTestIngest::waitFor([&] { return unitsAfterWarmUp(ingest).size() >= 3; }, 5000));
    std::vector<size_t> sizes;
    for (const FtlTestIngest::VideoUnit& u : ingest.videoUnits()) {
        if (!(u.type == 1 && u.size == 3))
            sizes.push_back(u.size);
    }
    // The middle slice has no end flag because another start code followed it, and the empty unit
    // after that code was not sent. The buffer without a start code leaves no entry.
    EXPECT_EQ(unitsAfterWarmUp(ingest),
              (std::vector<std::pair<int, bool>>{{1, true}, {1, false}, {1, true}}));
    EXPECT_EQ(sizes, (std::vector<size_t>{53, 20, 30}));
    EXPECT_EQ(mPassed, 2 * mFrames);
}

TEST_F(FtlSinkTest, StatusAndBitrateFollowTheIngestAndADroppedConnectionReconnects)
{
    FtlTestIngest ingest(kKey);
    ASSERT_TRUE(ingest.start());
    build(ingest.server(), kKey);
    ASSERT_TRUE(waitStreaming(ingest));
    const Bytes frame = unit(0x41, 3000);
    // Keeps the video flowing at roughly the pace of its timestamps while the condition is polled.
    auto streamUntil = [&](const std::function<bool()>& condition) {
        return FtlTestIngest::waitFor([&] {
            pushPair(frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
            return condition();
        }, 10000);
    };
    EXPECT_TRUE(streamUntil([&] { return intProperty("stream-status") == FTL_SINK_STATUS_STREAMING; }));
    EXPECT_GT(bitrate(), 0.0);

    ingest.dropConnection();
    // This state lasts at least the one-second pause before the first attempt, so polling about
    // every 33 ms cannot miss it.
    EXPECT_TRUE(streamUntil([&] { return intProperty("stream-status") == FTL_SINK_STATUS_RECONNECTING; }));
    EXPECT_EQ(bitrate(), 0.0); // cleared while not streaming
    const auto dropped = std::chrono::steady_clock::now();
    EXPECT_TRUE(streamUntil([&] { return ingest.acceptedHandshakes() == 2; }));
    // Leaves room for the one-second pause, the handshake and a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - dropped, std::chrono::seconds(5));
    EXPECT_TRUE(streamUntil([&] { return intProperty("stream-status") == FTL_SINK_STATUS_STREAMING; }));

    const auto stopping = std::chrono::steady_clock::now();
    gst_element_set_state(mPipeline, GST_STATE_NULL);
    // The status thread may be in the middle of a wait of up to 1000 ms when the stop comes; the
    // rest is margin.
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::milliseconds(2500));
}

TEST_F(FtlSinkTest, StopWhileReconnectingReturnsWithinAboutOneSecond)
{
    // Held by pointer so that the ingest can be destroyed in the middle of the test.
    auto ingest = std::make_unique<FtlTestIngest>(kKey);
    ASSERT_TRUE(ingest->start());
    build(ingest->server(), kKey);
    ASSERT_TRUE(waitStreaming(*ingest));
    ingest.reset(); // the ingest goes away for good
    // Nothing is pushed here: the status thread has to notice the loss by itself.
    ASSERT_TRUE(FtlTestIngest::waitFor(
        [&] { return intProperty("stream-status") == FTL_SINK_STATUS_RECONNECTING; }, 5000));
    const auto stopping = std::chrono::steady_clock::now();
    gst_element_set_state(mPipeline, GST_STATE_NULL);
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::milliseconds(2500));
}

// A failed start is a status and a log line; the buffers keep passing through.
TEST_F(FtlSinkTest, FailuresAreStatusFiveAndBuffersStillPass)
{
    struct Case {
        std::string server;
        std::string key;
        const char* logLine;
    };
    // The first case gets through creation and fails to connect, as nothing listens on the port;
    // the second fails at creation, because its key does not start with a channel number.
    const Case cases[] = {
        {"127.0.0.1:" + std::to_string(freeLoopbackPort()), kKey, "Connect Failed"},
        {"127.0.0.1", "no-channel-number", "Create FTL ERROR"},
    };
    // Used only after the loop, where the server is reachable but knows a different key.
    FtlTestIngest refusing("4711-anotherSecret");
    ASSERT_TRUE(refusing.start());
    for (const Case& c : cases) {
        build(c.server, c.key);
        ASSERT_TRUE(FtlTestIngest::waitFor([&] { return intProperty("stream-status") == FTL_SINK_STATUS_FAILED; }, 5000))
            << c.logLine;
        for (int i = 0; i < 3; ++i)
            pushPair(unit(0x65, 100));
        endStreams();
        // Three pairs make six buffers. There is no warm-up here, since no ingest would ever
        // receive it.
        EXPECT_EQ(mPassed, 6) << c.logLine;
        EXPECT_TRUE(GstLogCapture::contains(c.logLine));
        EXPECT_EQ(bitrate(), 0.0);
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        gst_object_unref(mPipeline);
        // Each round has a pipeline of its own, so the counters start again at 0, and the null
        // pointer keeps TearDown from releasing this one twice. The last pipeline, built after the
        // loop, is left to TearDown.
        mPipeline = nullptr;
        mPassed = 0;
        mFrames = 0;
    }
    // A key the ingest does not know is refused at the handshake.
    build(refusing.server(), kKey);
    EXPECT_TRUE(FtlTestIngest::waitFor([&] { return intProperty("stream-status") == FTL_SINK_STATUS_FAILED; }, 5000));
    EXPECT_EQ(refusing.refusedHandshakes(), 1);
}

TEST(FtlSinkStatusTest, StatusMessagesSetStatusRateAndReconnection)
{
    struct Case {
        ftl_status_msg_t message;
        int status;
        double kbps;
        FtlStatusReading::Action action;
    };
    // Takes the period in milliseconds, so the rate in kbps is bytes * 8 / period: 125000 bytes in
    // 1000 ms are 1000 kbps, in 500 ms 2000.
    auto stats = [](int64_t period, int64_t bytes, int fullness) {
        ftl_status_msg_t m{};
        m.type = FTL_STATUS_VIDEO_FRAMES;
        m.msg.video_stats = {period, bytes, fullness, 30};
        return m;
    };
    auto event = [](int type, int reason) {
        ftl_status_msg_t m{};
        m.type = FTL_STATUS_EVENT;
        m.msg.event = {type, reason, FTL_SUCCESS};
        return m;
    };
    using A = FtlStatusReading::Action;
    // A period of 0 must give a rate of 0 rather than a division by zero. Events carry no
    // statistics, shown by -1 for status and rate, and only a lost connection asks for a
    // reconnection.
    const Case cases[] = {
        {stats(1000, 125000, 40), FTL_SINK_STATUS_STREAMING, 1000.0, A::None},
        {stats(500, 125000, 50), FTL_SINK_STATUS_UNDER_PRESSURE, 2000.0, A::None},
        {stats(0, 125000, 10), FTL_SINK_STATUS_STREAMING, 0.0, A::None},
        {event(FTL_STATUS_EVENT_TYPE_DISCONNECTED, FTL_STATUS_EVENT_REASON_API_REQUEST), -1, -1.0, A::None},
        {event(FTL_STATUS_EVENT_TYPE_DISCONNECTED, FTL_STATUS_EVENT_REASON_CONNECTION_LOST), -1, -1.0, A::Reconnect},
        {event(FTL_STATUS_EVENT_TYPE_DESTROYED, 0), -1, -1.0, A::End},
        {event(FTL_STATUS_EVENT_TYPE_CONNECTED, 0), -1, -1.0, A::None},
    };
    for (const Case& c : cases) {
        const FtlStatusReading reading = readFtlStatus(c.message);
        EXPECT_EQ(reading.status, c.status);
        EXPECT_DOUBLE_EQ(reading.kbps, c.kbps);
        EXPECT_EQ(reading.action, c.action);
    }
}

TEST_F(FtlSinkTest, PadsAreOnePerKindAndSeeksAreRefused)
{
    build("auto", "");
    GstElementClass* klass = GST_ELEMENT_GET_CLASS(mSink);
    // build has already linked a video pad, so a second one must be refused.
    EXPECT_EQ(gst_element_request_pad(mSink, gst_element_class_get_pad_template(klass, "video"), nullptr, nullptr), nullptr);
    GstPadTemplate* foreign = gst_pad_template_new("other", GST_PAD_SINK, GST_PAD_REQUEST, GST_CAPS_ANY);
    // Straight to the element: GStreamer itself refuses a foreign template before asking it.
    EXPECT_EQ(klass->request_new_pad(mSink, foreign, nullptr, nullptr), nullptr);
    gst_object_unref(foreign);
    EXPECT_TRUE(GstLogCapture::contains("Invalid template"));
    GstPad* src = gst_element_get_static_pad(mSink, "src");
    EXPECT_FALSE(gst_pad_send_event(src, gst_event_new_seek(1.0, GST_FORMAT_TIME, GST_SEEK_FLAG_FLUSH,
                                                            GST_SEEK_TYPE_SET, 0, GST_SEEK_TYPE_NONE, 0)));
    gst_object_unref(src);

    // The first two nulls are property values, and the last one ends the argument list.
    g_object_set(mSink, "server", nullptr, "streamkey", nullptr, nullptr);
    gchar* server = nullptr;
    gchar* key = nullptr;
    g_object_get(mSink, "server", &server, "streamkey", &key, nullptr);
    EXPECT_STREQ(server, "auto");
    EXPECT_STREQ(key, "");
    g_free(server);
    g_free(key);
    EXPECT_TRUE(GstLogCapture::contains("server property can not be NULL"));
}

TEST(FtlSinkRegistrationTest, InspectShowsPadsRankAndDefaults)
{
    const std::string text = inspectElement(KIV_PLUGIN_DIR, "ftlsink");
    ASSERT_FALSE(text.empty());
    // The column spacing is part of the comparison: the lines must match the layout in which the
    // inspection prints them.
    for (const char* expected :
         {"Rank                     primary (256)", "Long-name                FTL sink",
          "SINK template: 'video'", "Availability: On request", "video/x-h264",
          "stream-format: byte-stream", "SINK template: 'audio'", "audio/x-opus",
          "SRC template: 'src'", "Default: \"auto\"", "Default: \"\"", "Mixer server.",
          "Get sent bitrates in Kbps", "Filename", "libgstkivftlsink.so", "Kivora Gstreamer",
          "FTL Status"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
}
