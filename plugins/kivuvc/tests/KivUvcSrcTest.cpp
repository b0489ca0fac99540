/*
 * Runs the source element in whole pipelines on top of the fake libuvc and checks what reaches the
 * sink, the bus and the log. A typical test builds a pipeline from caps and properties, changes
 * its state, waits for the fake stream to start and hands in frames. The first byte of a small raw
 * frame carries its number, so order and losses can be read from the output. The fake's state is
 * shared by the whole process, so it is reset before a pipeline is built, and loops destroy one
 * pipeline before building the next.
 */
#include "FakeLibuvc.h"
#include "KivElementLog.h"
#include "KivSourceTest.h"
#include "gstkivuvcsrc.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <gtest/gtest.h>

#include <glib/gstdio.h>

#include <string>
#include <vector>

namespace {

constexpr int kVendor = 0x0D5B;
constexpr int kProduct = 0x2A46;
// One thirtieth of a second in nanoseconds, rounded down from 33333333.33.
constexpr guint64 kFrame30 = 33333333;

// A small UYVY frame (4 x 2 pixels, 16 bytes) whose first byte tells which one it is.
std::vector<uint8_t> uyvyFrame(uint8_t id)
{
    std::vector<uint8_t> bytes(16, 0x80);
    bytes[0] = id;
    return bytes;
}

// The two variants differ just in the closing JPEG end-of-image marker. A compressed frame has no
// fixed size to check, so the missing end is what shows that it was cut short.
std::vector<uint8_t> jpegFrame(bool withEnd)
{
    std::vector<uint8_t> bytes = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46};
    if (withEnd) {
        bytes.push_back(0xFF);
        bytes.push_back(0xD9);
    }
    return bytes;
}

// UYVY takes two bytes per pixel, so 4 x 2 pixels need the 16 bytes that uyvyFrame makes; change
// both together.
const char* kSmallUyvy = "video/x-raw,format=UYVY,width=4,height=2,framerate=30/1";

class KivUvcSrcTest : public KivSourceTest {
protected:
    void SetUp() override
    {
        gst_init(nullptr, nullptr);
        // A null plugin registers the linked-in type for this process, so these tests need no
        // plugin folder.
        ASSERT_TRUE(gst_element_register(nullptr, "kivuvcsrc", GST_RANK_NONE, GST_TYPE_KIV_UVC_SRC));
        FakeUvc::reset({{kVendor, kProduct, "SN1", 1, 4}});
    }

    // Leaves the state unchanged, so a test can set failures, add probes or read properties before
    // the device is opened. The default do-timestamp=true gives unpaced output; false turns on the
    // pacing tested below.
    void build(const std::string& caps, const std::string& properties = "do-timestamp=true")
    {
        launch("kivuvcsrc vid=" + std::to_string(kVendor) + " pid=" + std::to_string(kProduct) + " " + properties, caps);
    }

    // A new pipeline on the one fake device, brought to the state with the stream started.
    void start(const std::string& caps, const std::string& properties = "do-timestamp=true",
               GstState state = GST_STATE_PLAYING)
    {
        // This also clears failures set earlier, so a test that uses failCall must call build
        // instead.
        FakeUvc::reset({{kVendor, kProduct, "SN1", 1, 4}});
        build(caps, properties);
        // A live pipeline may answer ASYNC or NO_PREROLL instead of SUCCESS, so the check rules
        // out just FAILURE.
        ASSERT_NE(gst_element_set_state(mPipeline, state), GST_STATE_CHANGE_FAILURE);
        ASSERT_TRUE(FakeUvc::waitForStream(5000));
    }
};

} // namespace

