#include "output/encoder/KivGstAudioEncoderCapabilities.h"

namespace ZuririVEV::Encoder {

namespace {

const QList<int> kGeneralBitrates = {8000,  16000,  24000,  32000,  40000,  48000,
                                     56000, 64000,  80000,  96000,  112000, 128000,
                                     192000, 224000, 256000, 320000};

// The platform AAC encoder needs at least 32 kbit/s per channel.
const QList<int> kAtencBitrates = {32000, 40000,  48000,  56000,  64000,  80000,
                                   96000, 112000, 128000, 192000, 224000, 256000};
const int kAtencMinimumPerChannel = 32000;

enum class BitrateRule { None, General, PerChannel, Listed };

struct Capabilities {
    AUDIO_ENCODER encoder;
    QList<int> channels;
    QList<int> sampleRates;
    BitrateRule bitrateRule;
    QList<int> listedBitrates;
};

const Capabilities kCapabilities[] = {
    {AUDIO_ENCODER_PASS_THROUGH, {}, {}, BitrateRule::None, {}},
    {AUDIO_ENCODER_SOFTWARE_AAC, {1, 2}, {44100, 48000}, BitrateRule::General, {}},
    {AUDIO_ENCODER_ATENC_AAC, {1, 2, 8}, {44100, 48000}, BitrateRule::PerChannel, kAtencBitrates},
    {AUDIO_ENCODER_OPUS, {1, 2}, {48000}, BitrateRule::General, {}},
    {AUDIO_ENCODER_MULAW, {1}, {8000}, BitrateRule::None, {}},
    {AUDIO_ENCODER_MP3, {1, 2}, {44100, 48000}, BitrateRule::General, {}},
    {AUDIO_ENCODER_MF_AAC, {1, 2}, {44100, 48000}, BitrateRule::Listed, {96000, 128000, 160000, 192000}},
};

const Capabilities* find(AUDIO_ENCODER encoder)
{
    for (const auto& row : kCapabilities) {
        if (row.encoder == encoder)
            return &row;
    }
    return nullptr;
}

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
    const Capabilities* row = find(encoder);
    return row ? row->channels : QList<int>();
}

QList<int> KivGstAudioEncoderCapabilities::getSupportedSampleRate(AUDIO_ENCODER encoder)
{
    const Capabilities* row = find(encoder);
    return row ? row->sampleRates : QList<int>();
}

QList<int> KivGstAudioEncoderCapabilities::getSupportedBitrate(AUDIO_ENCODER encoder, int channels)
{
    const Capabilities* row = find(encoder);
    if (!row)
        return {};
    switch (row->bitrateRule) {
    case BitrateRule::General:
        return kGeneralBitrates;
    case BitrateRule::PerChannel:
        return perChannelBitrates(row->listedBitrates, channels);
    case BitrateRule::Listed:
        return row->listedBitrates;
    case BitrateRule::None:
        break;
    }
    return {};
}

} // namespace ZuririVEV::Encoder
