#include "KivoWebCore/KivoBrowserOpener.h"

#include "KivoWebCore/KivoLog.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QProcess>
#include <QVariantMap>

namespace {

bool openWithXdgOpen(const QUrl& url)
{
    // Started directly with an argument list: no shell ever reads the address.
    if (!QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)})) {
        kivoLog(QStringLiteral("xdg-open could not be started"));
        return false;
    }
    return true;
}

bool portalIsOffered(const QDBusConnection& bus)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(QLatin1String(kKivoPortalService));
    return registered.isValid() && registered.value();
}

// The call is not waited for: the portal may ask the user first. A refusal falls back to xdg-open;
// a late answer does not, since the browser may be open by then.
bool openWithPortal(const QUrl& url)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!portalIsOffered(bus))
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kKivoPortalService), QLatin1String(kKivoPortalPath),
                                                       QLatin1String(kKivoOpenUriInterface), QStringLiteral("OpenURI"));
    call << QString() << url.toString(QUrl::FullyEncoded) << QVariantMap();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [url](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        if (!done->isError() || done->error().type() == QDBusError::NoReply ||
            done->error().type() == QDBusError::Timeout)
            return;
        kivoLog(QStringLiteral("The desktop portal did not open the browser: %1").arg(done->error().name()));
        openWithXdgOpen(url);
    });
    return true;
}

} // namespace

bool kivoOpenInDefaultBrowser(const QUrl& url)
{
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        kivoLog(QStringLiteral("Not an address to open in the browser"));
        return false;
    }
    return openWithPortal(url) || openWithXdgOpen(url);
}
