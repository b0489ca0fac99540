/*
 * Refuses bitrate, resolution, frame rate, key frame interval and aspect ratio whatever the
 * argument, even one equal to the current value. The base setters are never called, so a refused
 * call leaves the values held there as they were.
 */
#include "output/encoder/profiles/PassThroughVideoEncodingProfile.h"

#include "output/encoder/ProfileSettingRefusal.h"

#define KIV_LOG_MODULE "PassThroughVideoEncodingProfile"

namespace ZuririVEV::Encoder {

bool PassThroughVideoEncodingProfile::setBitrate(unsigned int)
{
    return KIV_REFUSE_SETTING("Bitrate is unsupported.");
}

bool PassThroughVideoEncodingProfile::setResolution(QSize)
{
    return KIV_REFUSE_SETTING("Resolution is unsupported.");
}

bool PassThroughVideoEncodingProfile::setFrameRate(KivGstFrameRate)
{
    return KIV_REFUSE_SETTING("Frame rate is unsupported.");
}

bool PassThroughVideoEncodingProfile::setKeyFrameInterval(unsigned int)
{
    return KIV_REFUSE_SETTING("Key frame interval is unsupported.");
}

bool PassThroughVideoEncodingProfile::setKeepAspectRatio(bool)
{
    return KIV_REFUSE_SETTING("Keeping aspect ratio is unsupported.");
}

} // namespace ZuririVEV::Encoder