TEST_F(KivUvcSrcTest, CapsChooseTheStreamFormatSizeAndWholeFramesPerSecond)
{
    struct Row {
        const char* caps;
        uvc_frame_format format;
        int width;
        int height;
        int fps;
    };
    // The rate is cut to whole frames, not rounded: 30000/1001 is 29.97 and must be requested as
    // 29. The YUY2 of the caps is the library's YUYV.
    const Row rows[] = {
        {"image/jpeg,width=1280,height=720,framerate=30000/1001", UVC_FRAME_FORMAT_MJPEG, 1280, 720, 29},
        {"video/x-raw,format=UYVY,width=1920,height=1080,framerate=30/1", UVC_FRAME_FORMAT_UYVY, 1920, 1080, 30},
        {"video/x-raw,format=YUY2,width=640,height=480,framerate=60/1", UVC_FRAME_FORMAT_YUYV, 640, 480, 60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caps);
        start(row.caps);
        const FakeUvc::StreamRequest request = FakeUvc::lastRequest();
        EXPECT_EQ(request.format, row.format);
        EXPECT_EQ(request.width, row.width);
        EXPECT_EQ(request.height, row.height);
        EXPECT_EQ(request.fps, row.fps);
        destroy();
        // The fake clears its stream after joining the thread, so false here also means that no
        // callback is still running.
        EXPECT_FALSE(FakeUvc::isStreaming());
    }
}

TEST_F(KivUvcSrcTest, RawFramesComeInPoolBuffersOfThreeBytesPerPixel)
{
    build("video/x-raw,format=UYVY,width=1920,height=1080,framerate=30/1");
    EXPECT_EQ(g_object_class_find_property(G_OBJECT_GET_CLASS(mSrc), "uvc-device-handle")->flags
                  & G_PARAM_WRITABLE,
              0u);
    // A non-null start value shows that the null read back was written by the element and not left
    // over.
    gpointer handle = reinterpret_cast<gpointer>(1);
    g_object_get(mSrc, "uvc-device-handle", &handle, nullptr);
    EXPECT_EQ(handle, nullptr);

    ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    ASSERT_TRUE(FakeUvc::waitForStream(5000));
    g_object_get(mSrc, "uvc-device-handle", &handle, nullptr);
    EXPECT_EQ(handle, FakeUvc::openHandle());
    EXPECT_NE(handle, nullptr);
    // The frame fills 4147200 bytes of a buffer that must hold at least 6220800.
    FakeUvc::deliver(std::vector<uint8_t>(1920 * 1080 * 2, 0x10));
    GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(mOut), 5 * GST_SECOND);
    ASSERT_NE(sample, nullptr);
    gsize offset = 0;
    gsize maxSize = 0;
    // The return value is the size of the frame in the buffer, while maxSize is the room the
    // memory has, which tells the pool's buffer size.
    EXPECT_EQ(gst_buffer_get_sizes(gst_sample_get_buffer(sample), &offset, &maxSize), 1920u * 1080 * 2);
    // Every pool buffer holds three bytes per pixel; the allocator may add a little alignment.
    EXPECT_GE(maxSize, 1920u * 1080 * 3);
    EXPECT_LT(maxSize, 1920u * 1080 * 3 + 64);
    gst_sample_unref(sample);

    ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PAUSED), GST_STATE_CHANGE_FAILURE);
    // The lent handle must read null once the pipeline is back in PAUSED, so an owner cannot count
    // on it across a pause.
    g_object_get(mSrc, "uvc-device-handle", &handle, nullptr);
    EXPECT_EQ(handle, nullptr);
}

TEST_F(KivUvcSrcTest, AConsumerThatStopsPullingFindsTheNewestFramesUpToTheLimit)
{
    // The default limit keeps 31 frames (the newest); 0 keeps them all.
    const std::pair<const char*, int> rows[] = {{"do-timestamp=true", 10}, {"do-timestamp=true max-frame-buffer-size=0", 1}};
    // With 40 frames sent, a first id of 10 means that 40 - 10 + 1 = 31 are left, one more than
    // the property's value of 30. With 0 the first id is 1 and all 40 arrive.
    for (const auto& [properties, oldest] : rows) {
        SCOPED_TRACE(properties);
        FakeUvc::reset({{kVendor, kProduct, "SN1", 1, 4}});
        build(kSmallUyvy, properties);
        // A live source opens its device in PAUSED but hands nothing on before PLAYING.
        ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PAUSED), GST_STATE_CHANGE_FAILURE);
        ASSERT_TRUE(FakeUvc::waitForStream(5000));
        for (int id = 1; id <= 40; ++id)
            FakeUvc::deliver(uyvyFrame(uint8_t(id)));
        // All 40 callbacks must have returned before PLAYING. Otherwise frames would be pulled
        // while others still arrive, and the number dropped would depend on timing.
        ASSERT_TRUE(FakeUvc::waitDelivered(5000));
        ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
        std::vector<int> ids;
        std::vector<int> expected;
        for (int id = oldest; id <= 40; ++id) {
            ids.push_back(pullId());
            expected.push_back(id);
        }
        EXPECT_EQ(ids, expected);
        // Nothing may follow the newest frame; -1 is the answer when the wait runs out.
        EXPECT_EQ(pullId(300 * GST_MSECOND), -1);
        destroy();
    }
}

