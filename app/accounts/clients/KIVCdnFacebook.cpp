#include "accounts/clients/KIVCdnFacebook.h"

#include "accounts/signin/DialogCdnLogin.h"
#include "accounts/signin/KIVCdnSettings.h"

#include <QDebug>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkRequest>
#include <QTimer>

namespace {

constexpr int kFacebookRequestTimeoutMs = 5000;
constexpr int kFacebookTimedOutCode = 2417;
// The relay's sign-in check is repeated this often.
constexpr int kFacebookCheckIntervalMs = 1000;

QString facebookSetting(const KIVCdnSettings::Entry& entry)
{
    return KIVCdnSettings::text(entry);
}

} // namespace

KIVCdnFacebook::KIVCdnFacebook(QObject* parent)
    : KIVCdnClient(parent)
    , networkManager(new QNetworkAccessManager(this))
{
}

KIVCdnFacebook::~KIVCdnFacebook()
{
    networkManager->deleteLater();
}

QString KIVCdnFacebook::privacyText(int privacy)
{
    static const QStringList kTexts{QStringLiteral("PUBLIC"), QStringLiteral("FRIENDS"), QStringLiteral("PRIVATE")};
    return kTexts.value(privacy);
}

void KIVCdnFacebook::publish()
{
    mAccessToken = userInfo.accessToken;
    mStreamKey = userInfo.streamKey;
    mServerUrl = userInfo.streamUrl;
}

void KIVCdnFacebook::cmdNextTask()
{
    if (taskQueue.isEmpty()) {
        Q_EMIT taskQueueDidClean();
        return;
    }
    currentTask = taskQueue.takeFirst();
    using Run = void (KIVCdnFacebook::*)();
    static constexpr Run kRuns[] = {&KIVCdnFacebook::cmdRequestId, &KIVCdnFacebook::cmdLoginFB,
                                    &KIVCdnFacebook::cmdGetFBAccountId, &KIVCdnFacebook::cmdLogoutFB,
                                    &KIVCdnFacebook::cmdGetStreamKeyWithParams,
                                    &KIVCdnFacebook::cmdRefreshTokenWithCurrentToken};
    if (currentTask < REQUEST_ID || currentTask > TASK_ALL_DONE)
        return;
    qInfo() << Q_FUNC_INFO << QMetaEnum::fromType<Task>().valueToKey(currentTask);
    if (currentTask == TASK_ALL_DONE) {
        Q_EMIT taskQueueDidClean();
        return;
    }
    (this->*kRuns[currentTask - 1])();
}

void KIVCdnFacebook::send(const QByteArray& verb, const QString& path, bool bearer, const QList<QPair<QString, QString>>& form)
{
    QNetworkRequest request(QUrl(facebookSetting(KIVCdnSettings::FacebookRelayHost) + path));
    if (bearer)
        request.setRawHeader("Authorization", "Bearer " + userInfo.accessToken.toUtf8());
    if (verb == "POST" || path.endsWith(QLatin1String("/accounts/")))
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    // A finished reply is released once the next request replaces it.
    if (currentReply)
        currentReply->deleteLater();
    currentReply = verb == "POST" ? networkManager->post(request, kivCdnFormBody(form)) : networkManager->get(request);
}

void KIVCdnFacebook::runTask(const Continuation& continuation)
{
    const KIVCdnReplyResult result = waitForReply(currentReply, kFacebookRequestTimeoutMs);
    if (result.outcome == KIVCdnReplyResult::TimedOut) {
        qCritical() << Q_FUNC_INFO << "Error 2417 means timeout";
        continuation(false, kFacebookTimedOutCode);
    } else if (result.outcome == KIVCdnReplyResult::NetworkError) {
        qCritical() << Q_FUNC_INFO << "Error happened: " << result.errorName();
        continuation(false, int(result.error));
    } else {
        continuation(true, result.status);
    }
}

QJsonObject KIVCdnFacebook::replyObject()
{
    return QJsonDocument::fromJson(currentReply->readAll()).object();
}

bool KIVCdnFacebook::login()
{
    loggedIn = false;
    m_canceled = false;
    taskQueue = {REQUEST_ID, LOGIN};
    cmdNextTask();
    if (loggedIn)
        qInfo() << "bool KIVCdnFacebook::login()";
    taskQueue.clear();
    publish();
    return loggedIn;
}

