/*
 * Works through Restream requests as a queue: cmdNextTask() takes the front entry of m_tasks and
 * calls the method for it. bearerGet() and formPost() each send one request, and runTask() waits
 * for the reply and passes its step a result code with a detail number. stepSucceeded() turns that
 * code into go on or stop. m_reply holds the latest reply for replyJson() until the next request
 * replaces it. Chat and keyword work is passed on to m_chat.
 */
#include "accounts/KIVCdnRestream.h"

#include "accounts/KIVCdnBrowserWait.h"
#include "accounts/KIVCdnSettings.h"
#include "accounts/KIVRestreamChat.h"
#include "accounts/KivHttpServer.h"
#include "models/ChatRoomThemes.h"

#include <QDebug>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

namespace {

constexpr int kRestreamRequestTimeoutMs = 5000;
const char kRestreamFormType[] = "application/x-www-form-urlencoded";

QString restreamSetting(const KIVCdnSettings::Entry& entry)
{
    return KIVCdnSettings::text(entry);
}

} // namespace

// The chat receives a function instead of the token text, so it reads whatever mAccessToken holds
// at that moment, also after a refresh.
KIVCdnRestream::KIVCdnRestream(QObject* parent)
    : KIVCdnClient(parent)
    , m_manager(new QNetworkAccessManager)
    , m_chat(std::make_unique<KIVRestreamChat>([this] { return mAccessToken; }))
{
    // The arrival of the code resumes the queue, so the task that uses it must already be in
    // m_tasks; with an empty queue this would only emit taskQueueDidClean.
    connect(this, &KIVCdnRestream::liveCodeDidGet, this, [this] {
        qInfo() << "KIVCdnRestream" << "Prepare to exchange code";
        cmdNextTask();
    });
    connect(&m_chat->socket(), &QWebSocket::connected, this, &KIVCdnRestream::webSocketConnected);
    connect(&m_chat->socket(), &QWebSocket::disconnected, this, &KIVCdnRestream::webSocketDisconnected);
    connect(m_chat.get(), &KIVRestreamChat::messageDidUpdate, this, &KIVCdnRestream::messageDidUpdate);
    connect(m_chat.get(), &KIVRestreamChat::keywordDetected, this, &KIVCdnRestream::keywordDetected);
    connect(m_chat.get(), &KIVRestreamChat::keywordParserEnabled, this, &KIVCdnRestream::keywordParserEnabled);
    connect(m_chat.get(), &KIVRestreamChat::keywordParserDisabled, this, &KIVCdnRestream::keywordParserDisabled);
}

KIVCdnRestream::~KIVCdnRestream()
{
    // The chat goes while this object is still whole, so a signal its socket emits on closing
    // finds valid members.
    m_chat.reset();
    // Created without a parent, so it is deleted by hand.
    delete m_manager;
}

QString KIVCdnRestream::apiAddress(const QString& path) const
{
    return restreamSetting(KIVCdnSettings::RestreamApiHost) + path;
}

void KIVCdnRestream::cmdNextTask()
{
    if (m_tasks.isEmpty()) {
        Q_EMIT taskQueueDidClean();
        return;
    }
    m_currentTask = m_tasks.takeFirst();
    qInfo() << Q_FUNC_INFO << "Next Task: ";
    using Run = void (KIVCdnRestream::*)();
    static const QHash<int, Run> kRuns{{LOGIN, &KIVCdnRestream::cmdAuthorize},
                                       {CODE_EXCHANGE, &KIVCdnRestream::cmdCodeExchange},
                                       {TOKEN_REFRESH, &KIVCdnRestream::cmdRefreshTokens},
                                       {GET_PROFILE, &KIVCdnRestream::cmdGetProfile},
                                       {GET_ALL_INGESTS, &KIVCdnRestream::cmdGetAllIngests},
                                       {GET_STREAM_KEY, &KIVCdnRestream::cmdGetStreamKey},
                                       {GET_STREAMING_URL, &KIVCdnRestream::cmdGetSelectedIngest},
                                       {GET_WEB_CHAT_URL, &KIVCdnRestream::cmdGetWebchatUrl},
                                       {TOKEN_CHECK, &KIVCdnRestream::cmdCheckTokens}};
    // Ends the run even when entries follow it; those stay in m_tasks for a later call.
    if (m_currentTask == TASK_ALL_DONE) {
        qInfo() << Q_FUNC_INFO << "TASK_ALL_DONE";
        Q_EMIT taskQueueDidClean();
        return;
    }
    // A task without an entry in the table gives a null method pointer, which must not be called.
    const Run run = kRuns.value(m_currentTask);
    if (!run)
        return;
    if (m_currentTask != TOKEN_REFRESH && m_currentTask != TOKEN_CHECK)
        qInfo() << Q_FUNC_INFO << QMetaEnum::fromType<Task>().valueToKey(m_currentTask);
    (this->*run)();
}

