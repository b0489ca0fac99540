#pragma once

#include "device/controllers/states/KivGstLB2XStates.h"

class KivGstLB24States : public KivGstLB2XStates {
public:
    KivGstLB24States() : KivGstLB2XStates(KivGstDevice::PRODUCT_LB24) {}
    ~KivGstLB24States() override = default;
};
