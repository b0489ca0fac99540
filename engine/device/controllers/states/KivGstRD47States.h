#pragma once

#include "device/controllers/states/KivGstRD4XStates.h"

class KivGstRD47States : public KivGstRD4XStates {
public:
    KivGstRD47States() : KivGstRD4XStates(KivGstDevice::PRODUCT_RD47) {}
    ~KivGstRD47States() override = default;
};
