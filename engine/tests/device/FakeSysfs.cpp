/*
 * Builds a directory tree shaped like sysfs in a temporary directory and points KivSysfs at it for
 * the object's lifetime. Devices are real directories below devices/, and the bus and class
 * directories hold links to them. Since the root is one setting for the whole engine, two of these
 * objects should not live at the same time. A USB device has to be added before the video nodes
 * that sit on it.
 */
#include "FakeSysfs.h"

#include "device/KivSysfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

FakeSysfs::FakeSysfs()
{
    // Both directories exist from the start, so listing a tree without devices finds them empty,
    // not missing.
    QDir(root()).mkpath(QStringLiteral("bus/usb/devices"));
    QDir(root()).mkpath(QStringLiteral("class/video4linux"));
    KivSysfs::setRoot(root());
}

FakeSysfs::~FakeSysfs()
{
    // The destructor body runs before mDir is destroyed, so the root is back at /sys by the time
    // the temporary tree is deleted.
    KivSysfs::setRoot(QStringLiteral("/sys"));
}

// Creates the missing parent directories, replaces an earlier file and ends the text with a
// newline, as sysfs attributes do.
void FakeSysfs::writeFile(const QString& relative, const QString& text)
{
    const QString path = root() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8() + '\n');
}

void FakeSysfs::link(const QString& relative, const QString& target)
{
    const QString path = root() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).path());
    // QFile::link() takes the target first, the reverse of this method's order. The target is used
    // as given and not placed below root(), so callers here pass absolute paths.
    QFile::link(target, path);
}

void FakeSysfs::addUsbDevice(const UsbDevice& device)
{
    const QString dir = QStringLiteral("devices/pci0000:00/usb%1/%2").arg(device.bus).arg(device.name);
    writeFile(dir + QStringLiteral("/busnum"), QString::number(device.bus));
    writeFile(dir + QStringLiteral("/devpath"), device.devpath);
    // Ids are four hexadecimal digits padded with zeros: 0x46d becomes "046d".
    writeFile(dir + QStringLiteral("/idVendor"), QStringLiteral("%1").arg(device.vendorId, 4, 16, QLatin1Char('0')));
    writeFile(dir + QStringLiteral("/idProduct"), QStringLiteral("%1").arg(device.productId, 4, 16, QLatin1Char('0')));
    writeFile(dir + QStringLiteral("/removable"), device.removable);
    if (!device.serial.isEmpty())
        writeFile(dir + QStringLiteral("/serial"), device.serial);
    if (!device.bcdDevice.isEmpty())
        writeFile(dir + QStringLiteral("/bcdDevice"), device.bcdDevice);
    // The directory of interface 0, for "1-2" devices/pci0000:00/usb1/1-2/1-2:1.0, in which
    // addVideoNode() later puts its nodes.
    QDir(root()).mkpath(dir + QLatin1Char('/') + device.name + QStringLiteral(":1.0"));
    link(QStringLiteral("bus/usb/devices/") + device.name, root() + QLatin1Char('/') + dir);
}

void FakeSysfs::addVideoNode(int index, const QString& name, const QString& usbDevice)
{
    const QString node = QStringLiteral("video%1").arg(index);
    QString dir;
    if (usbDevice.isEmpty()) {
        dir = QStringLiteral("devices/virtual/video4linux/") + node;
    } else {
        // Follows the bus link to the real device directory, which gives an empty path if the
        // device has not been added. For "1-2" and index 0 the node ends up in
        // .../1-2/1-2:1.0/video4linux/video0.
        const QString interface = QFileInfo(root() + QStringLiteral("/bus/usb/devices/") + usbDevice).canonicalFilePath()
            + QLatin1Char('/') + usbDevice + QStringLiteral(":1.0");
        dir = QDir(root()).relativeFilePath(interface) + QStringLiteral("/video4linux/") + node;
        link(dir + QStringLiteral("/device"), interface);
    }
    writeFile(dir + QStringLiteral("/name"), name);
    link(QStringLiteral("class/video4linux/") + node, root() + QLatin1Char('/') + dir);
}

void FakeSysfs::addModule(const QString& name, const QString& version)
{
    QDir(root()).mkpath(QStringLiteral("module/") + name);
    if (!version.isEmpty())
        writeFile(QStringLiteral("module/%1/version").arg(name), version);
}
