#include "accounts/clients/KIVCdnYoutube.h"

#include "accounts/signin/KIVCdnBrowserWait.h"
#include "accounts/signin/KIVCdnSettings.h"
#include "accounts/signin/KivHttpServer.h"

#include <QDebug>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

namespace {

constexpr int kYoutubeRequestTimeoutMs = 5000;

QString youtubeSetting(const KIVCdnSettings::Entry& entry)
{
    return KIVCdnSettings::text(entry);
}

} // namespace

KIVCdnYoutube::KIVCdnYoutube(QObject* parent)
    : KIVCdnClient(parent)
{
    connect(this, &KIVCdnYoutube::taskQueueDidClean, this, [] { qInfo() << "KIVCdnYoutube" << "All task had been done."; });
    qInfo() << Q_FUNC_INFO << "Youtube is generated";
}

KIVCdnYoutube::~KIVCdnYoutube() = default;

int KIVCdnYoutube::Answer::code() const
{
    if (outcome == Outcome::TimedOut)
        return -1;
    if (result.status != 0)
        return result.status;
    return int(result.error);
}

void KIVCdnYoutube::queueTasks(const QList<Task>& tasks)
{
    m_tasks += tasks;
}

void KIVCdnYoutube::cmdNextTask()
{
    if (!m_tasks.isEmpty()) {
        const Task task = m_tasks.takeFirst();
        if (task > TASK_ALL_DONE)
            return;
        if (task != TASK_ALL_DONE) {
            qInfo() << Q_FUNC_INFO << QMetaEnum::fromType<Task>().valueToKey(task);
            using Run = void (KIVCdnYoutube::*)();
            static constexpr Run kRuns[] = {
                &KIVCdnYoutube::cmdOauthYoutube, &KIVCdnYoutube::cmdExchangeCode,
                &KIVCdnYoutube::cmdGetUserInfo, &KIVCdnYoutube::cmdGetLiveBroadcastsInsert,
                &KIVCdnYoutube::cmdGetLiveStreamsInsert, &KIVCdnYoutube::cmdGetLiveBroadcastsBind,
                &KIVCdnYoutube::cmdUpdateStreamInfoForBoardcast, &KIVCdnYoutube::cmdUpdateStreamInfoForVideoCategory,
                &KIVCdnYoutube::cmdGetStreamingInfo, &KIVCdnYoutube::cmdGetVideoCategories,
                &KIVCdnYoutube::cmdReOauthYoutube};
            (this->*kRuns[task])();
            return;
        }
    }
    qInfo() << Q_FUNC_INFO << "TASK_ALL_DONE";
    Q_EMIT taskQueueDidClean();
}

KIVCdnYoutube::Answer KIVCdnYoutube::request(const QByteArray& verb, const QString& address,
                                             const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& body)
{
    QNetworkRequest request(QUrl(address, QUrl::TolerantMode));
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = verb == "GET" ? m_manager.get(request) : m_manager.sendCustomRequest(request, verb, body);
    Answer answer;
    answer.result = waitForReply(reply, kYoutubeRequestTimeoutMs);
    reply->deleteLater();
    if (answer.result.outcome == KIVCdnReplyResult::TimedOut)
        return answer;
    answer.body = reply->readAll();
    if (answer.result.outcome == KIVCdnReplyResult::NetworkError) {
        answer.outcome = Outcome::NetworkFailure;
        return answer;
    }
    if (!answer.result.isSuccess()) {
        answer.outcome = Outcome::UnexpectedStatus;
        return answer;
    }
    m_lastReply = QString::fromUtf8(answer.body);
    answer.object = QJsonDocument::fromJson(answer.body).object();
    answer.outcome = answer.object.contains(QStringLiteral("error")) ? Outcome::ErrorReply : Outcome::Success;
    return answer;
}

