// The capture page's side of the version service: the update tip and the update lists.
#include "capture/MainPage.h"

#include "foundation/MainWindow.h"
#include "foundation/SoftwareInfoParserUtility.h"
#include "telemetry/DialogDeviceUpgradeDetect.h"

#include <QDebug>
#include <QLabel>

namespace {

// The entry must be shown at once: the service's show_download value 2.
bool mustShow(const SoftwareInfo& info)
{
    return info.showDownload == 2;
}

void showList(const QList<SoftwareInfo>& list)
{
    DialogDeviceUpgradeDetect dialog(nullptr);
    dialog.setData(list);
    dialog.raise();
    dialog.activateWindow();
    dialog.exec();
}

} // namespace

void MainPage::setUpdateTipVisible(bool visible)
{
    QWidget* window = m_mainWindow;
    if (!window && m_widgetCaptureModeBar)
        window = m_widgetCaptureModeBar->window();
    if (!window)
        return;
    if (auto* tip = window->findChild<QLabel*>(QStringLiteral("labelUpdateTip")))
        tip->setVisible(visible);
}

void MainPage::onQueryAppVersionFinish()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (!SoftwareInfoParserUtility::getInstance()->getAppInfoList().isEmpty()) {
        setUpdateTipVisible(true);
        return;
    }
    setUpdateTipVisible(false);
    requestLatestFirmwareVersion();
    if (m_firmwareQueryConnected)
        return;
    m_firmwareQueryConnected = true;
    connect(this, &MainPage::queryDeviceFirmwareFinish, this, &MainPage::onQueryDeviceFirmwareFinish,
            Qt::QueuedConnection);
}

void MainPage::onQueryDeviceFirmwareFinish()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (SoftwareInfoParserUtility::getInstance()->getFirmwareInfoList().isEmpty()) {
        setUpdateTipVisible(false);
        return;
    }
    setUpdateTipVisible(true);
    const QList<SoftwareInfo> apps = SoftwareInfoParserUtility::getInstance()->getAppInfoList();
    if (!apps.isEmpty() && mustShow(apps.first()))
        showAppUpgradeList();
}

void MainPage::showAppUpgradeList()
{
    showList(SoftwareInfoParserUtility::getInstance()->getAppInfoList());
    if (m_mainWindow)
        m_mainWindow->updateAppUpgardeBtnState();
}

void MainPage::showDeviceFirmwareUpgradeList()
{
    showList(SoftwareInfoParserUtility::getInstance()->getFirmwareInfoList());
}

bool MainPage::isAppLastestVersion() const
{
    return SoftwareInfoParserUtility::getInstance()->getAppInfoList().isEmpty();
}
