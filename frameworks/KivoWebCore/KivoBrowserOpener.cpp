#include "KivoWebCore/KivoBrowserOpener.h"

#include "KivoWebCore/KivoLog.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDir>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVariantMap>

#include <deque>
#include <memory>

namespace {

// The browser may read a page some seconds after xdg-open returns: the last few stay until exit.
constexpr std::size_t kKeptLaunchPages = 4;

QString launchPageFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

QByteArray launchPageText(const QUrl& url)
{
    const QByteArray address = url.toString(QUrl::FullyEncoded).toHtmlEscaped().toUtf8();
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><meta name=\"referrer\" content=\"no-referrer\">"
           "<meta http-equiv=\"refresh\" content=\"0;url=" + address + "\"></head>\n<body><a href=\"" + address +
           "\">Continue</a></body></html>\n";
}

// A page only this user can read that sends the browser on to url, so that xdg-open's argument
// list, which every local user can read, names the page and not the address; empty on failure.
QString writeLaunchPage(const QUrl& url)
{
    static QMutex lock;
    static std::deque<std::unique_ptr<QTemporaryFile>> pages;
    // Made exclusively under a random name, readable and writable by the owner alone.
    auto page = std::make_unique<QTemporaryFile>(launchPageFolder() + QStringLiteral("/kivo-signin-XXXXXX.html"));
    if (!page->open()) {
        kivoLog(QStringLiteral("The page that opens the browser could not be made: %1").arg(page->errorString()));
        return QString();
    }
    // Asked while the file is open: an unnamed temporary file gets its name only then.
    const QString path = page->fileName();
    if (page->write(launchPageText(url)) < 0 || !page->flush()) {
        kivoLog(QStringLiteral("The page that opens the browser could not be written: %1").arg(page->errorString()));
        return QString();
    }
    page->close();
    QMutexLocker guard(&lock);
    pages.push_back(std::move(page));
    if (pages.size() > kKeptLaunchPages)
        pages.pop_front();
    return path;
}

bool openWithXdgOpen(const QUrl& url)
{
    const QString page = writeLaunchPage(url);
    if (page.isEmpty())
        return false;
    // Started directly with an argument list: no shell ever reads the path.
    if (!QProcess::startDetached(QStringLiteral("xdg-open"), {page})) {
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
