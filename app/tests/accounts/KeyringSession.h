#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private session bus with an unlocked keyring (the Secret Service of gnome-keyring) in a
// home of its own, started by dbus-run-session and ended by process id.
class KeyringSession {
public:
    KeyringSession();
    ~KeyringSession();
    KeyringSession(const KeyringSession&) = delete;
    KeyringSession& operator=(const KeyringSession&) = delete;

    bool running() const { return !mBus.isEmpty(); }
    QString busAddress() const { return mBus; }
    // What `secret-tool lookup` finds under the attributes, as another program of the user sees it.
    QString lookup(const QString& account, const QString& key) const;

private:
    bool waitForSecretService() const;

    QTemporaryDir mHome;
    QProcess mSession;
    QString mBus;
    qint64 mKeyringPid = 0;
};
