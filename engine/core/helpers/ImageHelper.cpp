/*
 * Writes a GStreamer video sample to an image file. saveRawSampleToImage picks the route by pixel
 * format: YUY2, I420 and NV12 are converted to RGB here, with GStreamer's converter as the second
 * attempt; YV12 has its own path; P010 goes out as 16-bit PNG or as encoded JPEG. The RGB routes
 * meet in saveRgbToImage, which saves through QImage, while 16-bit PNG is written with libpng.
 * Buffers are mapped through ScopedMap, so a mapping ends on each return path, and the mapped
 * bytes must not be used after that.
 */
#include "core/helpers/ImageHelper.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"

#include <QFile>
#include <QImage>

#include <gst/video/video.h>
#include <png.h>

#include <algorithm>
#include <memory>
#include <vector>

#define KIV_LOG_MODULE "ImageHelper"

namespace {

// The colour formulas can leave the byte range for legal input, and a bare cast would wrap a
// bright pixel round to a dark one.
unsigned char clamp255(int value)
{
    return static_cast<unsigned char>(std::clamp(value, 0, 255));
}

// BT.601 limited range, the colour of the capture devices' YUV.
void yuvToRgb(int y, int u, int v, unsigned char* rgb)
{
    // Fixed-point arithmetic: the factors are scaled by 256, adding 128 rounds, and the shift
    // scales back. White at y=235, u=v=128 gives c=219, and (298*219+128)>>8 = 255; black at y=16
    // gives 0.
    const int c = y - 16;
    const int d = u - 128;
    const int e = v - 128;
    rgb[0] = clamp255((298 * c + 409 * e + 128) >> 8);
    rgb[1] = clamp255((298 * c - 100 * d - 208 * e + 128) >> 8);
    rgb[2] = clamp255((298 * c + 516 * d + 128) >> 8);
}

int rgbStride(uint32_t width)
{
    // Rounds the row up to a multiple of four: 5 pixels take 15 bytes, and (15+3)&~3 = 16.
    // saveRgbToImage computes the same stride on its own, so the two must be changed together.
    return static_cast<int>((width * 3 + 3) & ~3u);
}

// Rows of the result are padded to four bytes, as Qt reads wrapped data.
unsigned char* newRgbFrame(const VideoMeta& meta)
{
    // The trailing parentheses zero the memory, padding bytes included. The caller owns the array
    // and must free it with delete[], as unique_ptr<unsigned char[]> does.
    return new unsigned char[static_cast<size_t>(rgbStride(meta.width)) * meta.height]();
}

unsigned char* convertYuy2ToRgb24(unsigned char* data, const VideoMeta& meta)
{
    unsigned char* rgb = newRgbFrame(meta);
    for (uint32_t row = 0; row < meta.height; ++row) {
        const unsigned char* line = data + meta.offset[0] + static_cast<size_t>(row) * meta.stride[0];
        unsigned char* out = rgb + static_cast<size_t>(row) * rgbStride(meta.width);
        for (uint32_t x = 0; x < meta.width; ++x) {
            // Two neighbouring pixels share four bytes, Y0 U Y1 V. For x=3 the group starts at
            // byte 4, the luma is at its offset 2, and U and V are at offsets 1 and 3.
            const unsigned char* pair = line + (x / 2) * 4;
            yuvToRgb(pair[(x % 2) * 2], pair[1], pair[3], out + x * 3);
        }
    }
    return rgb;
}

// Planar (I420) or semi-planar (NV12) chroma at half resolution.
unsigned char* convertYuv420ToRgb24(unsigned char* data, const VideoMeta& meta, bool semiPlanar)
{
    unsigned char* rgb = newRgbFrame(meta);
    for (uint32_t row = 0; row < meta.height; ++row) {
        const unsigned char* luma = data + meta.offset[0] + static_cast<size_t>(row) * meta.stride[0];
        // One chroma sample serves a block of 2x2 pixels. Row 5, x 7 reads chroma row 2, column 3:
        // byte 3 of each plane in I420, or bytes 6 and 7 of the interleaved row in NV12.
        const size_t chromaRow = row / 2;
        unsigned char* out = rgb + static_cast<size_t>(row) * rgbStride(meta.width);
        for (uint32_t x = 0; x < meta.width; ++x) {
            int u = 0;
            int v = 0;
            if (semiPlanar) {
                const unsigned char* uv = data + meta.offset[1] + chromaRow * meta.stride[1] + (x / 2) * 2;
                u = uv[0];
                v = uv[1];
            } else {
                u = data[meta.offset[1] + chromaRow * meta.stride[1] + x / 2];
                v = data[meta.offset[2] + chromaRow * meta.stride[2] + x / 2];
            }
            yuvToRgb(luma[x], u, v, out + x * 3);
        }
    }
    return rgb;
}

unsigned char* convertI420ToRgb24(unsigned char* data, const VideoMeta& meta)
{
    // The conversion reads offset and stride of planes 1 and 2, which getVideoMetaData fills only
    // for planes that exist. Fewer planes give null, which the caller treats as a failed
    // conversion.
    return meta.planes >= 3 ? convertYuv420ToRgb24(data, meta, false) : nullptr;
}

unsigned char* convertNv12ToRgb24(unsigned char* data, const VideoMeta& meta)
{
    // Two planes suffice, since U and V share the second one.
    return meta.planes >= 2 ? convertYuv420ToRgb24(data, meta, true) : nullptr;
}

// Tightly packed YV12: Y, then V, then U, each chroma plane at half resolution.
unsigned char* convertYv12ToRgb24(unsigned char* data, const QSize& size)
{
    // Builds the layout by hand so that the I420 loop can be reused with the two chroma offsets
    // exchanged. At 6x4 the luma takes 24 bytes and each chroma plane 3*2=6, so V starts at 24 and
    // U at 30. Odd sizes round the chroma up: 5x3 has chroma planes of 3x2.
    VideoMeta meta;
    meta.width = static_cast<uint32_t>(size.width());
    meta.height = static_cast<uint32_t>(size.height());
    meta.planes = 3;
    const uint32_t chromaStride = (meta.width + 1) / 2;
    meta.stride[0] = static_cast<int32_t>(meta.width);
    meta.stride[1] = meta.stride[2] = static_cast<int32_t>(chromaStride);
    // Widened to 64 bits before multiplying, so a large frame can't overflow the product.
    const uint64_t lumaSize = static_cast<uint64_t>(meta.width) * meta.height;
    const uint64_t chromaSize = static_cast<uint64_t>(chromaStride) * ((meta.height + 1) / 2);
    meta.offset[2] = lumaSize;              // V comes first in YV12
    meta.offset[1] = lumaSize + chromaSize; // then U
    return convertYuv420ToRgb24(data, meta, false);
}

// Holds a mapping for the length of a scope.
struct ScopedMap {
    ImageHelper::KivGstMapInfo info;
    bool mapped = false;
    explicit ScopedMap(GstSample* sample) : mapped(ImageHelper::getBufferMapInfo(sample, info)) {}
    ~ScopedMap()
    {
        if (mapped)
            ImageHelper::releaseBufferMapInfo(info);
    }
};

using SamplePtr = KivGst::Handle<GstSample>;

} // namespace

