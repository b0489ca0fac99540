/*
 * Runs the element in a real pipeline between appsrc and appsink and checks both what it emits and
 * what it lets through. The fixture pushes raw RGBA pictures and collects each emission under a
 * mutex, because the signal arrives on the element's own thread. Detection is asynchronous, so
 * most tests keep pushing the same picture until a condition on the collected emissions holds or
 * time runs out. A test sets its properties first, calls start, and then pushes. The pictures are
 * a photograph with one face, tiles cut from it, or plain gray.
 */
#include "KivFaceLandmarkRecord.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The photograph is 512 × 512 with one face; the face lies inside this area of it.
constexpr int kPhotoSize = 512;
constexpr int kFaceLeft = 150, kFaceTop = 50, kFaceRight = 310, kFaceBottom = 220;

// Rows are packed without padding, four bytes a pixel, which is also how GStreamer lays out RGBA
// by default; the bytes can thus be pushed as a buffer unchanged.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<guint8> rgba;
};

// Decodes through a pipeline of its own. A failed parse or no sample within ten seconds gives an
// empty picture, which the caller notices by its width of 0.
Picture decodePhoto()
{
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(
        "filesrc location=" KIV_FACE_PHOTO " ! pngdec ! videoconvert ! video/x-raw,format=RGBA "
        "! appsink name=out", &error);
    g_clear_error(&error);
    Picture picture;
    if (!pipeline)
        return picture;
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 10 * GST_SECOND);
    if (sample) {
        GstVideoInfo info;
        gst_video_info_from_caps(&info, gst_sample_get_caps(sample));
        GstVideoFrame frame;
        gst_video_frame_map(&frame, &info, gst_sample_get_buffer(sample), GST_MAP_READ);
        picture.width = info.width;
        picture.height = info.height;
        picture.rgba.resize(size_t(info.width) * size_t(info.height) * 4);
        // Copied row by row, as the stride of the decoded frame may be larger than width times 4.
        for (int y = 0; y < info.height; ++y)
            std::memcpy(&picture.rgba[size_t(y) * size_t(info.width) * 4],
                        static_cast<guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0))
                            + y * GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0),
                        size_t(info.width) * 4);
        gst_video_frame_unmap(&frame);
        gst_sample_unref(sample);
    }
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(sink);
    gst_object_unref(pipeline);
    return picture;
}

// Tiles the 256-pixel square around the face, columns × rows times.
Picture tiledFaces(const Picture& photo, int columns, int rows)
{
    // The tile covers x 100 to 355 and y 0 to 255 of the photograph and so holds the whole face
    // area given above, 150 to 310 by 50 to 220. Two columns and three rows make 512x768.
    constexpr int kTile = 256, kTileLeft = 100;
    Picture tiled{kTile * columns, kTile * rows, {}};
    tiled.rgba.resize(size_t(tiled.width) * size_t(tiled.height) * 4);
    for (int y = 0; y < tiled.height; ++y) {
        for (int column = 0; column < columns; ++column)
            std::memcpy(&tiled.rgba[(size_t(y) * size_t(tiled.width) + size_t(column * kTile)) * 4],
                        &photo.rgba[(size_t(y % kTile) * size_t(photo.width) + kTileLeft) * 4], kTile * 4);
    }
    return tiled;
}

// Every byte is 128, alpha included, so there is nothing in it to detect.
Picture grayPicture(int width, int height)
{
    return Picture{width, height, std::vector<guint8>(size_t(width) * size_t(height) * 4, 128)};
}

// A copy of one signal emission; the element frees its own records when the handler returns.
struct Emission {
    int count;
    std::vector<KivFaceLandmarkRecord> records;
};

