/*
 * Talks to one session object, chosen by service and path on the given bus.
 */
#include "platform/KivPortalSessionProxy.h"

KivPortalSessionProxy::KivPortalSessionProxy(const QString& service, const QString& path, const QDBusConnection& bus,
                                             QObject* parent)
    : QDBusAbstractInterface(service, path, "org.freedesktop.portal.Session", bus, parent)
{
}
