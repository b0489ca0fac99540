/*
 * Stores and checks the settings of a removal kind whose validation ends in refusal. The setters
 * still work, so settings can be kept and cloned even though isValid returns false.
 */
#include "effects/KivGstBgRemovalVaDedIraParam.h"

#include "core/logging/KivGstLog.h"
#include "effects/KivGstAlphaThreshold.h"

#define KIV_LOG_MODULE "BgRemovalVaDedIraParam"

namespace ZuririVEV {

bool KivGstBgRemovalVaDedIraParam::isValid() const
{
    if (!KivGstBgRemovalBaseParam::isValid()) {
        KIVLOG(LOG_LEVEL_WARNING, "Base settings are invalid.");
        return false;
    }
    if (!KivGstAlphaThreshold::isAccepted(mAlphaThreshold)) {
        KIVLOG(LOG_LEVEL_WARNING, "Alpha threshold %d is invalid.", mAlphaThreshold);
        return false;
    }
    // Reaching this line means kind, effect and threshold all passed; the message names the
    // platform as the one remaining reason.
    KIVLOG(LOG_LEVEL_WARNING, "Unsupported OS");
    return false;
}

std::unique_ptr<KivGstBgRemovalBaseParam> KivGstBgRemovalVaDedIraParam::clone() const
{
    return std::make_unique<KivGstBgRemovalVaDedIraParam>(*this);
}

bool KivGstBgRemovalVaDedIraParam::isEffectSupported(BG_REMOVAL_EFFECT) const
{
    // setEffect has already limited the effect kind by number, so every kind that it passes on is
    // taken.
    return true;
}

bool KivGstBgRemovalVaDedIraParam::setQuality(VADEDIRA_QUALITY_MODE quality)
{
    mQuality = quality;
    return true;
}

bool KivGstBgRemovalVaDedIraParam::setAlphaThreshold(int threshold)
{
    return KivGstAlphaThreshold::assign(threshold, mAlphaThreshold);
}

void KivGstBgRemovalVaDedIraParam::getAlphaThresholdSetting(int& minimum, int& maximum,
                                                            int& defaultValue, int& step)
{
    KivGstAlphaThreshold::kSetting.fill(minimum, maximum, defaultValue, step);
}

} // namespace ZuririVEV
