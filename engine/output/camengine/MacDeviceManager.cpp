/*
 * Runs the camera service and keeps the books on its devices. Starting it claims the socket path,
 * clears out leftover rings, listens, builds the assistant and then starts two threads: one serves
 * requests through the transport, the other looks for clients whose process has ended. Devices
 * live in the inherited list, while their current format records are keyed by guid under
 * mFormatLock and their stream counts by device id under mClientLock. Stopping ends both threads
 * first and only then frees the transport and the assistant that they use.
 */
#include "output/camengine/MacDeviceManager.h"

#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "output/camengine/MacDevice.h"
#include "platform/KivRuntimeFolder.h"

#include <QFile>

#include <csignal>
#include <cstring>
#include <vector>

#define KIV_LOG_MODULE "CamEngine::MacDeviceManager"

namespace ZuririVEV::CamEngine {

namespace {

constexpr int kServePollMs = 100;

} // namespace

MacDeviceManager::MacDeviceManager() = default;

MacDeviceManager::~MacDeviceManager()
{
    stopService();
    // Inside a destructor this resolves to this class's own deinitialize, whatever the object was
    // derived to. Running it after an earlier one is harmless, as the pointers are null by then.
    deinitialize();
}

QString MacDeviceManager::serviceSocketPath()
{
    // The clients are other processes: only a folder that they find too will do.
    const QString folder = KivRuntimeFolder::sharedPath();
    // Without the test an empty folder would yield a path in the root directory; the empty result
    // is what initialize takes as failure.
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(kServiceName);
}

bool MacDeviceManager::initialize()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    const QString path = serviceSocketPath();
    if (path.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "No private runtime folder for the service \"%s\".", kServiceName);
        return false;
    }
    // Asked before anything is created, so a path that is already served ends the call with
    // nothing to undo.
    if (KivCamEngineTransport::isServed(path)) {
        KIVLOG(LOG_LEVEL_ERROR, "The service name \"%s\" existed.", kServiceName);
        return false;
    }
    if (const int stale = CMIO::DPA::KIVVideo::KivVideoFrameRing::removeStaleRings())
        KIVLOG(LOG_LEVEL_INFO, "Removed %d frame rings of ended processes.", stale);
    mTransport = std::make_unique<KivCamEngineTransport>();
    if (!mTransport->listen(path)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to check in \"%s\". error: %d", kServiceName, errno);
        deinitialize();
        return false;
    }
    try {
        // Has to exist before the threads start, because the watch loop calls it without a null
        // check.
        mAssistant = std::make_unique<Assistant>(KivCamEngineTransport::kPortSet);
    } catch (...) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create internal manager.");
        deinitialize();
        return false;
    }
    // Set ahead of both starts: a loop that found it false would end at once.
    mRunning = true;
    mServerThread = new KivThread();
    mServerThread->startThread(0, serverThreadCb, this);
    mWatchThread = new KivThread();
    mWatchThread->startThread(0, watchThreadCb, this);
    return true;
}

// Also the cleanup path of a failed initialize, where the threads may still be null; deleting a
// null pointer does nothing.
void MacDeviceManager::deinitialize()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    mRunning = false;
    // The threads see the flag within one poll period; deleting each waits for it to end.
    delete mServerThread;
    mServerThread = nullptr;
    delete mWatchThread;
    mWatchThread = nullptr;
    // The server loop calls the transport through the bare pointer, so this must stay below the
    // deletion of the threads. The same holds for the assistant and the watch loop.
    if (mTransport)
        mTransport->close();
    mTransport.reset();
    mAssistant.reset();
}

int MacDeviceManager::serverThreadCb(void* data)
{
    auto* manager = static_cast<MacDeviceManager*>(data);
    while (manager->mRunning)
        manager->mTransport->serveOnce(kServePollMs, MessagesAndNotifications);
    return 0;
}

int MacDeviceManager::watchThreadCb(void* data)
{
    auto* manager = static_cast<MacDeviceManager*>(data);
    while (manager->mRunning) {
        manager->watchClients();
        // Sleeps in short steps so that a shutdown need not wait out the period: 1000 ms makes ten
        // steps of 100 ms, with the flag read before each.
        for (int waited = 0; waited < kWatchPeriodMs && manager->mRunning; waited += kServePollMs)
            QThread::msleep(kServePollMs);
    }
    return 0;
}

