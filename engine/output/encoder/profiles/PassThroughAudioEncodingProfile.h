/*
 * Describes audio that is forwarded as it comes, with the three overridden setters turning down
 * any change. The encoder id marks the profile as pass-through, and clone() hands its caller an
 * owned copy.
 */
#pragma once

#include "output/encoder/AudioEncodingProfile.h"

namespace ZuririVEV::Encoder {

// Audio passes unencoded: no setting applies.
class PassThroughAudioEncodingProfile : public AudioEncodingProfile {
public:
    PassThroughAudioEncodingProfile() : AudioEncodingProfile(AUDIO_ENCODER_PASS_THROUGH) {}
    PassThroughAudioEncodingProfile(const PassThroughAudioEncodingProfile&) = default;

    bool setBitrate(int bitsPerSecond) override;
    bool setSampleRate(int hz) override;
    bool setChannel(int channels) override;

    PassThroughAudioEncodingProfile* clone() const override
    {
        return new PassThroughAudioEncodingProfile(*this);
    }
};

} // namespace ZuririVEV::Encoder
