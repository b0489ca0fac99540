/*
 * Keeps one HDCP choice per device id in the common settings file and sends it to the connected
 * RT62 cards. start applies the choices once, then the monitor's deviceChanges signal repeats the
 * same step. The static methods need no object, so the settings page can read choices and list
 * cards on its own.
 */
#include "settings/SettingRt62HdcpChoices.h"

#include "device/KivGstDeviceMonitor.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"

#include <QDebug>
#include <QSettings>

namespace {

QString choiceKey(const QString& deviceId)
{
    // Both arguments are filled in together, so a percent sign in the id is not taken for a
    // placeholder. The id cam1 gives Rt62HdcpState_cam1.
    return QStringLiteral("%1_%2").arg(QStringLiteral("Rt62HdcpState"), deviceId);
}

} // namespace

SettingRt62HdcpChoices::SettingRt62HdcpChoices()
    : monitor(KivGstDeviceMonitor::instance())
{
}

SettingRt62HdcpChoices::~SettingRt62HdcpChoices() = default;

void SettingRt62HdcpChoices::start()
{
    // A second connection would set every card twice per change.
    if (following)
        return;
    following = true;
    applyToConnectedCards();
    if (monitor)
        connect(monitor, &KivGstDeviceMonitor::deviceChanges, this, &SettingRt62HdcpChoices::applyToConnectedCards);
}

bool SettingRt62HdcpChoices::storedChoice(const QString& deviceId)
{
    return QSettings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format()).value(choiceKey(deviceId), true).toBool();
}

void SettingRt62HdcpChoices::storeChoice(const QString& deviceId, bool on)
{
    // The temporary QSettings writes the change out when it is destroyed at the end of the
    // statement. Nothing is sent to the card here.
    QSettings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format()).setValue(choiceKey(deviceId), on);
}

QList<KivGstVideoDevice> SettingRt62HdcpChoices::connectedCards(KivGstDeviceMonitor* monitor)
{
    QList<KivGstVideoDevice> cards;
    if (!monitor)
        return cards;
    for (const QString& id : monitor->getVideoDeviceIdList(KivGstDevice::TYPE_VIDEO_SOURCE)) {
        KivGstVideoDevice device;
        monitor->getVideoDeviceById(KivGstDevice::TYPE_VIDEO_SOURCE, id, device);
        if (device.product == KivGstDevice::PRODUCT_RT62)
            cards.append(device);
    }
    return cards;
}

void SettingRt62HdcpChoices::applyToConnectedCards()
{
    for (const KivGstVideoDevice& device : connectedCards(monitor)) {
        qDebug() << Q_FUNC_INFO << "find RT62 device:" << device.id;
        // One controller serves the cards in turn, so the previous one is closed first.
        controller.close();
        controller.open(device.getPath());
        const bool on = storedChoice(device.id);
        qDebug() << Q_FUNC_INFO << (on ? "set RT62 HDCP Mode: Enable" : "set RT62 HDCP Mode: Disable");
        // A failure is logged and the loop goes on to the next card.
        if (!controller.setHdcpMode(on))
            qWarning() << Q_FUNC_INFO << "the HDCP mode could not be set on" << device.id;
    }
}