// BMP has a name here although saveRgbToImage does not write it; the text serves the log messages.
QString ImageHelper::toString(IMAGE_FORMAT format)
{
    switch (format) {
    case IMAGE_FORMAT_JPEG:
        return QStringLiteral("JPEG");
    case IMAGE_FORMAT_PNG:
        return QStringLiteral("PNG");
    case IMAGE_FORMAT_BMP:
        return QStringLiteral("BMP");
    }
    return QStringLiteral("unkown");
}

// On success info borrows the buffer without taking a reference, so the sample has to outlive the
// mapping. info.buffer is set last and stays as it was on failure, which releaseBufferMapInfo
// depends on.
bool ImageHelper::getBufferMapInfo(GstSample* sample, KivGstMapInfo& info)
{
    GstBuffer* buffer = sample ? gst_sample_get_buffer(sample) : nullptr;
    if (!buffer || !gst_buffer_map(buffer, &info.map, GST_MAP_READ)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to map buffer");
        return false;
    }
    info.buffer = buffer;
    return true;
}

void ImageHelper::releaseBufferMapInfo(KivGstMapInfo& info)
{
    if (info.buffer)
        gst_buffer_unmap(info.buffer, &info.map);
    // Clearing the pointer turns a second release into a no-op instead of a second unmap.
    info.buffer = nullptr;
}

