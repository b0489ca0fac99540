/*
 * Turns captured images into GStreamer video buffers in one of two ways. convert copies row by row
 * into a new or pooled buffer, reordering the color bytes as the format asks, and works for any
 * row stride. wrap copies nothing and lends the captured memory itself to the buffer, which works
 * only for some images. FramePool keeps buffers of one size for reuse between frames.
 */
#include "FrameConverter.h"

#include <cstring>

namespace FrameConverter {

namespace {

// Captured pixels are B, G, R and an undefined fourth byte: a little-endian 32-bit word.
constexpr guint32 kOpaque = 0xFF000000u;

// Whole words at a time, so that the compiler can work on several pixels at once.
void copyBgraRow(const unsigned char* source, unsigned char* out, int width)
{
    // memcpy reads and writes the word without requiring the pixel pointers to be aligned.
    for (int x = 0; x < width; ++x) {
        guint32 pixel;
        std::memcpy(&pixel, source + 4 * x, 4);
        pixel |= kOpaque;
        std::memcpy(out + 4 * x, &pixel, 4);
    }
}

void makeOpaque(unsigned char* pixels, gsize count)
{
    for (gsize i = 0; i < count; ++i) {
        guint32 pixel;
        std::memcpy(&pixel, pixels + 4 * i, 4);
        pixel |= kOpaque;
        std::memcpy(pixels + 4 * i, &pixel, 4);
    }
}

// The padding byte of an X pixel is what BGRx leaves undefined: the row goes as it is.
void copyRow(const unsigned char* source, unsigned char* out, int width)
{
    std::memcpy(out, source, gsize(width) * 4);
}

void swapToRgbaRow(const unsigned char* source, unsigned char* out, int width)
{
    for (int x = 0; x < width; ++x) {
        guint32 pixel;
        std::memcpy(&pixel, source + 4 * x, 4);
        // Exchanges the lowest and third bytes: 0x00112233 becomes 0xFF332211, which lies in
        // memory as 11 22 33 FF, that is R, G, B, A.
        pixel = ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu) | kOpaque;
        std::memcpy(out + 4 * x, &pixel, 4);
    }
}

void packRgbRow(const unsigned char* source, unsigned char* out, int width)
{
    // Three bytes are written per pixel, so padding at the end of the output row is left
    // untouched.
    for (int x = 0; x < width; ++x, source += 4)
        *out++ = source[2], *out++ = source[1], *out++ = source[0];
}

using RowConverter = void (*)(const unsigned char*, unsigned char*, int);

RowConverter rowConverter(GstVideoFormat format)
{
    switch (format) {
    case GST_VIDEO_FORMAT_RGBA:
        return swapToRgbaRow;
    case GST_VIDEO_FORMAT_RGB:
        return packRgbRow;
    case GST_VIDEO_FORMAT_BGRx:
        return copyRow;
    default:
        return copyBgraRow;
    }
}

} // namespace

int rowStride(GstVideoFormat format, int width)
{
    // Rounds up to a multiple of 4: 5 pixels take 15 bytes and get a stride of 16.
    if (format == GST_VIDEO_FORMAT_RGB)
        return (width * 3 + 3) / 4 * 4;
    return width * 4;
}

GstBuffer* convert(const SL::Screen_Capture::Image& image, GstVideoFormat format,
                   GstClockTime duration, Failure& failure, FramePool* pool)
{
    const int width = SL::Screen_Capture::Width(image);
    const int height = SL::Screen_Capture::Height(image);
    const int stride = rowStride(format, width);
    const gsize size = gsize(stride) * gsize(height);
    GstBuffer* buffer = pool ? pool->acquire(size) : gst_buffer_new_allocate(nullptr, size, nullptr);
    if (!buffer) {
        failure = Failure::Allocation;
        return nullptr;
    }
    gsize offsets[GST_VIDEO_MAX_PLANES] = {0};
    gint strides[GST_VIDEO_MAX_PLANES] = {stride};
    // Tells downstream elements the real stride. The pool strips this meta when a buffer is
    // returned, so it is added for every frame.
    gst_buffer_add_video_meta_full(buffer, GST_VIDEO_FRAME_FLAG_NONE, format, guint(width),
                                   guint(height), 1, offsets, strides);
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_WRITE)) {
        gst_buffer_unref(buffer);
        failure = Failure::Mapping;
        return nullptr;
    }
    const RowConverter convertRow = rowConverter(format);
    const unsigned char* source = image.Data;
    // Source and output advance by their own strides, since either may have padding after the
    // pixels.
    for (int y = 0; y < height; ++y, source += image.BytesPerRow)
        convertRow(source, map.data + gsize(y) * stride, width);
    gst_buffer_unmap(buffer, &map);
    gst_buffer_set_size(buffer, gssize(size));
    GST_BUFFER_DURATION(buffer) = duration;
    failure = Failure::None;
    return buffer;
}

