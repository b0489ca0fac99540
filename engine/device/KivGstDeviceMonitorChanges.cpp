#include "device/KivGstDeviceMonitor.h"

#include "core/logging/KivGstLog.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "DeviceMonitor"

namespace {

// Searches from the last record to the first.
template <typename Record>
int lastIndexOfId(const QList<Record>& list, const QString& id)
{
    for (int i = int(list.size()) - 1; i >= 0; --i) {
        if (list[i].id == id)
            return i;
    }
    return -1;
}

} // namespace

void KivGstDeviceMonitor::onDeviceChanged(DEVICE_EVENT event)
{
    QMutexLocker locker(&mLock);
    KIVLOG(LOG_LEVEL_DEBUG, "event: %d", int(event));
    QList<KivGstVideoDevice> video = mReportedVideoDevices;
    QList<KivGstAudioDevice> audio = mReportedAudioDevices;
    QList<KivGstAudioDevice> desktopAudio = mReportedDesktopAudioDevices;
    QList<KivGstAudioDevice> audioOutput = mReportedAudioOutputDevices;

    scanDevice(false);

    emitVideoDeviceChanges(event, mVideoDevices, video);
    emitAudioDeviceChanges(event, mAudioDevices, audio);
    emitAudioDeviceChanges(event, mDesktopAudioDevices, desktopAudio);
    emitAudioDeviceChanges(event, mAudioOutputDevices, audioOutput);
    rememberReported();
}

void KivGstDeviceMonitor::rememberReported()
{
    QMutexLocker locker(&mLock);
    mReportedVideoDevices = mVideoDevices;
    mReportedAudioDevices = mAudioDevices;
    mReportedDesktopAudioDevices = mDesktopAudioDevices;
    mReportedAudioOutputDevices = mAudioOutputDevices;
}

void KivGstDeviceMonitor::emitVideoDeviceChanges(DEVICE_EVENT event, QList<KivGstVideoDevice>& current,
                                                 QList<KivGstVideoDevice>& previous)
{
    for (int i = int(current.size()) - 1; i >= 0; --i) {
        const KivGstVideoDevice now = current[i];
        const int found = lastIndexOfId(previous, now.id);
        if (found >= 0) {
            const KivGstVideoDevice before = previous.takeAt(found);
            if (before.properties != now.properties) {
                Q_EMIT deviceChanges(DEVICE_EVENT_REMOVED, before.type, before.id);
                Q_EMIT deviceChanges(DEVICE_EVENT_ADDED, now.type, now.id);
            }
        } else if (event == DEVICE_EVENT_ADDED) {
            Q_EMIT deviceChanges(DEVICE_EVENT_ADDED, now.type, now.id);
        } else {
            // Offered only once a later notification or scan finds it again.
            current.removeAt(i);
        }
    }
    for (int i = int(previous.size()) - 1; i >= 0; --i)
        Q_EMIT deviceChanges(DEVICE_EVENT_REMOVED, previous[i].type, previous[i].id);
    previous.clear();
}

void KivGstDeviceMonitor::emitAudioDeviceChanges(DEVICE_EVENT event, QList<KivGstAudioDevice>& current,
                                                 QList<KivGstAudioDevice>& previous)
{
    for (int i = int(current.size()) - 1; i >= 0; --i) {
        const int found = lastIndexOfId(previous, current[i].id);
        if (found >= 0) {
            previous.removeAt(found);
        } else if (event == DEVICE_EVENT_ADDED) {
            Q_EMIT deviceChanges(DEVICE_EVENT_ADDED, current[i].type, current[i].id);
        } else {
            current.removeAt(i);
        }
    }
    for (int i = int(previous.size()) - 1; i >= 0; --i) {
        Q_EMIT deviceChanges(DEVICE_EVENT_REMOVED, previous[i].type, previous[i].id);
        withdrawVideoHalf(previous[i]);
    }
    previous.clear();
}

// The LB27 and RT60B lose their video half with their audio half.
void KivGstDeviceMonitor::withdrawVideoHalf(const KivGstAudioDevice& audio)
{
    if (audio.product != KivGstDevice::PRODUCT_LB27 && audio.product != KivGstDevice::PRODUCT_RT60B)
        return;
    for (int i = 0; i < mVideoDevices.size(); ++i) {
        if (mVideoDevices[i].masterId != audio.masterId)
            continue;
        const KivGstVideoDevice video = mVideoDevices.takeAt(i);
        Q_EMIT deviceChanges(DEVICE_EVENT_REMOVED, video.type, video.id);
        return;
    }
}
