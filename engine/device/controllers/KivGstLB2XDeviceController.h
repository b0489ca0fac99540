#pragma once

#include "device/controllers/KivGstKivDeviceController.h"

class KivGstLB2XStates;

// What the LB24, LB25 and LB27 capture devices share: their firmware version and state block on
// extension unit 4.
class KivGstLB2XDeviceController : public KivGstKivDeviceController {
public:
    bool getFirmwareVersion(QString& version);

protected:
    bool readDeviceStates(KivGstLB2XStates& states, const KivLogSite& site);
};
