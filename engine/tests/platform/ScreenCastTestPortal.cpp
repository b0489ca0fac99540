// A ScreenCast portal for the tests: owns org.freedesktop.portal.Desktop on the session bus that
// DBUS_SESSION_BUS_ADDRESS names and answers /org/freedesktop/portal/desktop as the desktop's
// portal does (Request objects and their Response signals, sessions and their Closed signal, a
// restore token), sharing one PipeWire node that the test made. It says on its standard output,
// one line each, what it was asked (never a token's text), so that a test can check it. As the
// desktop's portal does, it refuses a session or request handle token that a caller used before.
//
//   kiv_screencast_test_portal --node 42 --size 320x240 --position 0,0 [--version 4]
//       [--cancel] [--refuse-token] [--malformed streams|size|token|session|code|results|short|type]
//       [--silent] [--hasty] [--slow MS] [--dead-remote] [--source-types N]
// code, results and short send each Response with arguments of the wrong types: a code that is a
// string, results of strings only, no results at all; type shares a monitor for any ask.
// --hasty sends each Response before the call's reply.
// --slow answers Start that many milliseconds late, as a desktop that takes its time to restore;
// --dead-remote hands out a PipeWire connection whose far end never answers.
// --source-types sets AvailableSourceTypes (1 monitors, 2 windows, 3 both); a picker without
// windows hands out a monitor whatever it was asked for, as such a desktop's backend does.
// The test's own interface com.brevant.nova.TestPortal at /com/brevant/nova/TestPortal has
// CloseSessions(), which ends every open share as a desktop does when the user stops it.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

struct Settings {
    uint version = 4;
    uint node = 0;
    int width = 320;
    int height = 240;
    int x = 0;
    int y = 0;
    bool cancel = false;
    bool refuseToken = false;
    // What part of its answers comes malformed: streams, size, token, session, the Response's
    // code, results or length, or the stream's type (a monitor for any ask); none when empty.
    QString malformed;
    bool silent = false;
    // Each Response goes out before the reply to its call, as a portal may send a quick answer.
    bool hasty = false;
    int slowMs = 0;
    bool deadRemote = false;
    uint sourceTypes = 3;
};

struct IntPair {
    int first = 0;
    int second = 0;
};

struct StreamEntry {
    uint node = 0;
    QVariantMap properties;
};

} // namespace

Q_DECLARE_METATYPE(IntPair)
Q_DECLARE_METATYPE(StreamEntry)

QDBusArgument& operator<<(QDBusArgument& argument, const IntPair& pair)
{
    argument.beginStructure();
    argument << pair.first << pair.second;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, IntPair& pair)
{
    argument.beginStructure();
    argument >> pair.first >> pair.second;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const StreamEntry& entry)
{
    argument.beginStructure();
    argument << entry.node << entry.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StreamEntry& entry)
{
    argument.beginStructure();
    argument >> entry.node >> entry.properties;
    argument.endStructure();
    return argument;
}

namespace {

const QString kDesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kTokenPrefix = QStringLiteral("kiv-test-token-");

void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString senderPart(const QDBusMessage& message)
{
    QString sender = message.service();
    return sender.remove(QLatin1Char(':')).replace(QLatin1Char('.'), QLatin1Char('_'));
}

// A connection of its own to the PipeWire daemon, as the desktop's portal hands out; a socket
// that leads nowhere where no daemon runs, so that a test of the bus alone still gets a descriptor.
int pipeWireConnection(bool deadRemote)
{
    QString folder = qEnvironmentVariable("PIPEWIRE_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QByteArray path = (folder + QStringLiteral("/pipewire-0")).toLocal8Bit();
    const int fd = deadRemote ? -1 : ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd >= 0 && !folder.isEmpty() && size_t(path.size()) < sizeof(address.sun_path)) {
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
            return fd;
    }
    if (fd >= 0)
        ::close(fd);
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return -1;
    // Kept open and never read: the client waits for a daemon that never speaks.
    if (!deadRemote)
        ::close(pair[1]);
    return pair[0];
}

class Session : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Session")
public:
    using QObject::QObject;
    bool selected = false;
    bool restoring = false;
    uint types = 0;
    bool started = false;

public Q_SLOTS:
    void Close()
    {
        say(QStringLiteral("Close"));
        Q_EMIT closedByClient(this);
    }

Q_SIGNALS:
    void closedByClient(Session* session);
};

