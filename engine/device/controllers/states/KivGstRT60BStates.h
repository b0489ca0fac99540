#pragma once

#include "device/controllers/states/KivGstHdrInputStates.h"

class KivGstRT60BStates : public KivGstHdrInputStates {
public:
    KivGstRT60BStates() : KivGstHdrInputStates(KivGstDevice::PRODUCT_RT60B) {}
    ~KivGstRT60BStates() override = default;

    COLOR_DEPTH getColorDepth() const { return mColorDepth; }
    DYNAMIC_RANGE getDynamicRange() const { return mDynamicRange; }
    bool isHdcpContent() const { return mHdcpContent; }
    VRR_TYPE getVrrType() const { return mVrrType; }
    int getDeviceCurrentOutputMode() const { return mOutputMode; }
    bool doesDeviceSupportOutputVrr() const { return mOutputVrrSupported; }
};
