/*
 * Lists cameras behind V4L2 nodes as GstDevice records and reports those that come and go. A probe
 * builds a fresh list; after a start, a udev event only triggers another full listing, whose keys
 * are compared with those of the previous one. The callbacks and the known keys share a mutex. The
 * callbacks run while it is held, so they must not call start or stop on the same source.
 */
#include "device/KivV4l2DeviceSource.h"

#include "core/logging/KivGstLog.h"
#include "device/KivDevice.h"
#include "device/KivV4l2Node.h"
#include "device/KivV4l2NodeFacts.h"

#include <QSet>

#include <glib-unix.h>
#include <libudev.h>

#define KIV_LOG_MODULE "V4l2Devices"

namespace {

// The first character lands in the top byte: "usb " gives 0x75736220. The cast through quint8
// keeps a negative char from spreading its sign over the higher bytes.
constexpr quint32 v4l2Fourcc(char a, char b, char c, char d)
{
    return (quint32(quint8(a)) << 24) | (quint32(quint8(b)) << 16) | (quint32(quint8(c)) << 8) | quint32(quint8(d));
}

quint32 v4l2TransportOf(const KivV4l2NodeFacts& facts)
{
    if (facts.isVirtual)
        return v4l2Fourcc('v', 'i', 'r', 't');
    if (facts.usb)
        return v4l2Fourcc('u', 's', 'b', ' ');
    return v4l2Fourcc('b', 'l', 't', 'n');
}

// One record per camera: a USB device's further capture nodes (an infrared sensor, a second
// interface) would share its identity.
QList<GstDevice*> listCameras()
{
    QList<GstDevice*> devices;
    QSet<unsigned int> usbDevices;
    for (const KivV4l2NodeFacts& facts : KivV4l2NodeFacts::list()) {
        const QString node = KivV4l2Node::nodePath(facts.index);
        bool capture = false;
        QString card;
        if (!KivV4l2Node::queryCapture(node, capture, card) || !capture)
            continue;
        // Nodes arrive sorted by index, so the lowest capture node stands for the USB device. This
        // check follows the capture query, so a node that cannot capture never uses up the
        // location.
        if (facts.usb && usbDevices.contains(facts.locationId))
            continue;
        usbDevices.insert(facts.locationId);
        GstCaps* caps = KivV4l2Node::captureCaps(node);
        // The driver's card name is preferred; the sysfs name fills in when it is empty.
        const QString name = card.isEmpty() ? facts.name : card;
        GstDevice* device = kiv_device_new(name.toUtf8().constData(), "Video/Source", caps,
                                           KivV4l2DeviceSource::propertiesOf(facts, node, card), "v4l2src",
                                           node.toUtf8().constData());
        // The key joins node and identity. If another camera takes over the same node between two
        // listings, the key differs and it counts as one removal and one addition.
        kiv_device_set_key(KIV_DEVICE(device), (node + QLatin1Char('|') + facts.uid()).toUtf8().constData());
        devices.append(device);
    }
    return devices;
}

QString v4l2KeyOf(GstDevice* device)
{
    return QString::fromUtf8(kiv_device_get_key(KIV_DEVICE(device)));
}

} // namespace

unsigned int KivV4l2DeviceSource::locationOf(const KivV4l2NodeFacts& facts)
{
    // Linux numbers its USB buses up to 64: no USB port sits on bus 127.
    constexpr unsigned int kNoUsbBus = 0x7Fu << 24;
    // The node index fills the low 24 bits, so a non-USB camera on node 2 gets 0x7F000002.
    return facts.usb ? facts.locationId : kNoUsbBus | (unsigned(facts.index) & 0xFFFFFFu);
}

