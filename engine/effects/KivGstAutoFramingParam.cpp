/*
 * Checks, copies and range-limits the auto-framing parameters. The derived check first runs the
 * base check of the element kind, then tests the ratio, then refuses anyway, while the setters
 * work independently of it.
 */
#include "effects/KivGstAutoFramingParam.h"

#include "core/logging/KivGstLog.h"
#include "effects/KivGstEffectSetting.h"

namespace ZuririVEV {

namespace {
constexpr KivGstEffectSetting kScalingRatio{1, 100, 50, 1};
} // namespace

#define KIV_LOG_MODULE "AutoFramingBaseParam"

bool KivGstAutoFramingBaseParam::isValid() const
{
    if (mType == AUTO_FRAMING_TYPE_VADEDIRA)
        return true;
    KIVLOG(LOG_LEVEL_WARNING, "Type %d is invalid.", static_cast<int>(mType));
    return false;
}

#undef KIV_LOG_MODULE
#define KIV_LOG_MODULE "AutoFramingVaDedIraParam"

bool KivGstAutoFramingVaDedIraParam::isValid() const
{
    if (!KivGstAutoFramingBaseParam::isValid()) {
        KIVLOG(LOG_LEVEL_WARNING, "Base settings are invalid.");
        return false;
    }
    if (!kScalingRatio.contains(mScalingRatio)) {
        KIVLOG(LOG_LEVEL_WARNING, "Scaling ratio is invalid.");
        return false;
    }
    // Reached only with sound settings, so this last warning tells an unsupported platform apart
    // from a bad type or ratio.
    KIVLOG(LOG_LEVEL_WARNING, "Unsupported OS");
    return false;
}

std::unique_ptr<KivGstAutoFramingBaseParam> KivGstAutoFramingVaDedIraParam::clone() const
{
    // Copying as the derived type keeps the mode and ratio, which a caller holding a base pointer
    // could not copy itself.
    return std::make_unique<KivGstAutoFramingVaDedIraParam>(*this);
}

bool KivGstAutoFramingVaDedIraParam::setMode(VADEDIRA_AUTO_FRAMING_MODE mode)
{
    mMode = mode;
    return true;
}

bool KivGstAutoFramingVaDedIraParam::setScalingRatio(int ratio)
{
    return kScalingRatio.assign(ratio, mScalingRatio);
}

void KivGstAutoFramingVaDedIraParam::getScalingRatioSetting(int& minimum, int& maximum,
                                                            int& defaultValue, int& step)
{
    kScalingRatio.fill(minimum, maximum, defaultValue, step);
}

} // namespace ZuririVEV
