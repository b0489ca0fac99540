// The capture page's side of the version service, kept by its update prompts.
#include "capture/page/MainPage.h"

#include "capture/devices/UpdatePrompts.h"

void MainPage::setUpdateTipVisible(bool visible) { m_updatePrompts->setUpdateTipVisible(visible); }

void MainPage::onQueryAppVersionFinish() { m_updatePrompts->onQueryAppVersionFinish(); }

void MainPage::onQueryDeviceFirmwareFinish() { m_updatePrompts->onQueryDeviceFirmwareFinish(); }

void MainPage::showAppUpgradeList() { m_updatePrompts->showAppUpgradeList(); }

void MainPage::showDeviceFirmwareUpgradeList() { m_updatePrompts->showDeviceFirmwareUpgradeList(); }

bool MainPage::isAppLastestVersion() const { return UpdatePrompts::isAppLastestVersion(); }
