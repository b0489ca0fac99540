// The capture page's list of attached capture devices and the in-use tests, kept by its device list.
#include "capture/page/MainPage.h"

#include "capture/devices/CaptureDeviceList.h"
#include "capture/page/PageWindow.h"

void MainPage::reloadDeviceItem() { m_deviceList->reloadDeviceItem(); }

void MainPage::deviceUpdate() { m_deviceList->deviceUpdate(); }

bool MainPage::isAudioDeviceUsing(QString deviceId) { return m_deviceList->isAudioDeviceUsing(deviceId); }

bool MainPage::isVideoDeviceUsing(QString id) { return m_deviceList->isVideoDeviceUsing(id); }

// This and the audio counterpart below also answer the adding code, through the page's
// SceneChangeHost.
bool MainPage::isAllVideoDevicesUsing() { return m_deviceList->isAllVideoDevicesUsing(); }

bool MainPage::isAllAudioDevicesUsing() { return m_deviceList->isAllAudioDevicesUsing(); }

bool MainPage::hasVideoDevices() { return m_deviceList->hasVideoDevices(); }

bool MainPage::hasAudioDevices() { return m_deviceList->hasAudioDevices(); }

void MainPage::onListDeviceClicked(QListWidgetItem* item) { m_deviceList->onListDeviceClicked(item); }

// Without a main window this is false, as is isMainWindowClosed(), so a page on its own counts as
// neither starting nor closed.
bool MainPage::isMainWindowStartingUp() const { return m_mainWindow && m_mainWindow->isStarting(); }

// Answers from isClosing(), so it is already true while the window is still on its way out.
bool MainPage::isMainWindowClosed() const { return m_mainWindow && m_mainWindow->isClosing(); }

void MainPage::cleanDeviceItem() { m_deviceList->cleanDeviceItem(); }

// The item is passed on as a bare pointer; this forward takes no ownership of it.
void MainPage::addDeviceItem(QListWidgetItem* item) { m_deviceList->addDeviceItem(item); }
