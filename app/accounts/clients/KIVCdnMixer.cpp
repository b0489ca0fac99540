#include "accounts/clients/KIVCdnMixer.h"

#include "accounts/signin/KIVCdnSettings.h"
#include "accounts/signin/KivBaseWebWidget.h"

#include <QApplication>
#include <QDebug>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

namespace {

const char kMixerContentType[] = "application/json; charset=utf-8";
const char kMixerScope[] = "channel:streamKey:self";

QString mixerHost()
{
    return KIVCdnSettings::text(KIVCdnSettings::MixerHost);
}

QJsonObject mixerClientFields()
{
    return {{"client_id", KIVCdnSettings::text(KIVCdnSettings::MixerClientId)},
            {"client_secret", KIVCdnSettings::text(KIVCdnSettings::MixerClientSecret)}};
}

QString mixerJsonText(const QJsonValue& value)
{
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return value.toString();
}

QJsonArray mixerJsonArray(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).array();
}

} // namespace

KIVCdnMixer::KIVCdnMixer(QObject* parent)
    : KIVCdnClient(parent)
{
    // Made hidden and never shown by the client; a process without widgets, or a client made
    // off the GUI thread, has none.
    const QCoreApplication* application = QCoreApplication::instance();
    if (qobject_cast<const QApplication*>(application) && QThread::currentThread() == application->thread())
        mPageWidget = std::make_unique<KivBaseWebWidget>();
}

KIVCdnMixer::~KIVCdnMixer() = default;

void KIVCdnMixer::setMixerAccessToken(const QString& accessToken, const QString& tokenType)
{
    if (accessToken.isEmpty() || tokenType.isEmpty())
        qWarning() << Q_FUNC_INFO << "an empty token or token type was given";
    mAccessToken = accessToken;
    mTokenType = tokenType;
}

void KIVCdnMixer::refreshMixerToken(const QString& refreshToken)
{
    if (refreshToken.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "no refresh token; nothing is sent";
        mStepSucceeded = false;
        return;
    }
    mRefreshToken = refreshToken;
    runQueue({REFRESH_ACCESS_TOKEN});
    if (!mStepSucceeded)
        qWarning() << Q_FUNC_INFO << "The token refresh failed; the held tokens are kept";
}

void KIVCdnMixer::requestUserInfoAndStreamKey()
{
    mStreamKeyNeedsVerify = false;
    mUserName.clear();
    mChannelId.clear();
    mStreamKey.clear();
    runQueue({GET_CURRENT_USER, GET_CHANNEL_ID, GET_CHANNEL_DETAIL});
    if (mStreamKeyNeedsVerify)
        Q_EMIT streamKeyNeedToVerify();
}

void KIVCdnMixer::requestShortCode()
{
    runQueue({GET_SHORT_CODE});
}

// Does not restore the check budget: a browser step that used it up leaves it used up.
void KIVCdnMixer::requestOauthCode()
{
    runQueue({GET_OAUTH_CODE});
}

void KIVCdnMixer::requestAccessToken()
{
    runQueue({GET_ACCESS_TOKEN});
}

void KIVCdnMixer::requestServerList()
{
    runQueue({GET_SERVER_LIST});
}

void KIVCdnMixer::requestBestServer()
{
    runQueue({GET_BEST_SERVER});
}

void KIVCdnMixer::reset()
{
    qDebug() << "Reset Mixer";
    mTaskQueue.clear();
    mAccessToken.clear();
    mRefreshToken.clear();
    mTokenType.clear();
    mStreamKey.clear();
    mUserName.clear();
    mChannelId.clear();
    mServerList.clear();
    mBestServer = KivMixerServerInfo();
    mShortCode.clear();
    mHandle.clear();
    mAuthorizationCode.clear();
}

bool KIVCdnMixer::login()
{
    mCodeReceived = false;
    mTokenReceived = false;
    mStepSucceeded = false;
    mShortCodeReceived = false;
    mTaskQueue.clear();
    mServerList.clear();
    runQueue({GET_SHORT_CODE});
    if (!mShortCodeReceived)
        return false;
    cmdLogin();
    if (!mCodeReceived) {
        qInfo() << "Fail to exchange the code.";
        if (mPageWidget)
            mPageWidget->close();
        return false;
    }
    runQueue({GET_ACCESS_TOKEN, GET_CURRENT_USER, GET_CHANNEL_ID, GET_CHANNEL_DETAIL, GET_SERVER_LIST, GET_BEST_SERVER});
    return mTokenReceived && mStepSucceeded;
}

// The address is not logged: a sign-in address can carry a code.
void KIVCdnMixer::onUrlChanged(const QUrl&)
{
    if (mCurrentTask != LOGIN)
        return;
    qInfo() << "void KIVCdnMixer::onUrlChanged(const QUrl &)" << "Url Changed: ";
    cmdNextTask();
}

void KIVCdnMixer::runQueue(std::initializer_list<Task> tasks)
{
    mTaskQueue.append(QList<Task>(tasks));
    cmdNextTask();
}

