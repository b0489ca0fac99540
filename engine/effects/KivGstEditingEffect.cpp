/*
 * Fixes the effect type in each subclass's constructor, logs construction and destruction, and
 * decides which orientation codes exchange a picture's sides.
 */
#include "effects/KivGstEditingEffect.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "EditingEffect"

KivGstEditingEffect::KivGstEditingEffect(EFFECT_TYPE effectType) : type(effectType)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivGstEditingEffect::~KivGstEditingEffect()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivGstFlipEffect::KivGstFlipEffect() : KivGstEditingEffect(EFFECT_TYPE_FLIP)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivGstFlipEffect::~KivGstFlipEffect()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivGstRotateEffect::KivGstRotateEffect() : KivGstEditingEffect(EFFECT_TYPE_ROTATE)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivGstRotateEffect::~KivGstRotateEffect()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

bool KivGstRotateEffect::swapsWidthAndHeight(int code)
{
    // Codes not listed, including 0 and numbers above 15, return false. With code 1 a 1920 x 1080
    // picture becomes 1080 x 1920.
    switch (code) {
    case 1: case 3: case 7: case 8: case 9: case 13: case 14: case 15:
        return true;
    default:
        return false;
    }
}