class ScreenCast : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.ScreenCast")
    Q_PROPERTY(uint version READ version)
    Q_PROPERTY(uint AvailableSourceTypes READ sourceTypes)
    Q_PROPERTY(uint AvailableCursorModes READ cursorModes)
public:
    explicit ScreenCast(const Settings& settings) : mSettings(settings) {}
    uint version() const { return mSettings.version; }
    uint sourceTypes() const { return mSettings.sourceTypes; }
    uint cursorModes() const { return 3; }

public Q_SLOTS:
    QDBusObjectPath CreateSession(const QVariantMap& options, const QDBusMessage& message)
    {
        const QString path = kDesktopPath + QStringLiteral("/session/") + senderPart(message) + QLatin1Char('/')
                           + options.value(QStringLiteral("session_handle_token")).toString();
        if (refusedAgain(message, QStringLiteral("CreateSession"), options)
            || refusedAgain(message, QStringLiteral("CreateSession"), path, QStringLiteral("session handle token")))
            return {};
        auto* session = new Session(this);
        connect(session, &Session::closedByClient, this, &ScreenCast::forget);
        QDBusConnection::sessionBus().registerObject(path, session, QDBusConnection::ExportAllSlots);
        mSessions.insert(path, session);
        say(QStringLiteral("CreateSession"));
        if (mSettings.malformed == QLatin1String("session"))
            return answer(message, options, 0, {{QStringLiteral("session_handle"), uint(7)}});
        return answer(message, options, 0, {{QStringLiteral("session_handle"), path}});
    }

    QDBusObjectPath SelectSources(const QDBusObjectPath& handle, const QVariantMap& options, const QDBusMessage& message)
    {
        if (refusedAgain(message, QStringLiteral("SelectSources"), options))
            return {};
        Session* session = mSessions.value(handle.path());
        if (!session)
            return answer(message, options, 2, {});
        session->selected = true;
        session->types = options.value(QStringLiteral("types")).toUInt();
        session->restoring = options.contains(QStringLiteral("restore_token"));
        const bool known = options.value(QStringLiteral("restore_token")).toString().startsWith(kTokenPrefix);
        say(QStringLiteral("SelectSources types=%1 multiple=%2 cursor_mode=%3 persist_mode=%4 restore_token=%5")
                .arg(options.value(QStringLiteral("types")).toUInt())
                .arg(options.value(QStringLiteral("multiple")).toBool() ? "true" : "false")
                .arg(options.value(QStringLiteral("cursor_mode")).toUInt())
                .arg(options.value(QStringLiteral("persist_mode")).toUInt())
                .arg(session->restoring ? (known ? "ours" : "foreign") : "none"));
        return answer(message, options, 0, {});
    }

    QDBusObjectPath Start(const QDBusObjectPath& handle, const QString&, const QVariantMap& options, const QDBusMessage& message)
    {
        if (refusedAgain(message, QStringLiteral("Start"), options))
            return {};
        Session* session = mSessions.value(handle.path());
        if (!session || !session->selected)
            return answer(message, options, 2, {});
        if (mSettings.silent) {
            say(QStringLiteral("Start unanswered"));
            return requestPath(message, options);
        }
        if (session->restoring && mSettings.refuseToken) {
            say(QStringLiteral("Start refused"));
            return answer(message, options, 2, {});
        }
        if (!session->restoring && mSettings.cancel) {
            say(QStringLiteral("Start cancelled"));
            return answer(message, options, 1, {});
        }
        say(session->restoring ? QStringLiteral("Start restored") : QStringLiteral("Start picker"));
        session->started = true;
        return answer(message, options, 0, startResults(*session), mSettings.slowMs);
    }

    QDBusUnixFileDescriptor OpenPipeWireRemote(const QDBusObjectPath& handle, const QVariantMap&, const QDBusMessage& message)
    {
        Session* session = mSessions.value(handle.path());
        if (!session || !session->started) {
            message.setDelayedReply(true);
            QDBusConnection::sessionBus().send(message.createErrorReply(QDBusError::AccessDenied, QStringLiteral("not started")));
            return {};
        }
        say(QStringLiteral("OpenPipeWireRemote"));
        const int fd = pipeWireConnection(mSettings.deadRemote);
        QDBusUnixFileDescriptor descriptor(fd);
        if (fd >= 0)
            ::close(fd);
        return descriptor;
    }

    // The desktop ends every share, as when the user stops it.
    void closeSessions()
    {
        const auto sessions = mSessions;
        for (auto it = sessions.begin(); it != sessions.end(); ++it) {
            QDBusMessage closed = QDBusMessage::createSignal(it.key(), QStringLiteral("org.freedesktop.portal.Session"),
                                                             QStringLiteral("Closed"));
            closed << QVariantMap();
            QDBusConnection::sessionBus().send(closed);
            forget(it.value());
        }
        say(QStringLiteral("Closed %1").arg(sessions.size()));
    }

