#include "output/FileFormatKind.h"

#include "core/helpers/KindTable.h"

namespace {

const QList<int> kFlvMp3Rates = {5512, 8000, 11025, 22050, 44100};
constexpr auto kAvc = H264_INPUT_FORMAT_AVC;
constexpr auto kByteStream = H264_INPUT_FORMAT_BYTE_STREAM;
// A program killed mid-recording loses at most the fragment being written.
constexpr unsigned kFragmentMs = 250;

// clang-format off
const QList<FileFormatKind> kFileFormats = {
    // format, muxer, video pad, audio pad, fragment, streamable, heads apart, head names every track,
    // counts frames,
    // H.264 framing, H.265, Opus, MP3 rates, render name, description and caps
    {FILE_FORMAT_MKV, "matroskamux", "video_%u", "audio_%u", 0, false, true, false, false, kAvc, true, false, {},
     "mkv", "mkv mux", "video/x-matroska"},
    {FILE_FORMAT_MP4, "mp4mux", "video_%u", "audio_%u", kFragmentMs, false, true, true, false, kAvc, true, true, {},
     "mp4", "mp4 mux", "video/quicktime, variant=iso"},
    {FILE_FORMAT_FLV, "flvmux", "video", "audio", 0, true, false, false, false, kAvc, false, false, kFlvMp3Rates,
     "flv", "flv mux", "video/x-flv"},
    {FILE_FORMAT_TS, "kivtsmux", "sink_%d", "sink_%d", 0, false, false, true, false, kByteStream, true, false, {},
     "ts", "ts mux", "video/mpegts, systemstream=true, packetsize=188"},
    {FILE_FORMAT_AVI, "avimux", "video_%u", "audio_%u", 0, false, false, false, true, kByteStream, false, false, {},
     "avi", "avi mux", "video/x-msvideo"},
    {FILE_FORMAT_MOV, "qtmux", "video_%u", "audio_%u", kFragmentMs, false, true, true, false, kAvc, true, false, {},
     "mov", "mov mux", "video/quicktime"},
};
// clang-format on

} // namespace

bool FileFormatKind::takesVideo(MEDIA_CODEC codec, bool passThrough) const
{
    // What is passed through is H.264.
    if (codec == MEDIA_CODEC_H264 || passThrough)
        return true;
    return codec == MEDIA_CODEC_H265 && takesH265;
}

const FileFormatKind* FileFormatKind::find(FILE_FORMAT format)
{
    return KindTable::find(kFileFormats, &FileFormatKind::format, format);
}

const QList<FileFormatKind>& FileFormatKind::all()
{
    return kFileFormats;
}
