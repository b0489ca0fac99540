#pragma once

#include "device/KivDeviceSource.h"

#include <QMutex>
#include <QStringList>

struct KivV4l2NodeFacts;
struct udev;
struct udev_monitor;

// Video capture nodes: listed from sysfs and queried through V4L2; udev reports hot-plug.
class KivV4l2DeviceSource : public KivDeviceSource {
public:
    ~KivV4l2DeviceSource() override;
    QList<GstDevice*> probe() override;
    bool start(Added added, Removed removed) override;
    void stop() override;

    // The keys that the engine's identification reads of a camera.
    static GstStructure* propertiesOf(const KivV4l2NodeFacts& facts, const QString& node, const QString& card);
    // The USB location of a camera on USB; for any other camera one that no USB port has.
    static unsigned int locationOf(const KivV4l2NodeFacts& facts);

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
