/*
 * Translates between the engine's formats and the flat records that the assistant takes. On the
 * way out a property is spread into one record per format, size and rate; on the way back the
 * pixel code decides the format. The format table settles which combinations exist, and no shared
 * state is touched here.
 */
#include "output/camengine/MacDeviceManager.h"

#include "core/logging/KivGstLog.h"

#include <gst/gst.h>

#include <vector>

#define KIV_LOG_MODULE "CamEngine::MacDeviceManager"

namespace ZuririVEV::CamEngine {

namespace Table = CMIO::DPA::KIVVideo::KivDeviceFormatTable;

bool MacDeviceManager::getConvertedVideoProperty(VIDEO_FORMAT format, const QSize& size,
                                                 const KivGstFrameRate& frameRate,
                                                 KivDeviceFormat& record)
{
    uint32_t index = 0;
    uint32_t pixelFormat = 0;
    // Checked before the first write, so a refused combination leaves the record as it was.
    if (!Table::toFormatIndex(format, size, index, pixelFormat)) {
        KIVLOG(LOG_LEVEL_ERROR, "Unsupported format %d or resolution %dx%d.", format, size.width(),
               size.height());
        return false;
    }
    record.formatIndex = index;
    record.pixelFormat = pixelFormat;
    record.width = static_cast<uint32_t>(size.width());
    record.height = static_cast<uint32_t>(size.height());
    record.frameRateNumerator = static_cast<uint32_t>(frameRate.getFrameRateN());
    record.frameRateDenominator = static_cast<uint32_t>(frameRate.getFrameRateD());
    return true;
}

bool MacDeviceManager::getConvertedVideoProperty(const VideoProperty& property,
                                                 KivDeviceFormat** records, unsigned int& count)
{
    std::vector<KivDeviceFormat> converted;
    // Two sizes with three rates each give six records for a format.
    for (VIDEO_FORMAT format : property.getSupportedFormat()) {
        if (format != VIDEO_FORMAT_YUY2 && format != VIDEO_FORMAT_UYVY && format != VIDEO_FORMAT_BGRA)
            continue;
        for (const QSize& size : property.getSupportedResolution(format)) {
            for (const KivGstFrameRate& rate : property.getSupportedFrameRate(format, size)) {
                KivDeviceFormat record;
                // An unsupported combination is logged and skipped; the call fails only if none is
                // left.
                if (getConvertedVideoProperty(format, size, rate, record))
                    converted.push_back(record);
            }
        }
    }
    if (converted.empty())
        return false;
    *records = new KivDeviceFormat[converted.size()];
    // The caller owns this array and must free it with delete[]. Neither records nor count is
    // written on failure.
    std::copy(converted.begin(), converted.end(), *records);
    count = static_cast<unsigned int>(converted.size());
    return true;
}

bool MacDeviceManager::getVideoProperty(KivDeviceFormat record, VIDEO_FORMAT& format, QSize& size,
                                        KivGstFrameRate& frameRate)
{
    format = Table::formatOfPixelCode(record.pixelFormat);
    // Size and frame rate are not written for an unknown pixel code.
    if (format == VIDEO_FORMAT_UNKNOWN)
        return false;
    size = QSize(static_cast<int>(record.width), static_cast<int>(record.height));
    frameRate = KivGstFrameRate(static_cast<int>(record.frameRateNumerator),
                                static_cast<int>(record.frameRateDenominator));
    return true;
}

bool MacDeviceManager::getFormatResolution(int index, VIDEO_FORMAT& format, QSize& size)
{
    return Table::fromFormatIndex(index, format, size);
}

bool MacDeviceManager::getFrameRate(double framesPerSecond, KivGstFrameRate& frameRate)
{
    int numerator = 0;
    int denominator = 1;
    // Turns 30.0 into 30/1 and 12.5 into 25/2, since the records hold whole numbers only.
    gst_util_double_to_fraction(framesPerSecond, &numerator, &denominator);
    frameRate = KivGstFrameRate(numerator, denominator);
    return true;
}

} // namespace ZuririVEV::CamEngine
