/*
 * Describes MP3 output, narrowing just the bitrate setter and leaving the other audio settings to
 * the base class; clone() hands its caller an owned copy.
 */
#pragma once

#include "output/encoder/AudioEncodingProfile.h"

namespace ZuririVEV::Encoder {

// MP3: only the standard layer 3 bit rates.
class Mp3EncodingProfile : public AudioEncodingProfile {
public:
    Mp3EncodingProfile() : AudioEncodingProfile(AUDIO_ENCODER_MP3) {}
    Mp3EncodingProfile(const Mp3EncodingProfile&) = default;

    bool setBitrate(int bitsPerSecond) override;

    Mp3EncodingProfile* clone() const override { return new Mp3EncodingProfile(*this); }
};

} // namespace ZuririVEV::Encoder
