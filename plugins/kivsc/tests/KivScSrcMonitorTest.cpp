/*
 * Runs the source element against a real X screen of 1920x1080 and checks its properties, its
 * frames, their pace and its behaviour across pauses. Most tests select a monitor, start the
 * pipeline with play and take samples with pull, which they must release themselves. Small
 * coloured windows serve as marks: a known pixel tells whether a frame shows the screen as it was
 * at capture. The last test builds its own pipeline, to see what is negotiated with a converter.
 */
#include "KivScSrcTestSupport.h"
#include "XTestWindow.h"

#include <climits>
#include <memory>

namespace {

// Far from where the other window tests of the shared server place theirs.
constexpr int kMarkX = 1700;
// A mark is 32 high, so this one ends at 982, above the held-frames mark at 1010; that one ends at
// 1042, still on the 1080 rows of the screen.
constexpr int kMarkY = 950;
// The held-frames test's own place: a mark of a test running beside it must not cover it.
constexpr int kHeldMarkY = 1010;

TEST_F(KivScSrcTest, propertiesHaveTheirDefaultsAndAccess)
{
    struct Case {
        const char* name;
        bool writable;
    };
    const Case cases[] = {
        {"max-frame-buffer-size", true}, {"capture-interval", true}, {"window-list", false},
        {"window-handle", true},         {"window-owner", true},     {"window-name", true},
        {"monitor-list", false},         {"monitor-id", true},       {"captured-size", false},
    };
    for (const Case& c : cases) {
        GParamSpec* param = g_object_class_find_property(G_OBJECT_GET_CLASS(mSrc), c.name);
        ASSERT_NE(param, nullptr) << c.name;
        EXPECT_TRUE(param->flags & G_PARAM_READABLE) << c.name;
        EXPECT_EQ(bool(param->flags & G_PARAM_WRITABLE), c.writable) << c.name;
    }
    guint bound = 0;
    guint interval = 0;
    // Handle and monitor start at values other than the expected defaults, so a read that stored
    // nothing would show.
    guint64 handle = 1;
    gint monitor = 0;
    g_object_get(mSrc, "max-frame-buffer-size", &bound, "capture-interval", &interval,
                 "window-handle", &handle, "monitor-id", &monitor, nullptr);
    EXPECT_EQ(bound, 30u);
    EXPECT_EQ(interval, 40u);
    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(monitor, -1);
    EXPECT_TRUE(gst_base_src_is_live(GST_BASE_SRC(mSrc)));
}

TEST_F(KivScSrcTest, monitorListHoldsTheOneScreenOfTheServer)
{
    const std::vector<MonitorListEntry> list = monitors();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].width, 1920);
    EXPECT_EQ(list[0].height, 1080);
    EXPECT_FLOAT_EQ(list[0].scaling, 1.0f);
    // The name is built from the id, not from the position in the list.
    EXPECT_EQ(std::string(list[0].name), "Monitor " + std::to_string(list[0].id));
}

TEST_F(KivScSrcTest, capturedSizeOfAMonitorIsItsSizeAndZeroWhenAbsent)
{
    EXPECT_EQ(capturedSize(), "0x0");
    g_object_set(mSrc, "monitor-id", monitors().at(0).id, nullptr);
    EXPECT_EQ(capturedSize(), "1920x1080");
    // An id that no monitor is expected to have; selecting it is accepted, and only the size tells
    // that it is absent.
    g_object_set(mSrc, "monitor-id", INT_MAX - 1, nullptr);
    EXPECT_EQ(capturedSize(), "0x0");
}

TEST_F(KivScSrcTest, monitorCaptureGivesBgraFramesOfTheScreen)
{
    XTestWindow mark(kMarkX, kMarkY, 64, 32, 0x3366cc, "kivsc monitor mark");
    ASSERT_TRUE(mark.valid());
    // Atomic because the signal handler may run on a streaming thread while the test reads the
    // count.
    std::atomic<int> found{0};
    // The plus turns the lambda into a plain function pointer, which G_CALLBACK can cast; it
    // therefore captures nothing and gets the counter through the data pointer.
    g_signal_connect(mSrc, "stream-state",
                     G_CALLBACK(+[](GstElement*, gboolean present, gpointer data) {
                         if (present)
                             ++*static_cast<std::atomic<int>*>(data);
                     }),
                     &found);
    g_object_set(mSrc, "monitor-id", monitors().at(0).id, "capture-interval", 20u, nullptr);
    play();

    GstSample* sample = pull();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sampleSize(sample), std::make_pair(1920, 1080));
    EXPECT_EQ(GST_BUFFER_DURATION(gst_sample_get_buffer(sample)), 20 * GST_MSECOND);
    // The pixel is read in byte order blue, green, red, alpha: the mark's 0x3366cc becomes cc 66
    // 33, followed by an opaque ff. The offsets 32 and 16 hit the middle of the 64x32 mark.
    EXPECT_EQ(samplePixel(sample, kMarkX + 32, kMarkY + 16), 0xcc6633ffu);
    gst_sample_unref(sample);
    EXPECT_TRUE(sawSize(1920, 1080));
    // The state is signalled once when the monitor is found, not again with each frame.
    EXPECT_EQ(found, 1);
}

