/*
 * Keeps the process-wide lists of cameras, audio inputs, audio outputs and desktop-audio sources,
 * and answers queries on them under mLock. scanDevice() empties the lists, restarts GStreamer's
 * monitor and files each device through addDevice(); with emit set, rememberReported() then stores
 * the outcome as what listeners know. Hot-plug enters through the static callbacks, which receive
 * the instance as context and call onDeviceChanged() with the lock held. Readers get copies, so a
 * later rescan cannot change a record in their hands. destroyInstance() cuts the callbacks off
 * before it deletes the object.
 */
#include "device/KivGstDeviceMonitor.h"

#include "core/logging/KivGstLog.h"
#include "device/KivDeviceDetector.h"
#include "device/KivDeviceProvider.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "DeviceMonitor"

KivGstDeviceMonitor* KivGstDeviceMonitor::sInstance = nullptr;

namespace {

// With two records, indexes 0 and 1 give copies, while -1 and 2 give the empty record. The caller
// holds mLock.
template <typename Record>
Record recordAt(const QList<Record>& list, int index)
{
    KIVLOG(LOG_LEVEL_DEBUG, "index: %d", index);
    if (index < 0 || index >= list.size()) {
        Record empty;
        empty.path = QLatin1String("");
        return empty;
    }
    return list.at(index);
}

// The pointer leads into the list itself, so it is good only while mLock is held and the list is
// not rebuilt; callers copy the record before they return. With duplicate ids the first one wins.
template <typename Record>
const Record* findById(const QList<Record>& list, const QString& id)
{
    for (const Record& record : list) {
        if (record.id == id)
            return &record;
    }
    return nullptr;
}

template <typename Record>
void appendIds(const QList<Record>& list, QList<QString>& ids)
{
    for (const Record& record : list)
        ids.append(record.id);
}

} // namespace

KivGstDeviceMonitor* KivGstDeviceMonitor::instance()
{
    if (!sInstance)
        sInstance = new KivGstDeviceMonitor();
    return sInstance;
}

KivGstDeviceMonitor* KivGstDeviceMonitor::existing()
{
    return sInstance;
}

void KivGstDeviceMonitor::destroyInstance()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    if (!sInstance)
        return;
    // Comes first, so that a notification still queued on the main thread finds no callback
    // instead of a deleted monitor.
    KivDeviceDetector::removeCallback();
    // A hot-plug rescan in progress finishes first.
    sInstance->mLock.lock();
    // Released before the delete, because mLock is a member and a locked mutex must not be
    // destroyed.
    sInstance->mLock.unlock();
    delete sInstance;
    sInstance = nullptr;
}

KivGstDeviceMonitor::KivGstDeviceMonitor()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    // The signal's argument types need registering by name for queued connections to carry them.
    qRegisterMetaType<DEVICE_EVENT>("DEVICE_EVENT");
    qRegisterMetaType<KivGstDevice::TYPE>("KivGstDevice::TYPE");
    // Must precede the filters below: adding a filter looks up the matching providers at that
    // moment, so ours has to be registered and the stock ones ranked down by then.
    KivDeviceProvider::registerProvider();
    mMonitor.reset(gst_device_monitor_new());
    // Every device of the three classes the monitor lists: no other provider is started (the
    // Vulkan one opens every GPU driver). A GStreamer 1.22 provider reports changes only to the
    // device monitor that took it last, so this one takes its providers before the hot-plug
    // observer does.
    for (const char* deviceClass : {"Video/Source", "Audio/Source", "Audio/Sink"})
        gst_device_monitor_add_filter(mMonitor.get(), deviceClass, nullptr);
    KivDeviceDetector::initDeviceHotPlug(deviceAddedCallback, deviceRemovedCallback, this);
}

KivGstDeviceMonitor::~KivGstDeviceMonitor()
{
    if (mMonitor) {
        // GStreamer expects a monitor to be stopped before its last reference goes.
        gst_device_monitor_stop(mMonitor.get());
        mMonitor.reset();
    }
}

bool KivGstDeviceMonitor::scan()
{
    return scanDevice(true);
}

