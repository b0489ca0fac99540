#include "device/controllers/KivGstSC56DeviceController.h"

KivGstSC56DeviceController::~KivGstSC56DeviceController() = default;
