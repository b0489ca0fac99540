// Devices that go and come back: the change intake's and the plug handling's forwards.
#include "capture/page/MainPage.h"

#include "capture/devices/DeviceChangeIntake.h"
#include "capture/devices/DevicePlugHandling.h"
#include "capture/devices/CaptureDeviceList.h"

// Only hands the event to the intake. The plug handling is not called from here; it follows when
// the intake passes a change on through the page's device ports.
void MainPage::onDeviceUpdate(DEVICE_EVENT event, KivGstDevice::TYPE type, QString id)
{
    m_deviceChanges->report(event, type, id);
}

void MainPage::onDevicePlugged(QString masterDeviceId) { m_devicePlug->onDevicePlugged(masterDeviceId); }

void MainPage::onDeviceUnplugged(QString masterDeviceId, bool isUsingNextDevice)
{
    m_devicePlug->onDeviceUnplugged(masterDeviceId, isUsingNextDevice);
}

void MainPage::onAudioDevicePlugged(QString deviceId) { m_devicePlug->onAudioDevicePlugged(deviceId); }

void MainPage::onAudioDeviceUnplugged(QString deviceId) { m_devicePlug->onAudioDeviceUnplugged(deviceId); }

void MainPage::onDeviceAvailable(CheckedDeviceInfo device) { m_devicePlug->onDeviceAvailable(device); }

// Also serves the chat panel, whose host restarts the canvas through it.
void MainPage::restartPreviewMode(PREVIEW_MODE mode) { m_devicePlug->restartPreviewMode(mode); }

// Timer slot that lets the intake work through the changes reported so far. They come back by way
// of DevicePorts to onDevicePlugged() and its siblings here, which forward them to the plug
// handling.
void MainPage::onTimerWaitingDeviceUpdateChange() { m_deviceChanges->drain(); }

void MainPage::onVideoDevicePlugged(QString deviceId) { m_devicePlug->onVideoDevicePlugged(deviceId); }

void MainPage::onVideoDeviceUnplugged(QString deviceId, bool isUsingNextDevice)
{
    m_devicePlug->onVideoDeviceUnplugged(deviceId, isUsingNextDevice);
}
