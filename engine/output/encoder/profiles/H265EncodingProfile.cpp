/*
 * Stores the H.265 settings as given and returns true; back ends that do not honour one override
 * its setter.
 */
#include "output/encoder/profiles/H265EncodingProfile.h"

namespace ZuririVEV::Encoder {

bool H265EncodingProfile::setProfile(H265_PROFILE profile)
{
    mProfile = profile;
    return true;
}

bool H265EncodingProfile::setRateControl(VIDEO_RATE_CONTROL rateControl)
{
    mRateControl = rateControl;
    return true;
}

// QP is signed here, while the H.264 setter takes an unsigned one.
bool H265EncodingProfile::setQp(int qp)
{
    mQp = qp;
    return true;
}

bool H265EncodingProfile::setHdr(bool hdr)
{
    mHdr = hdr;
    return true;
}

} // namespace ZuririVEV::Encoder
