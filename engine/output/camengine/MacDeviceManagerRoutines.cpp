/*
 * Answers the clients' requests. Each routine asks the assistant first, and property changes and
 * streams reach the manager's own books only when the answer is 0. A changed format or rate
 * updates the stored record and emits formatChange, while starts and stops go through countStream.
 */
#include "output/camengine/MacDeviceManager.h"

#include "core/logging/KivGstLog.h"
#include "core/system/RunningApplicationHelper.h"

#include <cstring>

#define KIV_LOG_MODULE "CamEngine::MacDeviceManager"

namespace ZuririVEV::CamEngine {

int32_t MacDeviceManager::connect(int processId, unsigned int* clientPort)
{
    // Keeps the watch loop from walking the clients while one joins or leaves.
    QMutexLocker guard(&mClientLock);
    return mAssistant->Connect(processId, clientPort);
}

int32_t MacDeviceManager::disconnect(unsigned int clientPort)
{
    QMutexLocker guard(&mClientLock);
    return mAssistant->Disconnect(clientPort);
}

int32_t MacDeviceManager::setPropertyState(unsigned int client, unsigned long long guid,
                                           bool sendChange, const CMIO::PropertyAddress& address,
                                           unsigned char* qualifier, unsigned int qualifierSize,
                                           unsigned char* data, unsigned int dataSize)
{
    const int32_t result = mAssistant->SetPropertyState(client, guid, sendChange, address,
                                                        qualifier, qualifierSize, data, dataSize);
    if (result != 0)
        return result;
    if (address.mSelector == Assistant::kSelectorFormat)
        onFormatPropertyChanged(guid, data, dataSize);
    else if (address.mSelector == Assistant::kSelectorFrameRate)
        onFrameRatePropertyChanged(guid, data, dataSize);
    return 0;
}

void MacDeviceManager::onFormatPropertyChanged(unsigned long long guid, const unsigned char* data,
                                               unsigned int size)
{
    uint32_t index = 0;
    if (!data || size < sizeof(index))
        return;
    // Copied bytewise because the buffer promises no alignment; bytes beyond the index are
    // ignored.
    std::memcpy(&index, data, sizeof(index));
    VIDEO_FORMAT newFormat = VIDEO_FORMAT_UNKNOWN;
    QSize newSize;
    VIDEO_FORMAT format = VIDEO_FORMAT_UNKNOWN;
    QSize currentSize;
    KivGstFrameRate rate;
    if (!getFormatResolution(static_cast<int>(index), newFormat, newSize) ||
        !getCurrentFormat(guid, format, currentSize, rate))
        return;
    // Choosing the format already in use emits nothing.
    if (format == newFormat && currentSize == newSize)
        return;
    QString deviceId;
    updateCurrentFormatResolution(guid, static_cast<int>(index));
    getDeviceId(guid, deviceId);
    // The rate is the stored one, as a format change leaves it alone.
    Q_EMIT formatChange(deviceId, newFormat, newSize, rate);
}

void MacDeviceManager::onFrameRatePropertyChanged(unsigned long long guid,
                                                  const unsigned char* data, unsigned int size)
{
    double framesPerSecond = 0.0;
    if (!data || size < sizeof(framesPerSecond))
        return;
    std::memcpy(&framesPerSecond, data, sizeof(framesPerSecond));
    KivGstFrameRate newRate;
    getFrameRate(framesPerSecond, newRate);
    VIDEO_FORMAT format = VIDEO_FORMAT_UNKNOWN;
    QSize currentSize;
    KivGstFrameRate rate;
    // Rates are compared as fractions, so a request for 30.0 on a device at 30/1 ends here.
    if (!getCurrentFormat(guid, format, currentSize, rate) || rate == newRate)
        return;
    QString deviceId;
    updateCurrentFrameRate(guid, framesPerSecond);
    getDeviceId(guid, deviceId);
    Q_EMIT formatChange(deviceId, format, currentSize, newRate);
}

int32_t MacDeviceManager::startStream(unsigned int client, unsigned long long guid,
                                      unsigned int messagePort, unsigned int a, unsigned int b)
{
    const int32_t result = mAssistant->StartStream(client, guid, messagePort, a, b);
    if (result != 0)
        return result;
    QString deviceId;
    getDeviceId(guid, deviceId);
    int processId = 0;
    if (mAssistant->GetProcessId(client, processId)) {
        QString name;
        // A process without a findable name only loses the clientConnect signal; its stream is
        // counted all the same. The signal comes before any streamStart that countStream emits.
        if (RunningApplicationHelper::getProcessName(processId, name) && !name.isEmpty())
            Q_EMIT clientConnect(deviceId, processId, name);
    }
    countStream(deviceId, 1);
    return 0;
}

int32_t MacDeviceManager::stopStream(unsigned int client, unsigned long long guid, unsigned int a,
                                     unsigned int b)
{
    const int32_t result = mAssistant->StopStream(client, guid, a, b);
    // A refused stop must not lower the count, or streamStop could go out while another client
    // still streams.
    if (result != 0)
        return result;
    QString deviceId;
    getDeviceId(guid, deviceId);
    countStream(deviceId, -1);
    return 0;
}

} // namespace ZuririVEV::CamEngine
