#include "telemetry/SystemProfiler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

namespace {

// A line as the facts readers expect it: indented key, colon, blank, value.
QString profilerLine(const QString& key, const QString& value)
{
    return QStringLiteral("      %1: %2\n").arg(key, value);
}

} // namespace

SystemProfiler::SystemProfiler(QString root)
    : mRoot(std::move(root))
{
}

QString SystemProfiler::report(const QStringList& dataTypes) const
{
    const std::pair<const char*, QString (SystemProfiler::*)() const> kinds[] = {
        {"SPHardwareDataType", &SystemProfiler::hardware}, {"SPDisplaysDataType", &SystemProfiler::displays},
        {"SPSoftwareDataType", &SystemProfiler::software}, {"SPUSBDataType", &SystemProfiler::usb},
        {"SPBluetoothDataType", &SystemProfiler::bluetooth}};
    QString text;
    for (const QString& type : dataTypes) {
        for (const auto& [name, section] : kinds) {
            if (type == QLatin1String(name))
                text += (this->*section)();
        }
    }
    return text;
}

QString SystemProfiler::read(const QString& relativePath) const
{
    QFile file(QDir(mRoot).filePath(relativePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

QString SystemProfiler::cpuInfo(const QString& field) const
{
    const QStringList lines = read(QStringLiteral("proc/cpuinfo")).split(QLatin1Char('\n'));
    for (const QString& text : lines) {
        const int colon = text.indexOf(QLatin1Char(':'));
        if (colon > 0 && text.left(colon).trimmed() == field)
            return text.mid(colon + 1).trimmed();
    }
    return {};
}

QString SystemProfiler::hardware() const
{
    QString text = QStringLiteral("Hardware:\n\n    Hardware Overview:\n\n");
    const QString product = read(QStringLiteral("sys/class/dmi/id/product_name"));
    const QString vendor = read(QStringLiteral("sys/class/dmi/id/sys_vendor"));
    if (!product.isEmpty()) {
        text += profilerLine(QStringLiteral("Model Name"), product);
        text += profilerLine(QStringLiteral("Model Identifier"), vendor.isEmpty() ? product : vendor + u' ' + product);
    }
    const QString processor = cpuInfo(QStringLiteral("model name"));
    if (!processor.isEmpty())
        text += profilerLine(QStringLiteral("Processor Name"), processor);
    bool mhzKnown = false;
    const double mhz = cpuInfo(QStringLiteral("cpu MHz")).toDouble(&mhzKnown);
    if (mhzKnown)
        text += profilerLine(QStringLiteral("Processor Speed"), QStringLiteral("%1 GHz").arg(mhz / 1000.0, 0, 'f', 2));
    const QString memTotal = read(QStringLiteral("proc/meminfo")).section(QLatin1Char('\n'), 0, 0);
    const QRegularExpressionMatch kb = QRegularExpression(QStringLiteral("MemTotal:\\s*(\\d+)")).match(memTotal);
    if (kb.hasMatch())
        text += profilerLine(QStringLiteral("Memory"), QStringLiteral("%1 GB").arg(qRound(kb.captured(1).toDouble() / 1048576.0)));
    // The serial is readable by the administrator only on most machines; then it is left out.
    const QString serial = read(QStringLiteral("sys/class/dmi/id/product_serial"));
    if (!serial.isEmpty())
        text += profilerLine(QStringLiteral("Serial Number (system)"), serial);
    const QString chipset = pciName(QStringLiteral("sys/bus/pci/devices/0000:00:00.0"));
    if (!chipset.isEmpty())
        text += profilerLine(QStringLiteral("System Chipset"), chipset);
    return text + u'\n';
}

// "vendor/device" of a PCI function (no colon: a value ends at the next one), with its kernel driver when one is bound.
QString SystemProfiler::pciName(const QString& deviceFolder) const
{
    const QString vendor = read(deviceFolder + QStringLiteral("/vendor"));
    const QString device = read(deviceFolder + QStringLiteral("/device"));
    if (vendor.isEmpty() || device.isEmpty())
        return {};
    const QString ids = QStringLiteral("%1/%2").arg(vendor.mid(2), device.mid(2));
    const QFileInfo driver(QDir(mRoot).filePath(deviceFolder + QStringLiteral("/driver")));
    const QString driverName = driver.isSymLink() ? QFileInfo(driver.symLinkTarget()).fileName() : QString();
    return driverName.isEmpty() ? ids : QStringLiteral("%1 (%2)").arg(driverName, ids);
}

QString SystemProfiler::displays() const
{
    QString text = QStringLiteral("Graphics/Displays:\n\n");
    const QDir drm(QDir(mRoot).filePath(QStringLiteral("sys/class/drm")));
    for (const QString& card : drm.entryList({QStringLiteral("card?")}, QDir::Dirs | QDir::System, QDir::Name)) {
        const QString chipset = pciName(QStringLiteral("sys/class/drm/%1/device").arg(card));
        if (!chipset.isEmpty())
            text += QStringLiteral("    %1:\n\n").arg(card) + profilerLine(QStringLiteral("Chipset Model"), chipset);
    }
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    for (const QScreen* screen : gui ? QGuiApplication::screens() : QList<QScreen*>()) {
        const QSize size = screen->size() * screen->devicePixelRatio();
        text += QStringLiteral("        %1:\n\n").arg(screen->name());
        text += profilerLine(QStringLiteral("Resolution"), QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
        text += profilerLine(QStringLiteral("Framebuffer Depth"), QString::number(screen->depth()));
    }
    return text + u'\n';
}

QString SystemProfiler::software() const
{
    QString text = QStringLiteral("Software:\n\n    System Software Overview:\n\n");
    const QStringList release = read(QStringLiteral("etc/os-release")).split(QLatin1Char('\n'));
    for (const QString& entry : release) {
        if (entry.startsWith(QLatin1String("PRETTY_NAME=")))
            text += profilerLine(QStringLiteral("System Version"), entry.mid(12).remove(QLatin1Char('"')));
    }
    const QString kernel = read(QStringLiteral("proc/sys/kernel/ostype"));
    const QString kernelRelease = read(QStringLiteral("proc/sys/kernel/osrelease"));
    if (!kernel.isEmpty())
        text += profilerLine(QStringLiteral("Kernel Version"), QStringLiteral("%1 %2").arg(kernel, kernelRelease));
    return text + u'\n';
}

QString SystemProfiler::usb() const
{
    QString text = QStringLiteral("USB:\n\n");
    const QDir devices(QDir(mRoot).filePath(QStringLiteral("sys/bus/usb/devices")));
    for (const QString& name : devices.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = QStringLiteral("sys/bus/usb/devices/") + name;
        const QString product = read(folder + QStringLiteral("/product"));
        const QString vendorId = read(folder + QStringLiteral("/idVendor"));
        if (vendorId.isEmpty())
            continue;
        text += QStringLiteral("        %1:\n\n").arg(product.isEmpty() ? name : product);
        text += profilerLine(QStringLiteral("Product ID"), QStringLiteral("0x") + read(folder + QStringLiteral("/idProduct")));
        text += profilerLine(QStringLiteral("Vendor ID"), QStringLiteral("0x") + vendorId);
        const QString maker = read(folder + QStringLiteral("/manufacturer"));
        if (!maker.isEmpty())
            text += profilerLine(QStringLiteral("Manufacturer"), maker);
        text += u'\n';
    }
    return text;
}

QString SystemProfiler::bluetooth() const
{
    QString text = QStringLiteral("Bluetooth:\n\n");
    const QDir adapters(QDir(mRoot).filePath(QStringLiteral("sys/class/bluetooth")));
    for (const QString& name : adapters.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        if (name.contains(QLatin1Char(':')))
            continue;
        text += QStringLiteral("      Bluetooth Controller:\n") + profilerLine(QStringLiteral("Name"), name);
        const QString address = read(QStringLiteral("sys/class/bluetooth/%1/address").arg(name));
        if (!address.isEmpty())
            text += profilerLine(QStringLiteral("Address"), address);
    }
    return text;
}

QStringList SystemProfiler::factLines(const QString& report)
{
    QStringList lines;
    for (const QString& text : report.split(QLatin1Char('\n'))) {
        if (text.contains(QLatin1Char(':')))
            lines.append(text);
    }
    return lines;
}

std::optional<QString> SystemProfiler::factValue(const QStringList& lines, const QString& key)
{
    for (const QString& text : lines) {
        if (!text.contains(key))
            continue;
        const int first = text.indexOf(QLatin1Char(':'));
        const int second = text.indexOf(QLatin1Char(':'), first + 1);
        return text.mid(first + 1, second < 0 ? -1 : second - first - 1);
    }
    return std::nullopt;
}