private:
    // A request's handle token, as its Request object's path, that the caller used before.
    bool refusedAgain(const QDBusMessage& message, const QString& method, const QVariantMap& options)
    {
        return refusedAgain(message, method, requestPath(message, options).path(), QStringLiteral("handle token"));
    }

    bool refusedAgain(const QDBusMessage& message, const QString& method, const QString& path, const QString& what)
    {
        if (!mUsedPaths.contains(path)) {
            mUsedPaths.insert(path);
            return false;
        }
        say(QStringLiteral("%1 refused: a %2 used before").arg(method, what));
        message.setDelayedReply(true);
        QDBusConnection::sessionBus().send(
            message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("the %1 is in use").arg(what)));
        return true;
    }

    // What the picker shares: a window only where windows are offered, else a monitor.
    uint sharedType(const Session& session) const
    {
        return (session.types & mSettings.sourceTypes) == 2 ? 2 : 1;
    }

    QVariantMap startResults(const Session& session) const
    {
        if (mSettings.malformed == QLatin1String("streams"))
            return {{QStringLiteral("streams"), QStringLiteral("not a list of streams")}};
        StreamEntry entry;
        entry.node = mSettings.node;
        if (mSettings.malformed != QLatin1String("size"))
            entry.properties.insert(QStringLiteral("size"), QVariant::fromValue(IntPair{mSettings.width, mSettings.height}));
        entry.properties.insert(QStringLiteral("position"), QVariant::fromValue(IntPair{mSettings.x, mSettings.y}));
        // A backend that hands out a monitor whatever it was asked for.
        const uint type = mSettings.malformed == QLatin1String("type") ? 1 : sharedType(session);
        entry.properties.insert(QStringLiteral("source_type"), type);
        QVariantMap results{{QStringLiteral("streams"), QVariant::fromValue(QList<StreamEntry>{entry})}};
        if (mSettings.malformed == QLatin1String("token"))
            results.insert(QStringLiteral("restore_token"), uint(42));
        else if (mSettings.version >= 4)
            results.insert(QStringLiteral("restore_token"), kTokenPrefix + QString::number(++mTokens));
        return results;
    }

    QDBusObjectPath requestPath(const QDBusMessage& message, const QVariantMap& options) const
    {
        return QDBusObjectPath(kDesktopPath + QStringLiteral("/request/") + senderPart(message) + QLatin1Char('/')
                               + options.value(QStringLiteral("handle_token")).toString());
    }

    // The Request object's path at once, its Response once the reply is on its way.
    QDBusObjectPath answer(const QDBusMessage& message, const QVariantMap& options, uint response, const QVariantMap& results,
                           int delayMs = 0)
    {
        const QDBusObjectPath path = requestPath(message, options);
        const QString malformed = mSettings.malformed;
        const auto respond = [path, response, results, malformed] {
            QDBusMessage signal = QDBusMessage::createSignal(path.path(), QStringLiteral("org.freedesktop.portal.Request"),
                                                             QStringLiteral("Response"));
            if (malformed == QLatin1String("code"))
                signal << QString::number(response) << results;
            else if (malformed == QLatin1String("results"))
                signal << response << QVariant::fromValue(textsOf(results));
            else if (malformed == QLatin1String("short"))
                signal << response;
            else
                signal << response << results;
            QDBusConnection::sessionBus().send(signal);
        };
        if (mSettings.hasty)
            respond();
        else
            QTimer::singleShot(delayMs, this, respond);
        return path;
    }

    // The results with every value as text (a{ss}).
    static QMap<QString, QString> textsOf(const QVariantMap& results)
    {
        QMap<QString, QString> texts;
        for (auto it = results.begin(); it != results.end(); ++it)
            texts.insert(it.key(), it.value().toString());
        return texts;
    }

    void forget(Session* session)
    {
        const QString path = mSessions.key(session);
        if (path.isEmpty())
            return;
        QDBusConnection::sessionBus().unregisterObject(path);
        mSessions.remove(path);
        session->deleteLater();
    }

    Settings mSettings;
    QMap<QString, Session*> mSessions;
    // The session and Request paths handed out: each caller's tokens, never to be used twice.
    QSet<QString> mUsedPaths;
    mutable uint mTokens = 0;
};

