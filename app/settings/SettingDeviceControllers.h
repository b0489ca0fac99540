#pragma once

#include "core/types/KivGstDevice.h"
#include "device/controllers/KivGstDeviceController.h"
#include "device/controllers/KivGstLB24DeviceController.h"
#include "device/controllers/KivGstLB27DeviceController.h"
#include "device/controllers/KivGstRD47DeviceController.h"
#include "device/controllers/KivGstRM22DeviceController.h"
#include "device/controllers/KivGstRT60BDeviceController.h"
#include "device/controllers/KivGstRT61DeviceController.h"
#include "device/controllers/KivGstRT62DeviceController.h"
#include "device/controllers/KivGstSC54FDeviceController.h"
#include "device/controllers/KivGstSC56DeviceController.h"
#include "device/controllers/KivGstSC74DeviceController.h"
#include "device/controllers/KivGstSC76DeviceController.h"
#include "device/controllers/KivGstWC07DeviceController.h"

#include <QString>

// The settings page's own controller per model family: made unopened with the page, opened on the
// device chosen in the list and lent to the panels and dialogs, never re-created.
struct SettingDeviceControllers {
    KivGstRD47DeviceController rd47;
    KivGstLB24DeviceController lb24;
    KivGstLB27DeviceController lb27;
    KivGstRT60BDeviceController rt60b;
    KivGstDeviceController sc52;
    KivGstRT61DeviceController rt61;
    KivGstRM22DeviceController rm22;
    KivGstWC07DeviceController wc07;
    KivGstRT62DeviceController rt62;
    KivGstSC74DeviceController sc74;
    KivGstSC76DeviceController sc76;
    KivGstSC56DeviceController sc56;
    KivGstSC54FDeviceController sc54f;

    // The controller of a model; null for the SC54 and for models the page does not list.
    KivGstDeviceController* forProduct(KivGstDevice::PRODUCT product);
    void close(KivGstDevice::PRODUCT product);
    // Closes and opens again on the path; false when the open failed or no controller exists.
    bool reopen(KivGstDevice::PRODUCT product, const QString& path);
};
