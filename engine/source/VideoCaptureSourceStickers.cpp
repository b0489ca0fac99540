#include "source/VideoCaptureSource.h"

#include "core/KivGstLog.h"
#include "source/EffectElementProperty.h"

#define KIV_LOG_MODULE "VideoCaptureSource"

using EffectElementProperty::set;

// The avatar's own background goes with the avatar effect.
bool VideoCaptureSource::enableAvatarEffect(bool enable)
{
    mAvatarEffectOn = enable;
    if (!enable && mBeautyfaceElement)
        set(mBeautyfaceElement, "use-custom-background-color", FALSE);
    return true;
}