void KIVCdnFacebook::cmdRequestId()
{
    loggedIn = false;
    requestId.clear();
    send("POST", QStringLiteral("/api/v2/kiv/authentication/request/id/"), false,
         {{"client_id", facebookSetting(KIVCdnSettings::FacebookRelayClientId)},
          {"client_secret", facebookSetting(KIVCdnSettings::FacebookRelayClientSecret)}});
    runTask([this](bool ok, int code) {
        if (!ok) {
            qCritical() << "KIVCdnFacebook::cmdRequestId" << "Failed to get user info." << code;
        } else {
            const QString id = replyObject().value(QStringLiteral("request_id")).toString();
            // The id goes into the sign-in page's address and the check's path: a relay that gives
            // none, or one that could change either, ends the sign-in here.
            static const QRegularExpression kSafeId(QStringLiteral("^[A-Za-z0-9._~-]{1,256}$"));
            if (!kSafeId.match(id).hasMatch()) {
                qCritical() << "KIVCdnFacebook::cmdRequestId" << "the relay gave no usable sign-in request id";
                cmdNextTask();
                return;
            }
            requestId = id;
            const QString page = QStringLiteral("%1/api/v2/kiv/authorize?client_id=%2&request_type=%3&request_id=%4")
                                     .arg(facebookSetting(KIVCdnSettings::FacebookRelayHost), facebookSetting(KIVCdnSettings::FacebookRelayClientId),
                                          QStringLiteral("kiv_facebook_login"), requestId);
            openInBrowser(QUrl(page, QUrl::TolerantMode));
        }
        cmdNextTask();
    });
}

// Checks once a second, with the progress dialog's Cancel and the check bound ending the loop.
void KIVCdnFacebook::cmdLoginFB()
{
    loggedIn = false;
    if (requestId.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "no sign-in request id, nothing to check";
        taskQueue.clear();
        return;
    }
    DialogCdnLogin dialog;
    QEventLoop pause;
    connect(&dialog, &DialogCdnLogin::canceled, &pause, [this, &pause] {
        m_canceled = true;
        pause.quit();
    });
    dialog.setModal(true);
    dialog.show();
    QElapsedTimer checking;
    checking.start();
    const int bound = KIVCdnSettings::number(KIVCdnSettings::FacebookCheckBoundMs);
    while (!m_canceled && !checkSignIn()) {
        if (m_canceled || checking.elapsed() >= bound) {
            qCritical() << Q_FUNC_INFO << (m_canceled ? "the sign-in was cancelled" : "the sign-in was not completed in time");
            taskQueue.clear();
            return;
        }
        QTimer::singleShot(kFacebookCheckIntervalMs, &pause, &QEventLoop::quit);
        pause.exec();
    }
    if (m_canceled) {
        taskQueue.clear();
        return;
    }
    taskQueue.prepend(GET_ACCOUNT_ID);
    cmdNextTask();
}

bool KIVCdnFacebook::checkSignIn()
{
    send("GET", QStringLiteral("/api/v2/kiv/authentication/request/id/check/%1/").arg(requestId), false);
    bool signedIn = false;
    runTask([this, &signedIn](bool ok, int) {
        if (!ok)
            return;
        const QJsonObject reply = replyObject();
        userInfo.accessToken = reply.value(QStringLiteral("access_token")).toString();
        userInfo.refreshToken = reply.value(QStringLiteral("refresh_token")).toString();
        userInfo.email = reply.value(QStringLiteral("email")).toString();
        userInfo.userName = userInfo.email;
        signedIn = true;
    });
    return signedIn;
}

void KIVCdnFacebook::cmdGetFBAccountId()
{
    loggedIn = false;
    send("GET", QStringLiteral("/api/v2/kiv/platform/accounts/"), true);
    runTask([this](bool ok, int) {
        if (!ok) {
            qDebug() << "KIVCdnFacebook::cmdGetFBAccountId" << "Get Fb Account.";
            return;
        }
        const QJsonArray accounts = replyObject().value(QStringLiteral("accounts")).toArray();
        userInfo.accountId = accounts.first().toObject().value(QStringLiteral("id")).toString();
        loggedIn = true;
    });
}

void KIVCdnFacebook::logout(const QString& token, const QString& refreshToken, KIVCdnCompletion completion)
{
    userInfo.accessToken = token;
    userInfo.refreshToken = refreshToken;
    logoutDone = false;
    logoutRevoked = false;
    taskQueue.append(LOGOUT);
    cmdNextTask();
    publish();
    completion(true, 0);
}

