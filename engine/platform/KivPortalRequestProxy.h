#pragma once

#include <QDBusAbstractInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QVariantMap>

// One org.freedesktop.portal.Request object of the desktop's portal: the object that a call's
// answer comes from. Qt D-Bus relays the object's Response to each signal of that name once
// something is connected to it, to the one with arguments only when the answer has their types.
class KivPortalRequestProxy : public QDBusAbstractInterface {
    Q_OBJECT
public:
    KivPortalRequestProxy(const QString& service, const QString& path, const QDBusConnection& bus, QObject* parent = nullptr);

Q_SIGNALS:
    // The answer: 0 done, 1 cancelled by the user, anything else failed; results by name.
    void Response(uint response, const QVariantMap& results);
    // Every Response as it came, so that one of other types is refused at once, not waited out.
    void Response(const QDBusMessage& message);
};
