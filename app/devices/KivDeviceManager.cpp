/*
 * Gives access to the connected video and audio devices through the KivGstDeviceMonitor singleton
 * and forwards its change events. The constructor fetches the monitor, scans and connects;
 * destroyDeviceMonitor undoes this and clears the pointer, which the lookups test before use.
 * Video lookups mostly go through videoRecords, which builds a fresh list on each call, while
 * audio lookups ask the monitor by index or id. The name filters affect the two device counts and
 * nothing else here, so id lists and indexes still include filtered devices.
 */
#include "devices/KivDeviceManager.h"

#include "devices/DeviceAvailableMonitor.h"

#include "foundation/SystemInfo4Macos.h"

#include <QDebug>

namespace {

struct ProductText {
    KivGstDevice::PRODUCT product;
    const char* text;
};

// A product missing from this table has an empty type text, whereas one missing from kProductNames
// falls back to the device's own name.
const ProductText kProductTypes[] = {
    {KivGstDevice::PRODUCT_RT62, "RT62"},     {KivGstDevice::PRODUCT_RM22, "RM22"},
    {KivGstDevice::PRODUCT_RT61, "RT61"},     {KivGstDevice::PRODUCT_RD48, "RD48"},
    {KivGstDevice::PRODUCT_RD47, "RD47"},     {KivGstDevice::PRODUCT_LB25, "LB25"},
    {KivGstDevice::PRODUCT_LB24, "LB24"},     {KivGstDevice::PRODUCT_SC72, "SC72"},
    {KivGstDevice::PRODUCT_SC54, "SC54"},     {KivGstDevice::PRODUCT_SC52, "SC52"},
    {KivGstDevice::PRODUCT_MK08, "MK08"},     {KivGstDevice::PRODUCT_WC07, "WC07"},
    {KivGstDevice::PRODUCT_SC74, "SC74"},     {KivGstDevice::PRODUCT_SC52E, "SC52E"},
    {KivGstDevice::PRODUCT_SC56, "SC56"},     {KivGstDevice::PRODUCT_LB27, "LB27"},
    {KivGstDevice::PRODUCT_SC54F_L, "SC54F_L"}, {KivGstDevice::PRODUCT_SC54F_R, "SC54F_R"},
    {KivGstDevice::PRODUCT_SC76, "SC76"},     {KivGstDevice::PRODUCT_RT60B, "RT60B"},
};

// Models shown by the application's own name; every other keeps the monitor's display name.
const ProductText kProductNames[] = {
    {KivGstDevice::PRODUCT_RM22, "Grabix Pocket"},       {KivGstDevice::PRODUCT_RT61, "Grabix Prime"},
    {KivGstDevice::PRODUCT_RD48, "Grabix Go Plus"},      {KivGstDevice::PRODUCT_RD47, "Grabix Go"},
    {KivGstDevice::PRODUCT_LB25, "Snaptor SDI"},         {KivGstDevice::PRODUCT_LB24, "Snaptor UVC"},
    {KivGstDevice::PRODUCT_SC54, "Halvex Eye"},          {KivGstDevice::PRODUCT_SC52, "Lumivue 52"},
    {KivGstDevice::PRODUCT_MK08, "MK08 USB Microphone"}, {KivGstDevice::PRODUCT_WC07, "Corvane 4"},
};

// Returns null on a miss instead of a default text, because the two callers fall back differently.
const char* textOf(const ProductText* table, std::size_t size, KivGstDevice::PRODUCT product)
{
    for (std::size_t i = 0; i < size; ++i) {
        if (table[i].product == product)
            return table[i].text;
    }
    return nullptr;
}

} // namespace

KivDeviceManager::KivDeviceManager(QObject* parent)
    : KivDeviceController(parent), mMajorVersion(&getMacOSMajorVersion), mArmBasedCpu(&isArmBasedCpu)
{
    // The scan runs inside the constructor, so lookups can be made as soon as the object exists.
    createDeviceMonitor();
}

// The monitors are handled by destroyDeviceMonitor, which the owners call before they go.
KivDeviceManager::~KivDeviceManager() = default;

