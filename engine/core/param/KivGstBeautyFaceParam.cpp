/*
 * Holds the two beauty filter values, reports the range and default of each for callers to use,
 * and formats the values as text.
 */
#include "core/param/KivGstBeautyFaceParam.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "BeautyFaceParam"

// Stores the values as given; the 0 to 100 range is not applied here.
KivGstBeautyFaceParam::KivGstBeautyFaceParam(int softenSkin, int skinAlpha)
    : softenSkin(softenSkin)
    , skinAlpha(skinAlpha)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivGstBeautyFaceParam::KivGstBeautyFaceParam(const KivGstBeautyFaceParam& other)
    : softenSkin(other.softenSkin)
    , skinAlpha(other.skinAlpha)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

void KivGstBeautyFaceParam::getSoftenSkinSetting(int& min, int& max, int& def)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    min = 0;
    max = 100;
    def = 50;
}

void KivGstBeautyFaceParam::getSkinAlphaSetting(int& min, int& max, int& def)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    min = 0;
    max = 100;
    def = 45;
}

QString KivGstBeautyFaceParam::toString() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // Values of 50 and 45 give "similarity: 50, smooth range: 45".
    return QStringLiteral("similarity: %1, smooth range: %2").arg(softenSkin).arg(skinAlpha);
}
