/*
 * Lets one back end's H.264 settings change only where it takes them: a checked profile goes on to
 * the base class, while rate control, QP and HDR are refused for any argument.
 */
#include "output/encoder/OmxH264EncodingProfile.h"

#include "output/encoder/ProfileSettingRefusal.h"

#define KIV_LOG_MODULE "OmxH264EncodingProfile"

namespace ZuririVEV::Encoder {

bool OmxH264EncodingProfile::setProfile(H264_PROFILE profile)
{
    // The check has to come first, because the base setter stores whatever it is given.
    if (!isProfileUpToHigh(profile))
        return KIV_REFUSE_SETTING("Unsupported profile %d", int(profile));
    return H264EncodingProfile::setProfile(profile);
}

bool OmxH264EncodingProfile::setRateControl(VIDEO_RATE_CONTROL)
{
    return KIV_REFUSE_SETTING("Rate control is unsupported.");
}

bool OmxH264EncodingProfile::setQp(unsigned int)
{
    return KIV_REFUSE_SETTING("QP is unsupported.");
}

bool OmxH264EncodingProfile::setHdr(bool)
{
    return KIV_REFUSE_SETTING("HDR is unsupported.");
}

} // namespace ZuririVEV::Encoder