// appsrc ! kivfacelandmark ! appsink, with every emission of the element kept.
class FaceLandmarkTest : public testing::Test {
protected:
    void SetUp() override
    {
        gst_init(nullptr, nullptr);
        pipeline = gst_pipeline_new(nullptr);
        source = gst_element_factory_make("appsrc", nullptr);
        landmark = gst_element_factory_make("kivfacelandmark", nullptr);
        sink = gst_element_factory_make("appsink", nullptr);
        // Checked before linking, so that a plug-in missing from the search path fails with a
        // clear message.
        ASSERT_NE(landmark, nullptr) << "the kivfacelandmark plug-in is not found";
        gst_bin_add_many(GST_BIN(pipeline), source, landmark, sink, nullptr);
        ASSERT_TRUE(gst_element_link_many(source, landmark, sink, nullptr));
        // push stamps its buffers with times, so appsrc has to work in time format.
        g_object_set(source, "format", GST_FORMAT_TIME, nullptr);
        // Most tests do not read the sink. Dropping old buffers at two keeps the pipeline from
        // blocking, and without sync the buffers do not wait for the clock.
        g_object_set(sink, "sync", FALSE, "max-buffers", 2, "drop", TRUE, nullptr);
        g_signal_connect(landmark, "face-landmark-info", G_CALLBACK(onLandmarks), this);
    }

    void TearDown() override
    {
        if (!pipeline)
            return;
        // An element must be in the NULL state before its last reference goes. Finalizing the
        // landmark element joins its threads, so no handler runs on the fixture after that.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }

    // Runs on the element's emit thread, hence the lock. The records are copied first, and the
    // null check covers a frame without faces, for which the pointer is null.
    static void onLandmarks(GstElement*, gint count, gpointer records, gpointer self)
    {
        auto* test = static_cast<FaceLandmarkTest*>(self);
        Emission emission{count, {}};
        const auto* faces = static_cast<const KivFaceLandmarkRecord*>(records);
        for (int i = 0; faces && i < count; ++i)
            emission.records.push_back(faces[i]);
        std::lock_guard<std::mutex> lock(test->lock);
        test->emissions.push_back(emission);
    }

    // Sets caps, folder and the enable property before PLAYING, so they hold from the first frame
    // on. Without a folder the element makes no detector, which one test relies on.
    void start(const Picture& picture, bool detect = true, bool withFolder = true)
    {
        GstCaps* caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGBA", "width", G_TYPE_INT,
                                            picture.width, "height", G_TYPE_INT, picture.height, "framerate",
                                            GST_TYPE_FRACTION, 30, 1, nullptr);
        g_object_set(source, "caps", caps, nullptr);
        gst_caps_unref(caps);
        if (withFolder)
            g_object_set(landmark, "res-folder", folder.path().toUtf8().constData(), nullptr);
        g_object_set(landmark, "enable-face-landmark-detection", gboolean(detect), nullptr);
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
    }

    GstFlowReturn push(const Picture& picture, size_t size = 0)
    {
        // The bytes are copied, so one picture can be pushed many times. A size other than 0 sends
        // only that many leading bytes, to fake a frame too small for its caps.
        GstBuffer* buffer = gst_buffer_new_memdup(picture.rgba.data(), size ? size : picture.rgba.size());
        // Multiplying before dividing keeps rounding from adding up: frame 1 is at 33333333 ns and
        // frame 30 at exactly one second.
        GST_BUFFER_PTS(buffer) = GST_SECOND * pushed++ / 30;
        return gst_app_src_push_buffer(GST_APP_SRC(source), buffer);
    }

    // Pushes frames at 30 per second until the condition holds or the time runs out; reading the
    // face model takes a second alone, many more on a loaded machine.
    bool pushUntil(const Picture& picture, const std::function<bool()>& condition, int timeoutMs = 60000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            {
                // The condition runs with the mutex held, so it may read emissions but must not
                // lock again. The block ends before the push and the sleep, which leaves the
                // handler free to store results meanwhile.
                std::lock_guard<std::mutex> guard(lock);
                if (condition())
                    return true;
            }
            push(picture);
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        }
        // One last look, for a result that came in during the final sleep.
        std::lock_guard<std::mutex> guard(lock);
        return condition();
    }

    // A fresh temporary directory serves as the model folder; it is removed with the fixture,
    // after TearDown has ended the element.
    QTemporaryDir folder;
    GstElement* pipeline = nullptr;
    GstElement* source = nullptr;
    GstElement* landmark = nullptr;
    GstElement* sink = nullptr;
    guint64 pushed = 0;
    // Guards emissions, which the emit thread writes and the test thread reads.
    std::mutex lock;
    std::vector<Emission> emissions;
};

