#include "effects/KivGstBgRemovalChromaKeyParam.h"

namespace ZuririVEV {

namespace {

struct Setting {
    int minimum;
    int maximum;
    int defaultValue;
    int step;
};

constexpr Setting kSimilarity{0, 200, 50, 1};
constexpr Setting kSmoothRange{0, 100, 15, 1};
constexpr Setting kColorSpill{0, 100, 60, 1};

void fill(const Setting& setting, int& minimum, int& maximum, int& defaultValue, int& step)
{
    minimum = setting.minimum;
    maximum = setting.maximum;
    defaultValue = setting.defaultValue;
    step = setting.step;
}

} // namespace

void KivGstBgRemovalChromaKeyParam::getSimilaritySetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    fill(kSimilarity, minimum, maximum, defaultValue, step);
}

void KivGstBgRemovalChromaKeyParam::getSmoothRangeSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    fill(kSmoothRange, minimum, maximum, defaultValue, step);
}

void KivGstBgRemovalChromaKeyParam::getColorSpillSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    fill(kColorSpill, minimum, maximum, defaultValue, step);
}

} // namespace ZuririVEV
