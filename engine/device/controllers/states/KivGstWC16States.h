#pragma once

#include "device/controllers/states/KivGstDeviceStates.h"

class KivGstWC16States : public KivGstDeviceStates {
public:
    KivGstWC16States();
    ~KivGstWC16States() override;
};