TEST_F(FaceLandmarkTest, FindsTheSixtyEightPointsOfTheFaceInThePhotograph)
{
    const Picture photo = decodePhoto();
    // Also catches a photograph that could not be decoded, before an empty picture is pushed.
    ASSERT_EQ(photo.width, kPhotoSize);
    start(photo);
    ASSERT_TRUE(pushUntil(photo, [&] { return !emissions.empty(); }));
    const Emission first = emissions.front();
    ASSERT_EQ(first.count, 1);
    const KivFaceLandmarkRecord& face = first.records[0];
    // The box is left, top, width and height in pixels of the pushed frame, not of the 240-pixel
    // copy; comparing with the face area in the photograph thus also checks the scaling back.
    const int left = face.box[0], top = face.box[1], width = face.box[2], height = face.box[3];
    EXPECT_GE(left, kFaceLeft);
    EXPECT_GE(top, kFaceTop);
    EXPECT_LE(left + width, kFaceRight);
    EXPECT_LE(top + height, kFaceBottom);
    EXPECT_GT(width, 40);
    // The jaw line may reach a little beyond the detector's tight box.
    const int marginX = width / 4, marginY = height / 4;
    for (int k = 0; k < KivFaceLandmarkRecord::kPointCount; ++k) {
        EXPECT_GE(face.points[k][0], left - marginX) << "point " << k;
        EXPECT_LE(face.points[k][0], left + width + marginX) << "point " << k;
        EXPECT_GE(face.points[k][1], top - marginY) << "point " << k;
        EXPECT_LE(face.points[k][1], top + height + marginY) << "point " << k;
    }
    // Points 0 and 16 end the jaw on either side of the face; the face is nearly upright.
    EXPECT_LT(face.points[0][0], face.points[16][0]);
    EXPECT_LT(std::abs(face.angle), 20.0f);
}

TEST_F(FaceLandmarkTest, BuffersPassByteIdenticalWhileDetecting)
{
    const Picture photo = decodePhoto();
    start(photo);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(push(photo), GST_FLOW_OK);
        // Each frame is pulled before the next is pushed, so the sink's dropping cannot remove
        // one.
        GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 5 * GST_SECOND);
        ASSERT_NE(sample, nullptr);
        GstMapInfo map;
        ASSERT_TRUE(gst_buffer_map(gst_sample_get_buffer(sample), &map, GST_MAP_READ));
        // The size is compared first and memcmp limited to the smaller of the two, so a wrong size
        // shows as a failure and not as a read past the end.
        EXPECT_EQ(map.size, photo.rgba.size());
        EXPECT_EQ(std::memcmp(map.data, photo.rgba.data(), std::min(map.size, photo.rgba.size())), 0);
        gst_buffer_unmap(gst_sample_get_buffer(sample), &map);
        gst_sample_unref(sample);
    }
}

TEST_F(FaceLandmarkTest, SixFacesWithMaxFiveGiveFiveRecords)
{
    // 512x768 shrinks to 240x360 for detection, so each face is as large there as in the
    // photograph alone.
    const Picture six = tiledFaces(decodePhoto(), 2, 3);
    g_object_set(landmark, "max-face-num", 5, nullptr);
    start(six);
    ASSERT_TRUE(pushUntil(six, [&] { return !emissions.empty(); }));
    EXPECT_EQ(emissions.front().count, 5);
    EXPECT_EQ(emissions.front().records.size(), 5u);
}