// Takes the real plane layout from the metadata attached to the buffer, strides with padding
// included. A buffer without it is a failure; no layout is derived from the caps.
bool ImageHelper::getVideoMetaData(const KivGstMapInfo& info, VideoMeta& meta)
{
    GstVideoMeta* video = info.buffer ? gst_buffer_get_video_meta(info.buffer) : nullptr;
    if (!video) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get meta data");
        return false;
    }
    meta.format = video->format;
    meta.width = video->width;
    meta.height = video->height;
    // Limits the copy to four planes, the number GStreamer's own arrays hold.
    meta.planes = std::min(video->n_planes, 4u);
    for (uint32_t plane = 0; plane < meta.planes; ++plane) {
        meta.offset[plane] = video->offset[plane];
        meta.stride[plane] = video->stride[plane];
    }
    return true;
}

// Reads the size from the sample's caps, not from the buffer. The sample must not be null, and
// size is written only when both fields were read.
bool ImageHelper::getResolution(GstSample* sample, QSize& size)
{
    GstCaps* caps = gst_sample_get_caps(sample);
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get caps");
        return false;
    }
    const GstStructure* structure = gst_caps_get_structure(caps, 0);
    if (!structure) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get structure");
        return false;
    }
    int width = 0;
    int height = 0;
    if (!gst_structure_get_int(structure, "width", &width)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get width");
        return false;
    }
    if (!gst_structure_get_int(structure, "height", &height)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get height");
        return false;
    }
    size = QSize(width, height);
    return true;
}

// YV12 has no entry because its converter takes a size instead of a VideoMeta;
// saveRawSampleToImage sends it to saveYv12ToImage. saveRawToImage accepts the null result and
// returns false.
ImageHelper::ConvertRawToRgb24 ImageHelper::getConvertRawToRgb24Function(VIDEO_FORMAT format)
{
    switch (format) {
    case VIDEO_FORMAT_YUY2:
        return convertYuy2ToRgb24;
    case VIDEO_FORMAT_I420:
        return convertI420ToRgb24;
    case VIDEO_FORMAT_NV12:
        return convertNv12ToRgb24;
    default:
        KIVLOG(LOG_LEVEL_ERROR, "unsupported format %d", format);
        return nullptr;
    }
}

bool ImageHelper::saveRawSampleToImage(VIDEO_FORMAT videoFormat, GstSample* sample,
                                       IMAGE_FORMAT format, const QString& path)
{
    switch (videoFormat) {
    case VIDEO_FORMAT_YUY2:
    case VIDEO_FORMAT_I420:
    case VIDEO_FORMAT_NV12:
        if (saveRawToImage(sample, format, path, getConvertRawToRgb24Function(videoFormat)))
            return true;
        // The direct conversion failed, for instance because the buffer has no video meta. Control
        // goes on to saveSampleToImage, which leaves the conversion to GStreamer and may still
        // succeed.
        break;
    case VIDEO_FORMAT_YV12:
        if (saveYv12ToImage(sample, format, path))
            return true;
        KIVLOG(LOG_LEVEL_ERROR, "failed to save yv12 to %s", qUtf8Printable(toString(format)));
        return false;
    // P010 holds ten bits per sample, so it skips the 8-bit RGB route: PNG keeps the extra depth
    // and JPEG is encoded by GStreamer. Other image formats are refused without a fallback.
    case VIDEO_FORMAT_P010_10LE:
        if (format == IMAGE_FORMAT_JPEG) {
            if (saveP010ToJpeg(sample, path))
                return true;
            KIVLOG(LOG_LEVEL_ERROR, "failed to save data to JPEG");
            return false;
        }
        if (format == IMAGE_FORMAT_PNG) {
            if (saveP010ToPng(sample, path))
                return true;
            KIVLOG(LOG_LEVEL_ERROR, "failed to save data to PNG");
            return false;
        }
        KIVLOG(LOG_LEVEL_ERROR, "unsupported output format %s", qUtf8Printable(toString(format)));
        return false;
    default:
        break;
    }
    if (saveSampleToImage(sample, format, QSize(-1, -1), path))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "failed to save data to %s", qUtf8Printable(toString(format)));
    return false;
}

