#pragma once

#include <QString>

// The settings of a capture source's beauty-face filter, each from 0 to 100.
class KivGstBeautyFaceParam {
public:
    KivGstBeautyFaceParam(int softenSkin, int skinAlpha);
    KivGstBeautyFaceParam(const KivGstBeautyFaceParam& other);
    KivGstBeautyFaceParam& operator=(const KivGstBeautyFaceParam& other) = default;

    static void getSoftenSkinSetting(int& min, int& max, int& def);
    static void getSkinAlphaSetting(int& min, int& max, int& def);
    QString toString() const;

    int softenSkin;
    int skinAlpha;
};
