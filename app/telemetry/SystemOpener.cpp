#include "telemetry/SystemOpener.h"

#include <QDebug>
#include <QProcess>

namespace SystemOpener {

bool open(const QString& path)
{
    const bool started = QProcess::startDetached(QStringLiteral("xdg-open"), {path});
    if (!started)
        qWarning() << "SystemOpener" << "xdg-open could not be started for" << path;
    return started;
}

} // namespace SystemOpener
