/*
 * Asks the desktop's ScreenCast portal for a screen or window share over D-Bus. startShare checks
 * what the portal offers, then CreateSession, SelectSources and Start follow one another, each
 * step sending the next request once its answer is accepted; a last blocking call fetches the
 * PipeWire descriptor. At most one request waits at a time, in mPending, and its serial number
 * tells its answer from late ones. What is learnt gathers in mAsked until finish hands it out
 * through the answered signal. Apart from the blocking property reads and the descriptor call,
 * progress needs a running event loop.
 */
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

#include <optional>

#define KIV_LOG_MODULE "ScreenCastPortal"

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.ScreenCast");
const QString kSession = QStringLiteral("org.freedesktop.portal.Session");
// The portal keeps the share for the next run until the user takes it back.
constexpr uint kPersistUntilRevoked = 2;

} // namespace

// What a step is given: either a failure text, or the response code and results of the portal's
// Response signal.
struct KivScreenCastPortal::Answer {
    // The call itself failed, was not answered in time, or its answer could not be read.
    QString failure;
    // Starts as a refusal, so an answer that carries just a failure text cannot pass for success,
    // which is 0.
    uint response = 2;
    QVariantMap results;
};

// One call waiting for its answer: the Request object it comes from, the call's reply, its bound.
struct KivScreenCastPortal::Pending {
    // Captured by the handlers of this call and compared with mPending when they fire.
    quint64 serial = 0;
    QString method;
    // The member function that takes the answer; it runs once at most, since deliver drops the
    // call first.
    Step then = nullptr;
    std::unique_ptr<KivPortalRequestProxy> requestObject;
    std::unique_ptr<QDBusPendingCallWatcher> watcher;
    // Limits the wait for the Response signal, which the D-Bus call's own timeout does not cover.
    std::unique_ptr<QTimer> bound;
};

KivScreenCastPortal::KivScreenCastPortal(QDBusConnection bus, QObject* parent)
    : QObject(parent), mBus(std::move(bus))
{
}

// Ends a running share as well; a call still waiting is dropped without an answered signal.
KivScreenCastPortal::~KivScreenCastPortal()
{
    close();
}

// Either variable is enough: a non-empty WAYLAND_DISPLAY, or XDG_SESSION_TYPE equal to "wayland"
// in any letter case.
bool KivScreenCastPortal::onWaylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
}

// Blocks for up to mAnswerTimeout. No bus, an error reply and an unreadable value all give 0,
// which startShare takes as a missing portal.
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

// Blocks like version(). On false, value keeps what the caller put there, so the callers below
// preset 0.
bool KivScreenCastPortal::readProperty(const QString& name, uint& value)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << kInterface << name;
    const QDBusMessage reply = mBus.call(call, QDBus::Block, mAnswerTimeout);
    return reply.type() == QDBusMessage::ReplyMessage && KivScreenCastAnswers::readUnsignedReply(reply, value);
}

// 0 when the portal does not say, which makes startShare refuse a window but still try a monitor.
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
    // The modes are bits of a mask. When the wanted bit is missing the result is 0, and
    // selectSources then sends no cursor_mode at all.
    return (available & wanted) ? wanted : 0;
}

// Begins a new share, ending the session or request before it. The early refusals emit answered
// before this function returns, so a receiver must be connected before calling it.
void KivScreenCastPortal::startShare(SourceType type, bool showCursor, const QString& restoreToken)
{
    close();
    // The question is kept in members because the later steps run from the event loop, long after
    // these arguments are gone.
    mAsked = KivScreenCastShare();
    mAskedType = type;
    mAskedCursor = showCursor;
    mAskedToken = restoreToken;
    mAskedVersion = version();
    if (mAskedVersion == 0) {
        mAsked.status = KivScreenCastShare::Missing;
        mAsked.reason = QStringLiteral("no ScreenCast portal answers on the session bus");
        finish(false);
        return;
    }
    if (mAskedVersion < kOldestVersion) {
        mAsked.status = KivScreenCastShare::TooOld;
        mAsked.reason = QStringLiteral("the ScreenCast portal is version %1, %2 or later is needed").arg(mAskedVersion).arg(kOldestVersion);
        finish(false);
        return;
    }
    // A picker without windows hands out a monitor for a window: it is never asked for one.
    if (type == Window && !(sourceTypes() & Window)) {
        mAsked.status = KivScreenCastShare::NotOffered;
        mAsked.reason = QStringLiteral("the desktop's ScreenCast portal offers no window capture");
        finish(false);
        return;
    }
    createSession();
}

