/*
 * Answers which audio settings are offered for an encoder by reading its AudioEncoderKind row.
 * Channels and sample rates come straight from the row, while bit rates follow its bitrateRule. An
 * unknown encoder, like one with rule None, gets an empty bit rate list.
 */
#include "output/encoder/KivGstAudioEncoderCapabilities.h"

#include "output/encoder/AudioEncoderKind.h"

namespace ZuririVEV::Encoder {

namespace {

const QList<int> kGeneralBitrates = {8000,  16000,  24000,  32000,  40000,  48000,
                                     56000, 64000,  80000,  96000,  112000, 128000,
                                     192000, 224000, 256000, 320000};

// The platform AAC encoder needs at least 32 kbit/s per channel.
const int kAtencMinimumPerChannel = 32000;

// Keeps the candidates that give each channel its minimum, in their order. For 2 channels 56000 /
// 2 = 28000 is left out and 64000 / 2 = 32000 stays; for 8 channels 256000 alone remains of the
// platform encoder's list. A count below 1 gives an empty list and avoids dividing by zero.
QList<int> perChannelBitrates(const QList<int>& candidates, int channels)
{
    QList<int> result;
    if (channels < 1)
        return result;
    for (int bitrate : candidates) {
        if (bitrate / channels >= kAtencMinimumPerChannel)
            result.append(bitrate);
    }
    return result;
}

} // namespace

QList<int> KivGstAudioEncoderCapabilities::getSupportedChannel(AUDIO_ENCODER encoder)
{
    const AudioEncoderKind* row = AudioEncoderKind::find(encoder);
    return row ? row->channels : QList<int>();
}

QList<int> KivGstAudioEncoderCapabilities::getSupportedSampleRate(AUDIO_ENCODER encoder)
{
    const AudioEncoderKind* row = AudioEncoderKind::find(encoder);
    return row ? row->sampleRates : QList<int>();
}

QList<int> KivGstAudioEncoderCapabilities::getSupportedBitrate(AUDIO_ENCODER encoder, int channels)
{
    const AudioEncoderKind* row = AudioEncoderKind::find(encoder);
    if (!row)
        return {};
    switch (row->bitrateRule) {
    case AudioBitrateRule::General:
        return kGeneralBitrates;
    case AudioBitrateRule::PerChannel:
        return perChannelBitrates(row->listedBitrates, channels);
    case AudioBitrateRule::Listed:
        return row->listedBitrates;
    case AudioBitrateRule::None:
        break;
    }
    return {};
}

} // namespace ZuririVEV::Encoder