bool ImageHelper::saveRawToImage(GstSample* sample, IMAGE_FORMAT format, const QString& path,
                                 ConvertRawToRgb24 converter)
{
    if (!converter)
        return false;
    ScopedMap mapping(sample);
    if (!mapping.mapped)
        return false;
    VideoMeta meta;
    if (!getVideoMetaData(mapping.info, meta)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get video meta");
        return false;
    }
    // The result is a separate allocation from new[], so the array form of unique_ptr is needed.
    std::unique_ptr<unsigned char[]> rgb(converter(mapping.info.map.data, meta));
    if (!rgb) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to convert to rgb24");
        return false;
    }
    QSize size;
    // The converter laid the frame out with the width and height of the video meta, and
    // saveRgbToImage reads it with this size from the caps, so the two have to agree.
    if (!getResolution(sample, size)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get resolution");
        return false;
    }
    if (!saveRgbToImage(rgb.get(), size, false, format, path)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to save rgb24 to %s", qUtf8Printable(toString(format)));
        return false;
    }
    return true;
}

// Lets GStreamer convert to RGB, scaling if size is given; (-1, -1) keeps the original size. The
// size passed on is read back from the converted sample, since the requested one may be -1.
bool ImageHelper::saveSampleToImage(GstSample* sample, IMAGE_FORMAT format, const QSize& size,
                                    const QString& path)
{
    SamplePtr rgbSample(GraphHelper::convertSample(sample, size, QStringLiteral("video/x-raw"),
                                                   QStringLiteral("RGB")));
    if (!rgbSample) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to convert to rgb24");
        return false;
    }
    ScopedMap mapping(rgbSample.get());
    QSize rgbSize;
    if (!mapping.mapped || !getResolution(rgbSample.get(), rgbSize))
        return false;
    return saveRgbToImage(mapping.info.map.data, rgbSize, false, format, path);
}

bool ImageHelper::saveYv12ToImage(GstSample* sample, IMAGE_FORMAT format, const QString& path)
{
    ScopedMap mapping(sample);
    QSize size;
    if (!mapping.mapped || !getResolution(sample, size))
        return false;
    // The layout is computed from the caps size alone, so unlike saveRawToImage this path works
    // without video meta on the buffer.
    std::unique_ptr<unsigned char[]> rgb(convertYv12ToRgb24(mapping.info.map.data, size));
    if (!rgb) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to convert yv12 to rgb24");
        return false;
    }
    return saveRgbToImage(rgb.get(), size, false, format, path);
}

bool ImageHelper::saveP010ToPng(GstSample* sample, const QString& path)
{
    // ARGB64 has 16 bits per channel, so the ten bits of the source fit without loss of depth.
    SamplePtr argb(GraphHelper::convertSample(sample, QSize(-1, -1), QStringLiteral("video/x-raw"),
                                              QStringLiteral("ARGB64")));
    if (!argb) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to convert to argb64");
        return false;
    }
    ScopedMap mapping(argb.get());
    QSize size;
    if (!mapping.mapped || !getResolution(argb.get(), size))
        return false;
    GstVideoInfo info;
    // Uses the row stride that follows from the caps. If they can't be parsed, it falls back to
    // four channels of two bytes: 1920 pixels make 15360 bytes.
    const int stride = gst_video_info_from_caps(&info, gst_sample_get_caps(argb.get()))
                           ? GST_VIDEO_INFO_PLANE_STRIDE(&info, 0)
                           : size.width() * 8;
    if (!saveArgbToPng(mapping.info.map.data, size.width(), size.height(), 16, path, stride)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to save png");
        return false;
    }
    return true;
}

