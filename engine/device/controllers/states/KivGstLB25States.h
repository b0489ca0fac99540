#pragma once

#include "device/controllers/states/KivGstLB2XStates.h"

class KivGstLB25States : public KivGstLB2XStates {
public:
    KivGstLB25States() : KivGstLB2XStates(KivGstDevice::PRODUCT_LB25) {}
    ~KivGstLB25States() override = default;
};
