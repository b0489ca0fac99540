/*
 * Translates between the engine's format numbers and GStreamer caps texts by linear search in two
 * constant tables, with no other state. A video row carries its own number, so the order of those
 * rows is free, while an audio row's position is its number. Each table serves both directions, so
 * a row added there reaches both lookups.
 */
#include "core/helpers/FormatHelper.h"

#include <iterator>

namespace ZuririVEV {

namespace {

struct VideoFormatName {
    VIDEO_FORMAT format;
    const char* capsName;
    const char* formatName; // empty for the compressed formats, which the caps name names
};

const VideoFormatName kVideoFormats[] = {
    {VIDEO_FORMAT_YUY2, "video/x-raw", "YUY2"},
    {VIDEO_FORMAT_UYVY, "video/x-raw", "UYVY"},
    {VIDEO_FORMAT_I420, "video/x-raw", "I420"},
    {VIDEO_FORMAT_YV12, "video/x-raw", "YV12"},
    {VIDEO_FORMAT_NV12, "video/x-raw", "NV12"},
    {VIDEO_FORMAT_NV21, "video/x-raw", "NV21"},
    {VIDEO_FORMAT_P010_10LE, "video/x-raw", "P010_10LE"},
    {VIDEO_FORMAT_RGB, "video/x-raw", "RGB"},
    {VIDEO_FORMAT_BGR, "video/x-raw", "BGR"},
    {VIDEO_FORMAT_MJPG, "image/jpeg", ""},
    {VIDEO_FORMAT_H264, "video/x-h264", ""},
    {VIDEO_FORMAT_H265, "video/x-h265", ""},
    {VIDEO_FORMAT_MPEGTS, "video/mpegts", ""},
    {VIDEO_FORMAT_RGBA, "video/x-raw", "RGBA"},
    {VIDEO_FORMAT_BGRA, "video/x-raw", "BGRA"},
    {VIDEO_FORMAT_BGRx, "video/x-raw", "BGRx"},
};

// Indexed by AUDIO_FORMAT.
const char* const kAudioFormats[] = {
    "S8",     "U8",     "S16LE",  "S16BE",  "U16LE", "U16BE", "S24_32LE", "S24_32BE",
    "U24_32LE", "U24_32BE", "S32LE", "S32BE", "U32LE", "U32BE", "S24LE", "S24BE",
    "U24LE",  "U24BE",  "S20LE",  "S20BE",  "U20LE", "U20BE", "S18LE",    "S18BE",
    "U18LE",  "U18BE",  "F32LE",  "F32BE",  "F64LE", "F64BE",
};

const char kAudioCapsName[] = "audio/x-raw";

} // namespace

VIDEO_FORMAT FormatHelper::getVideoFormat(const QString& name)
{
    // The bare caps name "video/x-raw" matches no row, because raw rows are compared by format
    // name only, and so gives VIDEO_FORMAT_UNKNOWN.
    for (const auto& entry : kVideoFormats) {
        const bool raw = entry.formatName[0] != '\0';
        if (name == QLatin1String(raw ? entry.formatName : entry.capsName))
            return entry.format;
    }
    return VIDEO_FORMAT_UNKNOWN;
}

QPair<QString, QString> FormatHelper::getVideoFormat(VIDEO_FORMAT format)
{
    for (const auto& entry : kVideoFormats) {
        if (entry.format == format)
            return {QString::fromLatin1(entry.capsName), QString::fromLatin1(entry.formatName)};
    }
    return {};
}

AUDIO_FORMAT FormatHelper::getAudioFormat(const QString& name)
{
    // The row index is the result: "S16LE" matches at i = 2 and returns AUDIO_FORMAT 2, so a row
    // inserted in the middle would renumber all later formats.
    for (int i = 0; i < int(std::size(kAudioFormats)); ++i) {
        if (name == QLatin1String(kAudioFormats[i]))
            return static_cast<AUDIO_FORMAT>(i);
    }
    return AUDIO_FORMAT_UNKNOWN;
}

QPair<QString, QString> FormatHelper::getAudioFormat(AUDIO_FORMAT format)
{
    // Must come before the table is indexed: with 30 rows, 0 to 29 pass and 30 already gives the
    // empty pair.
    if (format < 0 || format >= int(std::size(kAudioFormats)))
        return {};
    return {QString::fromLatin1(kAudioCapsName), QString::fromLatin1(kAudioFormats[format])};
}

} // namespace ZuririVEV
