#pragma once

#include <QString>
#include <QTemporaryDir>

// A sysfs tree of our own for the engine's device layer, in place of /sys while it lives.
class FakeSysfs {
public:
    struct UsbDevice {
        UsbDevice(const QString& name, int bus, const QString& devpath, int vendorId, int productId,
                  const QString& serial = QString(), const QString& bcdDevice = QString(),
                  const QString& removable = QStringLiteral("removable"))
            : name(name), bus(bus), devpath(devpath), vendorId(vendorId), productId(productId), serial(serial),
              bcdDevice(bcdDevice), removable(removable)
        {
        }
        QString name;          // "1-2", also the port path after the bus
        int bus = 1;
        QString devpath;       // "2", "1.4"
        int vendorId = 0;
        int productId = 0;
        QString serial;        // none when empty
        QString bcdDevice;     // none when empty
        QString removable;
    };

    FakeSysfs();
    ~FakeSysfs();
    FakeSysfs(const FakeSysfs&) = delete;
    FakeSysfs& operator=(const FakeSysfs&) = delete;

    QString root() const { return mDir.path(); }
    void addUsbDevice(const UsbDevice& device);
    // A video node on interface 0 of a USB device, or a virtual one when usbDevice is empty.
    void addVideoNode(int index, const QString& name, const QString& usbDevice);
    // A loaded kernel module; no version file when version is empty.
    void addModule(const QString& name, const QString& version);
    void writeFile(const QString& relative, const QString& text);
    void link(const QString& relative, const QString& target);

private:
    QTemporaryDir mDir;
};
