#pragma once

#include <QDBusAbstractInterface>
#include <QDBusConnection>
#include <QString>
#include <QVariantMap>

// One org.freedesktop.portal.Session object of the desktop's portal: an open share. Qt D-Bus relays
// the object's Closed to the signal of the same name once something is connected to it.
class KivPortalSessionProxy : public QDBusAbstractInterface {
    Q_OBJECT
public:
    KivPortalSessionProxy(const QString& service, const QString& path, const QDBusConnection& bus, QObject* parent = nullptr);

Q_SIGNALS:
    // The desktop ended the share.
    void Closed(const QVariantMap& details);
};
