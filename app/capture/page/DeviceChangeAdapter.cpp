#include "capture/page/DeviceChangeAdapter.h"

#include "capture/devices/DeviceUpdateInfo.h"
#include "models/AVSourceController.h"

#include <QDebug>
#include <QMetaObject>
#include <QThread>

#include <memory>

MainPage::DeviceChangeAdapter::DeviceChangeAdapter(MainPage& page)
    : m_page(page)
{
}

bool MainPage::DeviceChangeAdapter::isStartingUp()
{
    return m_page.isMainWindowStartingUp();
}

void MainPage::DeviceChangeAdapter::closeStaleDialogs()
{
    DeviceChangeIntake::closeStaleModal(true);
}

bool MainPage::DeviceChangeAdapter::describeChange(DEVICE_EVENT event, KivGstDevice::TYPE type, const QString& id,
                                         DeviceUpdateInfo& info, bool& waitForPartner)
{
    if (type != KivGstDevice::TYPE_VIDEO_SOURCE && type != KivGstDevice::TYPE_AUDIO_SOURCE)
        return false;
    const bool video = type == KivGstDevice::TYPE_VIDEO_SOURCE;
    if (event == DEVICE_EVENT_ADDED) {
        const KivGstDevice device = video ? KivGstDevice(m_page.getVideoDeviceById(id))
                                          : KivGstDevice(m_page.getAudioDeviceById(id));
        info = DeviceUpdateInfo(event, type, device.masterId, id);
        // An RT61 reports its two halves apart; the drain waits longer for the missing one.
        if (device.product == KivGstDevice::PRODUCT_RT61)
            waitForPartner = video ? m_page.getAudioDeviceByMasterId(device.masterId).isEmpty()
                                   : m_page.getVideoDeviceByMasterId(device.masterId).isEmpty();
        return true;
    }
    const QList<AVSource>& sources = m_page.getAVSources();
    const int index = AVSourceController::findIndexByDeviceID(sources, id, video);
    if (index < 0) {
        qWarning() << Q_FUNC_INFO << "leave, cannot find index from avsource list by device id!";
        return false;
    }
    qDebug() << Q_FUNC_INFO << "master device info" << sources.at(index).masterDeviceId;
    info = DeviceUpdateInfo(event, type, sources.at(index).masterDeviceId, id);
    return true;
}

bool MainPage::DeviceChangeAdapter::sceneAudioMaster(const QString& deviceId, QString& master)
{
    const QList<AVSource>& sources = m_page.getAVSources();
    const int index = AVSourceController::findIndexByDeviceID(sources, deviceId, false);
    if (index < 0)
        return false;
    master = sources.at(index).masterDeviceId;
    return true;
}

void MainPage::DeviceChangeAdapter::onDevicePlugged(const QString& master)
{
    m_page.onDevicePlugged(master);
}

void MainPage::DeviceChangeAdapter::onDeviceUnplugged(const QString& master, bool isUsingNextDevice)
{
    m_page.onDeviceUnplugged(master, isUsingNextDevice);
}

void MainPage::DeviceChangeAdapter::onAudioDevicePlugged(const QString& deviceId)
{
    m_page.onAudioDevicePlugged(deviceId);
}

void MainPage::DeviceChangeAdapter::onAudioDeviceUnplugged(const QString& deviceId)
{
    m_page.onAudioDeviceUnplugged(deviceId);
}

void MainPage::DeviceChangeAdapter::reapplyState()
{
    m_page.changeState(m_page.getPreviewMode(), m_page.getCurrentUiState(), true);
}
