/*
 * Stores bit rate, sample rate and channel count unchecked; these base setters return true for any
 * value, and subclasses can override them.
 */
#include "output/encoder/AudioEncodingProfile.h"

namespace ZuririVEV::Encoder {

bool AudioEncodingProfile::setBitrate(int bitsPerSecond)
{
    mBitrate = bitsPerSecond;
    return true;
}

bool AudioEncodingProfile::setSampleRate(int hz)
{
    mSampleRate = hz;
    return true;
}

bool AudioEncodingProfile::setChannel(int channels)
{
    mChannels = channels;
    return true;
}

} // namespace ZuririVEV::Encoder
