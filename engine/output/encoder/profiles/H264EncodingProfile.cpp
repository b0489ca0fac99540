/*
 * Stores the H.264 settings and returns true, refusing only a QP out of range; back ends with
 * tighter limits test first and then call these setters.
 */
#include "output/encoder/profiles/H264EncodingProfile.h"

#include "output/encoder/ProfileSettingRefusal.h"

#define KIV_LOG_MODULE "H264EncodingProfile"

namespace ZuririVEV::Encoder {

bool H264EncodingProfile::setProfile(H264_PROFILE profile)
{
    mProfile = profile;
    return true;
}

bool H264EncodingProfile::setRateControl(VIDEO_RATE_CONTROL rateControl)
{
    mRateControl = rateControl;
    return true;
}

bool H264EncodingProfile::setQp(unsigned int qp)
{
    // The value is unsigned, so one test is enough: 51 is stored, 52 is refused.
    if (qp > 51)
        return KIV_REFUSE_SETTING("Valid range of QP is from 0 to 51. Input: %u", qp);
    mQp = qp;
    return true;
}

bool H264EncodingProfile::setHdr(bool hdr)
{
    mHdr = hdr;
    return true;
}

} // namespace ZuririVEV::Encoder
