#include "device/controllers/states/KivGstWC16States.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "WC16States"

KivGstWC16States::KivGstWC16States() : KivGstDeviceStates(KivGstDevice::PRODUCT_WC16)
{
    KivGstLog::writeLog(KIV_LOG_MODULE, LOG_LEVEL_DEBUG2, "KivGstWC16States", __LINE__, "Enter");
    KivGstLog::writeLog(KIV_LOG_MODULE, LOG_LEVEL_DEBUG2, "KivGstWC16States", __LINE__, "Leave");
}

KivGstWC16States::~KivGstWC16States()
{
    KivGstLog::writeLog(KIV_LOG_MODULE, LOG_LEVEL_DEBUG2, "~KivGstWC16States", __LINE__, "Enter");
    KivGstLog::writeLog(KIV_LOG_MODULE, LOG_LEVEL_DEBUG2, "~KivGstWC16States", __LINE__, "Leave");
}