void MacDeviceManager::watchClients()
{
    // Held for the whole pass, so connect and disconnect wait until it is over. countStream takes
    // the same lock again further down, which works only because the mutex is recursive.
    QMutexLocker guard(&mClientLock);
    std::vector<unsigned int> clients;
    mAssistant->GetClients(clients);
    for (unsigned int client : clients) {
        int processId = 0;
        if (!mAssistant->GetProcessId(client, processId))
            continue;
        // Signal 0 delivers nothing and only tests for the process. ESRCH alone means that it is
        // gone; EPERM comes from a living process of another user, whose client is kept.
        if (::kill(processId, 0) != 0 && errno == ESRCH)
            dropVanishedClient(client);
    }
}

void MacDeviceManager::dropVanishedClient(unsigned int client)
{
    std::vector<std::string> deviceIds;
    // Collected before Disconnect, while the client is still registered. A process that has ended
    // sends no stop request, so its streams are taken off the counts here.
    mAssistant->GetStreamDevices(client, deviceIds);
    mAssistant->Disconnect(client);
    for (const std::string& id : deviceIds)
        countStream(QString::fromStdString(id), -1);
}

void MacDeviceManager::countStream(const QString& deviceId, int change)
{
    QMutexLocker guard(&mClientLock);
    // Only the first start and the last stop are announced. With two clients the count goes 0 to 1
    // with streamStart, 1 to 2 and 2 to 1 in silence, then 1 to 0 with streamStop. Directly
    // connected slots run with the lock held.
    const int before = mStreamCounts.value(deviceId, 0);
    mStreamCounts[deviceId] = before + change;
    if (change > 0 && before == 0)
        Q_EMIT streamStart(deviceId);
    else if (change < 0 && before + change == 0)
        Q_EMIT streamStop(deviceId);
}

QString MacDeviceManager::getFormatedId(const QString& uniqueId)
{
    // The unique id "1a" becomes "0x1a0d5b0002".
    return QStringLiteral("0x") + uniqueId + QStringLiteral("0d5b0002");
}

bool MacDeviceManager::createVirtualDevice(const QString& uniqueId, const QString& name,
                                           const VideoProperty& property, QString& deviceId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    char idText[128] = {};
    // Copies at most 127 bytes into a zeroed buffer of 128, so the text stays terminated and a
    // longer id is cut.
    std::strncpy(idText, getFormatedId(uniqueId).toUtf8().constData(), sizeof(idText) - 1);
    KivDeviceFormat* records = nullptr;
    unsigned int count = 0;
    if (!getConvertedVideoProperty(property, &records, count)) {
        KIVLOG(LOG_LEVEL_ERROR, "Unsupported video property.");
        return false;
    }
    // The conversion allocates with new[]; from here each return frees the array.
    std::unique_ptr<KivDeviceFormat[]> recordOwner(records);
    char nameText[256] = {};
    std::strncpy(nameText, name.toUtf8().constData(), sizeof(nameText) - 1);
    unsigned long long guid = 0;
    if (!mAssistant->CreateDevice(idText, nameText, records, count, guid)) {
        if (const std::string cause = mAssistant->GetCreateDeviceError(); !cause.empty())
            KIVLOG(LOG_LEVEL_ERROR, "The device's frame ring could not be made: %s", cause.c_str());
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create device.");
        return false;
    }
    // Read back from the buffer, so the id kept here matches the one given to the assistant even
    // when it was cut. On failure the caller's deviceId stays untouched.
    deviceId = QString::fromUtf8(idText);
    auto* device = new MacDevice(deviceId, guid);
    device->setName(name);
    device->addProperty(property);
    {
        QMutexLocker guard(&mFormatLock);
        // The last record becomes the current format: of three records, records[2]. The index is
        // valid because the conversion fails when it has no record to give.
        mCurrentFormats.insert(guid, records[count - 1]);
    }
    {
        QMutexLocker guard(&mClientLock);
        mStreamCounts.insert(deviceId, 0);
    }
    addDevice(device);
    return true;
}

