#include "platform/KivScreenCastPortal.h"

#include "core/logging/KivGstLog.h"
#include "platform/KivPortalRequestProxy.h"
#include "platform/KivPortalSessionProxy.h"
#include "platform/KivScreenCastAnswers.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>

#include <atomic>

#include <fcntl.h>
#include <unistd.h>

#define KIV_LOG_MODULE "ScreenCastPortal"

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.ScreenCast");
const QString kSession = QStringLiteral("org.freedesktop.portal.Session");
// The portal keeps the share for the next run until the user takes it back.
constexpr uint kPersistUntilRevoked = 2;

} // namespace

struct KivScreenCastPortal::Answer {
    bool answered = false;
    // The call itself failed, or its answer could not be read.
    QString failure;
    uint response = 2;
    QVariantMap results;
};

KivScreenCastPortal::KivScreenCastPortal(QDBusConnection bus, QObject* parent)
    : QObject(parent), mBus(std::move(bus))
{
}

KivScreenCastPortal::~KivScreenCastPortal()
{
    close();
}

bool KivScreenCastPortal::onWaylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
}

uint KivScreenCastPortal::version()
{
    if (!mBus.isConnected())
        return 0;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << kInterface << QStringLiteral("version");
    const QDBusMessage reply = mBus.call(call, QDBus::Block, mAnswerTimeout);
    uint version = 0;
    if (reply.type() != QDBusMessage::ReplyMessage || !KivScreenCastAnswers::readUnsignedReply(reply, version)) {
        KIVLOG(LOG_LEVEL_INFO, "no ScreenCast portal answers: %s", qPrintable(reply.errorMessage()));
        return 0;
    }
    return version;
}

bool KivScreenCastPortal::readProperty(const QString& name, uint& value)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << kInterface << name;
    const QDBusMessage reply = mBus.call(call, QDBus::Block, mAnswerTimeout);
    return reply.type() == QDBusMessage::ReplyMessage && KivScreenCastAnswers::readUnsignedReply(reply, value);
}

uint KivScreenCastPortal::sourceTypes()
{
    uint types = 0;
    if (!readProperty(QStringLiteral("AvailableSourceTypes"), types))
        KIVLOG(LOG_LEVEL_WARNING, "the ScreenCast portal does not say which source types it offers");
    return types;
}

// The desktop's picker may not offer every mode: an unknown set of modes leaves the portal's own.
uint KivScreenCastPortal::cursorMode(bool showCursor)
{
    uint available = 0;
    if (!readProperty(QStringLiteral("AvailableCursorModes"), available))
        return 0;
    const uint wanted = showCursor ? CursorEmbedded : CursorHidden;
    return (available & wanted) ? wanted : 0;
}

KivScreenCastShare KivScreenCastPortal::share(SourceType type, bool showCursor, const QString& restoreToken)
{
    close();
    KivScreenCastShare share;
    const uint portalVersion = version();
    if (portalVersion == 0) {
        share.status = KivScreenCastShare::Missing;
        share.reason = QStringLiteral("no ScreenCast portal answers on the session bus");
        return share;
    }
    if (portalVersion < kOldestVersion) {
        share.status = KivScreenCastShare::TooOld;
        share.reason = QStringLiteral("the ScreenCast portal is version %1, %2 or later is needed").arg(portalVersion).arg(kOldestVersion);
        return share;
    }
    // A picker without windows hands out a monitor for a window: it is never asked for one.
    if (type == Window && !(sourceTypes() & Window)) {
        share.status = KivScreenCastShare::NotOffered;
        share.reason = QStringLiteral("the desktop's ScreenCast portal offers no window capture");
        KIVLOG(LOG_LEVEL_WARNING, "no screen share: %s", qPrintable(share.reason));
        return share;
    }
    const bool restoring = !restoreToken.isEmpty() && portalVersion >= kRestoreVersion;
    if (!createSession(share) || !selectSources(share, type, showCursor, restoreToken, portalVersion)
        || !start(share, restoring) || !sharedWhatWasAsked(share, type) || !openRemote(share)) {
        KIVLOG(LOG_LEVEL_WARNING, "no screen share: %s", qPrintable(share.reason));
        close();
        return share;
    }
    share.status = KivScreenCastShare::Started;
    KIVLOG(LOG_LEVEL_INFO, "the desktop shares %lld stream(s)", qlonglong(share.streams.size()));
    return share;
}

