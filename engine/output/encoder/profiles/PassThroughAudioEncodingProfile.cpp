/*
 * Refuses bitrate, sample rate and channel whatever the argument, and never calls the base
 * setters, so a refused call leaves the values held there as they were.
 */
#include "output/encoder/profiles/PassThroughAudioEncodingProfile.h"

#include "output/encoder/ProfileSettingRefusal.h"

#define KIV_LOG_MODULE "PassThroughAudioEncodingProfile"

namespace ZuririVEV::Encoder {

bool PassThroughAudioEncodingProfile::setBitrate(int)
{
    return KIV_REFUSE_SETTING("Bitrate is unsupported.");
}

bool PassThroughAudioEncodingProfile::setSampleRate(int)
{
    return KIV_REFUSE_SETTING("Sample rate is unsupported.");
}

bool PassThroughAudioEncodingProfile::setChannel(int)
{
    return KIV_REFUSE_SETTING("Channel is unsupported.");
}

} // namespace ZuririVEV::Encoder
