#pragma once

#include "effects/KivGstBgRemovalEffect.h"
#include "effects/KivGstEffectTypes.h"

#include <memory>

namespace ZuririVEV {

// The common part of the background-removal parameters: the removal kind and the effect that
// fills the removed background. Callers keep their objects; the engine stores copies (clone).
class KivGstBgRemovalBaseParam {
public:
    virtual ~KivGstBgRemovalBaseParam() = default;
    virtual bool isValid() const;
    virtual std::unique_ptr<KivGstBgRemovalBaseParam> clone() const = 0;

    BG_REMOVAL_TYPE getType() const { return mType; }
    // Stores a copy of an effect this kind supports; the caller keeps its own object.
    bool setEffect(const KivGstBgRemovalBaseEffect* effect);
    // The attached effect's kind, or -1; a new copy goes to out when it is not null.
    int getEffect(KivGstBgRemovalBaseEffect** out) const;
    const KivGstBgRemovalBaseEffect* effect() const { return mEffect.get(); }

protected:
    explicit KivGstBgRemovalBaseParam(BG_REMOVAL_TYPE type) : mType(type) {}
    KivGstBgRemovalBaseParam(const KivGstBgRemovalBaseParam& other);
    KivGstBgRemovalBaseParam& operator=(const KivGstBgRemovalBaseParam& other);
    virtual bool isEffectSupported(BG_REMOVAL_EFFECT effect) const = 0;

private:
    BG_REMOVAL_TYPE mType;
    std::unique_ptr<KivGstBgRemovalBaseEffect> mEffect;
};

} // namespace ZuririVEV
