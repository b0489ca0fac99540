#pragma once

#include "effects/KivGstEffectSetting.h"

namespace ZuririVEV::KivGstAlphaThreshold {

// The segmentation elements' alpha threshold: 0..255, or -1 for none.
constexpr int kNone = -1;
constexpr KivGstEffectSetting kSetting{0, 255, 50, 1};

constexpr bool isAccepted(int threshold)
{
    return threshold == kNone || kSetting.contains(threshold);
}

inline bool assign(int threshold, int& target)
{
    if (!isAccepted(threshold))
        return false;
    target = threshold;
    return true;
}

} // namespace ZuririVEV::KivGstAlphaThreshold