bool KivScreenCastPortal::createSession(KivScreenCastShare& share)
{
    const QVariantMap options{{QStringLiteral("session_handle_token"), newToken()}};
    const Answer answer = request(QStringLiteral("CreateSession"), {}, options, mAnswerTimeout);
    if (!KivScreenCastAnswers::accepted(answer.failure, answer.response, share, QStringLiteral("CreateSession")))
        return false;
    if (!KivScreenCastAnswers::readSessionHandle(answer.results, mSession)) {
        share.status = KivScreenCastShare::Failed;
        share.reason = QStringLiteral("the portal answered CreateSession without a session handle");
        return false;
    }
    mSessionObject = std::make_unique<KivPortalSessionProxy>(kService, mSession, mBus);
    if (mSessionObject->isValid())
        connect(mSessionObject.get(), &KivPortalSessionProxy::Closed, this, &KivScreenCastPortal::onSessionClosed);
    else
        KIVLOG(LOG_LEVEL_WARNING, "cannot follow the end of the share");
    return true;
}

bool KivScreenCastPortal::selectSources(KivScreenCastShare& share, SourceType type, bool showCursor,
                                        const QString& restoreToken, uint portalVersion)
{
    QVariantMap options{{QStringLiteral("types"), uint(type)}, {QStringLiteral("multiple"), false}};
    if (const uint mode = cursorMode(showCursor))
        options.insert(QStringLiteral("cursor_mode"), mode);
    if (portalVersion >= kRestoreVersion) {
        options.insert(QStringLiteral("persist_mode"), kPersistUntilRevoked);
        if (!restoreToken.isEmpty())
            options.insert(QStringLiteral("restore_token"), restoreToken);
    }
    const Answer answer = request(QStringLiteral("SelectSources"), {QVariant::fromValue(QDBusObjectPath(mSession))},
                                  options, mAnswerTimeout);
    return KivScreenCastAnswers::accepted(answer.failure, answer.response, share, QStringLiteral("SelectSources"));
}

// A restored share starts without the picker; one the desktop will not restore answers other than
// with success or the user's cancel.
bool KivScreenCastPortal::start(KivScreenCastShare& share, bool restoring)
{
    const Answer answer = request(QStringLiteral("Start"), {QVariant::fromValue(QDBusObjectPath(mSession)), QString()},
                                  {}, mPickerTimeout);
    if (!KivScreenCastAnswers::accepted(answer.failure, answer.response, share, QStringLiteral("Start"))) {
        if (restoring && share.status == KivScreenCastShare::Failed && answer.failure.isEmpty()) {
            share.status = KivScreenCastShare::TokenRefused;
            share.reason = QStringLiteral("the desktop did not restore the stored share");
        }
        return false;
    }
    QString why;
    if (!KivScreenCastAnswers::readStreams(answer.results, share.streams, why)
        || !KivScreenCastAnswers::readRestoreToken(answer.results, share.restoreToken, why)) {
        share.status = KivScreenCastShare::Failed;
        share.reason = QStringLiteral("the portal's answer to Start cannot be read: ") + why;
        // Nothing of an answer that does not read whole is kept.
        share.streams.clear();
        share.restoreToken.clear();
        return false;
    }
    return true;
}

// A stream that says it is another type than asked is not taken: a window source never shows a monitor.
bool KivScreenCastPortal::sharedWhatWasAsked(KivScreenCastShare& share, SourceType type)
{
    for (const KivScreenCastStream& stream : std::as_const(share.streams)) {
        if (stream.sourceType == 0 || stream.sourceType == uint(type))
            continue;
        share.status = KivScreenCastShare::Failed;
        share.reason = type == Window ? QStringLiteral("the desktop shared a monitor where a window was asked for")
                                      : QStringLiteral("the desktop shared a window where a monitor was asked for");
        share.streams.clear();
        share.restoreToken.clear();
        return false;
    }
    return true;
}