void KIVCdnMixer::cmdNextTask()
{
    while (!mTaskQueue.isEmpty()) {
        const Task task = mTaskQueue.takeFirst();
        mCurrentTask = task;
        qInfo() << "void KIVCdnMixer::cmdNextTask()" << "Next Task: " << task;
        runTask(task);
    }
    Q_EMIT taskQueueDidClean();
}

// The code page in the browser, then the code checks until one brings a code, the platform
// refuses, or the checks run out.
void KIVCdnMixer::cmdLogin()
{
    mCurrentTask = LOGIN;
    mPollBudget = kCodeChecks;
    mCodeReceived = false;
    if (!openInBrowser(QUrl(mixerHost() + QStringLiteral("/go?code=") + QString::fromLatin1(QUrl::toPercentEncoding(mShortCode)))))
        return;
    runQueue({GET_OAUTH_CODE});
}

void KIVCdnMixer::runTask(Task task)
{
    QNetworkReply* reply = send(task);
    if (!reply)
        return;
    const KIVCdnReplyResult result = waitForReply(reply, kRequestTimeoutMs);
    const bool timedOut = result.outcome == KIVCdnReplyResult::TimedOut;
    if (timedOut)
        qWarning() << Q_FUNC_INFO << "no reply within" << kRequestTimeoutMs << "ms to task" << task;
    else if (result.outcome == KIVCdnReplyResult::NetworkError)
        qInfo() << Q_FUNC_INFO << "the request ended with" << result.errorName();
    const QByteArray body = timedOut ? QByteArray() : reply->readAll();
    reply->deleteLater();
    handleReply(task, body, timedOut);
}

QNetworkReply* KIVCdnMixer::send(Task task)
{
    QJsonObject body = mixerClientFields();
    switch (task) {
    case GET_SHORT_CODE:
        body.insert("scope", QLatin1String(kMixerScope));
        return sendJson(QStringLiteral("/api/v1/oauth/shortcode"), body);
    case GET_OAUTH_CODE:
        return sendGet(QStringLiteral("/api/v1/oauth/shortcode/check/") + QString::fromLatin1(QUrl::toPercentEncoding(mHandle)), false);
    case GET_ACCESS_TOKEN:
        body.insert("grant_type", "authorization_code");
        body.insert("refresh_token", "true");
        body.insert("code", mAuthorizationCode);
        body.insert("redirect_uri", QString());
        return sendJson(QStringLiteral("/api/v1/oauth/token"), body);
    case GET_CURRENT_USER:
        return sendGet(QStringLiteral("/api/v1/users/current"), true);
    case GET_CHANNEL_ID:
        // One path segment: a name with a blank or a slash must not change the path.
        return sendGet(QStringLiteral("/api/v1/channels/") + QString::fromLatin1(QUrl::toPercentEncoding(mUserName)) +
                           QStringLiteral("?fields=id"),
                       false);
    case GET_CHANNEL_DETAIL:
        return sendGet(QStringLiteral("/api/v1/channels/") + QString::fromLatin1(QUrl::toPercentEncoding(mChannelId)) +
                           QStringLiteral("/details"),
                       true);
    case GET_SERVER_LIST:
        return sendGet(QStringLiteral("/api/v1/ingests"), false);
    case GET_BEST_SERVER:
        return sendGet(QStringLiteral("/api/v1/ingests/best"), false);
    case REFRESH_ACCESS_TOKEN:
        body.insert("grant_type", "refresh_token");
        body.insert("refresh_token", mRefreshToken);
        body.insert("code", QString());
        body.insert("redirect_uri", QString());
        return sendJson(QStringLiteral("/api/v1/oauth/token"), body);
    case LOGIN:
        break;
    }
    return nullptr;
}