GstStructure* KivV4l2DeviceSource::propertiesOf(const KivV4l2NodeFacts& facts, const QString& node, const QString& card)
{
    // Every camera carries a location: it is what gives a camera its id, path and descriptor.
    const QByteArray location = QStringLiteral("%1").arg(locationOf(facts), 8, 16, QLatin1Char('0')).toUtf8();
    GstStructure* s = gst_structure_new("v4l2deviceprovider", "device.path", G_TYPE_STRING,
                                        node.toUtf8().constData(), "device.device-index", G_TYPE_INT,
                                        facts.index, "device.uid", G_TYPE_STRING,
                                        facts.uid().toUtf8().constData(), "device.transport", G_TYPE_UINT,
                                        v4l2TransportOf(facts), "device.built-in", G_TYPE_BOOLEAN,
                                        gboolean(facts.builtIn), "v4l2.device.card", G_TYPE_STRING,
                                        card.toUtf8().constData(), "device.locationId", G_TYPE_STRING,
                                        location.constData(), nullptr);
    if (!facts.usb)
        return s;
    // Ids are written as four lower-case hex digits without a prefix: 0x46d becomes "046d". The
    // unique id repeats the location text.
    gst_structure_set(s, "device.vendor.id", G_TYPE_STRING,
                      QStringLiteral("%1").arg(facts.vendorId, 4, 16, QLatin1Char('0')).toUtf8().constData(),
                      "device.product.id", G_TYPE_STRING,
                      QStringLiteral("%1").arg(facts.productId, 4, 16, QLatin1Char('0')).toUtf8().constData(),
                      "device.uniqueid", G_TYPE_STRING, location.constData(), nullptr);
    return s;
}

KivV4l2DeviceSource::~KivV4l2DeviceSource()
{
    stop();
}

QList<GstDevice*> KivV4l2DeviceSource::probe()
{
    return listCameras();
}

bool KivV4l2DeviceSource::start(Added added, Removed removed)
{
    {
        QMutexLocker locker(&mMutex);
        mAdded = std::move(added);
        mRemoved = std::move(removed);
        // With no keys known, the rescan at the end reports every camera already present as added.
        mKeys.clear();
    }
    mUdev = udev_new();
    // The "udev" channel delivers events after the udev daemon has handled them, rather than
    // straight from the kernel.
    if (mUdev)
        mMonitor = udev_monitor_new_from_netlink(mUdev, "udev");
    if (mMonitor && udev_monitor_filter_add_match_subsystem_devtype(mMonitor, "video4linux", nullptr) >= 0
        && udev_monitor_enable_receiving(mMonitor) >= 0) {
        // Receiving is enabled before the first rescan, so a camera plugged in meanwhile still
        // raises an event. The watch is attached to GLib's default main context, which must be
        // running for hot-plug to be noticed.
        mWatch = g_unix_fd_add(udev_monitor_get_fd(mMonitor), G_IO_IN, onUdevEvent, this);
    } else {
        KIVLOG(LOG_LEVEL_WARNING, "no udev monitor: cameras that come and go are not reported");
    }
    rescan();
    return true;
}

void KivV4l2DeviceSource::stop()
{
    // The watch goes before the monitor, because its callback reads from the monitor. The checks
    // let this run again, or without a start, as the destructor may do.
    if (mWatch) {
        g_source_remove(mWatch);
        mWatch = 0;
    }
    if (mMonitor) {
        udev_monitor_unref(mMonitor);
        mMonitor = nullptr;
    }
    if (mUdev) {
        udev_unref(mUdev);
        mUdev = nullptr;
    }
    QMutexLocker locker(&mMutex);
    mAdded = nullptr;
    mRemoved = nullptr;
    mKeys.clear();
}

gboolean KivV4l2DeviceSource::onUdevEvent(gint, GIOCondition, gpointer data)
{
    auto* self = static_cast<KivV4l2DeviceSource*>(data);
    // The event's content is not used, but it has to be taken off the socket: left there, the
    // descriptor stays readable and the watch fires again at once.
    if (udev_device* event = udev_monitor_receive_device(self->mMonitor))
        udev_device_unref(event);
    self->rescan();
    return G_SOURCE_CONTINUE;
}

// Reports the difference between the cameras known and those present now.
void KivV4l2DeviceSource::rescan()
{
    // The listing opens every node and may take a while, so it is done before the mutex is taken.
    const QList<GstDevice*> present = listCameras();
    QMutexLocker locker(&mMutex);
    QStringList now;
    for (GstDevice* device : present)
        now.append(v4l2KeyOf(device));
    // Removals are told before additions, so a camera replaced on the same node is gone before its
    // successor appears.
    for (const QString& key : std::as_const(mKeys)) {
        if (!now.contains(key) && mRemoved)
            mRemoved(key);
    }
    for (GstDevice* device : present) {
        if (!mKeys.contains(v4l2KeyOf(device)) && mAdded)
            mAdded(device);
        else
            gst_object_unref(gst_object_ref_sink(device));
    }
    mKeys = now;
}
