/*
 * Implements the checks, copies and setters of the background effects. The base check accepts a
 * kind by its number; blur adds a level range to it, while the other two effects inherit it
 * unchanged. clone builds the concrete type, so code that holds only a base pointer still copies
 * the level or image path.
 */
#include "effects/KivGstBgRemovalEffect.h"

#include "core/logging/KivGstLog.h"

namespace ZuririVEV {

namespace {
constexpr int kLevelMin = 0;
constexpr int kLevelMax = 100;
} // namespace

#define KIV_LOG_MODULE "BgRemovalBaseEffect"

bool KivGstBgRemovalBaseEffect::isValid() const
{
    // As unsigned, a negative kind becomes very large and fails the same comparison as 3 does.
    if (static_cast<unsigned>(mEffect) < 3)
        return true;
    KIVLOG(LOG_LEVEL_WARNING, "Effect %d is invalid.", static_cast<int>(mEffect));
    return false;
}

std::unique_ptr<KivGstBgRemovalBaseEffect> KivGstBgRemovalTransparencyEffect::clone() const
{
    return std::make_unique<KivGstBgRemovalTransparencyEffect>(*this);
}

#undef KIV_LOG_MODULE
#define KIV_LOG_MODULE "BgRemovalBlurEffect"

bool KivGstBgRemovalBlurEffect::isValid() const
{
    if (!KivGstBgRemovalBaseEffect::isValid()) {
        KIVLOG(LOG_LEVEL_WARNING, "Base settings are invalid.");
        return false;
    }
    if (mLevel < kLevelMin || mLevel > kLevelMax) {
        KIVLOG(LOG_LEVEL_WARNING, "Level %d is invalid.", mLevel);
        return false;
    }
    return true;
}

std::unique_ptr<KivGstBgRemovalBaseEffect> KivGstBgRemovalBlurEffect::clone() const
{
    return std::make_unique<KivGstBgRemovalBlurEffect>(*this);
}

void KivGstBgRemovalBlurEffect::getLevelSetting(int& minimum, int& maximum, int& defaultValue,
                                                int& step)
{
    minimum = kLevelMin;
    maximum = kLevelMax;
    // Must match the initial value of mLevel, which is set separately in the class.
    defaultValue = 0;
    step = 1;
}

bool KivGstBgRemovalBlurEffect::setLevel(int level)
{
    if (level < kLevelMin || level > kLevelMax)
        return false;
    mLevel = level;
    return true;
}

std::unique_ptr<KivGstBgRemovalBaseEffect> KivGstBgRemovalImageEffect::clone() const
{
    return std::make_unique<KivGstBgRemovalImageEffect>(*this);
}

bool KivGstBgRemovalImageEffect::setOutputBackgroundImage(const QString& path)
{
    // The path is stored without looking whether the file exists, so this always returns true.
    mImage = path;
    return true;
}

} // namespace ZuririVEV
