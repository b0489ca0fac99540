#include "KeyringSession.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <signal.h>

namespace {

const char* const kScript =
    "echo \"BUS=$DBUS_SESSION_BUS_ADDRESS\"\n"
    "printf 'keyring-test' | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &\n"
    "echo \"KEYRING=$!\"\n"
    "wait\n";

} // namespace

KeyringSession::KeyringSession()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"home", "data", "config", "runtime"})
        QDir().mkpath(mHome.filePath(folder));
    QFile::setPermissions(mHome.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert("HOME", mHome.filePath("home"));
    environment.insert("XDG_DATA_HOME", mHome.filePath("data"));
    environment.insert("XDG_CONFIG_HOME", mHome.filePath("config"));
    environment.insert("XDG_RUNTIME_DIR", mHome.filePath("runtime"));
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    mSession.setProcessEnvironment(environment);
    mSession.start("dbus-run-session", {"--", "sh", "-c", kScript});
    QDeadlineTimer deadline(10000);
    QByteArray output;
    while (!deadline.hasExpired() && !(output.contains("BUS=") && output.contains("KEYRING="))) {
        mSession.waitForReadyRead(200);
        output += mSession.readAllStandardOutput();
    }
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("BUS="))
            mBus = QString::fromLocal8Bit(line.mid(4));
        if (line.startsWith("KEYRING="))
            mKeyringPid = line.mid(8).toLongLong();
    }
    if (!waitForSecretService())
        mBus.clear();
}

KeyringSession::~KeyringSession()
{
    if (mKeyringPid > 0)
        ::kill(pid_t(mKeyringPid), SIGTERM);
    if (!mSession.waitForFinished(5000)) {
        ::kill(pid_t(mSession.processId()), SIGTERM);
        mSession.waitForFinished(5000);
    }
}

bool KeyringSession::waitForSecretService() const
{
    if (mBus.isEmpty() || mKeyringPid <= 0)
        return false;
    QDBusConnection bus = QDBusConnection::connectToBus(mBus, "keyring-session-check");
    bool registered = false;
    QDeadlineTimer deadline(10000);
    while (bus.isConnected() && !deadline.hasExpired()) {
        registered = bus.interface()->isServiceRegistered("org.freedesktop.secrets");
        if (registered)
            break;
        QThread::msleep(100);
    }
    QDBusConnection::disconnectFromBus("keyring-session-check");
    return registered;
}

QString KeyringSession::lookup(const QString& account, const QString& key) const
{
    QProcess tool;
    QProcessEnvironment environment = mSession.processEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", mBus);
    tool.setProcessEnvironment(environment);
    tool.start("secret-tool", {"lookup", "application", "Brevant Nova", "account", account, "key", key});
    if (!tool.waitForFinished(10000))
        tool.kill();
    tool.waitForFinished(1000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}
