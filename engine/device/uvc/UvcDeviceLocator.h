#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A USB device as sysfs describes it, with what the UVC layer needs to reach it.
struct UvcUsbDevice {
    QString sysfsPath;
    int bus = 0;
    int address = 0;
    int vendorId = 0;
    int productId = 0;
    unsigned int locationId = 0;
    // The device's class-specific VideoControl descriptors.
    QByteArray videoControl;
    // The capture node that uvcvideo made for it; empty when no kernel driver holds the device.
    QString videoNode;
};

// Finds USB video devices under bus/usb/devices of the sysfs tree (KivSysfs).
class UvcDeviceLocator {
public:
    static std::optional<UvcUsbDevice> findByLocation(unsigned int locationId);
    static std::optional<UvcUsbDevice> findByVendorProduct(int vendorId, int productId);

    // Tests point the device nodes at a folder of their own; empty restores /dev.
    static void setDevRoot(const QString& root);
};
