#pragma once

#include "core/types/KivGstDevice.h"
#include "models/PreviewTypes.h"

#include <QSize>

// Facts that both capture-device dialogs test in more than one place.
namespace DeviceDialogRules {

inline constexpr char kSourceDialogContext[] = "DialogAddDevice";
inline constexpr char kSettingsDialogContext[] = "DialogEditVideoDeviceSetting";
// The size a list falls back to when the current one is not offered.
inline const QSize kDefaultSize{1920, 1080};

// Recording, streaming or both: the capture format may not change.
inline bool isOutputState(int state)
{
    return state == KIV_UI_STATE_RECORD || state == KIV_UI_STATE_STREAM || state == KIV_UI_STATE_STREAM_AND_RECORD;
}

// The models whose size and rate follow their input signal.
inline bool isInputDriven(KivGstDevice::PRODUCT product)
{
    return product == KivGstDevice::PRODUCT_RM22 || product == KivGstDevice::PRODUCT_RD48
        || product == KivGstDevice::PRODUCT_RD47;
}

} // namespace DeviceDialogRules
