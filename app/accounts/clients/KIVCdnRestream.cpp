#include "accounts/clients/KIVCdnRestream.h"

#include "accounts/signin/KIVCdnBrowserWait.h"
#include "accounts/signin/KIVCdnSettings.h"
#include "accounts/clients/KIVRestreamChat.h"
#include "accounts/signin/KivHttpServer.h"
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

KIVCdnRestream::KIVCdnRestream(QObject* parent)
    : KIVCdnClient(parent)
    , m_manager(new QNetworkAccessManager)
    , m_chat(std::make_unique<KIVRestreamChat>([this] { return mAccessToken; }))
{
    connect(&m_chat->socket(), &QWebSocket::connected, this, &KIVCdnRestream::webSocketConnected);
    connect(&m_chat->socket(), &QWebSocket::disconnected, this, &KIVCdnRestream::webSocketDisconnected);
    connect(m_chat.get(), &KIVRestreamChat::messageDidUpdate, this, &KIVCdnRestream::messageDidUpdate);
    connect(m_chat.get(), &KIVRestreamChat::keywordDetected, this, &KIVCdnRestream::keywordDetected);
    connect(m_chat.get(), &KIVRestreamChat::keywordParserEnabled, this, &KIVCdnRestream::keywordParserEnabled);
    connect(m_chat.get(), &KIVRestreamChat::keywordParserDisabled, this, &KIVCdnRestream::keywordParserDisabled);
}

KIVCdnRestream::~KIVCdnRestream()
{
    m_chat.reset();
    delete m_manager;
}

QString KIVCdnRestream::apiAddress(const QString& path) const
{
    return restreamSetting(KIVCdnSettings::RestreamApiHost) + path;
}

void KIVCdnRestream::cmdNextTask(Steps& steps)
{
    if (steps.tasks.isEmpty()) {
        Q_EMIT taskQueueDidClean();
        return;
    }
    steps.current = steps.tasks.takeFirst();
    qInfo() << Q_FUNC_INFO << "Next Task: ";
    using Run = void (KIVCdnRestream::*)(Steps&);
    static const QHash<int, Run> kRuns{{LOGIN, &KIVCdnRestream::cmdAuthorize},
                                       {CODE_EXCHANGE, &KIVCdnRestream::cmdCodeExchange},
                                       {TOKEN_REFRESH, &KIVCdnRestream::cmdRefreshTokens},
                                       {GET_PROFILE, &KIVCdnRestream::cmdGetProfile},
                                       {GET_ALL_INGESTS, &KIVCdnRestream::cmdGetAllIngests},
                                       {GET_STREAM_KEY, &KIVCdnRestream::cmdGetStreamKey},
                                       {GET_STREAMING_URL, &KIVCdnRestream::cmdGetSelectedIngest},
                                       {GET_WEB_CHAT_URL, &KIVCdnRestream::cmdGetWebchatUrl},
                                       {TOKEN_CHECK, &KIVCdnRestream::cmdCheckTokens}};
    if (steps.current == TASK_ALL_DONE) {
        qInfo() << Q_FUNC_INFO << "TASK_ALL_DONE";
        Q_EMIT taskQueueDidClean();
        return;
    }
    const Run run = kRuns.value(steps.current);
    if (!run)
        return;
    if (steps.current != TOKEN_REFRESH && steps.current != TOKEN_CHECK)
        qInfo() << Q_FUNC_INFO << QMetaEnum::fromType<Task>().valueToKey(steps.current);
    (this->*run)(steps);
}

void KIVCdnRestream::runTask(QNetworkReply* sent, const Step& step)
{
    // Deleted only once its own step has read it: a request started during this wait has its own.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(sent, [](QNetworkReply* done) { done->deleteLater(); });
    const KIVCdnReplyResult result = waitForReply(reply.get(), kRestreamRequestTimeoutMs);
    if (result.outcome == KIVCdnReplyResult::TimedOut) {
        step(kTimedOut, -1, {});
    } else if (result.outcome == KIVCdnReplyResult::NetworkError) {
        qCritical() << Q_FUNC_INFO << "Failed to execute the request" << result.errorName();
        step(kNetworkError, int(result.error), reply->readAll());
    } else {
        step(result.isSuccess() ? kSuccess : kUnexpectedStatus, result.status, reply->readAll());
    }
}

void KIVCdnRestream::bearerGet(const QString& path, const Step& step)
{
    QNetworkRequest request(QUrl(apiAddress(path)));
    request.setRawHeader("Authorization", "Bearer " + mAccessToken.toUtf8());
    runTask(m_manager->get(request), step);
}

void KIVCdnRestream::formPost(const QString& path, const QList<QPair<QString, QString>>& fields, bool basic, const Step& step)
{
    QNetworkRequest request(QUrl(apiAddress(path)));
    if (basic) {
        const QByteArray credentials = (restreamSetting(KIVCdnSettings::RestreamClientId) + QLatin1Char(':') +
                                        restreamSetting(KIVCdnSettings::RestreamClientSecret)).toUtf8();
        request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    }
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(kRestreamFormType));
    runTask(m_manager->post(request, kivCdnFormBody(fields)), step);
}

bool KIVCdnRestream::stepSucceeded(Steps& steps, const char* step, int code, int second, bool* doneMark)
{
    m_lastCode = code;
    steps.code = code;
    if (code == kSuccess)
        return true;
    if (steps.current == GET_ALL_INGESTS)
        qInfo() << step << "Failed !!" << code << second;
    else
        qCritical() << step << "Failed " << code << second;
    steps.tasks.clear();
    if (doneMark)
        *doneMark = true;
    return false;
}

QJsonValue KIVCdnRestream::replyJson(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

void KIVCdnRestream::connectWebSocket()
{
    m_chat->reconnect(QUrl(restreamSetting(KIVCdnSettings::RestreamChatSocket)));
}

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
