#pragma once

#include "core/types/KivGstTypes.h"

#include <QList>

namespace ZuririVEV::Encoder {

// The channel counts, sample rates and bit rates the engine offers per audio back end.
class KivGstAudioEncoderCapabilities {
public:
    static QList<int> getSupportedChannel(AUDIO_ENCODER encoder);
    static QList<int> getSupportedSampleRate(AUDIO_ENCODER encoder);
    static QList<int> getSupportedBitrate(AUDIO_ENCODER encoder, int channels);
};

} // namespace ZuririVEV::Encoder