bool KIVCdnYoutube::login()
{
    std::shared_ptr<KivHttpServer> server = KivHttpServer::getInstance();
    reset();
    m_canceled = false;
    m_state = server->beginSignIn();
    if (m_state.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "no redirect listener, the sign-in fails";
        return false;
    }
    m_server = server;
    m_pkce = KivoPkce::create();
    const auto redirect = connect(server.get(), &KivHttpServer::urlChanged, this, &KIVCdnYoutube::onRedirect);
    queueTasks({LOGIN, CODE_EXCHANGE, TASK_ALL_DONE});
    cmdNextTask();
    server->setMonitoring(false);
    disconnect(redirect);
    m_server.reset();
    m_loggedIn = !mAccessToken.isEmpty() && !mRefreshToken.isEmpty();
    return m_loggedIn;
}

void KIVCdnYoutube::cmdOauthYoutube()
{
    const QString address =
        QStringLiteral("%1%2&%3&%4&%5&%6&%7&%8&state=%9")
            .arg(youtubeSetting(KIVCdnSettings::YoutubeAccountsHost) + QStringLiteral("/o/oauth2/auth?"),
                 QStringLiteral("scope=%1/auth/userinfo.email %1/auth/youtube").arg(youtubeSetting(KIVCdnSettings::YoutubeApiHost)),
                 QStringLiteral("access_type=offline"),
                 QStringLiteral("redirect_uri=") + youtubeSetting(KIVCdnSettings::RedirectPage),
                 QStringLiteral("response_type=code"),
                 QStringLiteral("client_id=") + youtubeSetting(KIVCdnSettings::YoutubeClientId),
                 QStringLiteral("prompt=consent"),
                 QStringLiteral("code_challenge=%1&code_challenge_method=S256").arg(m_pkce.challenge), m_state);
    // The state names the listener's private path: it stays out of the log.
    qInfo() << Q_FUNC_INFO << "Authorization Command: " << Qt::endl << address.left(address.indexOf(QLatin1String("&code_challenge=")));
    m_authCode.clear();
    KIVCdnBrowserWait wait([this] { m_canceled = true; });
    m_wait = &wait;
    openInBrowser(QUrl(address, QUrl::TolerantMode));
    wait.run();
    m_wait = nullptr;
    if (m_canceled || m_authCode.isEmpty()) {
        m_loggedIn = false;
        m_tasks.clear();
        return;
    }
    cmdNextTask();
}

void KIVCdnYoutube::onRedirect(const QString& text)
{
    const QUrlQuery query(text);
    if (query.hasQueryItem(QStringLiteral("code"))) {
        m_authCode = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
        qDebug() << Q_FUNC_INFO << "Code received. Exchange it for AccessToken & RefreshToken";
    } else if (query.hasQueryItem(QStringLiteral("error"))) {
        qCritical() << Q_FUNC_INFO << "OAuth is failed";
        reset();
    } else {
        return;
    }
    if (m_server)
        m_server->setMonitoring(false);
    Q_EMIT liveCodeDidGet();
    if (m_wait)
        m_wait->finish();
}

void KIVCdnYoutube::cmdExchangeCode()
{
    qDebug() << Q_FUNC_INFO << "Live code: ";
    const QByteArray body = kivCdnFormBody({{"client_id", youtubeSetting(KIVCdnSettings::YoutubeClientId)},
                                            {"client_secret", youtubeSetting(KIVCdnSettings::YoutubeClientSecret)},
                                            {"redirect_uri", youtubeSetting(KIVCdnSettings::RedirectPage)},
                                            {"grant_type", "authorization_code"},
                                            {"code", m_authCode},
                                            {"code_verifier", m_pkce.verifier},
                                            {"state", m_state}});
    qDebug() << Q_FUNC_INFO << "Run post url query";
    const Answer answer = request("POST", youtubeSetting(KIVCdnSettings::YoutubeApiHost) + QStringLiteral("/oauth2/v4/token"),
                                  {{"Content-Type", "application/x-www-form-urlencoded"}}, body);
    m_authCode.clear();
    m_pkce = KivoPkce();
    if (answer.outcome == Outcome::NetworkFailure) {
        qInfo() << Q_FUNC_INFO << "Request failed: " << answer.result.errorName();
        m_tasks.clear();
        mAccessToken.clear();
        mRefreshToken.clear();
        return;
    }
    if (answer.outcome != Outcome::Success) {
        qWarning() << Q_FUNC_INFO << "the code exchange failed:" << kivCdnErrorText(answer.object);
        return;
    }
    mAccessToken = kivCdnField(answer.object, "access_token");
    mRefreshToken = kivCdnField(answer.object, "refresh_token");
    qInfo() << Q_FUNC_INFO << "access_token:" << "refresh_token: ";
    cmdNextTask();
}

