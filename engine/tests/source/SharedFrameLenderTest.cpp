// The screen share's frames handed to the graph: lent as they are while few are held, copied
// with their pixels alone once the graph holds as many as the desktop's stream can spare, and
// always copied where their memory is the stream's own mapping.

#include "source/SharedFrameLender.h"

#include "KivTestEngine.h"

#include <gst/allocators/gstfdmemory.h>
#include <gst/video/video.h>

#include <QFile>

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 8;
constexpr int kLendable = 4;

using Buffer = KivGst::Handle<GstBuffer>;

GstCaps* frameCaps()
{
    return gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRx", "width", G_TYPE_INT, kWidth, "height",
                               G_TYPE_INT, kHeight, "framerate", GST_TYPE_FRACTION, 30, 1, nullptr);
}

// Rows of a running byte pattern, stride bytes apart, the padding at each row's end left as 0xee.
void paint(guint8* data, int stride, guint8 seed)
{
    std::memset(data, 0xee, size_t(stride) * kHeight);
    for (int row = 0; row < kHeight; ++row)
        for (int byte = 0; byte < kWidth * 4; ++byte)
            data[row * stride + byte] = guint8(seed + row * 7 + byte);
}

// A frame whose memory is a file of its own, as a desktop's buffers are, held by a parent buffer
// as PipeWire's reader hands its buffers on.
Buffer fileFrame(GstAllocator* files, guint8 seed, GstBuffer* parent)
{
    const int fd = memfd_create("kiv-frame", MFD_CLOEXEC);
    const gsize size = gsize(kWidth) * 4 * kHeight;
    if (fd < 0 || ftruncate(fd, off_t(size)) != 0)
        return nullptr;
    Buffer frame = KivGst::adopt(gst_buffer_new());
    gst_buffer_append_memory(frame.get(), gst_fd_allocator_alloc(files, fd, size, GST_FD_MEMORY_FLAG_NONE));
    GstMapInfo map;
    if (!gst_buffer_map(frame.get(), &map, GST_MAP_WRITE))
        return nullptr;
    paint(map.data, kWidth * 4, seed);
    gst_buffer_unmap(frame.get(), &map);
    gst_buffer_add_parent_buffer_meta(frame.get(), parent);
    return frame;
}

// A frame in plain memory with rows wider than its pixels, described by a video meta, and held by
// a parent buffer, as PipeWire's mapped buffers are handed on.
Buffer mappedFrame(guint8 seed, GstBuffer* parent)
{
    const int stride = kWidth * 4 + 64;
    Buffer frame = KivGst::adopt(gst_buffer_new_allocate(nullptr, gsize(stride) * kHeight, nullptr));
    GstMapInfo map;
    if (!gst_buffer_map(frame.get(), &map, GST_MAP_WRITE))
        return nullptr;
    paint(map.data, stride, seed);
    gst_buffer_unmap(frame.get(), &map);
    gsize offsets[GST_VIDEO_MAX_PLANES] = {0};
    gint strides[GST_VIDEO_MAX_PLANES] = {stride};
    gst_buffer_add_video_meta_full(frame.get(), GST_VIDEO_FRAME_FLAG_NONE, GST_VIDEO_FORMAT_BGRx, kWidth, kHeight, 1,
                                   offsets, strides);
    gst_buffer_add_parent_buffer_meta(frame.get(), parent);
    return frame;
}

// The pixels of a frame row by row, without the padding of its rows.
std::vector<guint8> pixelsOf(GstBuffer* buffer)
{
    g_autoptr(GstCaps) caps = frameCaps();
    GstVideoInfo info;
    GstVideoFrame frame;
    std::vector<guint8> pixels;
    if (!gst_video_info_from_caps(&info, caps) || !gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ))
        return pixels;
    for (int row = 0; row < kHeight; ++row) {
        const auto* line = static_cast<const guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0))
                           + row * GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0);
        pixels.insert(pixels.end(), line, line + kWidth * 4);
    }
    gst_video_frame_unmap(&frame);
    return pixels;
}

bool sharesMemory(GstBuffer* handed, GstBuffer* frame)
{
    return gst_buffer_peek_memory(handed, 0) == gst_buffer_peek_memory(frame, 0);
}

class SharedFrameLenderTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        caps.reset(frameCaps());
        files.reset(GST_OBJECT(gst_fd_allocator_new()));
        streamBuffer.reset(gst_buffer_new());
    }

    Buffer fileFrame(guint8 seed) { return ::fileFrame(GST_ALLOCATOR(files.get()), seed, streamBuffer.get()); }

    KivGst::Handle<GstCaps> caps;
    KivGst::Handle<GstObject> files;
    Buffer streamBuffer;
    SharedFrameLender lender{kLendable};
};

} // namespace