bool KivGstDeviceMonitor::scanDevice(bool emit)
{
    QMutexLocker locker(&mLock);
    // Cleared before the start, so a failed start leaves the lists empty, while the reported lists
    // keep their earlier content.
    mVideoDevices.clear();
    mAudioDevices.clear();
    mAudioOutputDevices.clear();
    mDesktopAudioDevices.clear();
    mScanCounter = 0;

    // Restarting makes the providers list their devices afresh for this scan.
    gst_device_monitor_stop(mMonitor.get());
    if (!gst_device_monitor_start(mMonitor.get())) {
        KIVLOG(LOG_LEVEL_ERROR, "failed start device monitor");
        return false;
    }
    GList* devices = gst_device_monitor_get_devices(mMonitor.get());
    if (!devices) {
        KIVLOG(LOG_LEVEL_INFO, "no device found");
        if (emit)
            rememberReported();
        // Finding no device is a successful scan, and the empty result is remembered like any
        // other.
        return true;
    }
    for (GList* item = devices; item; item = item->next)
        addDevice(GST_DEVICE(item->data), emit);
    // The list and a reference to each device belong to the caller, so both are released here;
    // addDevice() must take its own reference to keep a device.
    g_list_free_full(devices, gst_object_unref);
    if (emit)
        rememberReported();
    return true;
}

// The lock covers this call only. A rescan may shrink the list before the caller asks for an
// index, which then gives the empty record.
int KivGstDeviceMonitor::videoDeviceSize()
{
    QMutexLocker locker(&mLock);
    return int(mVideoDevices.size());
}

int KivGstDeviceMonitor::audioDeviceSize()
{
    QMutexLocker locker(&mLock);
    return int(mAudioDevices.size());
}

int KivGstDeviceMonitor::audioOutputDeviceSize()
{
    QMutexLocker locker(&mLock);
    return int(mAudioOutputDevices.size());
}

int KivGstDeviceMonitor::desktopAudioDeviceSize()
{
    QMutexLocker locker(&mLock);
    return int(mDesktopAudioDevices.size());
}

KivGstVideoDevice KivGstDeviceMonitor::videoDevice(int index)
{
    QMutexLocker locker(&mLock);
    return recordAt(mVideoDevices, index);
}

KivGstAudioDevice KivGstDeviceMonitor::audioDevice(int index)
{
    QMutexLocker locker(&mLock);
    return recordAt(mAudioDevices, index);
}

KivGstAudioDevice KivGstDeviceMonitor::audioOutputDevice(int index)
{
    QMutexLocker locker(&mLock);
    return recordAt(mAudioOutputDevices, index);
}

KivGstAudioDevice KivGstDeviceMonitor::desktopAudioDevice(int index)
{
    QMutexLocker locker(&mLock);
    return recordAt(mDesktopAudioDevices, index);
}

bool KivGstDeviceMonitor::getVideoDeviceById(KivGstDevice::TYPE type, QString id, KivGstVideoDevice& out)
{
    QMutexLocker locker(&mLock);
    KIVLOG(LOG_LEVEL_DEBUG, "type: %d id: %s", int(type), qUtf8Printable(id));
    // On each false return, out is left as the caller passed it.
    if (type != KivGstDevice::TYPE_VIDEO_SOURCE)
        return false;
    const KivGstVideoDevice* found = findById(mVideoDevices, id);
    if (!found)
        return false;
    out = *found;
    return true;
}

bool KivGstDeviceMonitor::getAudioDeviceById(KivGstDevice::TYPE type, QString id, KivGstAudioDevice& out)
{
    QMutexLocker locker(&mLock);
    KIVLOG(LOG_LEVEL_DEBUG, "type: %d id: %s", int(type), qUtf8Printable(id));
    if (type != KivGstDevice::TYPE_AUDIO_SOURCE && type != KivGstDevice::TYPE_AUDIO_SINK)
        return false;
    // Every audio list is searched, whatever the type asked.
    for (const QList<KivGstAudioDevice>* list : {&mAudioDevices, &mAudioOutputDevices, &mDesktopAudioDevices}) {
        // The first hit ends the search, in the order inputs, outputs, desktop audio; asking for a
        // sink with a microphone's id still finds the microphone.
        if (const KivGstAudioDevice* found = findById(*list, id)) {
            out = *found;
            return true;
        }
    }
    return false;
}

