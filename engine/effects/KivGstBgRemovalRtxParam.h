/*
 * Declares a removal parameter that holds one number beyond the base class's kind and effect.
 */
#pragma once

#include "effects/KivGstBgRemovalBaseParam.h"

namespace ZuririVEV {

// Removal by the RTX segmentation element; an alpha threshold of -1 means none applies.
class KivGstBgRemovalRtxParam : public KivGstBgRemovalBaseParam {
public:
    KivGstBgRemovalRtxParam() : KivGstBgRemovalBaseParam(BG_REMOVAL_TYPE_RTX) {}
    // Public here although the base keeps copying protected; clone relies on this constructor, and
    // the base part clones the effect.
    KivGstBgRemovalRtxParam(const KivGstBgRemovalRtxParam&) = default;
    KivGstBgRemovalRtxParam& operator=(const KivGstBgRemovalRtxParam&) = default;

    bool isValid() const override;
    std::unique_ptr<KivGstBgRemovalBaseParam> clone() const override;
    int getAlphaThreshold() const { return mAlphaThreshold; }
    bool setAlphaThreshold(int threshold);
    static void getAlphaThresholdSetting(int& minimum, int& maximum, int& defaultValue, int& step);

protected:
    bool isEffectSupported(BG_REMOVAL_EFFECT effect) const override;

private:
    // Repeats the default of KivGstAlphaThreshold::kSetting; keep them equal.
    int mAlphaThreshold = 50;
};

} // namespace ZuririVEV
