/*
 * Selects the Opus encoder id and leaves every setting to the base class; clone() hands its caller
 * an owned copy.
 */
#pragma once

#include "output/encoder/AudioEncodingProfile.h"

namespace ZuririVEV::Encoder {

// Opus.
class OpusEncodingProfile : public AudioEncodingProfile {
public:
    OpusEncodingProfile() : AudioEncodingProfile(AUDIO_ENCODER_OPUS) {}
    OpusEncodingProfile(const OpusEncodingProfile&) = default;

    OpusEncodingProfile* clone() const override { return new OpusEncodingProfile(*this); }
};

} // namespace ZuririVEV::Encoder
