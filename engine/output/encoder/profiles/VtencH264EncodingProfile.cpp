/*
 * Filters four H.264 setters through kind(), which answers for whichever hardware or software
 * encoder id the concrete class passed in.
 */
#include "output/encoder/profiles/VtencH264EncodingProfile.h"

#include "output/encoder/ProfileSettingRefusal.h"
#include "output/encoder/VideoEncoderKind.h"

#define KIV_LOG_MODULE "VtencH264EncodingProfile"

namespace ZuririVEV::Encoder {

bool VtencH264EncodingProfile::setProfile(H264_PROFILE profile)
{
    if (!kind().takesProfile(profile))
        return KIV_REFUSE_SETTING("Unsupported profile %d", int(profile));
    return H264EncodingProfile::setProfile(profile);
}

bool VtencH264EncodingProfile::setRateControl(VIDEO_RATE_CONTROL rateControl)
{
    if (!kind().rateControl)
        return KIV_REFUSE_SETTING("Rate control is unsupported.");
    return H264EncodingProfile::setRateControl(rateControl);
}

bool VtencH264EncodingProfile::setQp(unsigned int qp)
{
    // One flag covers both rate control and QP, so neither is accepted without the other.
    if (!kind().rateControl)
        return KIV_REFUSE_SETTING("QP is unsupported.");
    return H264EncodingProfile::setQp(qp);
}

bool VtencH264EncodingProfile::setHdr(bool hdr)
{
    // Under the None rule switching HDR off is refused as well as switching it on.
    if (kind().hdr == VideoHdrRule::None)
        return KIV_REFUSE_SETTING("HDR is unsupported.");
    return H264EncodingProfile::setHdr(hdr);
}

} // namespace ZuririVEV::Encoder