bool ImageHelper::saveP010ToJpeg(GstSample* sample, const QString& path)
{
    // The converted sample already contains a complete JPEG file, so its bytes are written
    // unchanged. The format argument is empty because convertSample reads it only for raw video.
    SamplePtr jpeg(GraphHelper::convertSample(sample, QSize(-1, -1), QStringLiteral("image/jpeg"),
                                              QString()));
    if (!jpeg) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to convert to jpeg");
        return false;
    }
    ScopedMap mapping(jpeg.get());
    if (!mapping.mapped)
        return false;
    GError* error = nullptr;
    const bool saved = g_file_set_contents(path.toUtf8().constData(),
                                           reinterpret_cast<const gchar*>(mapping.info.map.data),
                                           static_cast<gssize>(mapping.info.map.size), &error);
    if (!saved)
        KIVLOG(LOG_LEVEL_ERROR, "failed to save jpeg");
    // Frees the error if one was set and accepts a null one, so it serves both outcomes.
    g_clear_error(&error);
    return saved;
}

bool ImageHelper::saveGlSampleToImage(GstSample* sample, IMAGE_FORMAT format, const QSize& size,
                                      const QString& path)
{
    KivGst::Handle<gchar> text = KivGst::adopt(gst_caps_to_string(gst_sample_get_caps(sample)));
    QString capsText = QString::fromUtf8(text.get());
    // "video/x-raw(memory:GLMemory), format=RGBA" becomes "video/x-raw, format=RGBA". The
    // converter then takes the frame for ordinary system memory; the buffer itself is the same
    // one, and mapping it for reading fetches the pixels from the GPU.
    capsText.remove(QStringLiteral("(memory:GLMemory)"));
    KivGst::Handle<GstCaps> caps = KivGst::adopt(gst_caps_from_string(capsText.toUtf8().constData()));
    // The new sample takes its own references to the buffer and the caps, so the local caps handle
    // can release its reference independently.
    SamplePtr plain(gst_sample_new(gst_sample_get_buffer(sample), caps.get(), nullptr, nullptr));
    if (!saveSampleToImage(plain.get(), format, size, path)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to save data to %s", qUtf8Printable(toString(format)));
        return false;
    }
    return true;
}