// Blocks until the reply or the timeout, so the step has run when this returns. The second number
// depends on the code: -1 for a timeout, Qt's error number for a network error, otherwise the HTTP
// status. Qt reports HTTP 404 as an error itself, so it arrives as kNetworkError with 203, not as
// kUnexpectedStatus.
void KIVCdnRestream::runTask(const Step& step)
{
    const KIVCdnReplyResult result = waitForReply(m_reply, kRestreamRequestTimeoutMs);
    if (result.outcome == KIVCdnReplyResult::TimedOut) {
        step(kTimedOut, -1);
    } else if (result.outcome == KIVCdnReplyResult::NetworkError) {
        qCritical() << Q_FUNC_INFO << "Failed to execute the request" << result.errorName();
        step(kNetworkError, int(result.error));
    } else {
        step(result.isSuccess() ? kSuccess : kUnexpectedStatus, result.status);
    }
}

void KIVCdnRestream::bearerGet(const QString& path, const Step& step)
{
    QNetworkRequest request(QUrl(apiAddress(path)));
    request.setRawHeader("Authorization", "Bearer " + mAccessToken.toUtf8());
    // The previous reply lives until the next request, so a step can still read it. deleteLater()
    // is needed because this call may come from a step that runs on that reply.
    if (m_reply)
        m_reply->deleteLater();
    m_reply = m_manager->get(request);
    runTask(step);
}

void KIVCdnRestream::formPost(const QString& path, const QList<QPair<QString, QString>>& fields, bool basic, const Step& step)
{
    QNetworkRequest request(QUrl(apiAddress(path)));
    // Basic sends the client's own id and secret instead of a user token: "id" and "pw" are joined
    // to "id:pw" and sent as "aWQ6cHc=".
    if (basic) {
        const QByteArray credentials = (restreamSetting(KIVCdnSettings::RestreamClientId) + QLatin1Char(':') +
                                        restreamSetting(KIVCdnSettings::RestreamClientSecret)).toUtf8();
        request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    }
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(kRestreamFormType));
    if (m_reply)
        m_reply->deleteLater();
    m_reply = m_manager->post(request, kivCdnFormBody(fields));
    runTask(step);
}

// Records the code in either case. A failure also empties the queue, so tasks that build on this
// step do not run and the next cmdNextTask() reports the queue as clean. doneMark may be null; it
// is set only on failure and left alone on success.
bool KIVCdnRestream::stepSucceeded(const char* step, int code, int second, bool* doneMark)
{
    m_lastCode = code;
    if (code == kSuccess)
        return true;
    // A failed ingest list is logged as information instead of an error, but it stops the queue
    // like the others.
    if (m_currentTask == GET_ALL_INGESTS)
        qInfo() << step << "Failed !!" << code << second;
    else
        qCritical() << step << "Failed " << code << second;
    m_tasks.clear();
    if (doneMark)
        *doneMark = true;
    return false;
}

// Reading consumes the body, so call this once per reply and only after a request has set m_reply.
// A malformed body gives an empty object.
QJsonValue KIVCdnRestream::replyJson() const
{
    const QJsonDocument document = QJsonDocument::fromJson(m_reply->readAll());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

void KIVCdnRestream::connectWebSocket()
{
    m_chat->reconnect(QUrl(restreamSetting(KIVCdnSettings::RestreamChatSocket)));
}

// The socket belongs to m_chat, so the reference must not outlive this client.
QWebSocket& KIVCdnRestream::webSocket()
{
    return m_chat->socket();
}

void KIVCdnRestream::enableParseKeyword(bool enable)
{
    m_chat->setParseKeywords(enable);
}

bool KIVCdnRestream::isParsingKeywords() const
{
    return m_chat->parseKeywords();
}

void KIVCdnRestream::onKeywordListUpdated(const QStringList& keywords)
{
    m_chat->setKeywords(keywords);
}
