#include "device/controllers/KivGstSC52EDeviceController.h"

KivGstSC52EDeviceController::~KivGstSC52EDeviceController() = default;
