#pragma once

#include <QList>
#include <QString>

// One attached USB device.
struct UsbDeviceInfo {
    QString serialNumber;
    int locationId = 0;
};

// The serial numbers, location ids and release numbers of the attached USB devices, read from
// the USB devices in sysfs.
class UsbMacIoInfo {
public:
    // Appends every device whose serial number and location id can both be read; the list must
    // be empty on entry.
    bool update(QList<UsbDeviceInfo>& list);
    // The release number ("2.10") of the device at that location id; false when no device is
    // there or its release number cannot be read.
    bool getDeviceVersion(int locationId, QString& version);

    bool getInfo(const QString& device, UsbDeviceInfo& info);
    bool getSerialNumber(const QString& device, QString& serialNumber);
    bool getLocationId(const QString& device, int& locationId);
    bool getDeviceVersion(const QString& device, QString& version);
    bool getDeviceVersionByLocationId(const QString& device, int locationId, QString& version);

    // The text of a binary-coded release number: major in hexadecimal, a dot, minor in two digits.
    static QString versionText(int bcdDevice);

private:
    bool listDevices(QStringList& devices);
};
