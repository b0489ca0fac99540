#pragma once

#include <QList>
#include <QString>

// What sysfs tells of one V4L2 node and the USB device it belongs to.
struct KivV4l2NodeFacts {
    int index = -1;        // N of /dev/videoN
    QString sysfsName;     // "videoN"
    QString name;          // the node's name attribute
    bool usb = false;
    int vendorId = -1;
    int productId = -1;
    unsigned int locationId = 0;
    bool builtIn = false;  // a USB device on a port that cannot be unplugged
    bool isVirtual = false; // made by software, not hardware
    // The platform's unique id of the camera: location, vendor and product for USB devices.
    QString uid() const;

    // The facts of every node under <sysfs>/class/video4linux, by index.
    static QList<KivV4l2NodeFacts> list();
    static bool read(const QString& sysfsName, KivV4l2NodeFacts& facts);
};
