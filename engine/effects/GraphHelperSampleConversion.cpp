#include "effects/GraphHelperSampleConversion.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "effects/YuvToRgb24.h"

#include <QImage>

#define KIV_LOG_MODULE "GraphHelper"

namespace {
// A packed RGB picture of an even-sized frame, rows padded to 4 bytes.
struct Rgb24Frame {
    int width;
    int height;
    int stride;
    unsigned int matrix;
    unsigned char* data;

    explicit Rgb24Frame(QSize size)
        : width(size.width() & ~1), height(size.height() & ~1), stride((3 * width + 3) & ~3),
          matrix(static_cast<unsigned int>(GraphHelper::getItuType(size))),
          data(new unsigned char[size_t(height) * size_t(stride)]())
    {
    }
};

QSize frameSize(const VideoMeta& meta)
{
    return QSize(int(meta.width), int(meta.height));
}
} // namespace

unsigned char* GraphHelper::convertYuy2ToRgb24(unsigned char* data, const VideoMeta& meta)
{
    Rgb24Frame rgb(frameSize(meta));
    YUY2ToRGB24(data + meta.offset[0], rgb.data, rgb.width, -rgb.height, meta.stride[0], rgb.stride,
                rgb.matrix);
    return rgb.data;
}

unsigned char* GraphHelper::convertNv12ToRgb24(unsigned char* data, const VideoMeta& meta)
{
    Rgb24Frame rgb(frameSize(meta));
    NV12ToRGB24(data + meta.offset[0], data + meta.offset[1], rgb.data, rgb.width, -rgb.height,
                meta.stride[0], meta.stride[1], rgb.stride, rgb.matrix);
    return rgb.data;
}

unsigned char* GraphHelper::convertI420ToRgb24(unsigned char* data, const VideoMeta& meta)
{
    Rgb24Frame rgb(frameSize(meta));
    I420ToRGB24(data + meta.offset[0], data + meta.offset[1], data + meta.offset[2], rgb.data,
                rgb.width, -rgb.height, meta.stride[0], meta.stride[1], meta.stride[2], rgb.stride,
                rgb.matrix);
    return rgb.data;
}

// Tightly packed YV12: the two chroma planes follow the luma plane.
unsigned char* GraphHelper::convertYv12ToRgb24(unsigned char* data, QSize size)
{
    Rgb24Frame rgb(size);
    unsigned char* chroma = data + size_t(rgb.width) * size_t(rgb.height);
    YV12ToRGB24(data, chroma, rgb.data, rgb.width, -rgb.height, rgb.width, rgb.width / 2, rgb.stride,
                rgb.matrix);
    return rgb.data;
}

bool GraphHelper::saveRgb24ToImage(unsigned char* rgb, QSize size, IMAGE_FORMAT format, QString path)
{
    const int stride = (3 * size.width() + 3) & ~3;
    const QImage image(rgb, size.width(), size.height(), stride, QImage::Format_RGB888);
    return image.save(path, format == IMAGE_FORMAT_PNG ? "PNG" : "JPG", 100);
}
