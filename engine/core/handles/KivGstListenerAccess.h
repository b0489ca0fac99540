#pragma once

#include <QString>

// Who may reach one of the engine's network listeners (the RTSP server, the SRT server source).
// By default only this machine: an address that other machines reach needs a user and password
// (RTSP) or a passphrase (SRT), and a listener refuses to start open to anybody.
struct KivGstListenerAccess {
    QString bindAddress = QStringLiteral("127.0.0.1");
    QString user;       // RTSP basic authentication, off while empty
    QString password;
    QString passphrase; // SRT encryption passphrase (10 to 79 characters), off while empty

    bool hasCredentials() const { return !user.isEmpty(); }
    bool hasPassphrase() const { return !passphrase.isEmpty(); }
    // Reachable from other machines by anybody.
    bool isOpen() const;
};

// The process-wide access settings of the engine's listeners, read when a listener starts.
class KivGstListenerSettings {
public:
    static void setRtspAccess(const KivGstListenerAccess& access);
    static KivGstListenerAccess rtspAccess();
    static void setSrtAccess(const KivGstListenerAccess& access);
    static KivGstListenerAccess srtAccess();
};
