/*
 * Selects the mu-law encoder id and leaves every setting to the base class; clone() hands its
 * caller an owned copy.
 */
#pragma once

#include "output/encoder/AudioEncodingProfile.h"

namespace ZuririVEV::Encoder {

// G.711 mu-law.
class MulawEncodingProfile : public AudioEncodingProfile {
public:
    MulawEncodingProfile() : AudioEncodingProfile(AUDIO_ENCODER_MULAW) {}
    MulawEncodingProfile(const MulawEncodingProfile&) = default;

    MulawEncodingProfile* clone() const override { return new MulawEncodingProfile(*this); }
};

} // namespace ZuririVEV::Encoder