QList<QString> KivGstDeviceMonitor::getVideoDeviceIdList(KivGstDevice::TYPE type)
{
    QMutexLocker locker(&mLock);
    QList<QString> ids;
    if (type == KivGstDevice::TYPE_VIDEO_SOURCE)
        appendIds(mVideoDevices, ids);
    return ids;
}

QList<QString> KivGstDeviceMonitor::getAudioDeviceIdList(KivGstDevice::TYPE type)
{
    QMutexLocker locker(&mLock);
    QList<QString> ids;
    if (type == KivGstDevice::TYPE_AUDIO_SOURCE) {
        // Desktop-audio sources count as audio sources and follow the inputs, so positions here do
        // not match desktopAudioDevice() indexes.
        appendIds(mAudioDevices, ids);
        appendIds(mDesktopAudioDevices, ids);
    } else if (type == KivGstDevice::TYPE_AUDIO_SINK) {
        appendIds(mAudioOutputDevices, ids);
    }
    return ids;
}

bool KivGstDeviceMonitor::isDeviceAvailable(KivGstDevice::TYPE type, QString id, bool& available)
{
    // Stays held during the check below; a rescan made from there locks mLock again on the same
    // thread, which the recursive mutex permits.
    QMutexLocker locker(&mLock);
    KIVLOG(LOG_LEVEL_DEBUG, "type: %d id: %s", int(type), qUtf8Printable(id));
    // The check works on a copy: it may rescan, and a rescan rebuilds the lists.
    if (type == KivGstDevice::TYPE_VIDEO_SOURCE) {
        const KivGstVideoDevice* found = findById(mVideoDevices, id);
        // An unknown id returns false and leaves available untouched, which differs from a known
        // device that is unavailable.
        if (!found)
            return false;
        KivGstVideoDevice copy = *found;
        return copy.checkDeviceAvailablibity(available);
    }
    if (type == KivGstDevice::TYPE_AUDIO_SOURCE) {
        const KivGstAudioDevice* found = findById(mAudioDevices, id);
        if (!found)
            return false;
        KivGstAudioDevice copy = *found;
        return copy.checkDeviceAvailablibity(available);
    }
    return false;
}

void KivGstDeviceMonitor::deviceAddedCallback(void* monitor)
{
    auto* self = static_cast<KivGstDeviceMonitor*>(monitor);
    // Held for the whole handling of the change; destroyInstance() relies on this when it takes
    // the lock once to wait.
    QMutexLocker locker(&self->mLock);
    self->onDeviceChanged(DEVICE_EVENT_ADDED);
}

void KivGstDeviceMonitor::deviceRemovedCallback(void* monitor)
{
    auto* self = static_cast<KivGstDeviceMonitor*>(monitor);
    QMutexLocker locker(&self->mLock);
    self->onDeviceChanged(DEVICE_EVENT_REMOVED);
}

gboolean KivGstDeviceMonitor::deviceBusMessageHandler(GstBus*, GstMessage* message, void* monitor)
{
    auto* self = static_cast<KivGstDeviceMonitor*>(monitor);
    // Parsing hands over a reference to the device, which g_autoptr releases on each return.
    g_autoptr(GstDevice) device = nullptr;
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_DEVICE_ADDED:
        gst_message_parse_device_added(message, &device);
        self->addDevice(device, true);
        break;
    case GST_MESSAGE_DEVICE_REMOVED:
        gst_message_parse_device_removed(message, &device);
        self->removeDevice(device);
        break;
    default:
        // TRUE keeps a bus watch installed. Other messages change no list, so the reported lists
        // are left alone.
        return TRUE;
    }
    QMutexLocker locker(&self->mLock);
    // Brings the reported lists up to date, so that the next comparison does not find this change
    // again.
    self->rememberReported();
    return TRUE;
}
