/*
 * Finds the settings page's controller for a product and closes it or reopens it on a device path.
 * Both operations go through forProduct, so for a product without a controller close does nothing
 * and reopen returns false.
 */
#include "settings/SettingDeviceControllers.h"

#include <QDebug>

// The pointer aims at a member of this struct: callers borrow it, must not delete it, and can use
// it as long as the struct lives.
KivGstDeviceController* SettingDeviceControllers::forProduct(KivGstDevice::PRODUCT product)
{
    switch (product) {
    case KivGstDevice::PRODUCT_RT62: return &rt62;
    case KivGstDevice::PRODUCT_RM22: return &rm22;
    case KivGstDevice::PRODUCT_RT61: return &rt61;
    case KivGstDevice::PRODUCT_RD48:
    case KivGstDevice::PRODUCT_RD47: return &rd47;
    case KivGstDevice::PRODUCT_LB25:
    case KivGstDevice::PRODUCT_LB24: return &lb24;
    case KivGstDevice::PRODUCT_SC52: return &sc52;
    case KivGstDevice::PRODUCT_WC07: return &wc07;
    case KivGstDevice::PRODUCT_SC74: return &sc74;
    case KivGstDevice::PRODUCT_SC56: return &sc56;
    case KivGstDevice::PRODUCT_LB27: return &lb27;
    case KivGstDevice::PRODUCT_SC54F_L:
    case KivGstDevice::PRODUCT_SC54F_R: return &sc54f;
    case KivGstDevice::PRODUCT_SC76: return &sc76;
    case KivGstDevice::PRODUCT_RT60B: return &rt60b;
    default: return nullptr;
    }
}

void SettingDeviceControllers::close(KivGstDevice::PRODUCT product)
{
    if (KivGstDeviceController* controller = forProduct(product))
        controller->close();
}

bool SettingDeviceControllers::reopen(KivGstDevice::PRODUCT product, const QString& path)
{
    KivGstDeviceController* controller = forProduct(product);
    if (!controller)
        return false;
    // Closing first drops the device opened before, so the controller is not left on the old path
    // when the open fails.
    controller->close();
    if (controller->open(path))
        return true;
    qWarning() << "bool SettingDeviceControllers::reopen(PRODUCT, const QString&)" << "cannot open" << path;
    return false;
}
