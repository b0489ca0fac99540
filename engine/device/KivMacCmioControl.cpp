/*
 * Answers whether the camera with a given unique id is free, in three steps: list the capture
 * nodes, pick the one whose id matches, ask that node whether it is idle. The public entry chains
 * the steps and stops at the first that fails, so false means that no answer was had and not that
 * the camera is busy.
 */
#include "device/KivMacCmioControl.h"

#include "core/logging/KivGstLog.h"
#include "device/KivV4l2Node.h"

#define KIV_LOG_MODULE "MacCmioCtrl"

bool KivMacCmioControl::isDeviceAvailable(const char* uid, bool& available)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "Input UID: %s", uid);
    QList<KivV4l2NodeFacts> devices;
    if (!getDevices(devices)) {
        KIVLOG(LOG_LEVEL_ERROR, "Unable to get devices.");
        return false;
    }
    KIVLOG(LOG_LEVEL_INFO, "%d devices are found", int(devices.size()));
    KivV4l2NodeFacts device;
    if (!getMatchedDevice(devices, uid, device)) {
        KIVLOG(LOG_LEVEL_ERROR, "Unable to get matched device.");
        return false;
    }
    KIVLOG(LOG_LEVEL_INFO, "The matched device CMIO Object ID is %u", unsigned(device.index));
    // A separate variable keeps the caller's value unchanged unless the query succeeds.
    bool free = false;
    if (!isDeviceAvailable(device, free)) {
        KIVLOG(LOG_LEVEL_ERROR, "Unable to get device availability.");
        return false;
    }
    KIVLOG(LOG_LEVEL_INFO, "The device is %s.", free ? "okay to use" : "occupied");
    available = free;
    return true;
}

bool KivMacCmioControl::getDevices(QList<KivV4l2NodeFacts>& devices)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    devices = KivV4l2NodeFacts::list();
    // An empty list is no failure here; it surfaces in the next step, when nothing matches.
    return true;
}

bool KivMacCmioControl::getMatchedDevice(const QList<KivV4l2NodeFacts>& devices, const char* uid,
                                         KivV4l2NodeFacts& device)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    const QString wanted = QString::fromUtf8(uid);
    for (int i = 0; i < devices.size(); ++i) {
        const QString current = devices[i].uid();
        KIVLOG(LOG_LEVEL_DEBUG, "Current UID is %s. [%u]", qUtf8Printable(current), unsigned(i));
        // The whole id must be equal, case included, and the first match in list order wins.
        if (current == wanted) {
            device = devices[i];
            return true;
        }
    }
    return false;
}

bool KivMacCmioControl::isDeviceAvailable(const KivV4l2NodeFacts& device, bool& available)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    bool idle = false;
    if (!KivV4l2Node::isIdle(KivV4l2Node::nodePath(device.index), idle)) {
        KIVLOG(LOG_LEVEL_ERROR, "Unable to get device availability. [%d]", device.index);
        return false;
    }
    available = idle;
    return true;
}