TEST_F(FaceLandmarkTest, FrameWithoutFaceStillEmitsCountZero)
{
    const Picture gray = grayPicture(320, 240);
    start(gray);
    ASSERT_TRUE(pushUntil(gray, [&] { return !emissions.empty(); }));
    EXPECT_EQ(emissions.front().count, 0);
    // The vector is empty because count is 0; the signal is still raised, which tells a listener
    // that the frame was looked at.
    EXPECT_TRUE(emissions.front().records.empty());
}

// Detection at most every 500 ms: over two seconds of 30 frames per second, about four results.
TEST_F(FaceLandmarkTest, IntervalThinsTheFramesHandedToDetection)
{
    const Picture gray = grayPicture(320, 240);
    g_object_set(landmark, "face-detect-interval", 500, nullptr);
    start(gray);
    ASSERT_TRUE(pushUntil(gray, [&] { return !emissions.empty(); }));
    {
        // The first result includes the time to load the models; dropping it starts the
        // measurement with a detector that is ready.
        std::lock_guard<std::mutex> guard(lock);
        emissions.clear();
    }
    // At most one frame each interval goes to detection, however fast the frames come.
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_TRUE(pushUntil(gray, [&] { return emissions.size() >= 3; }));
    std::lock_guard<std::mutex> guard(lock);
    const auto elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
    // The 1 allows for a result that falls due right at the start. After 1100 ms the bound is 1 +
    // 2 = 3, which the three results awaited just meet.
    EXPECT_LE(emissions.size(), size_t(1 + elapsedMs.count() / 500)) << elapsedMs.count() << " ms, " << pushed << " frames";
}

TEST_F(FaceLandmarkTest, WithoutModelFolderDetectionStaysIdle)
{
    const Picture gray = grayPicture(320, 240);
    start(gray, true, false);
    // Shows that nothing comes, so the whole second has to run out. The detection loop retries
    // about every 100 ms in that time and each time finds no folder.
    EXPECT_FALSE(pushUntil(gray, [&] { return !emissions.empty(); }, 1000));
}

// A frame smaller than the negotiated picture is not read for detection, and still flows on.
TEST_F(FaceLandmarkTest, FrameOfAnotherSizeIsSkippedWithoutCrash)
{
    const Picture gray = grayPicture(320, 240);
    start(gray);
    for (int i = 0; i < 10; ++i) {
        // Half of 320 x 240 x 4 = 307200 bytes is 153600, too few to map as the negotiated
        // picture.
        ASSERT_EQ(push(gray, gray.rgba.size() / 2), GST_FLOW_OK);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 5 * GST_SECOND);
    ASSERT_NE(sample, nullptr);
    // The short buffer must arrive as it was pushed, neither padded nor dropped.
    EXPECT_EQ(gst_buffer_get_size(gst_sample_get_buffer(sample)), gray.rgba.size() / 2);
    gst_sample_unref(sample);
    std::lock_guard<std::mutex> guard(lock);
    // A skipped frame yields no result at all, unlike a frame without faces, which yields count 0.
    EXPECT_TRUE(emissions.empty());
}

// Pins the truncation in the getter. 98 and 25 survive the trip through float, while 53 and 59
// come back just below the whole number and lose one. Rounding in the getter would break these
// cases. The pipeline need not run, as properties work in any state.
TEST_F(FaceLandmarkTest, PercentagesReadBackThroughSinglePrecision)
{
    const struct {
        const char* property;
        int set;
        int read;
    } cases[] = {
        {"face-confidence", 98, 98}, {"face-confidence", 53, 52}, {"face-confidence", 59, 58},
        {"face-detect-performance", 25, 25}, {"face-detect-performance", 53, 52},
    };
    for (const auto& c : cases) {
        g_object_set(landmark, c.property, c.set, nullptr);
        int value = -1;
        g_object_get(landmark, c.property, &value, nullptr);
        EXPECT_EQ(value, c.read) << c.property << " " << c.set;
    }
}

} // namespace
