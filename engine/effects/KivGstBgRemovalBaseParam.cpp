/*
 * Keeps a private clone of the attached effect: setEffect clones on the way in, getEffect on the
 * way out, and copying a parameter clones as well, so two parameters never share an effect.
 */
#include "effects/KivGstBgRemovalBaseParam.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "BgRemovalBaseParam"

namespace ZuririVEV {

KivGstBgRemovalBaseParam::KivGstBgRemovalBaseParam(const KivGstBgRemovalBaseParam& other)
    : mType(other.mType), mEffect(other.mEffect ? other.mEffect->clone() : nullptr)
{
}

KivGstBgRemovalBaseParam& KivGstBgRemovalBaseParam::operator=(const KivGstBgRemovalBaseParam& other)
{
    if (this == &other)
        return *this;
    mType = other.mType;
    mEffect = other.mEffect ? other.mEffect->clone() : nullptr;
    return *this;
}

bool KivGstBgRemovalBaseParam::isValid() const
{
    // The cast turns a negative kind into a large number, so one comparison rejects both -1 and 3.
    if (static_cast<unsigned>(mType) >= 3) {
        KIVLOG(LOG_LEVEL_WARNING, "Type %d is invalid.", static_cast<int>(mType));
        return false;
    }
    if (!mEffect) {
        KIVLOG(LOG_LEVEL_WARNING, "Effect is not set.");
        return false;
    }
    if (!mEffect->isValid()) {
        KIVLOG(LOG_LEVEL_WARNING, "Effect settings are invalid.");
        return false;
    }
    return true;
}

bool KivGstBgRemovalBaseParam::setEffect(const KivGstBgRemovalBaseEffect* effect)
{
    if (!effect || static_cast<unsigned>(effect->getEffect()) >= 3)
        return false;
    if (!isEffectSupported(effect->getEffect()))
        return false;
    // The effect's own settings are not checked until isValid; a refusal above leaves the earlier
    // effect attached.
    mEffect = effect->clone();
    return true;
}

int KivGstBgRemovalBaseParam::getEffect(KivGstBgRemovalBaseEffect** out) const
{
    // release hands the clone to the caller, who must delete it; with no effect attached, out
    // receives null.
    if (out)
        *out = mEffect ? mEffect->clone().release() : nullptr;
    return mEffect ? static_cast<int>(mEffect->getEffect()) : -1;
}

} // namespace ZuririVEV
