/*
 * Refuses rate control and QP outright and ties HDR to the stored profile.
 */
#include "output/encoder/SoftwareH264EncodingProfile.h"

#include "output/encoder/ProfileSettingRefusal.h"

#define KIV_LOG_MODULE "SoftwareH264EncodingProfile"

namespace ZuririVEV::Encoder {

bool SoftwareH264EncodingProfile::setRateControl(VIDEO_RATE_CONTROL)
{
    return KIV_REFUSE_SETTING("Rate control is unsupported.");
}

bool SoftwareH264EncodingProfile::setQp(unsigned int)
{
    return KIV_REFUSE_SETTING("QP is unsupported.");
}

bool SoftwareH264EncodingProfile::setHdr(bool hdr)
{
    // High 10 has to be set before HDR is turned on. Turning HDR off passes this test with any
    // profile.
    if (hdr && getProfile() != H264_PROFILE_HIGH_10)
        return KIV_REFUSE_SETTING("Only High 10 profile can enable HDR.");
    return H264EncodingProfile::setHdr(hdr);
}

} // namespace ZuririVEV::Encoder
