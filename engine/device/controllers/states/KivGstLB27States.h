#pragma once

#include "device/controllers/states/KivGstLB2XStates.h"

class KivGstLB27States : public KivGstLB2XStates {
public:
    KivGstLB27States() : KivGstLB2XStates(KivGstDevice::PRODUCT_LB27) {}
    ~KivGstLB27States() override = default;

    bool isRunning() const { return mRunning; }
    COLOR_DEPTH getColorDepth() const { return mColorDepth; }
    DYNAMIC_RANGE getDynamicRange() const { return mDynamicRange; }
    bool isHdcpContent() const { return mHdcpContent; }
};
