#include "device/controllers/KivGstSC54FDeviceController.h"

KivGstSC54FDeviceController::~KivGstSC54FDeviceController() = default;
