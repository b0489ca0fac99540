/*
 * Ties the AAC settings to the Media Foundation encoder id; clone() returns a new copy that the
 * caller owns.
 */
#pragma once

#include "output/encoder/profiles/AacEncodingProfile.h"

namespace ZuririVEV::Encoder {

// Media Foundation AAC.
class MfAacEncodingProfile : public AacEncodingProfile {
public:
    MfAacEncodingProfile() : AacEncodingProfile(AUDIO_ENCODER_MF_AAC) {}
    MfAacEncodingProfile(const MfAacEncodingProfile&) = default;

    MfAacEncodingProfile* clone() const override { return new MfAacEncodingProfile(*this); }
};

} // namespace ZuririVEV::Encoder
