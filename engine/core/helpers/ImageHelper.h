#pragma once

#include "core/types/KivGstTypes.h"
#include "core/types/VideoMeta.h"

#include <QSize>
#include <QString>

#include <gst/gst.h>

#include <cstdint>


// Writers that turn a raw video sample into a JPEG or PNG file.
class ImageHelper {
public:
    // A read mapping of a sample's buffer.
    struct KivGstMapInfo {
        GstBuffer* buffer = nullptr;
        GstMapInfo map{};
    };
    // Takes the mapped frame and its layout; answers a new packed RGB24 frame (delete[]) or null.
    using ConvertRawToRgb24 = unsigned char* (*)(unsigned char* data, const VideoMeta& meta);

    static QString toString(IMAGE_FORMAT format);
    static bool saveRawSampleToImage(VIDEO_FORMAT videoFormat, GstSample* sample,
                                     IMAGE_FORMAT format, const QString& path);
    static bool saveRawToImage(GstSample* sample, IMAGE_FORMAT format, const QString& path,
                               ConvertRawToRgb24 converter);
    static ConvertRawToRgb24 getConvertRawToRgb24Function(VIDEO_FORMAT format);
    static bool saveSampleToImage(GstSample* sample, IMAGE_FORMAT format, const QSize& size,
                                  const QString& path);
    static bool saveYv12ToImage(GstSample* sample, IMAGE_FORMAT format, const QString& path);
    static bool saveP010ToPng(GstSample* sample, const QString& path);
    static bool saveP010ToJpeg(GstSample* sample, const QString& path);
    static bool saveGlSampleToImage(GstSample* sample, IMAGE_FORMAT format, const QSize& size,
                                    const QString& path);
    static bool saveRgbToImage(unsigned char* data, const QSize& size, bool hasAlpha,
                               IMAGE_FORMAT format, const QString& path);
    // 16-bit ARGB64 rows (native endianness) become an RGB PNG of that bit depth.
    static bool saveArgbToPng(const unsigned char* data, int width, int height, int bitDepth,
                              const QString& path, int stride = 0);

    static bool getBufferMapInfo(GstSample* sample, KivGstMapInfo& info);
    static void releaseBufferMapInfo(KivGstMapInfo& info);
    static bool getVideoMetaData(const KivGstMapInfo& info, VideoMeta& meta);
    static bool getResolution(GstSample* sample, QSize& size);
};