void KivDeviceManager::createDeviceMonitor()
{
    // A repeated call starts afresh: the old monitor and its connection go first, so one change is
    // not delivered twice.
    if (deviceMonitor)
        destroyDeviceMonitor();
    deviceMonitor = KivGstDeviceMonitor::instance();
    deviceMonitor->scan();
    // Connected after the scan, so signals emitted during scan itself do not reach this object.
    // The queued connection runs the lambda later in this object's thread, from its event loop,
    // even if the monitor emits elsewhere. By then the device may have gone again, so the id need
    // not resolve any more.
    connect(deviceMonitor, &KivGstDeviceMonitor::deviceChanges, this,
            [this](DEVICE_EVENT event, KivGstDevice::TYPE type, QString id) { onDeviceChanges(event, type, id); },
            Qt::QueuedConnection);
}

// Can be called repeatedly, since both pointers are cleared and tested. The available monitor is
// stopped before it is deleted, and this happens before the device monitor is destroyed.
void KivDeviceManager::destroyDeviceMonitor()
{
    if (availableMonitor) {
        availableMonitor->stopMonitoring();
        availableMonitor->clearCheckedDeviceInfoList();
        delete availableMonitor;
        availableMonitor = nullptr;
    }
    if (!deviceMonitor)
        return;
    // With null for receiver and slot, this cuts each connection to deviceChanges, including those
    // made by other objects.
    QObject::disconnect(deviceMonitor, &KivGstDeviceMonitor::deviceChanges, nullptr, nullptr);
    // Has to run before destroyInstance, because videoRecords reads through the monitor.
    for (const KivGstVideoDevice& device : videoRecords()) {
        if (device.product == KivGstDevice::PRODUCT_RT61)
            qDebug() << Q_FUNC_INFO << "reset RT61:" << device.id;
    }
    qDebug() << Q_FUNC_INFO << "destroy device monitor";
    KivGstDeviceMonitor::destroyInstance();
    // The singleton owned the object, so the pointer would dangle; clearing it also makes the
    // later lookups return their empty results.
    deviceMonitor = nullptr;
}

void KivDeviceManager::onDeviceChanges(DEVICE_EVENT event, KivGstDevice::TYPE type, QString id)
{
    if (!deviceMonitor)
        qCritical() << Q_FUNC_INFO << "device monitor is NULL!";
    if (type == KivGstDevice::TYPE_AUDIO_SOURCE || type == KivGstDevice::TYPE_VIDEO_SOURCE) {
        // Both branches are converted to the base KivGstDevice so that the conditional has one
        // type; id, product and name are enough for the log line.
        const KivGstDevice device = type == KivGstDevice::TYPE_AUDIO_SOURCE ? KivGstDevice(getAudioDeviceById(id))
                                                                            : KivGstDevice(getVideoDeviceById(id));
        qDebug() << Q_FUNC_INFO << "slDevice update" << int(event) << "type:" << int(type) << "device id:" << id
                 << "device name:" << getDeviceProductName(device);
    } else {
        qDebug() << Q_FUNC_INFO << "slDevice update" << int(event) << "type:" << int(type) << "device id:" << id;
    }
    onDeviceUpdate(event, type, id);
}

// Does nothing here; onDeviceChanges calls it last, after the event has been logged.
void KivDeviceManager::onDeviceUpdate(DEVICE_EVENT, KivGstDevice::TYPE, QString) {}

QString KivDeviceManager::getDeviceProductType(KivGstDevice::PRODUCT product)
{
    const char* text = textOf(kProductTypes, std::size(kProductTypes), product);
    return text ? QString::fromLatin1(text) : QString();
}

// The RM22, for example, gets its table name, while the RT62 has no row and keeps device.name. The
// filters compare against this result, so a filter entry must hold the shown name and not the
// monitor's.
QString KivDeviceManager::getDeviceProductName(KivGstDevice device)
{
    const char* text = textOf(kProductNames, std::size(kProductNames), device.product);
    return text ? QString::fromLatin1(text) : device.name;
}

