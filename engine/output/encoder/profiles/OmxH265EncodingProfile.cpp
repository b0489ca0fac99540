/*
 * Filters three H.265 setters through kind(), the description of this encoder's abilities, and
 * passes on to the base class only what that allows. HDR has no filter here.
 */
#include "output/encoder/profiles/OmxH265EncodingProfile.h"

#include "output/encoder/ProfileSettingRefusal.h"
#include "output/encoder/VideoEncoderKind.h"

#define KIV_LOG_MODULE "OmxH265EncodingProfile"

namespace ZuririVEV::Encoder {

bool OmxH265EncodingProfile::setProfile(H265_PROFILE profile)
{
    if (!kind().takesProfile(profile))
        return KIV_REFUSE_SETTING("Profile is unsupported.");
    return H265EncodingProfile::setProfile(profile);
}

bool OmxH265EncodingProfile::setRateControl(VIDEO_RATE_CONTROL rateControl)
{
    if (!kind().rateControl)
        return KIV_REFUSE_SETTING("Rate control is unsupported.");
    return H265EncodingProfile::setRateControl(rateControl);
}

bool OmxH265EncodingProfile::setQp(int qp)
{
    // QP shares the rate control flag, so the two settings are accepted or refused together.
    if (!kind().rateControl)
        return KIV_REFUSE_SETTING("QP is unsupported.");
    return H265EncodingProfile::setQp(qp);
}

} // namespace ZuririVEV::Encoder
