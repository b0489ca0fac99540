/*
 * Gathers the settings of an avatar request into one plain value that copies member by member.
 * Small structs group related numbers, and the class at the end holds one of each beside the
 * method and background. No setter or check stands between a caller and the fields, so a number is
 * stored exactly as given.
 */
#pragma once

#include "core/param/KivGstBackground.h"

namespace ZuririVEV {

enum AR_METHOD {
    AR_METHOD_BUILT_IN = 0,
    AR_METHOD_NVAR = 1,
};

struct KivGstEyeBlinkingParam {
    int mode = 0;
    int level = 0;
};

struct KivGstMotionRangeParam {
    int head = 100;
    int body = 100;
    int eyes = 100;
    int mouth = 100;
    int eyebrows = 100;
};

struct KivGstFaceLostActionParam {
    int action = 0;
    int delayMs = 0;
};

struct KivGstTrackingPoseParam {
    int pose = 0;
    int mode = 0;
};

struct KivGstEyeLookParam {
    int mode = 1;
    int horizontal = 100;
    int vertical = 100;
    int threshold = 40;
};

struct KivGstEyeBrowsParam {
    int mode = 0;
    int offset = 0;
    int sensitivity = 75;
};

// What an augmented-reality avatar is asked to do: method, background and the tracking settings.
class KivGstArAvatarParam {
public:
    // Leaves each member at its own initialiser: built-in method, motion ranges of 100, eye-look
    // threshold 40, eyebrow sensitivity 75.
    KivGstArAvatarParam() = default;
    KivGstArAvatarParam(AR_METHOD method, const KivGstBackground& background, const KivGstEyeBlinkingParam& blinking,
                        const KivGstMotionRangeParam& motionRange, const KivGstFaceLostActionParam& faceLost,
                        const KivGstTrackingPoseParam& trackingPose, const KivGstEyeLookParam& eyeLook,
                        const KivGstEyeBrowsParam& eyeBrows)
        : method(method), background(background), blinking(blinking), motionRange(motionRange), faceLost(faceLost),
          trackingPose(trackingPose), eyeLook(eyeLook), eyeBrows(eyeBrows)
    {
    }

    // Members are initialised in this order whatever the constructor's list says, so keep the two
    // in step.
    AR_METHOD method = AR_METHOD_BUILT_IN;
    KivGstBackground background;
    KivGstEyeBlinkingParam blinking;
    KivGstMotionRangeParam motionRange;
    KivGstFaceLostActionParam faceLost;
    KivGstTrackingPoseParam trackingPose;
    KivGstEyeLookParam eyeLook;
    KivGstEyeBrowsParam eyeBrows;
};

} // namespace ZuririVEV