// Frames travel on in the memory they were captured into: a frame still held downstream must
// not be overwritten by later captures, however many frames are held.
TEST_F(KivScSrcTest, heldFramesKeepTheirPicturesWhileCaptureGoesOn)
{
    // Held by pointer so that the window can be taken off the screen in the middle of the capture.
    auto mark = std::make_unique<XTestWindow>(kMarkX, kHeldMarkY, 64, 32, 0x3366cc, "kivsc held mark");
    ASSERT_TRUE(mark->valid());
    g_object_set(mSrc, "monitor-id", monitors().at(0).id, "capture-interval", 20u, nullptr);
    play();
    GstSample* first = nullptr;
    // The first frames may predate the drawing of the mark, so frames are released until one shows
    // it; that one stays held.
    ASSERT_TRUE(waitFor([&] {
        GstSample* sample = pull();
        if (sample && samplePixel(sample, kMarkX + 32, kHeldMarkY + 16) == 0xcc6633ffu) {
            first = sample;
            return true;
        }
        if (sample)
            gst_sample_unref(sample);
        return false;
    }, 5000));
    // From here on the screen differs at the mark's place, so memory reused for a later capture
    // would change the held picture.
    mark.reset();
    std::vector<GstSample*> held;
    for (int i = 0; i < 12; ++i) {
        GstSample* sample = pull();
        ASSERT_NE(sample, nullptr);
        held.push_back(sample);
    }
    EXPECT_EQ(samplePixel(first, kMarkX + 32, kHeldMarkY + 16), 0xcc6633ffu);
    // The newest frame must lack the mark; otherwise the check above would pass even if the
    // capture had stood still.
    EXPECT_NE(samplePixel(held.back(), kMarkX + 32, kHeldMarkY + 16), 0xcc6633ffu);
    EXPECT_EQ(samplePixel(held.back(), kMarkX + 32, kHeldMarkY + 16) & 0xffu, 0xffu); // opaque
    gst_sample_unref(first);
    for (GstSample* sample : held)
        gst_sample_unref(sample);
}

// A display is read when the consumer asks, but never sooner than the capture interval after
// the last read, however fast the consumer takes the frames.
TEST_F(KivScSrcTest, displayFramesComeNoFasterThanTheCaptureInterval)
{
    struct Case {
        guint intervalMs;
        int frames;
    };
    // The first frames wait while the display is opened and shared memory is made for it.
    constexpr int kSettling = 2;
    for (const Case c : {Case{50, 10}, Case{150, 6}}) {
        SCOPED_TRACE(c.intervalMs);
        g_object_set(mSrc, "monitor-id", monitors().at(0).id, "capture-interval", c.intervalMs,
                     nullptr);
        play();
        std::vector<GstClockTime> times;
        for (int i = 0; i < c.frames; ++i) {
            GstSample* sample = pull();
            ASSERT_NE(sample, nullptr);
            times.push_back(GST_BUFFER_PTS(gst_sample_get_buffer(sample)));
            gst_sample_unref(sample);
        }
        // An unset timestamp would make the subtraction meaningless. With 10 frames the average
        // covers times 2 to 9, which is 10 - 2 - 1 = 7 gaps; with 6 frames it covers 3.
        ASSERT_TRUE(GST_CLOCK_TIME_IS_VALID(times[kSettling]));
        // Averaged, as a frame that came late lets the next one follow it closely.
        const GstClockTime average =
            (times.back() - times[kSettling]) / (c.frames - kSettling - 1);
        // A fifth is allowed for jitter: at least 40 ms on average for an interval of 50, and 120
        // for 150. There is no upper limit, as a slow machine may deliver late.
        EXPECT_GE(average, c.intervalMs * GST_MSECOND * 8 / 10);
        // Stops the capture completely, so that the next case starts afresh with its own interval.
        ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_NULL), GST_STATE_CHANGE_FAILURE);
    }
}

