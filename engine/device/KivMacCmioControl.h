#pragma once

#include "device/KivV4l2NodeFacts.h"

#include <QList>

// Whether a camera known by its unique id is free: its V4L2 node is found among the capture
// nodes and asked whether another program holds it.
class KivMacCmioControl {
public:
    // True with available set when the answer could be had.
    bool isDeviceAvailable(const char* uid, bool& available);

    bool getDevices(QList<KivV4l2NodeFacts>& devices);
    bool getMatchedDevice(const QList<KivV4l2NodeFacts>& devices, const char* uid, KivV4l2NodeFacts& device);
    bool isDeviceAvailable(const KivV4l2NodeFacts& device, bool& available);
};
