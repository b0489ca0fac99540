#pragma once

#include "core/types/KivGstTypes.h"

namespace ZuririVEV::Encoder {

// How one encoder encodes audio. Each concrete class stands for one AUDIO_ENCODER value.
class AudioEncodingProfile {
public:
    virtual ~AudioEncodingProfile() = default;

    virtual bool setBitrate(int bitsPerSecond);
    virtual bool setSampleRate(int hz);
    virtual bool setChannel(int channels);

    // A copy of the concrete class, owned by the caller.
    virtual AudioEncodingProfile* clone() const = 0;

    AUDIO_ENCODER getEncoder() const { return mEncoder; }
    int getBitrate() const { return mBitrate; }
    int getSampleRate() const { return mSampleRate; }
    int getChannel() const { return mChannels; }

protected:
    explicit AudioEncodingProfile(AUDIO_ENCODER encoder) : mEncoder(encoder) {}
    AudioEncodingProfile(const AudioEncodingProfile&) = default;
    AudioEncodingProfile& operator=(const AudioEncodingProfile&) = default;

private:
    AUDIO_ENCODER mEncoder;
    int mBitrate = 320000;
    int mSampleRate = 48000;
    int mChannels = 2;
};

} // namespace ZuririVEV::Encoder
