/*
 * Validates and range-limits the chroma-key settings. One constant per numeric setting supplies
 * the range to its setter, to isValid and to the static getter that reports it, so changing a
 * limit there changes all three together. isValid stops at the first failure, beginning with the
 * base class's kind and effect.
 */
#include "effects/KivGstBgRemovalChromaKeyParam.h"

#include "core/logging/KivGstLog.h"
#include "effects/KivGstEffectSetting.h"

#define KIV_LOG_MODULE "BgRemovalChromaKeyParam"

namespace ZuririVEV {

namespace {
// The values are minimum, maximum, default and step. The defaults 50, 15 and 60 are written again
// as member initialisers in the class, so change both together.
constexpr KivGstEffectSetting kSimilarity{0, 200, 50, 1};
constexpr KivGstEffectSetting kSmoothRange{0, 100, 15, 1};
constexpr KivGstEffectSetting kColorSpill{0, 100, 60, 1};
} // namespace

bool KivGstBgRemovalChromaKeyParam::isValid() const
{
    // Also fails while no effect is attached, so a newly constructed parameter is not valid until
    // setEffect succeeds.
    if (!KivGstBgRemovalBaseParam::isValid()) {
        KIVLOG(LOG_LEVEL_WARNING, "Base settings are invalid.");
        return false;
    }
    if (!mColor.isValid()) {
        KIVLOG(LOG_LEVEL_WARNING, "Color red %d, green %d and blue %d are invalid.", mColor.red(),
               mColor.green(), mColor.blue());
        return false;
    }
    if (!kSimilarity.contains(mSimilarity)) {
        KIVLOG(LOG_LEVEL_WARNING, "Similarity %d is invalid.", mSimilarity);
        return false;
    }
    if (!kSmoothRange.contains(mSmoothRange)) {
        KIVLOG(LOG_LEVEL_WARNING, "Smooth range %d is invalid.", mSmoothRange);
        return false;
    }
    if (!kColorSpill.contains(mColorSpill)) {
        KIVLOG(LOG_LEVEL_WARNING, "Color spill %d is invalid.", mColorSpill);
        return false;
    }
    return true;
}

std::unique_ptr<KivGstBgRemovalBaseParam> KivGstBgRemovalChromaKeyParam::clone() const
{
    return std::make_unique<KivGstBgRemovalChromaKeyParam>(*this);
}

bool KivGstBgRemovalChromaKeyParam::isEffectSupported(BG_REMOVAL_EFFECT effect) const
{
    // setEffect asks this before it stores anything, so a blur or image effect is refused and the
    // earlier effect stays.
    return effect == BG_REMOVAL_EFFECT_TRANSPARENCY;
}

bool KivGstBgRemovalChromaKeyParam::setColor(const QColor& color)
{
    // A QColor built without arguments is invalid and is refused here; the previous key colour
    // stays.
    if (!color.isValid())
        return false;
    mColor = color;
    return true;
}

bool KivGstBgRemovalChromaKeyParam::setSimilarity(int similarity)
{
    // 200 is stored and returns true; 201 returns false and keeps the old value.
    return kSimilarity.assign(similarity, mSimilarity);
}

bool KivGstBgRemovalChromaKeyParam::setSmoothRange(int smoothRange)
{
    return kSmoothRange.assign(smoothRange, mSmoothRange);
}

bool KivGstBgRemovalChromaKeyParam::setColorSpill(int colorSpill)
{
    return kColorSpill.assign(colorSpill, mColorSpill);
}

void KivGstBgRemovalChromaKeyParam::getSimilaritySetting(int& minimum, int& maximum,
                                                         int& defaultValue, int& step)
{
    kSimilarity.fill(minimum, maximum, defaultValue, step);
}

void KivGstBgRemovalChromaKeyParam::getSmoothRangeSetting(int& minimum, int& maximum,
                                                          int& defaultValue, int& step)
{
    kSmoothRange.fill(minimum, maximum, defaultValue, step);
}

void KivGstBgRemovalChromaKeyParam::getColorSpillSetting(int& minimum, int& maximum,
                                                         int& defaultValue, int& step)
{
    kColorSpill.fill(minimum, maximum, defaultValue, step);
}

} // namespace ZuririVEV
