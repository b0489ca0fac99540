#include "FrameConverter.h"

namespace FrameConverter {

namespace {

void convertRow(const unsigned char* source, unsigned char* out, int width, GstVideoFormat format)
{
    for (int x = 0; x < width; ++x, source += 4) {
        switch (format) {
        case GST_VIDEO_FORMAT_RGBA:
            *out++ = source[2], *out++ = source[1], *out++ = source[0], *out++ = 255;
            break;
        case GST_VIDEO_FORMAT_RGB:
            *out++ = source[2], *out++ = source[1], *out++ = source[0];
            break;
        default:
            *out++ = source[0], *out++ = source[1], *out++ = source[2], *out++ = 255;
            break;
        }
    }
}

} // namespace

int rowStride(GstVideoFormat format, int width)
{
    if (format == GST_VIDEO_FORMAT_RGB)
        return (width * 3 + 3) / 4 * 4;
    return width * 4;
}

GstBuffer* convert(const SL::Screen_Capture::Image& image, GstVideoFormat format,
                   GstClockTime duration, Failure& failure)
{
    const int width = SL::Screen_Capture::Width(image);
    const int height = SL::Screen_Capture::Height(image);
    const int stride = rowStride(format, width);
    const gsize size = gsize(stride) * gsize(height);
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, size, nullptr);
    if (!buffer) {
        failure = Failure::Allocation;
        return nullptr;
    }
    gsize offsets[GST_VIDEO_MAX_PLANES] = {0};
    gint strides[GST_VIDEO_MAX_PLANES] = {stride};
    gst_buffer_add_video_meta_full(buffer, GST_VIDEO_FRAME_FLAG_NONE, format, guint(width),
                                   guint(height), 1, offsets, strides);
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_WRITE)) {
        gst_buffer_unref(buffer);
        failure = Failure::Mapping;
        return nullptr;
    }
    const unsigned char* source = image.Data;
    for (int y = 0; y < height; ++y, source += image.BytesPerRow)
        convertRow(source, map.data + gsize(y) * stride, width, format);
    gst_buffer_unmap(buffer, &map);
    gst_buffer_set_size(buffer, gssize(size));
    GST_BUFFER_DURATION(buffer) = duration;
    failure = Failure::None;
    return buffer;
}

} // namespace FrameConverter
