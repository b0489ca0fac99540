/*
 * Exercises the frame queue, the conversion of captured images to GStreamer buffers and the check
 * of a monitor against a layout, all on data made in memory, with no pipeline and no display.
 * Pixels go in through CreateImage and come back either as a converting copy or wrapped in place;
 * the wrapping test tells the two apart by address and by the alpha byte. The cases sit in tables,
 * so a new format or bound is one more row.
 */
#include "FrameConverter.h"
#include "FrameQueue.h"
#include "ScreenCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace SL::Screen_Capture;

namespace {

class FrameQueueTest : public testing::Test {
protected:
    // Buffers and their metadata need an initialised GStreamer; running this before each test is
    // harmless, as later calls do nothing.
    void SetUp() override { gst_init(nullptr, nullptr); }
};

// A bound of 0 means no limit; otherwise bound + 1 frames stay and the oldest go first. With bound
// 1 and 5 pushed, offsets 3 and 4 remain, so the oldest is 5 - 2 = 3.
TEST_F(FrameQueueTest, aBoundKeepsTheNewestFramesAndOneMore)
{
    struct Case {
        guint bound;
        int pushed;
        std::size_t kept;
    };
    for (const Case c : {Case{0, 50, 50}, Case{1, 5, 2}, Case{3, 3, 3}, Case{30, 40, 31}}) {
        FrameQueue queue;
        for (int i = 0; i < c.pushed; ++i) {
            GstBuffer* buffer = gst_buffer_new();
            GST_BUFFER_OFFSET(buffer) = guint64(i);
            // The queue takes over the reference: nothing here releases the frames that it drops
            // or still holds.
            queue.push(buffer, c.bound);
        }
        EXPECT_EQ(queue.size(), c.kept) << "bound " << c.bound;
        // The callable says whether to go on waiting; a frame already queued is handed out even
        // though it answers false. The caller then owns it.
        GstBuffer* oldest = queue.pop([] { return false; });
        ASSERT_NE(oldest, nullptr);
        EXPECT_EQ(GST_BUFFER_OFFSET(oldest), guint64(c.pushed) - c.kept) << "bound " << c.bound;
        gst_buffer_unref(oldest);
    }
}

TEST_F(FrameQueueTest, anEmptyQueueGivesNothingOnceWaitingEnds)
{
    FrameQueue queue;
    EXPECT_EQ(queue.pop([] { return false; }), nullptr);
}

class FrameConverterTest : public testing::Test {
protected:
    void SetUp() override { gst_init(nullptr, nullptr); }
};

// Three bytes per pixel are rounded up to a multiple of four: width 3 gives 9, hence 12, and width
// 5 gives 15, hence 16. Four-byte formats need no padding.
TEST_F(FrameConverterTest, rgbRowsArePaddedToFourBytes)
{
    struct Case {
        GstVideoFormat format;
        int width;
        int stride;
    };
    const Case cases[] = {
        {GST_VIDEO_FORMAT_RGB, 3, 12},   {GST_VIDEO_FORMAT_RGB, 4, 12},
        {GST_VIDEO_FORMAT_RGB, 5, 16},   {GST_VIDEO_FORMAT_RGB, 1, 4},
        {GST_VIDEO_FORMAT_RGBA, 3, 12},  {GST_VIDEO_FORMAT_BGRA, 5, 20},
        {GST_VIDEO_FORMAT_BGRx, 5, 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameConverter::rowStride(c.format, c.width), c.stride)
            << gst_video_format_to_string(c.format) << " width " << c.width;
        // The source has four bytes per pixel whatever the output format. With two rows, the size
        // check below also covers the padding of the last row.
        std::vector<unsigned char> pixels(std::size_t(c.width) * 2 * 4, 0);
        FrameConverter::Failure failure;
        GstBuffer* buffer =
            FrameConverter::convert(CreateImage({0, 0, c.width, 2}, c.width * 4, pixels.data()),
                                    c.format, 40 * GST_MSECOND, failure);
        ASSERT_NE(buffer, nullptr);
        const GstVideoMeta* meta = gst_buffer_get_video_meta(buffer);
        ASSERT_NE(meta, nullptr);
        EXPECT_EQ(meta->stride[0], c.stride);
        EXPECT_EQ(gst_buffer_get_size(buffer), gsize(c.stride) * 2);
        EXPECT_EQ(GST_BUFFER_DURATION(buffer), 40 * GST_MSECOND);
        // Conversion records the duration it was given but leaves the timestamp unset.
        EXPECT_FALSE(GST_BUFFER_PTS_IS_VALID(buffer));
        gst_buffer_unref(buffer);
    }
}

TEST_F(FrameConverterTest, pixelsAreReorderedWithOpaqueAlpha)
{
    // Blue 10, green 20, red 30, alpha 0, then a padding of 4 bytes on the row.
    const unsigned char source[] = {10, 20, 30, 0, 0xee, 0xee, 0xee, 0xee};
    struct Case {
        GstVideoFormat format;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {GST_VIDEO_FORMAT_BGRA, {10, 20, 30, 255}},
        {GST_VIDEO_FORMAT_RGBA, {30, 20, 10, 255}},
        {GST_VIDEO_FORMAT_RGB, {30, 20, 10}},
        // The fourth byte of BGRx is undefined: only the colours are checked.
        {GST_VIDEO_FORMAT_BGRx, {10, 20, 30}},
    };
    for (const Case& c : cases) {
        FrameConverter::Failure failure;
        GstBuffer* buffer =
            FrameConverter::convert(CreateImage({0, 0, 1, 1}, 8, source), c.format, 0, failure);
        ASSERT_NE(buffer, nullptr);
        GstMapInfo map;
        ASSERT_TRUE(gst_buffer_map(buffer, &map, GST_MAP_READ));
        // Comparing only the listed bytes skips the padding that RGB gets: 3 bytes of colour in a
        // row of 4.
        EXPECT_EQ(std::vector<unsigned char>(map.data, map.data + c.bytes.size()), c.bytes)
            << gst_video_format_to_string(c.format);
        gst_buffer_unmap(buffer, &map);
        gst_buffer_unref(buffer);
    }
}

// Pixels whose owner lets them travel on become the buffer itself: BGRx as captured, BGRA
// made opaque in place, any other format left to a converting copy.
TEST_F(FrameConverterTest, capturedPixelsTravelOnInTheirOwnMemory)
{
    struct Case {
        GstVideoFormat format;
        bool wrapped;
        unsigned char alpha;
    };
    const Case cases[] = {
        {GST_VIDEO_FORMAT_BGRx, true, 7},
        {GST_VIDEO_FORMAT_BGRA, true, 255},
        {GST_VIDEO_FORMAT_RGBA, false, 7},
    };
    for (const Case& c : cases) {
        auto pixels = std::make_shared<std::vector<unsigned char>>(
            std::vector<unsigned char>{10, 20, 30, 7, 40, 50, 60, 7});
        Image image = CreateImage({0, 0, 2, 1}, 8, pixels->data());
        // The shared owner is what lets a buffer use these pixels as its own memory; CreateImage
        // was given a bare pointer.
        image.Owner = pixels;
        GstBuffer* buffer = FrameConverter::wrap(image, c.format, 40 * GST_MSECOND);
        EXPECT_EQ(buffer != nullptr, c.wrapped) << gst_video_format_to_string(c.format);
        // Index 7 is the second pixel's alpha. BGRA turns it from 7 to 255 in the source itself,
        // while a refused RGBA must leave the source untouched for the copy.
        EXPECT_EQ((*pixels)[7], c.alpha) << gst_video_format_to_string(c.format);
        if (!buffer)
            continue;
        GstMapInfo map;
        ASSERT_TRUE(gst_buffer_map(buffer, &map, GST_MAP_READ));
        EXPECT_EQ(map.data, pixels->data());
        EXPECT_EQ(map.size, 8u);
        gst_buffer_unmap(buffer, &map);
        const GstVideoMeta* meta = gst_buffer_get_video_meta(buffer);
        ASSERT_NE(meta, nullptr);
        EXPECT_EQ(meta->format, c.format);
        gst_buffer_unref(buffer);
    }
}

TEST(MonitorLayoutTest, aMonitorIsInTheLayoutWhileItsDisplayKeepsItsPlace)
{
    // CreateMonitor takes the height before the width: the second display is 1024 wide and 768
    // high, and the layout ends at x = 1920 + 1024 = 2944.
    const std::vector<Monitor> layout = {CreateMonitor(0, 11, 1080, 1920, 0, 0, "Monitor 11", 1),
                                         CreateMonitor(1, 12, 768, 1024, 1920, 0, "Monitor 12", 1)};
    // A part of a display still counts: 2100 + 500 = 2600 stays inside 2944.
    Monitor narrowed = layout[1];
    narrowed.Width = 500;
    narrowed.Height = 400;
    narrowed.OffsetX = 2100;
    Monitor moved = layout[1];
    moved.OffsetY = 10;
    Monitor unknown = layout[0];
    unknown.Id = 99;
    Monitor badIndex = layout[0];
    badIndex.Index = 5;
    // 800 exceeds this display's own 768, though the neighbour's 1080 would hold it.
    Monitor tooTall = layout[1];
    tooTall.Height = 800;
    // Same size as the accepted part, but 2500 + 500 = 3000 lies past 2944.
    Monitor beyondLayout = narrowed;
    beyondLayout.OffsetX = 2500;

    struct Case {
        const char* name;
        Monitor monitor;
        bool inLayout;
    };
    const Case cases[] = {
        {"as enumerated", layout[1], true}, {"narrowed", narrowed, true},
        {"moved", moved, false},           {"unknown id", unknown, false},
        {"index outside", badIndex, false}, {"taller than its display", tooTall, false},
        {"past the layout's width", beyondLayout, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isMonitorInLayout(layout, c.monitor), c.inLayout) << c.name;
}

} // namespace