TEST_F(KivUvcSrcTest, PacedOutputWaitsForThreeFramesThenKeepsTheFrameClock)
{
    build(kSmallUyvy, "do-timestamp=false");
    // When each frame leaves the element, on its streaming thread.
    std::vector<gint64> departures;
    GstPad* pad = gst_element_get_static_pad(mSrc, "src");
    // The plus turns the lambda into the plain function pointer the C interface takes. It can
    // capture nothing, so the vector travels as user data and must outlive the pipeline's
    // streaming.
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, +[](GstPad*, GstPadProbeInfo*, gpointer data) {
        static_cast<std::vector<gint64>*>(data)->push_back(g_get_monotonic_time());
        return GST_PAD_PROBE_OK;
    }, &departures, nullptr);
    gst_object_unref(pad);
    ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    ASSERT_TRUE(FakeUvc::waitForStream(5000));
    FakeUvc::deliver(uyvyFrame(1));
    FakeUvc::deliver(uyvyFrame(2));
    ASSERT_TRUE(FakeUvc::waitDelivered(5000));
    // Two frames must stay held back. The wait spans about six frame times, long enough for a
    // source that did not wait to show itself.
    EXPECT_EQ(pullId(200 * GST_MSECOND), -1);
    // Pacing starts once the third frame is queued, so no earlier than now.
    const gint64 beforeThird = g_get_monotonic_time();
    for (int id = 3; id <= 6; ++id)
        FakeUvc::deliver(uyvyFrame(uint8_t(id)));

    for (int k = 1; k <= 6; ++k) {
        GstSample* sample = pull();
        ASSERT_NE(sample, nullptr) << "frame " << k;
        // Timestamps count from zero in whole frame durations and ignore arrival times: 0,
        // 33333333, 66666666 and so on.
        EXPECT_EQ(GST_BUFFER_PTS(gst_sample_get_buffer(sample)), guint64(k - 1) * kFrame30);
        EXPECT_EQ(GST_BUFFER_DURATION(gst_sample_get_buffer(sample)), kFrame30);
        gst_sample_unref(sample);
    }
    // The probe runs before a buffer reaches the sink, so once six samples are pulled all six
    // times are recorded and the vector no longer grows.
    ASSERT_EQ(departures.size(), 6u);
    // Frame k leaves no earlier than (k - 1) frame times after the pacing start.
    for (int k = 1; k <= 6; ++k)
        EXPECT_GE((departures[size_t(k - 1)] - beforeThird) * 1000, gint64(k - 1) * gint64(kFrame30)) << k;
}

