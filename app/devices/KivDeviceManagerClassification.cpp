#include "devices/KivDeviceManager.h"

#include "devices/KivDeviceProducts.h"

#include <QDebug>

bool KivDeviceManager::isKivWebCamDeviceExist()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    if (!deviceMonitor) {
        qCritical() << Q_FUNC_INFO << "Error: device monitor not exist!";
        return false;
    }
    const QList<QString> ids = deviceMonitor->getVideoDeviceIdList(KivGstDevice::TYPE_VIDEO_SOURCE);
    if (ids.isEmpty())
        return false;
    qDebug() << Q_FUNC_INFO << "video device count:" << ids.size();
    for (const QString& id : ids) {
        KivGstVideoDevice device;
        deviceMonitor->getVideoDeviceById(KivGstDevice::TYPE_VIDEO_SOURCE, id, device);
        if (isKivWebCamDevice(device.id))
            return true;
    }
    return false;
}

bool KivDeviceManager::isKivWebCamDevice(QString id)
{
    if (!deviceMonitor) {
        qCritical() << Q_FUNC_INFO << "Error: device monitor not exist!";
        return false;
    }
    for (const QString& listed : deviceMonitor->getVideoDeviceIdList(KivGstDevice::TYPE_VIDEO_SOURCE)) {
        KivGstVideoDevice device;
        deviceMonitor->getVideoDeviceById(KivGstDevice::TYPE_VIDEO_SOURCE, listed, device);
        if (device.id == id && KivDeviceProducts::kWebcam.contains(device.product))
            return true;
    }
    return false;
}

bool KivDeviceManager::isKivDevice(QString id)
{
    qDebug() << Q_FUNC_INFO << "Entry";
    if (!deviceMonitor) {
        qCritical() << Q_FUNC_INFO << "Error: device monitor not exist!";
        return false;
    }
    const QList<QString> ids = deviceMonitor->getVideoDeviceIdList(KivGstDevice::TYPE_VIDEO_SOURCE);
    if (ids.isEmpty())
        return false;
    qDebug() << Q_FUNC_INFO << "video device count:" << ids.size();
    for (const QString& listed : ids) {
        KivGstVideoDevice device;
        deviceMonitor->getVideoDeviceById(KivGstDevice::TYPE_VIDEO_SOURCE, listed, device);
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

bool KivDeviceManager::isExternalAudioDevice(QString id)
{
    if (!deviceMonitor) {
        qCritical() << Q_FUNC_INFO << "Error: device monitor not exist!";
        return false;
    }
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
    if (!deviceMonitor) {
        qCritical() << Q_FUNC_INFO << "Error: device monitor not exist!";
        return false;
    }
    const KivGstAudioDevice audio = getAudioDeviceById(id);
    if (audio.id.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "audio id (" << id << ") not exist!";
        return false;
    }
    for (const QString& listed : deviceMonitor->getVideoDeviceIdList(KivGstDevice::TYPE_VIDEO_SOURCE)) {
        const KivGstVideoDevice video = getVideoDeviceById(listed);
        const QString name = getDeviceProductName(video);
        qDebug() << Q_FUNC_INFO << "video name:" << name << "product:" << int(video.product) << "id:" << video.id;
        if (video.masterId == audio.masterId) {
            qDebug() << Q_FUNC_INFO << "video name:" << name << "product:" << int(video.product);
            return false;
        }
    }
    return true;
}
