/*
 * Searches the USB devices in sysfs for a camera and gathers what is needed to open it. Both
 * lookups share one scan, which reads a device completely, drops it when it has no location id or
 * no VideoControl descriptors, and only then asks the caller's test. The first match in name order
 * wins, which decides between two cameras of the same vendor and product.
 */
#include "device/uvc/UvcDeviceLocator.h"

#include "device/KivSysfs.h"
#include "device/uvc/UvcDescriptors.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {
QString gDevRoot;

QString devRoot()
{
    return gDevRoot.isEmpty() ? QStringLiteral("/dev") : gDevRoot;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The value ends with a newline in sysfs, hence the trim. In base 16 "00ff" gives 255; a missing
// or malformed file gives -1.
int readNumber(const QString& path, int base)
{
    bool ok = false;
    const int value = readFile(path).trimmed().toInt(&ok, base);
    return ok ? value : -1;
}

// The first capture node (index 0) of any of the device's interfaces.
QString findVideoNode(const QDir& device)
{
    // Interface folders carry the device's name and a colon, as 1-2:1.0 under 1-2.
    const QStringList interfaces = device.entryList({device.dirName() + QStringLiteral(":*")}, QDir::Dirs);
    for (const QString& interface : interfaces) {
        QDir v4l(device.filePath(interface + QStringLiteral("/video4linux")));
        const QStringList nodes = v4l.entryList({QStringLiteral("video*")}, QDir::Dirs, QDir::Name);
        for (const QString& node : nodes) {
            // An interface may have several nodes; a further one, such as uvcvideo's metadata
            // node, has a higher index. A missing index file reads as -1 and is passed over too.
            if (readNumber(v4l.filePath(node + QStringLiteral("/index")), 10) == 0)
                return devRoot() + QLatin1Char('/') + node;
        }
    }
    return {};
}

std::optional<UvcUsbDevice> readUsbDevice(const QDir& dir)
{
    UvcUsbDevice device;
    device.sysfsPath = dir.absolutePath();
    device.bus = readNumber(dir.filePath(QStringLiteral("busnum")), 10);
    device.address = readNumber(dir.filePath(QStringLiteral("devnum")), 10);
    device.vendorId = readNumber(dir.filePath(QStringLiteral("idVendor")), 16);
    device.productId = readNumber(dir.filePath(QStringLiteral("idProduct")), 16);
    if (!KivSysfs::readLocationId(device.sysfsPath, device.locationId))
        return std::nullopt;
    device.videoControl = UvcDescriptors::videoControlFromDevice(readFile(dir.filePath(QStringLiteral("descriptors"))));
    if (device.videoControl.isEmpty())
        return std::nullopt;
    // An empty node does not reject the device; it later selects libuvc.
    device.videoNode = findVideoNode(dir);
    return device;
}

std::optional<UvcUsbDevice> findUsbDevice(const std::function<bool(const UvcUsbDevice&)>& matches)
{
    QDir devices(KivSysfs::path(QStringLiteral("bus/usb/devices")));
    const QStringList names = devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        // Names with a colon are interfaces, which have no bus number or ids of their own.
        if (name.contains(QLatin1Char(':')))
            continue;
        const std::optional<UvcUsbDevice> device = readUsbDevice(QDir(devices.filePath(name)));
        if (device && matches(*device))
            return device;
    }
    return std::nullopt;
}
} // namespace

std::optional<UvcUsbDevice> UvcDeviceLocator::findByLocation(unsigned int locationId)
{
    return findUsbDevice([locationId](const UvcUsbDevice& d) { return d.locationId == locationId; });
}

std::optional<UvcUsbDevice> UvcDeviceLocator::findByVendorProduct(int vendorId, int productId)
{
    return findUsbDevice([=](const UvcUsbDevice& d) { return d.vendorId == vendorId && d.productId == productId; });
}

void UvcDeviceLocator::setDevRoot(const QString& root)
{
    gDevRoot = root;
}
