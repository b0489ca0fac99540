#pragma once

#include "core/types/KivGstDevice.h"

#include <memory>

class KivGstDeviceController;

// Makes the controller class of a maker's model, as the application's device facade asks for it.
class KivGstDeviceControllerFactory {
public:
    // Null for a product without a controller of its own.
    static std::unique_ptr<KivGstDeviceController> create(KivGstDevice::PRODUCT product);
};
