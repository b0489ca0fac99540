/*
 * Sorts attached devices into classes by comparing their product number with the sets in
 * KivDeviceProducts and by matching the masterId of audio and video halves. The video questions
 * walk a fresh copy of the records, while the external-audio question walks the engine's audio
 * list by index. Without a device monitor each question is answered with false.
 */
#include "devices/KivDeviceManager.h"

#include "devices/KivDeviceProducts.h"

#include <QDebug>

QList<KivGstVideoDevice> KivDeviceManager::countedVideoRecords(const char* signature)
{
    qDebug() << signature << "Entry";
    if (!hasMonitor(signature))
        return {};
    const QList<KivGstVideoDevice> devices = videoRecords();
    if (!devices.isEmpty())
        qDebug() << signature << "video device count:" << devices.size();
    return devices;
}

bool KivDeviceManager::isKivWebCamDeviceExist()
{
    const QList<KivGstVideoDevice> devices = countedVideoRecords(Q_FUNC_INFO);
    for (const KivGstVideoDevice& device : devices) {
        // The id is looked up again in a new copy of the list, so a device that has gone since the
        // outer copy was taken does not count.
        if (isKivWebCamDevice(device.id))
            return true;
    }
    return false;
}

bool KivDeviceManager::isKivWebCamDevice(QString id)
{
    if (!hasMonitor(Q_FUNC_INFO))
        return false;
    for (const KivGstVideoDevice& device : videoRecords()) {
        // The webcam and maker sets differ: product 8 is in kWebcam but not in kMakerDevice, so it
        // is true here and false in isKivDevice.
        if (device.id == id && KivDeviceProducts::kWebcam.contains(device.product))
            return true;
    }
    return false;
}

bool KivDeviceManager::isKivDevice(QString id)
{
    const QList<KivGstVideoDevice> devices = countedVideoRecords(Q_FUNC_INFO);
    for (const KivGstVideoDevice& device : devices) {
        if (device.id != id)
            continue;
        qDebug() << Q_FUNC_INFO << "device product" << int(device.product);
        if (KivDeviceProducts::kMakerDevice.contains(device.product)) {
            qDebug() << Q_FUNC_INFO << "find kiv device:" << device.id;
            return true;
        }
    }
    return false;
}

// Product 3 with its video half attached gives false, and without it true. A product in neither
// set, such as 8, or an id that is not listed falls through to true.
bool KivDeviceManager::isExternalAudioDevice(QString id)
{
    if (!hasMonitor(Q_FUNC_INFO))
        return false;
    // The size is read again before every pass: the list may change under the walk.
    for (int i = 0; i < deviceMonitor->audioDeviceSize(); ++i) {
        const KivGstAudioDevice device = deviceMonitor->audioDevice(i);
        if (device.id != id)
            continue;
        qDebug() << Q_FUNC_INFO << "video name:" << getDeviceProductName(device) << "product:" << int(device.product);
        // The audio half of a card whose video is absent counts as external.
        if (isAudioOnlyDevice(device.id))
            return true;
        if (KivDeviceProducts::kExternalAudio.contains(device.product))
            return true;
        if (KivDeviceProducts::kNotExternalAudio.contains(device.product))
            return false;
    }
    return true;
}

bool KivDeviceManager::isAudioOnlyDevice(QString id)
{
    if (!hasMonitor(Q_FUNC_INFO))
        return false;
    const KivGstAudioDevice audio = getAudioDeviceById(id);
    // An empty id in the returned record is the mark for a device that was not found.
    if (audio.id.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "audio id (" << id << ") not exist!";
        return false;
    }
    for (const KivGstVideoDevice& video : videoRecords()) {
        const QString name = getDeviceProductName(video);
        qDebug() << Q_FUNC_INFO << "video name:" << name << "product:" << int(video.product) << "id:" << video.id;
        // The two halves of one physical device share a masterId, so one match is enough to rule
        // out audio only.
        if (video.masterId == audio.masterId) {
            qDebug() << Q_FUNC_INFO << "video name:" << name << "product:" << int(video.product);
            return false;
        }
    }
    return true;
}
