#pragma once

namespace ZuririVEV {

// Chroma-key background removal settings. For now only the ranges that the application's
// sliders and new sources take.
class KivGstBgRemovalChromaKeyParam {
public:
    // Each fills minimum, maximum, default and step.
    static void getSimilaritySetting(int& minimum, int& maximum, int& defaultValue, int& step);
    static void getSmoothRangeSetting(int& minimum, int& maximum, int& defaultValue, int& step);
    static void getColorSpillSetting(int& minimum, int& maximum, int& defaultValue, int& step);
};

} // namespace ZuririVEV
