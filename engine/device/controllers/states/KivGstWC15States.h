#pragma once

#include "device/controllers/states/KivGstDeviceStates.h"

class KivGstWC15States : public KivGstDeviceStates {
public:
    KivGstWC15States() : KivGstDeviceStates(KivGstDevice::PRODUCT_WC15) {}
    ~KivGstWC15States() override = default;
};
