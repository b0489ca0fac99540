#pragma once

#include "core/types/KivGstDevice.h"

// Which video settings the capture page offers per model; no model restricts them today.
class KivDeviceCapabilities {
public:
    KivDeviceCapabilities() {}

    bool isShowedVideoSettingsBySignal(KivGstDevice::PRODUCT) { return false; }
    bool isDisabledVideoResolutionSetting(KivGstDevice::PRODUCT) { return false; }
    bool isDisabldeVideoFramerateSetting(KivGstDevice::PRODUCT) { return false; }
};
