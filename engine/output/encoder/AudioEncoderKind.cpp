/*
 * Holds one constant table row per audio encoder and answers lookups from it, so the chain builder
 * and the capability queries agree on factory, parser and limits. A caller finds a row by its
 * AUDIO_ENCODER value, creates the element named by factory and hands it to applyBitrate, which
 * hides the different units and property names.
 */
#include "output/encoder/AudioEncoderKind.h"

#include "core/helpers/KindTable.h"

#include <gst/gst.h>

namespace {

// The platform AAC encoder's bit rates; of these it takes those of 32 kbit/s per channel or more.
const QList<int> kAtencBitrates = {32000, 40000,  48000,  56000,  64000,  80000,
                                   96000, 112000, 128000, 192000, 224000, 256000};

const char* const kAac = "audio/mpeg, mpegversion=4";
constexpr auto kBps = AudioBitrateProperty::BitsPerSecond;

// Rows are positional, in the field order of AudioEncoderKind; a field inserted in the struct must
// be inserted in each row. The last number is primingSamples: 1600 at 48000 Hz stamps the output
// about 33.3 ms earlier.
const QList<AudioEncoderKind> kAudioEncoders = {
    {AUDIO_ENCODER_PASS_THROUGH, nullptr, MEDIA_CODEC_UNKNOWN, nullptr, AudioBitrateProperty::None, nullptr, 0,
     false, {}, {}, AudioBitrateRule::None, {}, 0},
    {AUDIO_ENCODER_SOFTWARE_AAC, "voaacenc", MEDIA_CODEC_AAC, kAac, kBps, "aacparse", 1, true, {1, 2},
     {44100, 48000}, AudioBitrateRule::General, {}, 1600},
    {AUDIO_ENCODER_ATENC_AAC, "ataacenc", MEDIA_CODEC_AAC, kAac, kBps, "aacparse", 2, true, {1, 2, 8},
     {44100, 48000}, AudioBitrateRule::PerChannel, kAtencBitrates, 0},
    {AUDIO_ENCODER_OPUS, "opusenc", MEDIA_CODEC_OPUS, "audio/x-opus", kBps, "opusparse", 4, true, {1, 2},
     {48000}, AudioBitrateRule::General, {}, 0},
    {AUDIO_ENCODER_MULAW, "mulawenc", MEDIA_CODEC_MULAW, "audio/x-mulaw", AudioBitrateProperty::None, nullptr,
     5, false, {1}, {8000}, AudioBitrateRule::None, {}, 0},
    {AUDIO_ENCODER_MP3, "lamemp3enc", MEDIA_CODEC_MP3, "audio/mpeg, mpegversion=1, layer=3",
     AudioBitrateProperty::Lame, "mpegaudioparse", 6, true, {1, 2}, {44100, 48000}, AudioBitrateRule::General,
     {}, 1105},
    {AUDIO_ENCODER_MF_AAC, "mfaacenc", MEDIA_CODEC_AAC, kAac, kBps, "aacparse", 3, false, {1, 2},
     {44100, 48000}, AudioBitrateRule::Listed, {96000, 128000, 160000, 192000}, 0},
};

} // namespace

void AudioEncoderKind::applyBitrate(GstElement* element, int bitsPerSecond) const
{
    switch (bitrate) {
    case AudioBitrateProperty::BitsPerSecond:
        g_object_set(element, "bitrate", bitsPerSecond, nullptr);
        break;
    case AudioBitrateProperty::Lame:
        // The element counts in kbit/s, so 192000 becomes 192 and a remainder below 1000 is cut
        // off.
        g_object_set(element, "target", 1, "cbr", TRUE, "bitrate", bitsPerSecond / 1000, nullptr);
        break;
    // Rows without a bit rate property leave the element untouched.
    case AudioBitrateProperty::None:
        break;
    }
}

const AudioEncoderKind* AudioEncoderKind::find(AUDIO_ENCODER encoder)
{
    return KindTable::find(kAudioEncoders, &AudioEncoderKind::encoder, encoder);
}

const QList<AudioEncoderKind>& AudioEncoderKind::all()
{
    return kAudioEncoders;
}

QList<const AudioEncoderKind*> AudioEncoderKind::inDetectionOrder()
{
    return KindTable::inDetectionOrder(kAudioEncoders);
}
