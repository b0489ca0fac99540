#pragma once

#include "device/KivDeviceSource.h"

#include <QMutex>
#include <QStringList>

struct udev;
struct udev_monitor;

// Video capture nodes: listed from sysfs and queried through V4L2; udev reports hot-plug.
class KivV4l2DeviceSource : public KivDeviceSource {
public:
    ~KivV4l2DeviceSource() override;
    QList<GstDevice*> probe() override;
    bool start(Added added, Removed removed) override;
    void stop() override;

private:
    static gboolean onUdevEvent(gint fd, GIOCondition condition, gpointer data);
    void rescan();

    QMutex mMutex;
    Added mAdded;
    Removed mRemoved;
    QStringList mKeys;
    udev* mUdev = nullptr;
    udev_monitor* mMonitor = nullptr;
    guint mWatch = 0;
};