bool ImageHelper::saveRgbToImage(unsigned char* data, const QSize& size, bool hasAlpha,
                                 IMAGE_FORMAT format, const QString& path)
{
    // JPEG and PNG are the formats handled here; another one is refused before the data is
    // touched.
    const char* name = format == IMAGE_FORMAT_JPEG ? "JPG" : format == IMAGE_FORMAT_PNG ? "PNG" : nullptr;
    if (!name) {
        KIVLOG(LOG_LEVEL_ERROR, "unsupported format %d", format);
        return false;
    }
    if (!data || size.isEmpty())
        return false;
    // Wrapped without a copy; rows start on four-byte boundaries as GStreamer pads them.
    const int bytesPerPixel = hasAlpha ? 4 : 3;
    const qsizetype stride = (size.width() * bytesPerPixel + 3) & ~3;
    // The image points straight at data, which therefore has to stay valid until save() is done.
    // For RGB 5 pixels wide the stride is 16; RGBA rows are multiples of four already.
    QImage image(data, size.width(), size.height(), stride,
                 hasAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // Makes the picture opaque by overwriting the alpha bytes in the caller's own buffer, so data
    // must be writable when hasAlpha is set. The callers here pass false, which matters for
    // saveSampleToImage because its data is mapped for reading only.
    if (hasAlpha) {
        for (int y = 0; y < size.height(); ++y) {
            unsigned char* row = data + y * stride;
            for (int x = 0; x < size.width(); ++x)
                row[x * 4 + 3] = 255;
        }
    }
    if (!image.save(path, name, 100)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to save rgb24 to %s", qUtf8Printable(toString(format)));
        return false;
    }
    return true;
}

namespace {

// Frees what has been acquired so far, so saveArgbToPng can return at any stage. It lives in that
// function's frame, outside writePng, and so is still cleaned up normally after a libpng error has
// jumped back.
struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    FILE* file = nullptr;
    ~PngWriter()
    {
        if (png)
            png_destroy_write_struct(&png, info ? &info : nullptr);
        if (file)
            fclose(file);
    }
};

// One ARGB64 row as big-endian RGB samples of the given depth.
void packRgbRow(const uint16_t* argb, int width, int bitDepth, std::vector<unsigned char>& row)
{
    size_t out = 0;
    for (int x = 0; x < width; ++x) {
        // Starts at 1 because channel 0 is alpha, which is dropped. A sample 0x1234 becomes the
        // bytes 0x12 0x34 at depth 16, the order PNG prescribes, and just 0x12 at depth 8. row
        // must already hold width * 3 * (bitDepth / 8) bytes.
        for (int channel = 1; channel < 4; ++channel) {
            const uint16_t value = argb[x * 4 + channel];
            if (bitDepth == 16) {
                row[out++] = static_cast<unsigned char>(value >> 8);
                row[out++] = static_cast<unsigned char>(value & 0xff);
            } else {
                row[out++] = static_cast<unsigned char>(value >> 8);
            }
        }
    }
}

} // namespace

namespace {

// libpng reports errors by longjmp: nothing here changes after setjmp.
bool writePng(PngWriter& writer, const unsigned char* data, int width, int height, int bitDepth,
              int stride)
{
    // Allocated before setjmp so that the vector exists on both ways out and is destroyed
    // normally. At 1920 pixels and depth 16 it has 1920*3*2 = 11520 bytes and is reused for each
    // row.
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3 * (bitDepth / 8));
    // A libpng error in the calls below comes back here with a non-zero value and ends the write.
    if (setjmp(png_jmpbuf(writer.png)))
        return false;
    // libpng expects this order: output file, header, info, the rows from top to bottom, then the
    // end marker.
    png_init_io(writer.png, writer.file);
    png_set_IHDR(writer.png, writer.info, static_cast<png_uint_32>(width),
                 static_cast<png_uint_32>(height), bitDepth, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer.png, writer.info);
    for (int y = 0; y < height; ++y) {
        packRgbRow(reinterpret_cast<const uint16_t*>(data + static_cast<size_t>(y) * stride), width,
                   bitDepth, row);
        png_write_row(writer.png, row.data());
    }
    png_write_end(writer.png, writer.info);
    return true;
}

} // namespace

// bitDepth describes the PNG, not the input: data is read as four 16-bit channels per pixel even
// when 8-bit output is wanted. A stride of zero or less means rows without padding, width * 8
// bytes.
bool ImageHelper::saveArgbToPng(const unsigned char* data, int width, int height, int bitDepth,
                                const QString& path, int stride)
{
    if (!data || width <= 0 || height <= 0 || (bitDepth != 8 && bitDepth != 16))
        return false;
    PngWriter writer;
    // Opening with "wb" truncates an existing file, and a failure after this point closes the file
    // but does not remove it.
    writer.file = fopen(QFile::encodeName(path).constData(), "wb");
    if (!writer.file)
        return false;
    // With no error callbacks given, libpng uses its default handler, which jumps to the point
    // that writePng sets. No drawing call may come before that setjmp.
    writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    writer.info = writer.png ? png_create_info_struct(writer.png) : nullptr;
    if (!writer.info)
        return false;
    return writePng(writer, data, width, height, bitDepth, stride > 0 ? stride : width * 8);
}