// Names must match exactly, including case. Of three devices with one on the list, the result is
// 2; two devices with the same listed name are both left out.
int KivDeviceManager::countNotFiltered(const QStringList& names, int size,
                                       const std::function<KivGstDevice(int)>& deviceAt)
{
    int count = 0;
    for (int i = 0; i < size; ++i) {
        if (!names.contains(getDeviceProductName(deviceAt(i))))
            ++count;
    }
    return count;
}

int KivDeviceManager::getVideoDeviceCount()
{
    if (!hasMonitor(Q_FUNC_INFO))
        return 0;
    // The id list is taken once and used for both the size and the lookups, so the indexes passed
    // to the lambda stay valid even if a device goes meanwhile.
    const QList<QString> ids = getVideoDeviceIdList();
    if (filteredVideoDeviceNames.isEmpty())
        return ids.size();
    return countNotFiltered(filteredVideoDeviceNames, ids.size(), [&](int i) { return getVideoDeviceById(ids.at(i)); });
}

int KivDeviceManager::getAudioDeviceCount()
{
    if (!hasMonitor(Q_FUNC_INFO))
        return 0;
    // Without a filter the monitor's own size is enough and no device record needs to be fetched.
    if (filteredAudioDeviceNames.isEmpty())
        return deviceMonitor->audioDeviceSize();
    return countNotFiltered(filteredAudioDeviceNames, deviceMonitor->audioDeviceSize(),
                            [this](int i) { return deviceMonitor->audioDevice(i); });
}

// A missing monitor gives an empty list and no log line, unlike the counts, which report it.
QList<QString> KivDeviceManager::getVideoDeviceIdList()
{
    return deviceMonitor ? deviceMonitor->getVideoDeviceIdList(KivGstDevice::TYPE_VIDEO_SOURCE) : QList<QString>();
}

QList<QString> KivDeviceManager::getAudioDeviceIdList()
{
    return deviceMonitor ? deviceMonitor->getAudioDeviceIdList(KivGstDevice::TYPE_AUDIO_SOURCE) : QList<QString>();
}

void KivDeviceManager::addFilteredVideoDeviceName(QString name)
{
    qDebug() << Q_FUNC_INFO << "add filter video device:" << name;
    // Keeps each name in the list once, which is what lets removeOne take a filter away
    // completely.
    if (!filteredVideoDeviceNames.contains(name))
        filteredVideoDeviceNames.append(name);
}

void KivDeviceManager::addFilteredAudioDeviceName(QString name)
{
    qDebug() << Q_FUNC_INFO << "add filter audio device:" << name;
    if (!filteredAudioDeviceNames.contains(name))
        filteredAudioDeviceNames.append(name);
}

void KivDeviceManager::removeFilteredVideoDeviceName(QString name)
{
    filteredVideoDeviceNames.removeOne(name);
}

void KivDeviceManager::removeFilteredAudioDeviceName(QString name)
{
    filteredAudioDeviceNames.removeOne(name);
}

void KivDeviceManager::clearFilteredVideoDeviceList()
{
    filteredVideoDeviceNames.clear();
}

void KivDeviceManager::clearFilteredAudioDeviceList()
{
    filteredAudioDeviceNames.clear();
}

// The lookup's outcome is not passed on: without a monitor the caller gets a default record, so
// the returned id has to be compared to know whether the device was found.
KivGstVideoDevice KivDeviceManager::getVideoDeviceById(QString id)
{
    KivGstVideoDevice device;
    if (!hasMonitor(Q_FUNC_INFO))
        return device;
    deviceMonitor->getVideoDeviceById(KivGstDevice::TYPE_VIDEO_SOURCE, id, device);
    return device;
}

KivGstAudioDevice KivDeviceManager::getAudioDeviceById(QString id)
{
    KivGstAudioDevice device;
    if (!hasMonitor(Q_FUNC_INFO))
        return device;
    // The monitor takes type 2 like 1 and looks in inputs, outputs, then desktop audio.
    deviceMonitor->getAudioDeviceById(KivGstDevice::TYPE_AUDIO_SINK, id, device);
    return device;
}