GstBuffer* wrap(const SL::Screen_Capture::Image& image, GstVideoFormat format,
                GstClockTime duration)
{
    const int width = SL::Screen_Capture::Width(image);
    const int height = SL::Screen_Capture::Height(image);
    const bool opaque = format == GST_VIDEO_FORMAT_BGRA;
    // The pixels can be used in place only if they are already in the right byte order, have an
    // owner to keep them alive and have no row padding. nullptr means that the image doesn't
    // qualify; convert can still handle it.
    if ((!opaque && format != GST_VIDEO_FORMAT_BGRx) || !image.Owner
        || image.BytesPerRow != width * 4)
        return nullptr;
    const gsize size = gsize(image.BytesPerRow) * gsize(height);
    // The owner hands these pixels over: nobody else reads or writes them while it is held.
    auto* pixels = const_cast<unsigned char*>(image.Data);
    if (opaque)
        makeOpaque(pixels, gsize(width) * gsize(height));
    // This heap copy of the shared_ptr keeps the pixels alive for as long as GStreamer holds the
    // memory; the callback deletes it when the memory is freed.
    auto* owner = new std::shared_ptr<void>(image.Owner);
    GstBuffer* buffer = gst_buffer_new_wrapped_full(
        GstMemoryFlags(0), pixels, size, 0, size, owner,
        [](gpointer held) { delete static_cast<std::shared_ptr<void>*>(held); });
    gsize offsets[GST_VIDEO_MAX_PLANES] = {0};
    gint strides[GST_VIDEO_MAX_PLANES] = {image.BytesPerRow};
    gst_buffer_add_video_meta_full(buffer, GST_VIDEO_FRAME_FLAG_NONE, format, guint(width),
                                   guint(height), 1, offsets, strides);
    GST_BUFFER_DURATION(buffer) = duration;
    return buffer;
}

} // namespace FrameConverter

FramePool::~FramePool()
{
    if (!mPool)
        return;
    // Buffers still in use hold their own reference to the pool, so it lives on until the last one
    // returns.
    gst_buffer_pool_set_active(mPool, FALSE);
    gst_object_unref(mPool);
}

GstBuffer* FramePool::acquire(gsize size)
{
    // A pool serves a single size, so a changed frame size or format may need a new one. mPool and
    // mSize are changed without a lock: calls must not overlap.
    if (!mPool || size != mSize) {
        if (mPool) {
            // Buffers still out return to the old pool, which frees them.
            gst_buffer_pool_set_active(mPool, FALSE);
            gst_object_unref(mPool);
        }
        mPool = gst_buffer_pool_new();
        mSize = size;
        GstStructure* config = gst_buffer_pool_get_config(mPool);
        // A minimum of 0 allocates nothing in advance and a maximum of 0 sets no limit, so
        // acquiring doesn't wait for a buffer to come back. The configuration has to be set before
        // the pool is activated.
        gst_buffer_pool_config_set_params(config, nullptr, guint(size), 0, 0);
        if (!gst_buffer_pool_set_config(mPool, config) || !gst_buffer_pool_set_active(mPool, TRUE)) {
            gst_object_unref(mPool);
            // With no pool left behind, the next call tries again from the start.
            mPool = nullptr;
            return nullptr;
        }
    }
    GstBuffer* buffer = nullptr;
    return gst_buffer_pool_acquire_buffer(mPool, &buffer, nullptr) == GST_FLOW_OK ? buffer : nullptr;
}
