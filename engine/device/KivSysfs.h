#pragma once

#include <QString>

// Facts the kernel publishes under /sys. The root can be moved so that tests read a tree of
// their own.
class KivSysfs {
public:
    static QString root();
    static void setRoot(const QString& root);
    // The root followed by the relative path.
    static QString path(const QString& relative);

    // The trimmed text of one attribute file; false when it is missing or unreadable.
    static bool readAttribute(const QString& directory, const QString& name, QString& value);
    // The USB device directory above a device node's sysfs directory; false when not on USB.
    static bool findUsbDevice(const QString& directory, QString& usbDirectory);
    // The bus number in the top byte and one port number per nibble below it, the way USB
    // location ids are written; a port keeps its low four bits.
    static unsigned int packLocationId(int busNumber, const QString& devicePath);
    // The packed location id of a USB device directory.
    static bool readLocationId(const QString& usbDirectory, unsigned int& locationId);
};
