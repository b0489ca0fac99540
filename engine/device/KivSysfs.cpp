/*
 * Reads sysfs attribute files and turns a USB device's place on the bus into one 32-bit number.
 * Paths are built on a root guarded by a mutex, so it can be changed while other threads read it.
 * The usual course is to climb from a class directory to the USB device above it, then read that
 * device's bus number and port path and pack them.
 */
#include "device/KivSysfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>

namespace {
QMutex sRootMutex;
QString sRoot = QStringLiteral("/sys");
} // namespace

QString KivSysfs::root()
{
    QMutexLocker locker(&sRootMutex);
    return sRoot;
}

void KivSysfs::setRoot(const QString& root)
{
    QMutexLocker locker(&sRootMutex);
    sRoot = root;
}

QString KivSysfs::path(const QString& relative)
{
    return root() + QLatin1Char('/') + relative;
}

bool KivSysfs::readAttribute(const QString& directory, const QString& name, QString& value)
{
    QFile file(directory + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // An empty attribute is a valid result, so an empty read fails only when the file also reports
    // an error.
    const QByteArray content = file.read(4096);
    if (content.isEmpty() && file.error() != QFileDevice::NoError)
        return false;
    value = QString::fromUtf8(content).trimmed();
    return true;
}

bool KivSysfs::findUsbDevice(const QString& directory, QString& usbDirectory)
{
    const QString top = QFileInfo(root()).canonicalFilePath();
    // The class entry is reached through symbolic links, so the path is made canonical before
    // climbing its parents. A missing device link gives an empty path and the loop is skipped.
    QString current = QFileInfo(directory + QStringLiteral("/device")).canonicalFilePath();
    while (!current.isEmpty() && current.startsWith(top) && current != top) {
        if (QFileInfo::exists(current + QStringLiteral("/idVendor"))
            && QFileInfo::exists(current + QStringLiteral("/busnum"))) {
            usbDirectory = current;
            return true;
        }
        current = QFileInfo(current).path();
    }
    return false;
}

unsigned int KivSysfs::packLocationId(int busNumber, const QString& devicePath)
{
    // Bus 1 with path "2.3" gives 0x01000000, plus 2 << 20 and 3 << 16: 0x01230000. Six ports fit;
    // deeper ones are dropped.
    unsigned int location = (unsigned(busNumber) & 0xFFu) << 24;
    int shift = 20;
    for (const QString& port : devicePath.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        if (shift < 0)
            break;
        const unsigned int number = port.toUInt() & 0xFu;
        location |= number << shift;
        shift -= 4;
    }
    return location;
}

bool KivSysfs::readLocationId(const QString& usbDirectory, unsigned int& locationId)
{
    QString bus;
    QString devicePath;
    if (!readAttribute(usbDirectory, QStringLiteral("busnum"), bus)
        || !readAttribute(usbDirectory, QStringLiteral("devpath"), devicePath))
        return false;
    bool ok = false;
    const int busNumber = bus.toInt(&ok);
    if (!ok || devicePath.isEmpty())
        return false;
    locationId = packLocationId(busNumber, devicePath);
    return true;
}
