#pragma once

#include "device/controllers/states/KivGstDeviceStates.h"

class KivGstWN09States : public KivGstDeviceStates {
public:
    KivGstWN09States() : KivGstDeviceStates(KivGstDevice::PRODUCT_WN09) {}
    ~KivGstWN09States() override = default;

    bool isHdcp() const { return mHdcp; }

private:
    bool mHdcp = false;
};