// Several devices may share a master id, so the result is a list. An empty master id is not
// refused and matches the records whose own is empty.
QList<KivGstVideoDevice> KivDeviceManager::getVideoDeviceByMasterId(QString masterId)
{
    QList<KivGstVideoDevice> devices;
    if (!hasMonitor(Q_FUNC_INFO))
        return devices;
    for (const KivGstVideoDevice& device : videoRecords()) {
        if (device.masterId == masterId)
            devices.append(device);
    }
    return devices;
}

QList<KivGstAudioDevice> KivDeviceManager::getAudioDeviceByMasterId(QString masterId)
{
    QList<KivGstAudioDevice> devices;
    if (!hasMonitor(Q_FUNC_INFO))
        return devices;
    // The ids come from the audio source list, so a sink with the same master id is not found
    // unless that list contains it.
    for (const QString& id : getAudioDeviceIdList()) {
        KivGstAudioDevice device = getAudioDeviceById(id);
        if (device.masterId == masterId)
            devices.append(device);
    }
    return devices;
}

// The index is the position in the list at the time of this call and can shift when a device is
// added or removed. An unknown id gives -1.
int KivDeviceManager::getVideoDevIdxByDevId(QString id)
{
    qDebug() << Q_FUNC_INFO << "device id:" << id;
    const QList<KivGstVideoDevice> devices = videoRecords();
    for (int i = 0; i < devices.size(); ++i) {
        if (devices.at(i).id == id) {
            qDebug() << Q_FUNC_INFO << "leave, index:" << i;
            return i;
        }
    }
    return -1;
}

// The index counts in the monitor's audioDevice order, the same order that getAudioDevPathByDevId
// uses to fetch the record.
int KivDeviceManager::audioInputIndexOf(const QString& id)
{
    if (!deviceMonitor)
        return -1;
    for (int i = 0; i < deviceMonitor->audioDeviceSize(); ++i) {
        if (deviceMonitor->audioDevice(i).id == id)
            return i;
    }
    return -1;
}

int KivDeviceManager::getAudioDevIdxByDevId(QString id)
{
    return audioInputIndexOf(id);
}

QString KivDeviceManager::getVideoDevPathByDevId(QString id)
{
    KivGstVideoDevice device;
    return findVideoDevice(id, device) ? device.getPath() : QString();
}

QString KivDeviceManager::getAudioDevPathByDevId(QString id)
{
    const int index = audioInputIndexOf(id);
    // An index of 0 or more implies that the monitor exists, because audioInputIndexOf returns -1
    // without one, so no further null check is needed.
    return index < 0 ? QString() : deviceMonitor->audioDevice(index).getPath();
}

// The output is assigned on a match alone; when false is returned it still holds what the caller
// put in.
bool KivDeviceManager::findVideoDevice(const QString& id, KivGstVideoDevice& device)
{
    // A record of a device that went meanwhile is empty and must not match an empty id.
    if (id.isEmpty())
        return false;
    for (const KivGstVideoDevice& candidate : videoRecords()) {
        if (candidate.id == id) {
            device = candidate;
            return true;
        }
    }
    return false;
}

// Takes the caller's signature so that the log names the method that was asked, not this helper.
bool KivDeviceManager::hasMonitor(const char* signature) const
{
    if (!deviceMonitor)
        qCritical() << signature << "Error: device monitor not exist!";
    return deviceMonitor != nullptr;
}

QList<KivGstVideoDevice> KivDeviceManager::videoRecords()
{
    QList<KivGstVideoDevice> devices;
    if (!deviceMonitor)
        return devices;
    for (const QString& id : deviceMonitor->getVideoDeviceIdList(KivGstDevice::TYPE_VIDEO_SOURCE)) {
        KivGstVideoDevice device;
        // A device gone since the id list was taken leaves an empty record.
        deviceMonitor->getVideoDeviceById(KivGstDevice::TYPE_VIDEO_SOURCE, id, device);
        // Empty records are kept, so position i here still belongs to position i of the id list
        // that was walked. Dropping them would shift the indexes that getVideoDevIdxByDevId
        // returns.
        devices.append(device);
    }
    return devices;
}
