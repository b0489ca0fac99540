#pragma once

#include "device/KivGstDeviceMonitor.h"

#include <QList>
#include <QObject>
#include <QString>

#include <tuple>

// A change the device monitor reported: its event, the device type and the device id.
using Change = std::tuple<int, int, QString>;

// Device ids are the Base64 of their descriptor text.
inline QString b64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// The id of an audio device, from its name and unique id.
inline QString audioId(const QString& name, const QString& uid)
{
    return b64(QStringLiteral("-1--1-%1-%2").arg(uid, name));
}

// Appends every change the monitor reports to changes, which must outlive the test.
inline void recordChanges(KivGstDeviceMonitor* monitor, QList<Change>& changes)
{
    QObject::connect(monitor, &KivGstDeviceMonitor::deviceChanges, monitor,
                     [&changes](DEVICE_EVENT event, KivGstDevice::TYPE type, QString id) {
                         changes.append({int(event), int(type), id});
                     });
}