void KIVCdnYoutube::cmdGetUserInfo()
{
    qInfo() << Q_FUNC_INFO << "enter";
    const Answer answer = request("GET", youtubeSetting(KIVCdnSettings::YoutubeApiHost) + QStringLiteral("/oauth2/v2/userinfo"),
                                  {{"Authorization", "Bearer " + mAccessToken.toUtf8()}});
    if (answer.outcome != Outcome::Success) {
        endStreamingChain(answer, "GET_USER_INFO");
        return;
    }
    m_picture = kivCdnField(answer.object, "picture");
    m_email = kivCdnField(answer.object, "email");
    qInfo() << Q_FUNC_INFO << "GET_USER_INFO" << (m_email.isEmpty() ? "without" : "with") << "an e-mail address";
    cmdNextTask();
}

void KIVCdnYoutube::updateTokens(const QString& token, const QString& refreshToken, KIVCdnCompletion completion)
{
    mAccessToken = token;
    mRefreshToken = refreshToken;
    refreshAccessToken(refreshToken);
    completion(m_refreshed && !mAccessToken.isEmpty(), m_refreshCode);
}

QString KIVCdnYoutube::refreshAccessToken(const QString& refreshToken)
{
    m_refreshDone = false;
    m_refreshed = false;
    m_refreshCode = 0;
    mRefreshToken = refreshToken;
    const QString previous = mAccessToken;
    queueTasks({REFRESH_TOKENS});
    cmdNextTask();
    qInfo() << Q_FUNC_INFO << (mAccessToken == previous ? "Token is the same." : "Token had been changed.");
    return mAccessToken;
}

// A refused or unanswered refresh keeps the token it was given: the caller reads the flag.
void KIVCdnYoutube::cmdReOauthYoutube()
{
    const QByteArray body = kivCdnFormBody({{"refresh_token", mRefreshToken},
                                            {"client_id", youtubeSetting(KIVCdnSettings::YoutubeClientId)},
                                            {"client_secret", youtubeSetting(KIVCdnSettings::YoutubeClientSecret)},
                                            {"grant_type", "refresh_token"}});
    const Answer answer = request("POST", youtubeSetting(KIVCdnSettings::YoutubeApiHost) + QStringLiteral("/oauth2/v4/token"),
                                  {{"Content-Type", "application/x-www-form-urlencoded"}}, body);
    m_refreshDone = true;
    m_refreshCode = answer.code();
    const QString token = kivCdnField(answer.object, "access_token");
    if (answer.outcome == Outcome::Success && !token.isEmpty()) {
        mAccessToken = token;
        m_refreshed = true;
        m_refreshCode = 0;
    } else if (answer.outcome == Outcome::NetworkFailure) {
        qCritical() << Q_FUNC_INFO << "Failed to refresh access token: " << answer.result.errorName();
    } else {
        qWarning() << Q_FUNC_INFO << "no new access token, code" << m_refreshCode;
    }
    if (answer.outcome != Outcome::TimedOut)
        cmdNextTask();
}

void KIVCdnYoutube::reset()
{
    qCritical() << Q_FUNC_INFO << "Youtube CDN instance had been reset.";
    m_loggedIn = false;
    m_tasks.clear();
    m_authCode.clear();
    mAccessToken.clear();
    mRefreshToken.clear();
    mStreamKey.clear();
    mServerUrl.clear();
    m_email.clear();
}
