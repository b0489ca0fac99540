/*
 * Holds one constant row per encoder value and answers lookups from it, so that the differences
 * between back ends are data, not code. A caller finds a row by encoder, walks the whole table, or
 * asks for the rows in the order detection should try them. Nothing changes the table after
 * start-up, so the callers share it without a lock.
 */
#include "output/encoder/VideoEncoderKind.h"

#include "core/helpers/KindTable.h"

namespace {

using Style = VideoEncoderStyle;
using Profiles = VideoProfileChoice;
using Hdr = VideoHdrRule;
using Framing = VideoFramingChoice;

// Both format lists must stay above the table: objects in one source file are initialised from top
// to bottom, and the rows copy these lists.
const QList<VIDEO_FORMAT> kPlatformKept = {VIDEO_FORMAT_YUY2, VIDEO_FORMAT_UYVY, VIDEO_FORMAT_I420};
const QList<VIDEO_FORMAT> kSoftwareKept = {VIDEO_FORMAT_I420, VIDEO_FORMAT_YV12, VIDEO_FORMAT_NV12};

// clang-format off
const QList<VideoEncoderKind> kVideoEncoders = {
    // encoder, factory, codec, hardware, style, profiles, hdr, rate control, caps known, framing,
    // kept inputs, inputs from sink pad, detection order, detection factory, render preset
    {VIDEO_ENCODER_PASS_THROUGH, nullptr, MEDIA_CODEC_UNKNOWN, false, Style::PassThrough, Profiles::None,
     Hdr::None, false, false, Framing::None, {}, false, 0, nullptr, false},
    {VIDEO_ENCODER_SOFTWARE_H264, "ztk58enc", MEDIA_CODEC_H264, false, Style::Software, Profiles::Any,
     Hdr::High10Only, false, true, Framing::AvcOrByteStream, kSoftwareKept, false, 1, "ztk58enc", true},
    {VIDEO_ENCODER_VTENC_HARDWARE_H264, "vtenc_h264_hw", MEDIA_CODEC_H264, true, Style::VideoToolbox,
     Profiles::UpToHigh, Hdr::None, false, true, Framing::AvcOnly, kPlatformKept, false, 5, "vtenc_h264", true},
    {VIDEO_ENCODER_VTENC_H265, "vtenc_h265_hw", MEDIA_CODEC_H265, false, Style::VideoToolbox, Profiles::Any,
     Hdr::Any, false, true, Framing::None, {}, true, 6, "vtenc_h265_hw", true},
    {VIDEO_ENCODER_VAAPI_H264, "vaapih264enc", MEDIA_CODEC_H264, true, Style::Vaapi, Profiles::UpToHigh,
     Hdr::None, true, true, Framing::None, {}, false, 2, "vaapih264enc", true},
    {VIDEO_ENCODER_VAAPI_H265, "vaapih265enc", MEDIA_CODEC_H265, true, Style::Vaapi, Profiles::Any,
     Hdr::Any, true, false, Framing::None, {}, false, 3, "vaapih265enc", false},
    {VIDEO_ENCODER_OMX_H264, "omxh264enc", MEDIA_CODEC_UNKNOWN, true, Style::Omx, Profiles::UpToHigh,
     Hdr::None, false, false, Framing::None, {}, false, 0, nullptr, false},
    {VIDEO_ENCODER_OMX_H265, "omxh265enc", MEDIA_CODEC_UNKNOWN, true, Style::Omx, Profiles::None,
     Hdr::Any, false, false, Framing::None, {}, false, 0, nullptr, false},
    {VIDEO_ENCODER_VTENC_SOFTWARE_H264, "vtenc_h264", MEDIA_CODEC_H264, false, Style::VideoToolbox,
     Profiles::UpToHigh, Hdr::None, false, true, Framing::AvcOnly, kPlatformKept, false, 4, "vtenc_h264", true},
    {VIDEO_ENCODER_MF_HARDWARE_H264, "mfh264enchw", MEDIA_CODEC_H264, true, Style::MediaFoundation,
     Profiles::UpToHigh, Hdr::None, false, true, Framing::None, {}, true, 0, nullptr, false},
    {VIDEO_ENCODER_MF_SOFTWARE_H264, "mfh264enc", MEDIA_CODEC_H264, false, Style::MediaFoundation,
     Profiles::UpToHigh, Hdr::None, false, true, Framing::None, {}, true, 0, nullptr, false},
};
// clang-format on

// H.264 baseline, main and high; high 10 is the one above them.
constexpr int kHighestUpToHigh = 2;

} // namespace

bool VideoEncoderKind::takesProfile(int profile) const
{
    switch (profiles) {
    case VideoProfileChoice::Any:
        return true;
    case VideoProfileChoice::UpToHigh:
        // The casts let one comparison cover both ends: 0 to 2 pass, 3 (high 10) fails, and -1
        // turns into a huge unsigned number and fails too.
        return unsigned(profile) <= unsigned(kHighestUpToHigh);
    case VideoProfileChoice::None:
        // A back end without a choice of profile takes none, not even 0.
        break;
    }
    return false;
}

// VideoEncodingProfile::kind() dereferences the result without a test, so an encoder value given
// to a profile class needs a row in the table.
const VideoEncoderKind* VideoEncoderKind::find(VIDEO_ENCODER encoder)
{
    return KindTable::find(kVideoEncoders, &VideoEncoderKind::encoder, encoder);
}

// The table is built during static initialisation, so another source file's static objects must
// not rely on it in their constructors.
const QList<VideoEncoderKind>& VideoEncoderKind::all()
{
    return kVideoEncoders;
}

// By the rows' numbers, software H.264 is 1, VAAPI H.264 and H.265 are 2 and 3, and VideoToolbox
// software H.264, hardware H.264 and H.265 are 4 to 6.
QList<const VideoEncoderKind*> VideoEncoderKind::inDetectionOrder()
{
    return KindTable::inDetectionOrder(kVideoEncoders);
}
