// The capture page's side of the version service: the update tip and the update lists.
#include "capture/devices/UpdatePrompts.h"

#include "foundation/SoftwareInfoParserUtility.h"
#include "telemetry/DialogDeviceUpgradeDetect.h"

#include <QDebug>
#include <QLabel>
#include <QWidget>

namespace {

// The entry must be shown at once: the service's show_download value 2.
bool mustShow(const SoftwareInfo& info)
{
    return info.showDownload == 2;
}

// exec() runs its own event loop and returns when the dialog closes, so callers are held here
// until then.
void showList(const QList<SoftwareInfo>& list)
{
    DialogDeviceUpgradeDetect dialog(nullptr);
    dialog.setData(list);
    dialog.raise();
    dialog.activateWindow();
    dialog.exec();
}

} // namespace

UpdatePrompts::UpdatePrompts(UpdatePromptHost& host)
    : m_host(host)
{
}

void UpdatePrompts::setUpdateTipVisible(bool visible)
{
    QWidget* window = m_host.tipWindow();
    if (!window)
        return;
    if (auto* tip = window->findChild<QLabel*>(QStringLiteral("labelUpdateTip")))
        tip->setVisible(visible);
}

// Firmware is asked for only when the application has no update. The tip is hidden meanwhile, and
// the firmware answer decides whether it comes back.
void UpdatePrompts::onQueryAppVersionFinish()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (!SoftwareInfoParserUtility::getInstance()->getAppInfoList().isEmpty()) {
        setUpdateTipVisible(true);
        return;
    }
    setUpdateTipVisible(false);
    m_host.requestLatestFirmwareVersion();
    if (m_firmwareQueryConnected)
        return;
    // The flag is never reset, so this object connects the query once however often the version
    // answer arrives; the request above is still sent each time.
    m_firmwareQueryConnected = true;
    m_host.connectFirmwareQuery();
}

void UpdatePrompts::onQueryDeviceFirmwareFinish()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (SoftwareInfoParserUtility::getInstance()->getFirmwareInfoList().isEmpty()) {
        setUpdateTipVisible(false);
        return;
    }
    setUpdateTipVisible(true);
    const QList<SoftwareInfo> apps = SoftwareInfoParserUtility::getInstance()->getAppInfoList();
    // Only the first entry decides whether the list opens unasked; the dialog then shows all
    // entries.
    if (!apps.isEmpty() && mustShow(apps.first()))
        showAppUpgradeList();
}

void UpdatePrompts::showAppUpgradeList()
{
    showList(SoftwareInfoParserUtility::getInstance()->getAppInfoList());
    // Reached after the dialog has closed, so the button reflects the state the user left.
    m_host.refreshUpgradeButton();
}

void UpdatePrompts::showDeviceFirmwareUpgradeList()
{
    showList(SoftwareInfoParserUtility::getInstance()->getFirmwareInfoList());
}

bool UpdatePrompts::isAppLastestVersion()
{
    // Judged by the list alone: no entries counts as up to date.
    return SoftwareInfoParserUtility::getInstance()->getAppInfoList().isEmpty();
}
