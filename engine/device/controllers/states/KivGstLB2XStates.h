#pragma once

#include "device/controllers/states/KivGstHdrInputStates.h"

// The LB family's records; only its models' records are made.
class KivGstLB2XStates : public KivGstHdrInputStates {
public:
    using KivGstHdrInputStates::KivGstHdrInputStates;
    ~KivGstLB2XStates() override = 0;
};

inline KivGstLB2XStates::~KivGstLB2XStates() = default;
