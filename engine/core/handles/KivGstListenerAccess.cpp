/*
 * Holds one RTSP and one SRT access record for the whole process behind a shared mutex, and
 * decides whether a listener would be open to other machines.
 */
#include "core/handles/KivGstListenerAccess.h"

#include <QMutex>

#include <arpa/inet.h>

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

// Only an address read as one counts: a host name that merely begins with "127." may be anywhere.
bool isLoopback(const QString& address)
{
    const QByteArray text = address.toLatin1();
    in_addr v4 {};
    // In host order the first octet is the top byte: 0x7F000001 shifted right by 24 is 127, so the
    // whole 127/8 block counts as loopback.
    if (inet_pton(AF_INET, text.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6 {};
    // An IPv4-mapped address keeps its four octets in bytes 12 to 15, so byte 12 is the first
    // octet.
    if (inet_pton(AF_INET6, text.constData(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
    return address == QLatin1String("localhost");
}

} // namespace

bool KivGstListenerAccess::isOpen() const
{
    if (hasCredentials() || hasPassphrase())
        return false;
    return !isLoopback(bindAddress);
}

void KivGstListenerSettings::setRtspAccess(const KivGstListenerAccess& access)
{
    QMutexLocker guard(&settings().lock);
    settings().rtsp = access;
}

KivGstListenerAccess KivGstListenerSettings::rtspAccess()
{
    QMutexLocker guard(&settings().lock);
    // The copy is made before the guard unlocks, so a later set cannot change the caller's record.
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
