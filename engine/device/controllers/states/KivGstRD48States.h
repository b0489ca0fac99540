#pragma once

#include "device/controllers/states/KivGstRD4XStates.h"

class KivGstRD48States : public KivGstRD4XStates {
public:
    KivGstRD48States() : KivGstRD4XStates(KivGstDevice::PRODUCT_RD48) {}
    ~KivGstRD48States() override = default;
};
