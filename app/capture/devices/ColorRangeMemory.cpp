/*
 * Answers and changes a card's colour range for a device path. isRemembered splits the models: the
 * RT61 and RT62 are read from a settings entry keyed by device id, the others through the port
 * from the card. A change goes to the card first for both kinds and then, for the remembered two,
 * to the settings. reapply joins the two halves, reading the stored range and sending it through
 * setColorRange.
 */
#include "capture/devices/ColorRangeMemory.h"

#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsGroupName.h"

#include <QDebug>
#include <QSettings>

ColorRangeMemory::ColorRangeMemory(ColorRangePort& port, QString settingsFile)
    : m_port(port)
    , m_settingsFile(std::move(settingsFile))
{
}

bool ColorRangeMemory::isRemembered(KivGstDevice::PRODUCT product)
{
    return product == KivGstDevice::PRODUCT_RT61 || product == KivGstDevice::PRODUCT_RT62;
}

QString ColorRangeMemory::keyOf(const QString& deviceId)
{
    return QStringLiteral("Rt61ColorRange") + SettingsGroupName::fromDeviceId(deviceId);
}

bool ColorRangeMemory::getColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula& formula)
{
    if (!isRemembered(product)) {
        const bool read = m_port.readColorRange(path, product, formula);
        qDebug() << Q_FUNC_INFO << "get color range:" << int(formula);
        return read;
    }
    // The caller knows a path but the entry is keyed by id, so the device must be attached even
    // for a read.
    const QString id = m_port.videoDeviceIdOfPath(path);
    if (id.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "not found RT61 or RT62!";
        return false;
    }
    const QSettings settings(m_settingsFile, SettingsFileMark::format());
    // A device without an entry reads as 0 and still counts as success, so formula is set whenever
    // true is returned.
    formula = Formula(settings.value(keyOf(id), 0).toInt());
    qDebug() << Q_FUNC_INFO << "get color range:" << int(formula);
    return true;
}

bool ColorRangeMemory::setColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula formula)
{
    // The card comes first: a range that it refuses is not stored, and the next reapply sends the
    // earlier one.
    if (!m_port.writeColorRange(path, product, formula)) {
        qCritical() << Q_FUNC_INFO << "set color range failed!";
        return false;
    }
    if (!isRemembered(product))
        return true;
    const QString id = m_port.videoDeviceIdOfPath(path);
    if (id.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "not found RT61 or RT62!";
        return false;
    }
    QSettings settings(m_settingsFile, SettingsFileMark::format());
    settings.setValue(keyOf(id), int(formula));
    // Writes the change to the file now instead of at QSettings' next automatic sync.
    settings.sync();
    qDebug() << Q_FUNC_INFO << "set color range:" << int(formula);
    return true;
}

void ColorRangeMemory::reapply(const KivGstVideoDevice& device, bool logFailure)
{
    if (!isRemembered(device.product))
        return;
    Formula range{};
    if (!getColorRange(device.getPath(), device.product, range)) {
        if (logFailure)
            qCritical() << Q_FUNC_INFO
                        << (device.product == KivGstDevice::PRODUCT_RT61 ? "get RT61 Color Range failed"
                                                                         : "get RT62 Color Range failed");
        return;
    }
    setColorRange(device.getPath(), device.product, range);
}