TEST_F(KivScSrcTest, captureGoesOnAfterAPauseWithoutAnError)
{
    g_object_set(mSrc, "monitor-id", monitors().at(0).id, "capture-interval", 20u, nullptr);
    play();
    GstSample* first = pull();
    ASSERT_NE(first, nullptr);
    gst_sample_unref(first);

    // Only outright failure is refused: a live source normally answers a change to PAUSED with "no
    // preroll", which is not an error.
    ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PAUSED), GST_STATE_CHANGE_FAILURE);
    play();
    GstSample* second = pull();
    ASSERT_NE(second, nullptr);
    gst_sample_unref(second);

    GstBus* bus = gst_element_get_bus(mPipeline);
    // Does not wait: it discards messages of other types and returns null when no error is queued.
    // A message found belongs to the test.
    GstMessage* error = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
    EXPECT_EQ(error, nullptr);
    if (error)
        gst_message_unref(error);
    gst_object_unref(bus);
}

TEST_F(KivScSrcTest, nothingSelectedGivesNoFrameAndPausesCleanly)
{
    play();
    // Neither window nor monitor is set, so the source has to wait without a frame and without
    // raising an error; the pause must then end that wait.
    GstSample* sample = pull(300);
    EXPECT_EQ(sample, nullptr);
    if (sample)
        gst_sample_unref(sample);
    EXPECT_NE(gst_element_set_state(mPipeline, GST_STATE_PAUSED), GST_STATE_CHANGE_FAILURE);
    EXPECT_EQ(mSourceErrors, 0);
}

TEST_F(KivScSrcTest, pausingWhileWaitingForAnAbsentMonitorReturnsWithinASecond)
{
    std::atomic<int> missing{0};
    g_signal_connect(mSrc, "stream-state",
                     G_CALLBACK(+[](GstElement*, gboolean found, gpointer data) {
                         if (!found)
                             ++*static_cast<std::atomic<int>*>(data);
                     }),
                     &missing);
    g_object_set(mSrc, "monitor-id", INT_MAX - 1, nullptr);
    play();
    // The pause must hit the source while it is already waiting for the monitor, so the test first
    // waits for the report that it is missing.
    ASSERT_TRUE(waitFor([&] { return missing > 0; }, 2000));

    // Only the pause is timed; the limit of 1500 ms leaves slack over the second named in the
    // test.
    const auto start = std::chrono::steady_clock::now();
    gst_element_set_state(mPipeline, GST_STATE_PAUSED);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    // A missing monitor is reported once, however often it is looked up again.
    EXPECT_EQ(missing, 1);
}

} // namespace

// Caps first fixed without a size are replaced by the frame's own when the first frame comes.
TEST(KivScSrcNegotiationTest, aConverterDownstreamGetsFramesOfTheDisplaysSize)
{
    // This test does without the fixture, so it checks for a display and initialises GStreamer
    // itself, before any element is created.
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    gst_init(nullptr, nullptr);
    GstElement* pipeline = gst_parse_launch(
        "kivscsrc name=src ! videoconvert ! video/x-raw,format=I420 ! appsink name=out sync=false",
        nullptr);
    ASSERT_NE(pipeline, nullptr);
    // Lookups by name return new references, which are released at the end beside the pipeline's
    // own.
    GstElement* src = gst_bin_get_by_name(GST_BIN(pipeline), "src");
    GstElement* out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    GQueue* monitors = nullptr;
    g_object_get(src, "monitor-list", &monitors, nullptr);
    ASSERT_TRUE(monitors && monitors->head);
    g_object_set(src, "monitor-id", static_cast<MonitorListEntry*>(monitors->head->data)->id,
                 nullptr);
    // The monitor is chosen before the start, so the first frame already comes from it.
    gst_element_set_state(pipeline, GST_STATE_PLAYING);

    GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(out), 3 * GST_SECOND);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sampleSize(sample), std::make_pair(1920, 1080));
    gst_sample_unref(sample);
    // The captured layout itself, not a format that needs a pass over every pixel first.
    GstPad* srcPad = gst_element_get_static_pad(src, "src");
    // Read only after a sample has arrived, when the final caps are in place. This pad lies before
    // videoconvert, so it shows the source's own choice, while the sample above is already I420.
    GstCaps* caps = gst_pad_get_current_caps(srcPad);
    ASSERT_NE(caps, nullptr);
    EXPECT_STREQ(gst_structure_get_string(gst_caps_get_structure(caps, 0), "format"), "BGRx");
    gst_caps_unref(caps);
    gst_object_unref(srcPad);
    // An element must be back in the NULL state before its last reference goes, so the pipeline is
    // stopped first.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(src);
    gst_object_unref(out);
    gst_object_unref(pipeline);
}
