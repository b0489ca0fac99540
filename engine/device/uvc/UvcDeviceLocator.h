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

// Finds USB video devices under /sys/bus/usb/devices.
class UvcDeviceLocator {
public:
    static std::optional<UvcUsbDevice> findByLocation(unsigned int locationId);
    static std::optional<UvcUsbDevice> findByVendorProduct(int vendorId, int productId);

    // The 32-bit location id: bus number in the top byte, then one nibble per port of the path.
    static unsigned int locationId(int bus, const QString& devpath);

    // Tests point the locator at a tree of their own; empty restores the system's.
    static void setSysfsRoot(const QString& root);
    static void setDevRoot(const QString& root);
};
