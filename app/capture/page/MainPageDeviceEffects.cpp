// Capture-device sources of the canvas: re-creation when the device returns (the plug handling's),
// live placement, chroma key, face effect and skin filter, and the copy-protection warning of
// single mode (the live edits').
#include "capture/page/MainPage.h"

#include "capture/devices/DevicePlugHandling.h"
#include "capture/devices/DeviceSourceEdits.h"

bool MainPage::placeSource(const AVSource& source) { return m_deviceEdits->placeSource(source); }

void MainPage::editLiveSource(const AVSource& source) { m_deviceEdits->editLiveSource(source); }

bool MainPage::setOverlay(AVSource* source) { return m_deviceEdits->setOverlay(source); }

bool MainPage::enableRemoveBackground(AVSource* source) { return m_deviceEdits->enableRemoveBackground(source); }

void MainPage::editFaceEffect(AVSource& source) { m_deviceEdits->editFaceEffect(source); }

void MainPage::editSkinFilter(AVSource& source) { m_deviceEdits->editSkinFilter(source); }

void MainPage::compareSkinFilter(AVSource& source) { KivMediaController::editSkinFilter(source); }

void MainPage::initVideoEffect() { m_deviceEdits->initVideoEffect(); }

void MainPage::showWC07MacrovisionWarningForSingleMode(QString tip) { m_deviceEdits->showMacrovisionWarning(tip); }

void MainPage::hideWC07MacrovisionWarningForSingleMode() { m_deviceEdits->hideMacrovisionWarning(); }

void MainPage::resetAVSource4Device(AVSource source) { m_devicePlug->resetDeviceSource(source); }
