/*
 * Checks rate control, QP and HDR against kind() before the base class stores them.
 */
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"

#include "output/encoder/ProfileSettingRefusal.h"
#include "output/encoder/VideoEncoderKind.h"

#define KIV_LOG_MODULE "SoftwareH264EncodingProfile"

namespace ZuririVEV::Encoder {

bool SoftwareH264EncodingProfile::setRateControl(VIDEO_RATE_CONTROL rateControl)
{
    if (!kind().rateControl)
        return KIV_REFUSE_SETTING("Rate control is unsupported.");
    return H264EncodingProfile::setRateControl(rateControl);
}

bool SoftwareH264EncodingProfile::setQp(unsigned int qp)
{
    if (!kind().rateControl)
        return KIV_REFUSE_SETTING("QP is unsupported.");
    return H264EncodingProfile::setQp(qp);
}

bool SoftwareH264EncodingProfile::setHdr(bool hdr)
{
    // The test reads the profile already set, so High 10 must be chosen before HDR: with another
    // profile setHdr(true) is refused under the High10Only rule, while setHdr(false) passes.
    if (hdr && kind().hdr == VideoHdrRule::High10Only && getProfile() != H264_PROFILE_HIGH_10)
        return KIV_REFUSE_SETTING("Only High 10 profile can enable HDR.");
    return H264EncodingProfile::setHdr(hdr);
}

} // namespace ZuririVEV::Encoder