// The waiting form of startShare: it runs a nested event loop until answered comes. Other events,
// apart from user input, are handled meanwhile, so the caller's objects may change during the
// call.
KivScreenCastShare KivScreenCastPortal::share(SourceType type, bool showCursor, const QString& restoreToken)
{
    std::optional<KivScreenCastShare> answer;
    QEventLoop loop;
    const QMetaObject::Connection taken =
        connect(this, &KivScreenCastPortal::answered, &loop, [&answer, &loop](const KivScreenCastShare& given) {
            answer = given;
            loop.quit();
        });
    startShare(type, showCursor, restoreToken);
    // startShare may have answered already. A quit() before exec() has no effect, so entering the
    // loop then would wait for a signal that has already gone by.
    if (!answer)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(taken);
    if (answer)
        return *answer;
    // Only the program's end ends the loop without an answer.
    KIVLOG(LOG_LEVEL_WARNING, "the program ends while the portal is asked for a share");
    close();
    KivScreenCastShare ended;
    ended.reason = QStringLiteral("the program ended before the portal answered");
    return ended;
}

// The single end of a share attempt. On failure the caller must have set the status and reason in
// mAsked; the session is closed too. On success the session stays open, because the share lives as
// long as it does.
void KivScreenCastPortal::finish(bool started)
{
    if (started) {
        mAsked.status = KivScreenCastShare::Started;
        KIVLOG(LOG_LEVEL_INFO, "the desktop shares %lld stream(s)", qlonglong(mAsked.streams.size()));
    } else {
        KIVLOG(LOG_LEVEL_WARNING, "no screen share: %s", qPrintable(mAsked.reason));
        close();
    }
    // Copied and reset before the signal, so a receiver that calls startShare at once does not
    // have its new question overwritten.
    const KivScreenCastShare answer = mAsked;
    mAsked = KivScreenCastShare();
    Q_EMIT answered(answer);
}

void KivScreenCastPortal::createSession()
{
    // This token names the session. The handle_token that request() adds is a second one, naming
    // the Request object.
    const QVariantMap options{{QStringLiteral("session_handle_token"), newToken()}};
    request(QStringLiteral("CreateSession"), {}, options, mAnswerTimeout, &KivScreenCastPortal::onSessionCreated);
}

void KivScreenCastPortal::onSessionCreated(const Answer& answer)
{
    if (!KivScreenCastAnswers::accepted(answer.failure, answer.response, mAsked, QStringLiteral("CreateSession")))
        return finish(false);
    // mSession is set from here on, so a later finish(false) also sends Close to the portal.
    if (!KivScreenCastAnswers::readSessionHandle(answer.results, mSession)) {
        mAsked.status = KivScreenCastShare::Failed;
        mAsked.reason = QStringLiteral("the portal answered CreateSession without a session handle");
        return finish(false);
    }
    mSessionObject = std::make_unique<KivPortalSessionProxy>(kService, mSession, mBus);
    // Not being able to hear Closed does not stop the share; the desktop's ending it just goes
    // unnoticed here.
    if (mSessionObject->isValid())
        connect(mSessionObject.get(), &KivPortalSessionProxy::Closed, this, &KivScreenCastPortal::onSessionClosed);
    else
        KIVLOG(LOG_LEVEL_WARNING, "cannot follow the end of the share");
    selectSources();
}

void KivScreenCastPortal::selectSources()
{
    // The casts to uint give the option the D-Bus type u; an enum value would not be sent as one.
    QVariantMap options{{QStringLiteral("types"), uint(mAskedType)}, {QStringLiteral("multiple"), false}};
    if (const uint mode = cursorMode(mAskedCursor))
        options.insert(QStringLiteral("cursor_mode"), mode);
    // The persist and restore options are sent from kRestoreVersion on. readStart repeats this
    // condition to know whether a token was really sent.
    if (mAskedVersion >= kRestoreVersion) {
        options.insert(QStringLiteral("persist_mode"), kPersistUntilRevoked);
        if (!mAskedToken.isEmpty())
            options.insert(QStringLiteral("restore_token"), mAskedToken);
    }
    request(QStringLiteral("SelectSources"), {QVariant::fromValue(QDBusObjectPath(mSession))}, options, mAnswerTimeout,
            &KivScreenCastPortal::onSourcesSelected);
}

void KivScreenCastPortal::onSourcesSelected(const Answer& answer)
{
    if (!KivScreenCastAnswers::accepted(answer.failure, answer.response, mAsked, QStringLiteral("SelectSources")))
        return finish(false);
    // Start is answered when the user has chosen in the picker, so it has its own time limit,
    // mPickerTimeout.
    request(QStringLiteral("Start"), {QVariant::fromValue(QDBusObjectPath(mSession)), QString()}, {}, mPickerTimeout,
            &KivScreenCastPortal::onStarted);
}