// Four frames go on as they are; the graph holding them, the next ones are copies with the same
// pixels; one given back, the next frame is lent again.
TEST_F(SharedFrameLenderTest, FramesOnFilesAreLentWhileFewAreHeldAndCopiedBeyond)
{
    std::vector<Buffer> frames;
    std::vector<Buffer> handed;
    for (int i = 0; i < kLendable + 2; ++i) {
        frames.push_back(fileFrame(guint8(i * 16)));
        ASSERT_NE(frames.back(), nullptr);
        handed.push_back(lender.hand(frames.back().get(), caps.get()));
        ASSERT_NE(handed.back(), nullptr);
        EXPECT_EQ(sharesMemory(handed.back().get(), frames.back().get()), i < kLendable) << "frame " << i;
        EXPECT_EQ(pixelsOf(handed.back().get()), pixelsOf(frames.back().get())) << "frame " << i;
        EXPECT_FALSE(GST_BUFFER_PTS_IS_VALID(handed.back().get()));
        EXPECT_FALSE(SharedFrameLender::inStreamMapping(frames.back().get()));
    }
    EXPECT_EQ(lender.lent(), kLendable);
    EXPECT_EQ(lender.copied(), 2);

    handed.front().reset();
    EXPECT_EQ(lender.lent(), kLendable - 1);
    Buffer next = fileFrame(200);
    Buffer lentAgain = lender.hand(next.get(), caps.get());
    EXPECT_TRUE(sharesMemory(lentAgain.get(), next.get()));
    EXPECT_EQ(lender.lent(), kLendable);
}

// A lent frame that the graph copied without its pixels (a writable copy of it) stays lent until
// that copy goes; a copy with pixels of its own holds nothing of it.
TEST_F(SharedFrameLenderTest, ALentFrameComesBackWithItsLastCopy)
{
    Buffer frame = fileFrame(1);
    Buffer handed = lender.hand(frame.get(), caps.get());
    Buffer copy = KivGst::adopt(gst_buffer_copy(handed.get()));
    Buffer deep = KivGst::adopt(gst_buffer_copy_deep(handed.get()));
    handed.reset();
    EXPECT_EQ(lender.lent(), 1);
    copy.reset();
    EXPECT_EQ(lender.lent(), 0);
    EXPECT_EQ(pixelsOf(deep.get()), pixelsOf(frame.get()));
    frame.reset();
    EXPECT_EQ(GST_MINI_OBJECT_REFCOUNT_VALUE(streamBuffer.get()), 1) << "the stream's buffer is still held";
}

// How many maps of the frames' files this process holds.
int mappedFrameFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    return int(maps.readAll().count("/memfd:kiv-frame"));
}

// Each of the stream's files is mapped once while its frames are lent, not again for each frame,
// and let go when the stream ends.
TEST_F(SharedFrameLenderTest, TheStreamsFilesStayMappedUntilTheStreamEnds)
{
    ASSERT_EQ(mappedFrameFiles(), 0);
    std::vector<Buffer> frames;
    for (int i = 0; i < 3; ++i) {
        frames.push_back(fileFrame(guint8(i)));
        for (int again = 0; again < 2; ++again)
            EXPECT_TRUE(sharesMemory(lender.hand(frames.back().get(), caps.get()).get(), frames.back().get()));
    }
    EXPECT_EQ(mappedFrameFiles(), 3);
    lender.forgetMappings();
    EXPECT_EQ(mappedFrameFiles(), 0);
}

// A frame in the stream's own mapping is said to be so, and copied however few are held, row by
// row into plain rows; the copy holds nothing of the stream's buffer.
TEST_F(SharedFrameLenderTest, FramesInTheStreamsMappingAreAlwaysCopied)
{
    Buffer frame = mappedFrame(9, streamBuffer.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(SharedFrameLender::inStreamMapping(frame.get()));
    Buffer handed = lender.hand(frame.get(), caps.get());
    ASSERT_NE(handed, nullptr);
    EXPECT_FALSE(sharesMemory(handed.get(), frame.get()));
    EXPECT_EQ(pixelsOf(handed.get()), pixelsOf(frame.get()));
    EXPECT_EQ(gst_buffer_get_parent_buffer_meta(handed.get()), nullptr);
    EXPECT_EQ(lender.lent(), 0);
    EXPECT_EQ(lender.copied(), 1);
    handed.reset();
    frame.reset();
    EXPECT_EQ(GST_MINI_OBJECT_REFCOUNT_VALUE(streamBuffer.get()), 1) << "the copy still holds the stream's buffer";
}

// A frame the reader copied out of the stream holds none of its buffers: it goes on as it is,
// however many the graph holds, and is no lent frame.
TEST_F(SharedFrameLenderTest, AFrameTheReaderCopiedGoesOnAsItIs)
{
    std::vector<Buffer> handed;
    for (int i = 0; i < kLendable + 2; ++i) {
        Buffer own = KivGst::adopt(gst_buffer_new_allocate(nullptr, gsize(kWidth) * 4 * kHeight, nullptr));
        EXPECT_FALSE(SharedFrameLender::inStreamMapping(own.get()));
        handed.push_back(lender.hand(own.get(), caps.get()));
        EXPECT_TRUE(sharesMemory(handed.back().get(), own.get())) << "frame " << i;
    }
    EXPECT_EQ(lender.lent(), 0);
    EXPECT_EQ(lender.copied(), 0);
}

// A copy that cannot be made (no video caps) hands nothing rather than a frame of other pixels.
TEST_F(SharedFrameLenderTest, AFrameWithoutVideoCapsIsNotHanded)
{
    Buffer frame = mappedFrame(3, streamBuffer.get());
    g_autoptr(GstCaps) notVideo = gst_caps_new_empty_simple("application/x-unknown");
    EXPECT_EQ(lender.hand(frame.get(), notVideo), nullptr);
    EXPECT_TRUE(KivTestEngine::logText().contains("no video caps"));
}
