#include "KivoWebCore/KivoBrowserOpener.h"

#include "KivoWebCore/KivoLog.h"

#include <QProcess>

bool kivoOpenInDefaultBrowser(const QUrl& url)
{
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        kivoLog(QStringLiteral("Not an address to open in the browser"));
        return false;
    }
    // Started directly with an argument list: no shell ever reads the address.
    if (!QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)})) {
        kivoLog(QStringLiteral("xdg-open could not be started"));
        return false;
    }
    return true;
}
