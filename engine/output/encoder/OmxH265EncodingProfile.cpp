/*
 * Turns down a profile, rate control or QP for any argument, even one equal to the stored value.
 * HDR is not among the refusals here.
 */
#include "output/encoder/OmxH265EncodingProfile.h"

#include "output/encoder/ProfileSettingRefusal.h"

#define KIV_LOG_MODULE "OmxH265EncodingProfile"

namespace ZuririVEV::Encoder {

bool OmxH265EncodingProfile::setProfile(H265_PROFILE)
{
    return KIV_REFUSE_SETTING("Profile is unsupported.");
}

bool OmxH265EncodingProfile::setRateControl(VIDEO_RATE_CONTROL)
{
    return KIV_REFUSE_SETTING("Rate control is unsupported.");
}

bool OmxH265EncodingProfile::setQp(int)
{
    return KIV_REFUSE_SETTING("QP is unsupported.");
}

} // namespace ZuririVEV::Encoder