void KIVCdnFacebook::cmdLogoutFB()
{
    send("POST", QStringLiteral("/api/v2/kiv/token/revoke/"), true,
         {{"refresh_token", userInfo.refreshToken},
          {"client_id", facebookSetting(KIVCdnSettings::FacebookRelayClientId)},
          {"client_secret", facebookSetting(KIVCdnSettings::FacebookRelayClientSecret)}});
    runTask([this](bool ok, int code) {
        if (ok)
            currentReply->readAll();
        else
            qCritical() << "KIVCdnFacebook::cmdLogoutFB" << "Failed to Logout." << code;
        logoutRevoked = ok;
        logoutDone = true;
        cmdNextTask();
    });
}

void KIVCdnFacebook::refreshFacebookToken(const QString& token, const QString& refreshToken, KIVCdnCompletion completion)
{
    userInfo.accessToken = token;
    userInfo.refreshToken = refreshToken;
    refreshDone = false;
    taskQueue.append(REFRESH_TOKEN);
    cmdNextTask();
    publish();
    completion(true, refreshStatus);
}

void KIVCdnFacebook::cmdRefreshTokenWithCurrentToken()
{
    send("POST", QStringLiteral("/api/v2/kiv/token/refresh/"), true,
         {{"refresh_token", userInfo.refreshToken},
          {"client_id", facebookSetting(KIVCdnSettings::FacebookRelayClientId)},
          {"client_secret", facebookSetting(KIVCdnSettings::FacebookRelayClientSecret)}});
    runTask([this](bool ok, int code) {
        if (!ok) {
            qCritical() << "KIVCdnFacebook::cmdRefreshTokenWithCurrentToken" << "the token refresh failed" << code;
        } else {
            const QJsonObject reply = replyObject();
            refreshStatus = reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("status")).toInt();
            userInfo.accessToken = reply.value(QStringLiteral("access_token")).toString();
            userInfo.refreshToken = reply.value(QStringLiteral("refresh_token")).toString();
        }
        refreshDone = true;
        cmdNextTask();
    });
}

void KIVCdnFacebook::requestStreamKeyByParams(const QString& description, const QString& title, int privacyIndex,
                                              const QString& userId, KIVCdnCompletion completion)
{
    streamKeyDone = false;
    streamKeyParam = {title, description, privacyIndex};
    userInfo.accountId = userId;
    taskQueue.append(GET_STREAM_KEY_WITH_PARAMS);
    cmdNextTask();
    publish();
    completion(true, 0);
}

void KIVCdnFacebook::cmdGetStreamKeyWithParams()
{
    send("POST", QStringLiteral("/api/v2/kiv/streams/key/"), true,
         {{"account_id", userInfo.accountId},
          {"resolution", "1280x720"},
          {"frame_rate", "30fps"},
          {"privacy", privacyText(streamKeyParam.privacy)},
          {"title", streamKeyParam.title},
          {"description", streamKeyParam.description}});
    runTask([this](bool ok, int code) {
        streamKeyDone = true;
        if (!ok) {
            qCritical() << "KIVCdnFacebook::cmdGetStreamKeyWithParams" << "Failed to get key with parameters." << code;
            return;
        }
        const QJsonObject reply = replyObject();
        if (reply.contains(QStringLiteral("error"))) {
            qCritical() << "KIVCdnFacebook::cmdGetStreamKeyWithParams" << "Failed to get key: " << kivCdnErrorText(reply);
            userInfo.streamKey.clear();
            userInfo.streamUrl.clear();
            return;
        }
        const QJsonObject stream = reply.value(QStringLiteral("streams")).toArray().first().toObject();
        userInfo.streamUrl = stream.value(QStringLiteral("rtmp_url")).toString();
        userInfo.streamKey = stream.value(QStringLiteral("stream_key")).toString();
        qInfo() << "KIVCdnFacebook::cmdGetStreamKeyWithParams" << userInfo.streamUrl;
    });
}

void KIVCdnFacebook::reset()
{
    loggedIn = false;
    taskQueue.clear();
    userInfo.userName.clear();
    userInfo.email.clear();
    userInfo.streamKey.clear();
    userInfo.streamUrl.clear();
    userInfo.accessToken.clear();
    // A removed account leaves nothing of its sign-in in the client.
    userInfo.refreshToken.clear();
    userInfo.accountId.clear();
    publish();
}