class TestControl : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.brevant.nova.TestPortal")
public:
    explicit TestControl(ScreenCast& cast) : mCast(cast) {}

public Q_SLOTS:
    void CloseSessions() { mCast.closeSessions(); }

private:
    ScreenCast& mCast;
};

bool readPair(const QString& text, QChar separator, int& first, int& second)
{
    const QStringList parts = text.split(separator);
    bool ok1 = false;
    bool ok2 = false;
    if (parts.size() == 2) {
        first = parts[0].toInt(&ok1);
        second = parts[1].toInt(&ok2);
    }
    return ok1 && ok2;
}

bool readSettings(const QStringList& arguments, Settings& settings)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        const QString value = i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (name == QLatin1String("--cancel"))
            settings.cancel = true;
        else if (name == QLatin1String("--refuse-token"))
            settings.refuseToken = true;
        else if (name == QLatin1String("--malformed") && ++i)
            settings.malformed = value;
        else if (name == QLatin1String("--silent"))
            settings.silent = true;
        else if (name == QLatin1String("--hasty"))
            settings.hasty = true;
        else if (name == QLatin1String("--slow") && ++i)
            settings.slowMs = value.toInt();
        else if (name == QLatin1String("--dead-remote"))
            settings.deadRemote = true;
        else if (name == QLatin1String("--source-types") && ++i)
            settings.sourceTypes = value.toUInt();
        else if (name == QLatin1String("--version") && ++i)
            settings.version = value.toUInt();
        else if (name == QLatin1String("--node") && ++i)
            settings.node = value.toUInt();
        else if (name == QLatin1String("--size") && ++i) {
            if (!readPair(value, QLatin1Char('x'), settings.width, settings.height))
                return false;
        } else if (name == QLatin1String("--position") && ++i) {
            if (!readPair(value, QLatin1Char(','), settings.x, settings.y))
                return false;
        } else
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication application(argc, argv);
    Settings settings;
    if (!readSettings(application.arguments(), settings)) {
        std::fprintf(stderr, "usage: %s --node N [--size WxH] [--position X,Y] [--version N] [--cancel] "
                             "[--refuse-token] [--malformed streams|size|token|session|code|results|short|type] [--silent] "
                             "[--hasty] [--slow MS] [--dead-remote] [--source-types N]\n", argv[0]);
        return 2;
    }
    qDBusRegisterMetaType<IntPair>();
    qDBusRegisterMetaType<StreamEntry>();
    qDBusRegisterMetaType<QList<StreamEntry>>();
    qDBusRegisterMetaType<QMap<QString, QString>>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    ScreenCast cast(settings);
    TestControl control(cast);
    if (!bus.isConnected()
        || !bus.registerObject(kDesktopPath, &cast, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties)
        || !bus.registerObject(QStringLiteral("/com/brevant/nova/TestPortal"), &control, QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "cannot serve the portal on the session bus\n");
        return 1;
    }
    say(QStringLiteral("ready"));
    return application.exec();
}

#include "ScreenCastTestPortal.moc"
