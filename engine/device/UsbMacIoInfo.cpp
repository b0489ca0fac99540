/*
 * Lists USB devices from sysfs with their serial number and packed location, and finds a device's
 * release number by its location. A device is named by its sysfs directory, which the bus scan
 * yields and the getters take. Each listing or search by location scans the bus again, and no
 * results are kept between calls.
 */
#include "device/UsbMacIoInfo.h"

#include "core/logging/KivGstLog.h"
#include "device/KivSysfs.h"

#include <QDir>
#include <QFileInfo>

#define KIV_LOG_MODULE "UsbMacIoInfo"

bool UsbMacIoInfo::listDevices(QStringList& devices)
{
    const QDir bus(KivSysfs::path(QStringLiteral("bus/usb/devices")));
    if (!bus.exists()) {
        KIVLOG(LOG_LEVEL_ERROR, "Unable to access IOService.");
        return false;
    }
    // Sorting by name gives the same order on each scan of an unchanged bus.
    for (const QString& name : bus.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = bus.filePath(name);
        // Interfaces sit beside the devices; only devices have a bus number.
        if (QFileInfo::exists(path + QStringLiteral("/busnum")))
            devices.append(path);
    }
    return true;
}

bool UsbMacIoInfo::update(QList<UsbDeviceInfo>& list)
{
    // Results are only appended, so a list already filled is refused rather than mixed with old
    // entries.
    if (!list.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "Input list is not empty.");
        return false;
    }
    QStringList devices;
    if (!listDevices(devices))
        return false;
    for (const QString& device : devices) {
        UsbDeviceInfo info;
        // A device that lacks a serial or location is left out without failing the whole update,
        // so true may come with an empty list.
        if (getInfo(device, info))
            list.append(info);
        else
            KIVLOG(LOG_LEVEL_DEBUG, "Unable to get device information");
    }
    return true;
}

bool UsbMacIoInfo::getInfo(const QString& device, UsbDeviceInfo& info)
{
    // The record is filled aside and copied at the end, so info stays untouched when either part
    // fails.
    UsbDeviceInfo read;
    if (!getSerialNumber(device, read.serialNumber)) {
        KIVLOG(LOG_LEVEL_DEBUG, "Unable to get serial number.");
        return false;
    }
    if (!getLocationId(device, read.locationId)) {
        KIVLOG(LOG_LEVEL_DEBUG, "Unable to get location ID.");
        return false;
    }
    info = read;
    return true;
}

bool UsbMacIoInfo::getSerialNumber(const QString& device, QString& serialNumber)
{
    // An empty serial names no device: it would match every other empty one.
    QString text;
    if (!KivSysfs::readAttribute(device, QStringLiteral("serial"), text) || text.isEmpty())
        return false;
    serialNumber = text;
    return true;
}

bool UsbMacIoInfo::getLocationId(const QString& device, int& locationId)
{
    unsigned int location = 0;
    if (!KivSysfs::readLocationId(device, location))
        return false;
    // The bits are kept as they are, so a bus number of 128 or more gives a negative value.
    // Compare it only with ids converted the same way.
    locationId = int(location);
    return true;
}

QString UsbMacIoInfo::versionText(int bcdDevice)
{
    // The digits are binary-coded decimal, so printing in hex shows them as written: 0x0210 gives
    // "2.10" and 0x0105 gives "1.05". Only the second part is padded.
    return QStringLiteral("%1.%2")
        .arg((bcdDevice >> 8) & 0xFF, 0, 16)
        .arg(bcdDevice & 0xFF, 2, 16, QLatin1Char('0'));
}

bool UsbMacIoInfo::getDeviceVersion(const QString& device, QString& version)
{
    QString text;
    if (!KivSysfs::readAttribute(device, QStringLiteral("bcdDevice"), text))
        return false;
    bool ok = false;
    // The attribute is hex text without a prefix; read as decimal, "0210" would give the wrong
    // version.
    const int bcd = text.toInt(&ok, 16);
    if (!ok)
        return false;
    version = versionText(bcd);
    return true;
}

bool UsbMacIoInfo::getDeviceVersionByLocationId(const QString& device, int locationId, QString& version)
{
    int current = 0;
    if (!getLocationId(device, current)) {
        KIVLOG(LOG_LEVEL_DEBUG, "Unable to get location ID.");
        return false;
    }
    // During a search this is the normal outcome for all the other devices on the bus, hence the
    // debug level.
    if (current != locationId) {
        KIVLOG(LOG_LEVEL_DEBUG, "The current location ID %d is not what we want.", current);
        return false;
    }
    if (!getDeviceVersion(device, version)) {
        KIVLOG(LOG_LEVEL_DEBUG, "Unable to get device version.");
        return false;
    }
    return true;
}

bool UsbMacIoInfo::getDeviceVersion(int locationId, QString& version)
{
    QStringList devices;
    if (!listDevices(devices))
        return false;
    // The scan stops at the first device that both matches and yields a version. One that matches
    // but cannot be read does not end it, and version is written only on success.
    for (const QString& device : devices) {
        if (getDeviceVersionByLocationId(device, locationId, version))
            return true;
    }
    // No device there, or its release number could not be read: nothing to report.
    KIVLOG(LOG_LEVEL_ERROR, "Unable to get device version.");
    return false;
}
