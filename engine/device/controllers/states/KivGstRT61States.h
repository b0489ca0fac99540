#pragma once

#include "device/controllers/states/KivGstHdrInputStates.h"

class KivGstRT61States : public KivGstHdrInputStates {
public:
    KivGstRT61States() : KivGstHdrInputStates(KivGstDevice::PRODUCT_RT61) {}
    ~KivGstRT61States() override = default;

    bool isRunning() const { return mRunning; }
    COLOR_DEPTH getColorDepth() const { return mColorDepth; }
    DYNAMIC_RANGE getDynamicRange() const { return mDynamicRange; }
    VRR_TYPE getVrrType() const { return mVrrType; }
    int getDeviceCurrentOutputMode() const { return mOutputMode; }
    bool doesDeviceSupportOutputVrr() const { return mOutputVrrSupported; }
};
