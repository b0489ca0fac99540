#pragma once

#include "output/encoder/AudioEncodingProfile.h"

namespace ZuririVEV::Encoder {

// The AAC back ends; their concrete classes fix the encoder value.
class AacEncodingProfile : public AudioEncodingProfile {
protected:
    explicit AacEncodingProfile(AUDIO_ENCODER encoder) : AudioEncodingProfile(encoder) {}
    AacEncodingProfile(const AacEncodingProfile&) = default;
};

} // namespace ZuririVEV::Encoder