QNetworkReply* KIVCdnMixer::sendJson(const QString& path, const QJsonObject& body)
{
    QNetworkRequest request(QUrl::fromEncoded((mixerHost() + path).toUtf8()));
    request.setRawHeader("Content-Type", kMixerContentType);
    return mNetworkManager.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

QNetworkReply* KIVCdnMixer::sendGet(const QString& pathAndQuery, bool withToken)
{
    QNetworkRequest request(QUrl::fromEncoded((mixerHost() + pathAndQuery).toUtf8()));
    request.setRawHeader("Content-Type", kMixerContentType);
    if (withToken)
        request.setRawHeader("Authorization", (mTokenType + QLatin1Char(' ') + mAccessToken).toUtf8());
    return mNetworkManager.get(request);
}

// The body is never logged: the replies carry codes, tokens and the stream key.
void KIVCdnMixer::handleReply(Task task, const QByteArray& body, bool timedOut)
{
    qInfo() << "void KIVCdnMixer::onReplyFinished(QNetworkReply *)";
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    switch (task) {
    case GET_SHORT_CODE:
        return onShortCode(reply);
    case GET_OAUTH_CODE:
        return onCodeCheck(reply, timedOut);
    case GET_ACCESS_TOKEN:
        return onAccessToken(reply);
    case GET_CURRENT_USER:
        return onCurrentUser(reply);
    case GET_CHANNEL_ID:
        return onChannelId(reply);
    case GET_CHANNEL_DETAIL:
        return onChannelDetail(reply);
    case GET_SERVER_LIST:
        return onServerList(body);
    case GET_BEST_SERVER:
        return onBestServer(body);
    case REFRESH_ACCESS_TOKEN:
        return onRefresh(reply);
    case LOGIN:
        return;
    }
}

void KIVCdnMixer::failStep(bool* flag)
{
    *flag = false;
    mTaskQueue.clear();
}

void KIVCdnMixer::onShortCode(const QJsonObject& reply)
{
    if (!reply.contains("code"))
        return failStep(&mShortCodeReceived);
    mShortCode = mixerJsonText(reply.value("code"));
    mHandle = mixerJsonText(reply.value("handle"));
    mShortCodeReceived = true;
}

void KIVCdnMixer::onCodeCheck(const QJsonObject& reply, bool timedOut)
{
    mCodeReceived = false;
    if (reply.contains("code")) {
        mAuthorizationCode = mixerJsonText(reply.value("code"));
        mCodeReceived = true;
        qInfo() << "Receive the code: ";
        Q_EMIT codeExchanged();
        return;
    }
    if (timedOut) {
        Q_EMIT loginDidFail();
        return;
    }
    if (reply.contains("statusCode")) {
        qInfo() << "Status code: " << reply.value("statusCode").toInt();
        Q_EMIT loginDidFail();
        return;
    }
    if (mPollBudget-- < 2) {
        Q_EMIT loginDidFail();
        return;
    }
    mTaskQueue.prepend(GET_OAUTH_CODE);
    // A pause in an event loop of its own, so the windows keep answering.
    QEventLoop pause;
    QTimer::singleShot(kCodeCheckPauseMs, &pause, &QEventLoop::quit);
    pause.exec();
}

// A failed exchange keeps whatever tokens the client held.
void KIVCdnMixer::onAccessToken(const QJsonObject& reply)
{
    if (!reply.contains("access_token"))
        return failStep(&mTokenReceived);
    mAccessToken = mixerJsonText(reply.value("access_token"));
    mRefreshToken = mixerJsonText(reply.value("refresh_token"));
    mTokenType = mixerJsonText(reply.value("token_type"));
    mTokenReceived = true;
}

void KIVCdnMixer::onCurrentUser(const QJsonObject& reply)
{
    if (!reply.contains("username"))
        return failStep(&mStepSucceeded);
    mUserName = mixerJsonText(reply.value("username"));
    qInfo() << "Get User Name: " << mUserName;
    mStepSucceeded = true;
}

void KIVCdnMixer::onChannelId(const QJsonObject& reply)
{
    qInfo() << "Get channel id";
    if (!reply.contains("id"))
        return failStep(&mStepSucceeded);
    mChannelId = mixerJsonText(reply.value("id"));
    // The channel detail that always follows gives the verdict.
    mStepSucceeded = false;
}

void KIVCdnMixer::onChannelDetail(const QJsonObject& reply)
{
    qInfo() << "Get channel detail";
    if (!reply.contains("streamKey")) {
        qInfo() << "Field streamKey not found";
        mStreamKeyNeedsVerify = true;
        return failStep(&mStepSucceeded);
    }
    mStreamKey = mChannelId + QLatin1Char('-') + mixerJsonText(reply.value("streamKey"));
    qInfo() << "Get Stream Key: ";
    mStepSucceeded = true;
}

void KIVCdnMixer::onServerList(const QByteArray& body)
{
    const QJsonArray list = mixerJsonArray(body);
    if (list.isEmpty())
        return failStep(&mStepSucceeded);
    mServerList.clear();
    for (const QJsonValue& entry : list) {
        const QJsonObject ingest = entry.toObject();
        const KivMixerServerInfo server{mixerJsonText(ingest.value("name")),
                                        QStringLiteral("rtmp://%1/beam").arg(mixerJsonText(ingest.value("host")))};
        qDebug() << "Insert server.serverName" << server.serverName << "server.serverUrl" << server.serverUrl;
        mServerList.append(server);
    }
    mStepSucceeded = true;
}

void KIVCdnMixer::onBestServer(const QByteArray& body)
{
    const QJsonArray list = mixerJsonArray(body);
    if (list.isEmpty())
        return failStep(&mStepSucceeded);
    const QJsonObject best = list.first().toObject();
    mBestServer = KivMixerServerInfo{mixerJsonText(best.value("name")),
                                     QStringLiteral("rtmp://%1/beam").arg(mixerJsonText(best.value("hostname")))};
    mStepSucceeded = true;
}

// The reply's refresh token is not taken: the one given stays the account's.
void KIVCdnMixer::onRefresh(const QJsonObject& reply)
{
    if (!reply.contains("access_token") || !reply.contains("token_type")) {
        mTokenReceived = false;
        return failStep(&mStepSucceeded);
    }
    mAccessToken = mixerJsonText(reply.value("access_token"));
    mTokenType = mixerJsonText(reply.value("token_type"));
    mTokenReceived = true;
    mStepSucceeded = true;
}
