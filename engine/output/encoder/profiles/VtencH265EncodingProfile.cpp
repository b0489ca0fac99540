/*
 * Filters rate control and QP through one flag of kind(), so both are accepted or both refused.
 * Profile and HDR go straight to the base class.
 */
#include "output/encoder/profiles/VtencH265EncodingProfile.h"

#include "output/encoder/ProfileSettingRefusal.h"
#include "output/encoder/VideoEncoderKind.h"

#define KIV_LOG_MODULE "VtencH265EncodingProfile"

namespace ZuririVEV::Encoder {

bool VtencH265EncodingProfile::setRateControl(VIDEO_RATE_CONTROL rateControl)
{
    if (!kind().rateControl)
        return KIV_REFUSE_SETTING("Rate control is unsupported.");
    return H265EncodingProfile::setRateControl(rateControl);
}

bool VtencH265EncodingProfile::setQp(int qp)
{
    if (!kind().rateControl)
        return KIV_REFUSE_SETTING("QP is unsupported.");
    return H265EncodingProfile::setQp(qp);
}

} // namespace ZuririVEV::Encoder
