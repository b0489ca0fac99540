/*
 * Adds an alpha threshold to the common background-removal checks, using the range and assignment
 * rule of KivGstAlphaThreshold.
 */
#include "effects/KivGstBgRemovalRtxParam.h"

#include "core/logging/KivGstLog.h"
#include "effects/KivGstAlphaThreshold.h"

#define KIV_LOG_MODULE "BgRemovalRtxParam"

namespace ZuririVEV {

bool KivGstBgRemovalRtxParam::isValid() const
{
    if (!KivGstBgRemovalBaseParam::isValid()) {
        KIVLOG(LOG_LEVEL_WARNING, "Base settings are invalid.");
        return false;
    }
    // -1 passes as no threshold and 0 to 255 as real ones; -2 and 256 fail.
    if (!KivGstAlphaThreshold::isAccepted(mAlphaThreshold)) {
        KIVLOG(LOG_LEVEL_WARNING, "Alpha threshold %d is invalid.", mAlphaThreshold);
        return false;
    }
    return true;
}

std::unique_ptr<KivGstBgRemovalBaseParam> KivGstBgRemovalRtxParam::clone() const
{
    return std::make_unique<KivGstBgRemovalRtxParam>(*this);
}

bool KivGstBgRemovalRtxParam::isEffectSupported(BG_REMOVAL_EFFECT effect) const
{
    // An image effect is refused by setEffect because of this test.
    return effect == BG_REMOVAL_EFFECT_TRANSPARENCY || effect == BG_REMOVAL_EFFECT_BLUR;
}

bool KivGstBgRemovalRtxParam::setAlphaThreshold(int threshold)
{
    return KivGstAlphaThreshold::assign(threshold, mAlphaThreshold);
}

void KivGstBgRemovalRtxParam::getAlphaThresholdSetting(int& minimum, int& maximum,
                                                       int& defaultValue, int& step)
{
    // Reports 0 as the minimum, so the special value -1 is not visible in the range.
    KivGstAlphaThreshold::kSetting.fill(minimum, maximum, defaultValue, step);
}

} // namespace ZuririVEV
