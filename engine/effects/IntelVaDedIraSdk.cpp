#include "effects/IntelVaDedIraSdk.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "IntelVaDedIraSdk"

namespace ZuririVEV::VideoProcessing {

bool IntelVaDedIraSdk::createAutoFraming(VIDEO_OUTPUT output, AUTO_FRAMING_TYPE type)
{
    if (type != AUTO_FRAMING_TYPE_VADEDIRA) {
        KIVLOG(LOG_LEVEL_ERROR, "unhandled background removal type [%d]", static_cast<int>(type));
        return false;
    }
    if (!createVaDedIraElement(output))
        return false;
    mAutoFramingType = type;
    return true;
}

bool IntelVaDedIraSdk::updateParam(const KivGstAutoFramingBaseParam* param)
{
    if (!param) {
        KIVLOG(LOG_LEVEL_ERROR, "Auto-framing param is null");
        return false;
    }
    if (static_cast<int>(param->getType()) != mAutoFramingType) {
        KIVLOG(LOG_LEVEL_ERROR, "Auto-framing type is not correct");
        return false;
    }
    if (!coreElement()) {
        KIVLOG(LOG_LEVEL_ERROR, "Auto-framing element is not created");
        return false;
    }
    const auto* vadedira = dynamic_cast<const KivGstAutoFramingVaDedIraParam*>(param);
    if (!vadedira)
        return false;
    mAutoFramingParam = vadedira->clone();
    const bool scaling = vadedira->getMode() == VADEDIRA_AUTO_FRAMING_MODE_SCALING;
    g_object_set(coreElement(), "enable-auto-framing", TRUE, nullptr);
    if (scaling)
        g_object_set(coreElement(), "scaling-ratio", vadedira->getScalingRatio() / 50.0, nullptr);
    g_object_set(coreElement(), "auto-framing-mode", scaling ? 1 : 0, nullptr);
    return true;
}

void IntelVaDedIraSdk::disableAutoFraming()
{
    if (coreElement())
        g_object_set(coreElement(), "enable-auto-framing", FALSE, nullptr);
}

} // namespace ZuririVEV::VideoProcessing
