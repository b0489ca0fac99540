#pragma once

#include "device/controllers/states/KivGstDeviceStates.h"

class KivGstRM22States : public KivGstDeviceStates {
public:
    KivGstRM22States() : KivGstDeviceStates(KivGstDevice::PRODUCT_RM22) {}
    ~KivGstRM22States() override = default;

    int getInputColorSpace() const { return mInputColorSpace; }
    void setInputColorSpace(int code) { mInputColorSpace = code; }

private:
    int mInputColorSpace = 0;
};
