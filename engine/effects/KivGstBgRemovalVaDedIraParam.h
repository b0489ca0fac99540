/*
 * Declares a removal parameter that adds a quality mode and an alpha threshold to the base class's
 * kind and effect.
 */
#pragma once

#include "effects/KivGstBgRemovalBaseParam.h"

namespace ZuririVEV {

// Removal by the VaDedIra segmentation element. This platform has no such element, so the
// parameter never validates.
class KivGstBgRemovalVaDedIraParam : public KivGstBgRemovalBaseParam {
public:
    KivGstBgRemovalVaDedIraParam() : KivGstBgRemovalBaseParam(BG_REMOVAL_TYPE_VADEDIRA) {}
    KivGstBgRemovalVaDedIraParam(const KivGstBgRemovalVaDedIraParam&) = default;
    KivGstBgRemovalVaDedIraParam& operator=(const KivGstBgRemovalVaDedIraParam&) = default;

    bool isValid() const override;
    std::unique_ptr<KivGstBgRemovalBaseParam> clone() const override;
    VADEDIRA_QUALITY_MODE getQuality() const { return mQuality; }
    // Returns true for whatever it is given, as no range is checked; setAlphaThreshold returns
    // false and keeps the old value outside -1 to 255.
    bool setQuality(VADEDIRA_QUALITY_MODE quality);
    int getAlphaThreshold() const { return mAlphaThreshold; }
    bool setAlphaThreshold(int threshold);
    static void getAlphaThresholdSetting(int& minimum, int& maximum, int& defaultValue, int& step);

protected:
    bool isEffectSupported(BG_REMOVAL_EFFECT effect) const override;

private:
    VADEDIRA_QUALITY_MODE mQuality = VADEDIRA_QUALITY_MODE_DEFAULT;
    // Same default as KivGstAlphaThreshold::kSetting, written separately; change both together.
    int mAlphaThreshold = 50;
};

} // namespace ZuririVEV
