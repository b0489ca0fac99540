/*
 * Keeps one process-wide access record each for RTSP and SRT behind a shared mutex, and decides
 * whether a record leaves its listener open.
 */
#include "core/KivGstListenerAccess.h"

#include <QMutex>

namespace {

struct Settings {
    QMutex lock;
    KivGstListenerAccess rtsp;
    KivGstListenerAccess srt;
};

Settings& settings()
{
    static Settings instance;
    return instance;
}

} // namespace

bool KivGstListenerAccess::isOpen() const
{
    if (hasCredentials() || hasPassphrase())
        return false;
    const bool loopback = bindAddress.startsWith(QLatin1String("127.")) ||
                          bindAddress == QLatin1String("::1") ||
                          bindAddress == QLatin1String("localhost");
    return !loopback;
}

void KivGstListenerSettings::setRtspAccess(const KivGstListenerAccess& access)
{
    QMutexLocker guard(&settings().lock);
    settings().rtsp = access;
}

KivGstListenerAccess KivGstListenerSettings::rtspAccess()
{
    QMutexLocker guard(&settings().lock);
    // The returned copy is made before the guard unlocks, so the caller can read it without the
    // lock.
    return settings().rtsp;
}

void KivGstListenerSettings::setSrtAccess(const KivGstListenerAccess& access)
{
    QMutexLocker guard(&settings().lock);
    settings().srt = access;
}

KivGstListenerAccess KivGstListenerSettings::srtAccess()
{
    QMutexLocker guard(&settings().lock);
    return settings().srt;
}
