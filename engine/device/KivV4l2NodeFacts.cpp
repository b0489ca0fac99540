/*
 * Gathers what sysfs tells of the video nodes into plain records, without opening a device node.
 * The listing passes each entry of the class directory to read, which adds USB details when a USB
 * device sits above the node. The unique id is then formed from those details, or from the node's
 * name when there are none.
 */
#include "device/KivV4l2NodeFacts.h"

#include "device/KivSysfs.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QString classDirectory()
{
    return KivSysfs::path(QStringLiteral("class/video4linux"));
}

int hexAttribute(const QString& directory, const QString& name)
{
    QString text;
    if (!KivSysfs::readAttribute(directory, name, text))
        return -1;
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    // Sysfs writes these ids as bare hex, so "046d" reads as 1133. Missing or malformed text gives
    // -1.
    return ok ? value : -1;
}

void readUsbFacts(const QString& usbDirectory, KivV4l2NodeFacts& facts)
{
    // The flag is set only if the location could be read, so usb being true vouches for
    // locationId.
    facts.usb = KivSysfs::readLocationId(usbDirectory, facts.locationId);
    facts.vendorId = hexAttribute(usbDirectory, QStringLiteral("idVendor"));
    facts.productId = hexAttribute(usbDirectory, QStringLiteral("idProduct"));
    QString removable;
    // A missing attribute, or any text but "fixed", counts as not built in.
    facts.builtIn = KivSysfs::readAttribute(usbDirectory, QStringLiteral("removable"), removable)
        && removable == QLatin1String("fixed");
}

} // namespace

QString KivV4l2NodeFacts::uid() const
{
    if (usb) {
        // Location 0x01230000, vendor 0x1234 and product 0xabcd give "0x012300001234abcd". The
        // mask turns an unknown id of -1 into ffff, which keeps the width constant.
        return QStringLiteral("0x%1%2%3")
            .arg(locationId, 8, 16, QLatin1Char('0'))
            .arg(vendorId & 0xFFFF, 4, 16, QLatin1Char('0'))
            .arg(productId & 0xFFFF, 4, 16, QLatin1Char('0'));
    }
    return QStringLiteral("v4l2:%1").arg(sysfsName);
}

bool KivV4l2NodeFacts::read(const QString& sysfsName, KivV4l2NodeFacts& facts)
{
    if (!sysfsName.startsWith(QLatin1String("video")))
        return false;
    bool ok = false;
    // "video12" gives 12, while a bare "video" or a suffix that is not a number is rejected.
    const int index = sysfsName.mid(5).toInt(&ok);
    if (!ok)
        return false;
    const QString directory = classDirectory() + QLatin1Char('/') + sysfsName;
    KivV4l2NodeFacts read;
    read.index = index;
    read.sysfsName = sysfsName;
    if (!KivSysfs::readAttribute(directory, QStringLiteral("name"), read.name))
        return false;
    const QString device = QFileInfo(directory + QStringLiteral("/device")).canonicalFilePath();
    // A node with no device link has no hardware behind it and counts as virtual too.
    read.isVirtual = device.isEmpty() || device.contains(QLatin1String("/devices/virtual/"));
    QString usbDirectory;
    if (KivSysfs::findUsbDevice(directory, usbDirectory))
        readUsbFacts(usbDirectory, read);
    facts = read;
    return true;
}

QList<KivV4l2NodeFacts> KivV4l2NodeFacts::list()
{
    QList<KivV4l2NodeFacts> nodes;
    const QDir directory(classDirectory());
    for (const QString& name : directory.entryList({QStringLiteral("video*")}, QDir::Dirs | QDir::System)) {
        KivV4l2NodeFacts facts;
        if (read(name, facts))
            nodes.append(facts);
    }
    // Sorting by number matters: by name, video10 would precede video2. The camera listing keeps
    // the first capture node of a USB device and so relies on this order.
    std::sort(nodes.begin(), nodes.end(),
              [](const KivV4l2NodeFacts& a, const KivV4l2NodeFacts& b) { return a.index < b.index; });
    return nodes;
}