bool MacDeviceManager::destroyVirtualDevice(const QString& deviceId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    auto* device = dynamic_cast<MacDevice*>(getDeviceDetails(deviceId));
    if (!device) {
        KIVLOG(LOG_LEVEL_ERROR, "The device ID %s does not exist.", qUtf8Printable(deviceId));
        return false;
    }
    const unsigned long long guid = device->getGuid();
    // Asked before the books are touched: if it refuses, the device stays listed with its format
    // and stream count.
    if (!mAssistant->DestroyDevice(guid)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to destroy the device which ID is %s",
               qUtf8Printable(deviceId));
        return false;
    }
    {
        QMutexLocker guard(&mFormatLock);
        mCurrentFormats.remove(guid);
    }
    {
        QMutexLocker guard(&mClientLock);
        mStreamCounts.remove(deviceId);
    }
    removeDevice(deviceId);
    return true;
}

bool MacDeviceManager::getCurrentFormat(const QString& deviceId, VIDEO_FORMAT& format, QSize& size,
                                        KivGstFrameRate& frameRate)
{
    auto* device = dynamic_cast<MacDevice*>(getDeviceDetails(deviceId));
    if (!device) {
        KIVLOG(LOG_LEVEL_ERROR, "The device ID %s does not exist.", qUtf8Printable(deviceId));
        return false;
    }
    if (!getCurrentFormat(device->getGuid(), format, size, frameRate)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get current format of device ID %s",
               qUtf8Printable(deviceId));
        return false;
    }
    return true;
}

bool MacDeviceManager::getCurrentFormat(unsigned long long guid, VIDEO_FORMAT& format, QSize& size,
                                        KivGstFrameRate& frameRate)
{
    QMutexLocker guard(&mFormatLock);
    auto it = mCurrentFormats.constFind(guid);
    if (it == mCurrentFormats.constEnd()) {
        // For an unknown guid only the format is reset; size and frame rate keep the caller's
        // values.
        format = VIDEO_FORMAT_UNKNOWN;
        return false;
    }
    return getVideoProperty(*it, format, size, frameRate);
}

bool MacDeviceManager::getDeviceId(unsigned long long guid, QString& deviceId)
{
    for (VideoDevice* device : getDevicesDetails()) {
        auto* macDevice = dynamic_cast<MacDevice*>(device);
        if (macDevice && macDevice->getGuid() == guid) {
            deviceId = macDevice->getId();
            return true;
        }
    }
    // A miss leaves deviceId as the caller passed it.
    return false;
}

bool MacDeviceManager::updateCurrentFormatResolution(unsigned long long guid, int index)
{
    QMutexLocker guard(&mFormatLock);
    auto it = mCurrentFormats.find(guid);
    VIDEO_FORMAT format = VIDEO_FORMAT_UNKNOWN;
    QSize size;
    // An unknown guid or index changes nothing. Otherwise format and size are replaced while the
    // frame rate stays, and the lock covers both lookup and writes because the iterator points
    // into the shared map.
    if (it == mCurrentFormats.end() || !getFormatResolution(index, format, size))
        return false;
    uint32_t pixelFormat = 0;
    uint32_t formatIndex = 0;
    CMIO::DPA::KIVVideo::KivDeviceFormatTable::toFormatIndex(format, size, formatIndex, pixelFormat);
    it->formatIndex = formatIndex;
    it->pixelFormat = pixelFormat;
    it->width = static_cast<uint32_t>(size.width());
    it->height = static_cast<uint32_t>(size.height());
    return true;
}

bool MacDeviceManager::updateCurrentFrameRate(unsigned long long guid, double frameRate)
{
    QMutexLocker guard(&mFormatLock);
    auto it = mCurrentFormats.find(guid);
    if (it == mCurrentFormats.end())
        return false;
    KivGstFrameRate fraction;
    getFrameRate(frameRate, fraction);
    it->frameRateNumerator = static_cast<uint32_t>(fraction.getFrameRateN());
    it->frameRateDenominator = static_cast<uint32_t>(fraction.getFrameRateD());
    return true;
}

} // namespace ZuririVEV::CamEngine
