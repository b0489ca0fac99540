/*
 * Fixes only the interface name; the service, object path and bus come from the caller.
 */
#include "platform/KivPortalRequestProxy.h"

KivPortalRequestProxy::KivPortalRequestProxy(const QString& service, const QString& path, const QDBusConnection& bus,
                                             QObject* parent)
    : QDBusAbstractInterface(service, path, "org.freedesktop.portal.Request", bus, parent)
{
}
