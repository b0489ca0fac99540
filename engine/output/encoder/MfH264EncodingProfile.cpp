/*
 * Narrows the shared H.264 settings for one back end. A profile has to pass a check before the
 * base class stores it; rate control, QP and HDR are refused whatever the argument, even HDR off.
 */
#include "output/encoder/MfH264EncodingProfile.h"

#include "output/encoder/ProfileSettingRefusal.h"

#define KIV_LOG_MODULE "MfH264EncodingProfile"

namespace ZuririVEV::Encoder {

bool MfH264EncodingProfile::setProfile(H264_PROFILE profile)
{
    if (!isProfileUpToHigh(profile))
        return KIV_REFUSE_SETTING("Unsupported profile %d", int(profile));
    return H264EncodingProfile::setProfile(profile);
}

bool MfH264EncodingProfile::setRateControl(VIDEO_RATE_CONTROL)
{
    return KIV_REFUSE_SETTING("Rate control is unsupported.");
}

bool MfH264EncodingProfile::setQp(unsigned int)
{
    return KIV_REFUSE_SETTING("QP is unsupported.");
}

bool MfH264EncodingProfile::setHdr(bool)
{
    return KIV_REFUSE_SETTING("HDR is unsupported.");
}

} // namespace ZuririVEV::Encoder