void KivScreenCastPortal::onStarted(const Answer& answer)
{
    // The order counts: the first check that fails has put its reason into mAsked and stops the
    // rest, so no descriptor is asked for when the answer is unreadable or of the wrong type.
    finish(readStart(answer) && sharedWhatWasAsked(mAsked, mAskedType) && openRemote(mAsked));
}

// A stream that says it is another type than asked is not taken: a window source never shows a monitor.
bool KivScreenCastPortal::sharedWhatWasAsked(KivScreenCastShare& share, SourceType type)
{
    for (const KivScreenCastStream& stream : std::as_const(share.streams)) {
        // 0 means the portal did not name the type; such a stream is let through.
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

// A restored share starts without the picker; one the desktop will not restore answers other than
// with success or the user's cancel.
bool KivScreenCastPortal::readStart(const Answer& answer)
{
    const bool restoring = !mAskedToken.isEmpty() && mAskedVersion >= kRestoreVersion;
    if (!KivScreenCastAnswers::accepted(answer.failure, answer.response, mAsked, QStringLiteral("Start"))) {
        // With a token sent, response 2 becomes TokenRefused, so the caller can tell a stale token
        // from other failures. Response 1 stays Cancelled, and a timeout or call error, which has
        // a failure text, stays Failed.
        if (restoring && mAsked.status == KivScreenCastShare::Failed && answer.failure.isEmpty()) {
            mAsked.status = KivScreenCastShare::TokenRefused;
            mAsked.reason = QStringLiteral("the desktop did not restore the stored share");
        }
        return false;
    }
    QString why;
    if (!KivScreenCastAnswers::readStreams(answer.results, mAsked.streams, why)
        || !KivScreenCastAnswers::readRestoreToken(answer.results, mAsked.restoreToken, why)) {
        mAsked.status = KivScreenCastShare::Failed;
        mAsked.reason = QStringLiteral("the portal's answer to Start cannot be read: ") + why;
        // Nothing of an answer that does not read whole is kept.
        mAsked.streams.clear();
        mAsked.restoreToken.clear();
        return false;
    }
    return true;
}

// Blocks for the reply. Needs the started session in mSession.
bool KivScreenCastPortal::openRemote(KivScreenCastShare& share)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("OpenPipeWireRemote"));
    call << QVariant::fromValue(QDBusObjectPath(mSession)) << QVariantMap();
    const QDBusMessage reply = mBus.call(call, QDBus::Block, mAnswerTimeout);
    // Set in advance for the error returns below; after success finish(true) replaces it with
    // Started.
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

// Sends one portal method and arranges for then to get its answer, whichever comes first: the
// Response signal, an error reply or the time limit. The options go last in the argument list,
// with handle_token added. A call still waiting is dropped without its step being run.
void KivScreenCastPortal::request(const QString& method, QList<QVariant> arguments, QVariantMap options, int timeoutMs,
                                  Step then)
{
    dropPending();
    auto pending = std::make_unique<Pending>();
    pending->serial = ++mSerial;
    pending->method = method;
    pending->then = then;
    const QString token = newToken();
    options.insert(QStringLiteral("handle_token"), token);
    // Followed before the call, so that an answer sent at once is not missed.
    pending->requestObject = follow(requestPath(token), pending->serial);
    // The step runs at once, inside this call, with nothing pending; it ends the share through
    // finish(false).
    if (!pending->requestObject) {
        Answer answer;
        answer.failure = QStringLiteral("cannot follow the portal's answer to ") + method;
        return (this->*then)(answer);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    arguments << options;
    call.setArguments(arguments);
    // A copy for the handlers, as pending is moved away at the end of this function.
    const quint64 serial = pending->serial;
    pending->watcher = std::make_unique<QDBusPendingCallWatcher>(mBus.asyncCall(call, timeoutMs));
    connect(pending->watcher.get(), &QDBusPendingCallWatcher::finished, this,
            [this, serial](QDBusPendingCallWatcher* watcher) { onReply(serial, *watcher); });
    pending->bound = std::make_unique<QTimer>();
    pending->bound->setSingleShot(true);
    connect(pending->bound.get(), &QTimer::timeout, this, [this, serial, method, timeoutMs] {
        Answer answer;
        answer.failure = QStringLiteral("the portal did not answer %1 within %2 ms").arg(method).arg(timeoutMs);
        deliver(serial, answer);
    });
    pending->bound->start(timeoutMs);
    // The handlers above fire from the event loop, so they find mPending set. Until this line
    // their serial would match nothing and the answer would be ignored.
    mPending = std::move(pending);
}

// A Response of other types than the portal's is relayed only as it came, and refused.
std::unique_ptr<KivPortalRequestProxy> KivScreenCastPortal::follow(const QString& path, quint64 serial)
{
    auto requestObject = std::make_unique<KivPortalRequestProxy>(kService, path, mBus);
    if (!requestObject->isValid())
        return nullptr;
    // The proxy has two signals named Response, so qOverload picks one. This one carries the
    // decoded values.
    connect(requestObject.get(), qOverload<uint, const QVariantMap&>(&KivPortalRequestProxy::Response), this,
            [this, serial](uint response, const QVariantMap& results) {
                Answer answer;
                answer.response = response;
                answer.results = results;
                deliver(serial, answer);
            });
    connect(requestObject.get(), qOverload<const QDBusMessage&>(&KivPortalRequestProxy::Response), this,
            [this, serial](const QDBusMessage& message) {
                uint response = 0;
                QVariantMap results;
                // A readable Response is left to the typed handler above; this one reports just
                // those that cannot be read.
                if (KivScreenCastAnswers::readResponse(message, response, results))
                    return;
                Answer answer;
                answer.failure =
                    QStringLiteral("the portal's Response cannot be read (signature \"%1\")").arg(message.signature());
                deliver(serial, answer);
            });
    return requestObject;
}

// The reply matters only when it is an error: the answer comes as the Request's Response.
void KivScreenCastPortal::onReply(quint64 serial, QDBusPendingCallWatcher& watcher)
{
    // A successful reply is ignored. The serial test comes before mPending->method is used, so an
    // error of an earlier call is not blamed on the current one.
    if (!mPending || mPending->serial != serial || !watcher.isError())
        return;
    Answer answer;
    answer.failure = mPending->method + QStringLiteral(" failed: ") + watcher.error().message();
    deliver(serial, answer);
}

// Where the answers of a waiting call meet; the first one wins. If request 7 timed out and request
// 8 is waiting, a late Response to 7 carries serial 7 and is ignored.
void KivScreenCastPortal::deliver(quint64 serial, const Answer& answer)
{
    if (!mPending || mPending->serial != serial)
        return;
    // Taken out before dropPending empties mPending. The drop comes before the step because the
    // step may send the next request, which fills mPending again.
    const Step then = mPending->then;
    dropPending();
    (this->*then)(answer);
}

// Each part may be the sender of the signal being handled: they go once it is handled.
void KivScreenCastPortal::dropPending()
{
    if (!mPending)
        return;
    // Moved out first, so mPending is already empty while the parts are let go. They are all set,
    // since request() stores a Pending once it is complete.
    std::unique_ptr<Pending> pending = std::move(mPending);
    // Deletion waits for the event loop, and a timer left running could still fire before it.
    pending->bound->stop();
    pending->requestObject.release()->deleteLater();
    pending->watcher.release()->deleteLater();
    pending->bound.release()->deleteLater();
}

void KivScreenCastPortal::onSessionClosed()
{
    KIVLOG(LOG_LEVEL_WARNING, "the desktop ended the screen share");
    // Forgotten before anything else runs, so that a close() from a receiver or from finish(false)
    // sends no Close to a session that is already gone.
    forgetSession();
    Q_EMIT closed();
    if (!mPending)
        return;
    Answer answer;
    answer.failure = QStringLiteral("the desktop ended the share before it started");
    // When the desktop ends the session during setup, closed is followed by an answered signal
    // with this failure, so share() does not go on waiting.
    deliver(mPending->serial, answer);
}

// Can be called at any time, also with nothing open. It emits neither closed nor answered.
void KivScreenCastPortal::close()
{
    dropPending();
    if (mSession.isEmpty())
        return;
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, mSession, kSession, QStringLiteral("Close"));
    // Nobody waits for the end of a share we end ourselves.
    mBus.send(call);
    forgetSession();
}

// An empty mSession is what marks that no session is open; dropping the proxy also ends the
// listening for Closed.
void KivScreenCastPortal::forgetSession()
{
    mSessionObject.reset();
    mSession.clear();
}

// The portal names a Request object after the caller's unique name and the token it was given.
QString KivScreenCastPortal::requestPath(const QString& token) const
{
    QString sender = mBus.baseService();
    // The unique name ":1.42" becomes "1_42", so the path ends in /request/1_42/ and the token. If
    // this differed from the portal's own naming, the Response would never be heard.
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0).replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

// Makes a name from a random number drawn once per process and a counter, such as
// kiv_00000000000000ff_1 for 255 and the first call. Letters, digits and underscores are all that
// an object path element may hold. The counter is atomic because it is shared by all portal
// objects of the process.
QString KivScreenCastPortal::newToken()
{
    static const quint64 run = QRandomGenerator::system()->generate64();
    static std::atomic<quint64> count{0};
    return QStringLiteral("kiv_%1_%2").arg(run, 16, 16, QLatin1Char('0')).arg(++count);
}
