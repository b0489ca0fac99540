/*
 * Defines a small hierarchy of effects told apart by a kind that the concrete constructor passes
 * to the base. A caller fills in an effect through its setters and hands it over by base pointer;
 * clone and isValid are virtual so that the right version runs there.
 */
#pragma once

#include "effects/KivGstEffectTypes.h"

#include <QString>

#include <memory>

namespace ZuririVEV {

// What a background-removal parameter puts in place of the removed background.
class KivGstBgRemovalBaseEffect {
public:
    // Virtual because clone returns a base-typed unique_ptr, whose deletion must reach the derived
    // destructor.
    virtual ~KivGstBgRemovalBaseEffect() = default;
    virtual bool isValid() const;
    virtual std::unique_ptr<KivGstBgRemovalBaseEffect> clone() const = 0;
    BG_REMOVAL_EFFECT getEffect() const { return mEffect; }

protected:
    explicit KivGstBgRemovalBaseEffect(BG_REMOVAL_EFFECT effect) : mEffect(effect) {}
    // Protected copying keeps outside code from assigning one effect to another through base
    // references, which would change the kind but not the derived fields.
    KivGstBgRemovalBaseEffect(const KivGstBgRemovalBaseEffect&) = default;
    KivGstBgRemovalBaseEffect& operator=(const KivGstBgRemovalBaseEffect&) = default;

private:
    BG_REMOVAL_EFFECT mEffect;
};

class KivGstBgRemovalTransparencyEffect : public KivGstBgRemovalBaseEffect {
public:
    KivGstBgRemovalTransparencyEffect() : KivGstBgRemovalBaseEffect(BG_REMOVAL_EFFECT_TRANSPARENCY) {}
    std::unique_ptr<KivGstBgRemovalBaseEffect> clone() const override;
};

class KivGstBgRemovalBlurEffect : public KivGstBgRemovalBaseEffect {
public:
    KivGstBgRemovalBlurEffect() : KivGstBgRemovalBaseEffect(BG_REMOVAL_EFFECT_BLUR) {}
    bool isValid() const override;
    std::unique_ptr<KivGstBgRemovalBaseEffect> clone() const override;
    static void getLevelSetting(int& minimum, int& maximum, int& defaultValue, int& step);
    int getLevel() const { return mLevel; }
    // False and unchanged outside 0..100.
    bool setLevel(int level);

private:
    int mLevel = 0;
};

class KivGstBgRemovalImageEffect : public KivGstBgRemovalBaseEffect {
public:
    KivGstBgRemovalImageEffect() : KivGstBgRemovalBaseEffect(BG_REMOVAL_EFFECT_IMAGE) {}
    std::unique_ptr<KivGstBgRemovalBaseEffect> clone() const override;
    QString getOuputBackgroundImage() const { return mImage; }
    bool setOutputBackgroundImage(const QString& path);

private:
    // Empty until set; the inherited isValid looks at the kind alone and not at this path.
    QString mImage;
};

} // namespace ZuririVEV
