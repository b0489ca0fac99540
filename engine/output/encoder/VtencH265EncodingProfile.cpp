/*
 * Refuses rate control and QP for any argument, so a caller gets false and a log entry. Profile
 * and HDR are not refused here.
 */
#include "output/encoder/VtencH265EncodingProfile.h"

#include "output/encoder/ProfileSettingRefusal.h"

#define KIV_LOG_MODULE "VtencH265EncodingProfile"

namespace ZuririVEV::Encoder {

bool VtencH265EncodingProfile::setRateControl(VIDEO_RATE_CONTROL)
{
    return KIV_REFUSE_SETTING("Rate control is unsupported.");
}

bool VtencH265EncodingProfile::setQp(int)
{
    return KIV_REFUSE_SETTING("QP is unsupported.");
}

} // namespace ZuririVEV::Encoder
