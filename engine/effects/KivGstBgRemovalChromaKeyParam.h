#pragma once

#include "effects/KivGstBgRemovalBaseParam.h"

#include <QColor>

namespace ZuririVEV {

// Chroma-key removal: pixels close to the key colour become transparent. Similarity and smooth
// range are colour distances, the spill the desaturation of the key colour on the subject.
class KivGstBgRemovalChromaKeyParam : public KivGstBgRemovalBaseParam {
public:
    KivGstBgRemovalChromaKeyParam() : KivGstBgRemovalBaseParam(BG_REMOVAL_TYPE_CHROMA_KEY) {}
    KivGstBgRemovalChromaKeyParam(const KivGstBgRemovalChromaKeyParam&) = default;
    KivGstBgRemovalChromaKeyParam& operator=(const KivGstBgRemovalChromaKeyParam&) = default;

    bool isValid() const override;
    std::unique_ptr<KivGstBgRemovalBaseParam> clone() const override;

    QColor getColor() const { return mColor; }
    bool setColor(const QColor& color);
    int getSimilarity() const { return mSimilarity; }
    bool setSimilarity(int similarity);
    int getSmoothRange() const { return mSmoothRange; }
    bool setSmoothRange(int smoothRange);
    int getColorSpill() const { return mColorSpill; }
    bool setColorSpill(int colorSpill);

    // Each fills minimum, maximum, default and step.
    static void getSimilaritySetting(int& minimum, int& maximum, int& defaultValue, int& step);
    static void getSmoothRangeSetting(int& minimum, int& maximum, int& defaultValue, int& step);
    static void getColorSpillSetting(int& minimum, int& maximum, int& defaultValue, int& step);

protected:
    bool isEffectSupported(BG_REMOVAL_EFFECT effect) const override;

private:
    QColor mColor{0, 177, 64};
    int mSimilarity = 50;
    int mSmoothRange = 15;
    int mColorSpill = 60;
};

} // namespace ZuririVEV