TEST_F(KivUvcSrcTest, PartialAndCorruptFramesAreDroppedAndCounted)
{
    struct Row {
        const char* caps;
        std::vector<std::vector<uint8_t>> frames; // whole, broken, whole
    };
    // Both raw cases miss the 16 bytes the caps demand, one with 10 and one with 20, since a frame
    // that is too long is as wrong as a short one.
    std::vector<uint8_t> shortFrame = uyvyFrame(2);
    shortFrame.resize(10);
    std::vector<uint8_t> longFrame = uyvyFrame(2);
    longFrame.resize(20, 0x80);
    const Row rows[] = {
        {kSmallUyvy, {uyvyFrame(1), shortFrame, uyvyFrame(3)}},
        {kSmallUyvy, {uyvyFrame(1), longFrame, uyvyFrame(3)}},
        {"image/jpeg,width=4,height=2,framerate=30/1", {jpegFrame(true), jpegFrame(false), jpegFrame(true)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caps);
        start(row.caps);
        for (const auto& frame : row.frames)
            FakeUvc::deliver(frame);
        int delivered = 0;
        // The loop ends when no frame has come for half a second, so it would also count a broken
        // frame that slipped through.
        while (pullId(500 * GST_MSECOND) >= 0)
            ++delivered;
        EXPECT_EQ(delivered, 2);
        GstMessage* qos = waitMessage(GST_MESSAGE_QOS, 2 * GST_SECOND);
        ASSERT_NE(qos, nullptr);
        GstFormat format = GST_FORMAT_UNDEFINED;
        guint64 processed = 0;
        guint64 dropped = 0;
        gst_message_parse_qos_stats(qos, &format, &processed, &dropped);
        EXPECT_EQ(format, GST_FORMAT_BUFFERS);
        EXPECT_EQ(dropped, 1u);
        // The message describes the moment of the drop, when just the first frame had been
        // delivered; the third comes later, so this is 1 although two frames arrive in all.
        EXPECT_EQ(processed, 1u);
        gst_message_unref(qos);
        destroy();
    }
}

TEST_F(KivUvcSrcTest, ADeviceUnpluggedWhileStreamingEndsInAnElementError)
{
    // Both output modes are run because the element has to notice the loss in each of them.
    for (const char* properties : {"do-timestamp=true", "do-timestamp=false"}) {
        SCOPED_TRACE(properties);
        start(kSmallUyvy, properties);
        // Paced output releases nothing before the third frame, so three are needed for the first
        // pull to succeed in both modes.
        for (int id = 1; id <= 3; ++id)
            FakeUvc::deliver(uyvyFrame(uint8_t(id)));
        EXPECT_EQ(pullId(), 1);
        FakeUvc::unplug();
        // The fake just stops calling back and fails the power mode request; no callback reports
        // the loss, so the element itself must turn the silence into an error.
        GstMessage* error = waitMessage(GST_MESSAGE_ERROR);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(GST_MESSAGE_SRC(error), GST_OBJECT(mSrc));
        GError* detail = nullptr;
        gst_message_parse_error(error, &detail, nullptr);
        EXPECT_TRUE(g_error_matches(detail, GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_READ));
        g_error_free(detail);
        gst_message_unref(error);
        // The failed pipeline must still shut down in the normal way, with the device already
        // gone.
        EXPECT_EQ(gst_element_set_state(mPipeline, GST_STATE_NULL), GST_STATE_CHANGE_SUCCESS);
        destroy();
    }
}

TEST_F(KivUvcSrcTest, StartFailuresAreLoggedWithTheLibraryCodeAndLeaveTheDeviceClosed)
{
    struct Row {
        const char* caps;
        const char* failingCall; // null: none
        uvc_error_t code;
        const char* expected;
    };
    // The rows follow the order of the start sequence, and the number in the text is the code the
    // library call returned. The NV12 row sets no failing call and the fake accepts any format, so
    // its -12 must come from the element's own side. The zero frame rate is likewise refused
    // without a library failure.
    const Row rows[] = {
        {kSmallUyvy, "uvc_init", UVC_ERROR_IO, "Initialize UVC handle failed, -1"},
        {kSmallUyvy, "uvc_find_device", UVC_ERROR_NO_DEVICE, "Find device failed, -4"},
        {kSmallUyvy, "uvc_open", UVC_ERROR_ACCESS, "Open device failed, -3"},
        {kSmallUyvy, "uvc_get_stream_ctrl_format_size", UVC_ERROR_INVALID_MODE, "Get stream size failed, -51"},
        {"video/x-raw,format=NV12,width=4,height=2,framerate=30/1", nullptr, UVC_SUCCESS, "Get stream size failed, -12"},
        {kSmallUyvy, "uvc_stream_open_ctrl", UVC_ERROR_BUSY, "Open a new video stream failed, -6"},
        {kSmallUyvy, "uvc_stream_start", UVC_ERROR_NO_MEM, "Start streaming failed, -11"},
        {"video/x-raw,format=UYVY,width=4,height=2,framerate=0/1", nullptr, UVC_SUCCESS, "Get framerate failed"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        // Created before the pipeline, so that messages logged during the start are caught.
        KivElementLog log("kivuvcsrc");
        FakeUvc::reset({{kVendor, kProduct, "SN1", 1, 4}});
        if (row.failingCall)
            FakeUvc::failCall(row.failingCall, row.code);
        build(row.caps);
        // The result is not checked, because the error message on the bus is the evidence the test
        // waits for.
        gst_element_set_state(mPipeline, GST_STATE_PLAYING);
        GstMessage* error = waitMessage(GST_MESSAGE_ERROR);
        ASSERT_NE(error, nullptr);
        gst_message_unref(error);
        EXPECT_TRUE(log.contains(row.expected));
        gpointer handle = reinterpret_cast<gpointer>(1);
        g_object_get(mSrc, "uvc-device-handle", &handle, nullptr);
        // Whichever step failed, what the earlier steps opened must be undone: no handle is lent
        // and no stream is left running.
        EXPECT_EQ(handle, nullptr);
        EXPECT_FALSE(FakeUvc::isStreaming());
        destroy();
    }
}

TEST_F(KivUvcSrcTest, TheLocationIdChoosesAmongDevicesOfTheSameModel)
{
    gchar* root = g_dir_make_tmp("kiv-uvc-sysfs-XXXXXX", nullptr);
    ASSERT_NE(root, nullptr);
    // Bus 1 port 2, and bus 1 port 3 then 4: locations 0x01200000 and 0x01340000.
    const std::vector<std::vector<std::string>> usb = {{"1-2", "1", "5", "2"}, {"1-3.4", "1", "6", "3.4"}};
    // The busnum and devnum files repeat the bus and address of the fake's table, which ties a
    // listed device to its folder. The devpath holds the ports: bus 1 gives the top byte 01, and
    // ports 3 and 4 the next hex digits, so 3.4 becomes 0x01340000.
    for (const auto& device : usb) {
        const std::string folder = std::string(root) + "/bus/usb/devices/" + device[0];
        ASSERT_EQ(g_mkdir_with_parents(folder.c_str(), 0700), 0);
        g_file_set_contents((folder + "/busnum").c_str(), device[1].c_str(), -1, nullptr);
        g_file_set_contents((folder + "/devnum").c_str(), device[2].c_str(), -1, nullptr);
        g_file_set_contents((folder + "/devpath").c_str(), (device[3] + "\n").c_str(), -1, nullptr);
    }
    kiv_uvc_set_sysfs_root(root);
    // Same ids and no serials, so the location alone can tell the two apart.
    const std::vector<FakeUvc::Device> devices = {{kVendor, kProduct, "", 1, 5}, {kVendor, kProduct, "", 1, 6}};
    // Location 0 expresses no choice, and the first matching device is opened. Asking for the
    // second device first shows that table order does not decide when a location is given.
    const std::pair<guint, int> rows[] = {{0x01340000u, 1}, {0x01200000u, 0}, {0u, 0}};
    for (const auto& [location, opened] : rows) {
        SCOPED_TRACE(location);
        FakeUvc::reset(devices);
        build(kSmallUyvy, "do-timestamp=true location-id=" + std::to_string(location));
        ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
        ASSERT_TRUE(FakeUvc::waitForStream(5000));
        EXPECT_EQ(FakeUvc::openedDevice(), opened);
        destroy();
    }
    // The root is a setting of the whole process, so it is put back for the tests that follow.
    kiv_uvc_set_sysfs_root("/sys");
    gchar* command[] = {const_cast<gchar*>("rm"), const_cast<gchar*>("-rf"), root, nullptr};
    g_spawn_sync(nullptr, command, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    g_free(root);
}

TEST_F(KivUvcSrcTest, ANewElementHoldsZeroIdsWhileIntrospectionReportsTheMakersVendor)
{
    GstElement* element = gst_element_factory_make("kivuvcsrc", nullptr);
    ASSERT_NE(element, nullptr);
    // The start values differ from the expected ones, so a property that was never written would
    // show up.
    gint vid = -1;
    gint pid = -1;
    guint location = 1;
    guint limit = 0;
    g_object_get(element, "vid", &vid, "pid", &pid, "location-id", &location,
                 "max-frame-buffer-size", &limit, nullptr);
    EXPECT_EQ(vid, 0);
    EXPECT_EQ(pid, 0);
    EXPECT_EQ(location, 0u);
    EXPECT_EQ(limit, 30u);
    GParamSpec* spec = g_object_class_find_property(G_OBJECT_GET_CLASS(element), "vid");
    // 3419 is kVendor, 0x0D5B, in decimal. The declared default and the value a new element holds
    // differ, so an application must set vid itself to select that vendor.
    EXPECT_EQ(G_PARAM_SPEC_INT(spec)->default_value, 3419);
    gst_object_unref(element);
}
