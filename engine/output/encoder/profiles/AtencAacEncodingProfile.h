/*
 * Ties one encoder value to the AAC settings and lets them be copied through a base pointer.
 */
#pragma once

#include "output/encoder/profiles/AacEncodingProfile.h"

namespace ZuririVEV::Encoder {

// AAC of the platform encoder.
class AtencAacEncodingProfile : public AacEncodingProfile {
public:
    AtencAacEncodingProfile() : AacEncodingProfile(AUDIO_ENCODER_ATENC_AAC) {}
    AtencAacEncodingProfile(const AtencAacEncodingProfile&) = default;

    // The return type is narrowed, so a caller holding this class needs no cast.
    AtencAacEncodingProfile* clone() const override { return new AtencAacEncodingProfile(*this); }
};

} // namespace ZuririVEV::Encoder