bool KivScreenCastPortal::openRemote(KivScreenCastShare& share)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("OpenPipeWireRemote"));
    call << QVariant::fromValue(QDBusObjectPath(mSession)) << QVariantMap();
    const QDBusMessage reply = mBus.call(call, QDBus::Block, mAnswerTimeout);
    share.status = KivScreenCastShare::Failed;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        share.reason = QStringLiteral("OpenPipeWireRemote failed: ") + reply.errorMessage();
        return false;
    }
    if (reply.arguments().size() != 1 || !reply.arguments().first().canConvert<QDBusUnixFileDescriptor>()) {
        share.reason = QStringLiteral("OpenPipeWireRemote answered without a file descriptor");
        return false;
    }
    const auto descriptor = reply.arguments().first().value<QDBusUnixFileDescriptor>();
    // Ours to keep: the reply's copy goes with the reply.
    const int fd = descriptor.isValid() ? ::fcntl(descriptor.fileDescriptor(), F_DUPFD_CLOEXEC, 3) : -1;
    if (fd < 0) {
        share.reason = QStringLiteral("OpenPipeWireRemote answered with no usable file descriptor");
        return false;
    }
    share.remote = KivPipeWireRemote(fd);
    return true;
}

KivScreenCastPortal::Answer KivScreenCastPortal::request(const QString& method, QList<QVariant> arguments,
                                                         QVariantMap options, int timeoutMs)
{
    Answer answer;
    const QString token = newToken();
    options.insert(QStringLiteral("handle_token"), token);
    // Followed before the call, so that an answer sent at once is not missed.
    KivPortalRequestProxy requestObject(kService, requestPath(token), mBus);
    if (!requestObject.isValid()) {
        answer.failure = QStringLiteral("cannot follow the portal's answer to ") + method;
        return answer;
    }
    QEventLoop loop;
    takeAnswer(requestObject, answer, loop);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    arguments << options;
    call.setArguments(arguments);
    QTimer bound;
    bound.setSingleShot(true);
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    QDBusPendingCallWatcher watcher(mBus.asyncCall(call, timeoutMs));
    connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, [&] {
        if (watcher.isError()) {
            answer.answered = true;
            answer.failure = method + QStringLiteral(" failed: ") + watcher.error().message();
            loop.quit();
        }
    });
    connect(this, &KivScreenCastPortal::closed, &loop, &QEventLoop::quit);
    bound.start(timeoutMs);
    if (!answer.answered)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!answer.answered && answer.failure.isEmpty())
        answer.failure = QStringLiteral("the portal did not answer %1 within %2 ms").arg(method).arg(timeoutMs);
    return answer;
}

// A Response of other types than the portal's is relayed only as it came, and refused.
void KivScreenCastPortal::takeAnswer(KivPortalRequestProxy& requestObject, Answer& answer, QEventLoop& loop)
{
    connect(&requestObject, qOverload<uint, const QVariantMap&>(&KivPortalRequestProxy::Response), &loop,
            [&answer, &loop](uint response, const QVariantMap& results) {
                if (answer.answered)
                    return;
                answer.answered = true;
                answer.response = response;
                answer.results = results;
                loop.quit();
            });
    connect(&requestObject, qOverload<const QDBusMessage&>(&KivPortalRequestProxy::Response), &loop,
            [&answer, &loop](const QDBusMessage& message) {
                uint response = 0;
                QVariantMap results;
                if (answer.answered || KivScreenCastAnswers::readResponse(message, response, results))
                    return;
                answer.answered = true;
                answer.failure =
                    QStringLiteral("the portal's Response cannot be read (signature \"%1\")").arg(message.signature());
                loop.quit();
            });
}

void KivScreenCastPortal::onSessionClosed()
{
    KIVLOG(LOG_LEVEL_WARNING, "the desktop ended the screen share");
    forgetSession();
    Q_EMIT closed();
}

void KivScreenCastPortal::close()
{
    if (mSession.isEmpty())
        return;
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, mSession, kSession, QStringLiteral("Close"));
    // Nobody waits for the end of a share we end ourselves.
    mBus.send(call);
    forgetSession();
}

void KivScreenCastPortal::forgetSession()
{
    mSessionObject.reset();
    mSession.clear();
}

// The portal names a Request object after the caller's unique name and the token it was given.
QString KivScreenCastPortal::requestPath(const QString& token) const
{
    QString sender = mBus.baseService();
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0).replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

QString KivScreenCastPortal::newToken()
{
    static const quint64 run = QRandomGenerator::system()->generate64();
    static std::atomic<quint64> count{0};
    return QStringLiteral("kiv_%1_%2").arg(run, 16, 16, QLatin1Char('0')).arg(++count);
}
