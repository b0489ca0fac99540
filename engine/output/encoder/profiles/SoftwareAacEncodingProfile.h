/*
 * Ties the AAC settings to the software encoder id; clone() returns a new copy that the caller
 * owns.
 */
#pragma once

#include "output/encoder/profiles/AacEncodingProfile.h"

namespace ZuririVEV::Encoder {

// Software AAC.
class SoftwareAacEncodingProfile : public AacEncodingProfile {
public:
    SoftwareAacEncodingProfile() : AacEncodingProfile(AUDIO_ENCODER_SOFTWARE_AAC) {}
    SoftwareAacEncodingProfile(const SoftwareAacEncodingProfile&) = default;

    SoftwareAacEncodingProfile* clone() const override { return new SoftwareAacEncodingProfile(*this); }
};

} // namespace ZuririVEV::Encoder
