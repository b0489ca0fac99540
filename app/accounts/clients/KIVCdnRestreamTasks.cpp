#include "accounts/clients/KIVCdnRestream.h"

#include "accounts/signin/KIVCdnBrowserWait.h"
#include "accounts/signin/KIVCdnSettings.h"
#include "accounts/signin/KivHttpServer.h"
#include "models/ChatRoomThemes.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>

bool KIVCdnRestream::login()
{
    // One sign-in at a time: a second one during the browser wait would take over its listener.
    if (m_wait) {
        qWarning() << Q_FUNC_INFO << "a sign-in already waits for the browser";
        return false;
    }
    m_signedIn = false;
    m_tokenValid = false;
    m_exchanged = false;
    Steps steps{{LOGIN, CODE_EXCHANGE}};
    cmdNextTask(steps);
    qInfo() << Q_FUNC_INFO;
    // Tokens held from before this sign-in do not make it a success.
    if (m_exchanged && !mAccessToken.isEmpty() && !mRefreshToken.isEmpty()) {
        m_signedIn = true;
        m_tokenValid = true;
        connectWebSocket();
    }
    return m_signedIn;
}

void KIVCdnRestream::cmdAuthorize(Steps& steps)
{
    m_canceled = false;
    std::shared_ptr<KivHttpServer> server = KivHttpServer::getInstance();
    const QString state = server->beginSignIn();
    if (state.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "no redirect listener, the sign-in fails";
        steps.tasks.clear();
        return;
    }
    m_pkce = KivoPkce::create();
    const QString address =
        KIVCdnSettings::text(KIVCdnSettings::RestreamApiHost) + QStringLiteral("/login?") +
        QStringLiteral("response_type=code&client_id=%1&redirect_uri=%2&code_challenge=%3&code_challenge_method=S256&state=%4")
            .arg(KIVCdnSettings::text(KIVCdnSettings::RestreamClientId), KIVCdnSettings::text(KIVCdnSettings::RedirectPage),
                 m_pkce.challenge, state);
    m_server = server;
    const auto redirect = connect(server.get(), &KivHttpServer::urlChanged, this, &KIVCdnRestream::onRedirect);
    // The code is exchanged while the browser wait still runs, with this sign-in's own steps.
    const auto exchange = connect(this, &KIVCdnRestream::liveCodeDidGet, this, [this, &steps] {
        qInfo() << "KIVCdnRestream" << "Prepare to exchange code";
        cmdNextTask(steps);
    });
    openInBrowser(QUrl(address, QUrl::TolerantMode));
    KIVCdnBrowserWait wait([this] { m_canceled = true; });
    m_wait = &wait;
    wait.run();
    m_wait = nullptr;
    disconnect(redirect);
    disconnect(exchange);
    server->setMonitoring(false);
    m_server.reset();
    if (m_canceled) {
        m_signedIn = false;
        m_tokenValid = false;
        mAccessToken.clear();
        mRefreshToken.clear();
        steps.tasks.clear();
        return;
    }
    cmdNextTask(steps);
}

void KIVCdnRestream::onRedirect(const QString& text)
{
    if (!text.contains(QLatin1String("code")))
        return;
    const QUrlQuery query(text);
    if (!query.hasQueryItem(QStringLiteral("code")))
        return;
    m_authCode = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    if (m_server)
        m_server->setMonitoring(false);
    Q_EMIT liveCodeDidGet();
    if (m_wait)
        m_wait->finish();
}

void KIVCdnRestream::cmdCodeExchange(Steps&)
{
    qDebug() << Q_FUNC_INFO << "Command Code Exchange";
    formPost(QStringLiteral("/oauth/token"),
             {{"client_id", KIVCdnSettings::text(KIVCdnSettings::RestreamClientId)},
              {"client_secret", KIVCdnSettings::text(KIVCdnSettings::RestreamClientSecret)},
              {"grant_type", "authorization_code"},
              {"redirect_uri", KIVCdnSettings::text(KIVCdnSettings::RedirectPage)},
              {"code", m_authCode},
              {"code_verifier", m_pkce.verifier}},
             true, [this](int, int, const QByteArray& body) {
                 m_authCode.clear();
                 m_pkce = KivoPkce();
                 // An error status still carries the platform's error reply.
                 const QJsonObject reply = replyJson(body).toObject();
                 qInfo() << "KIVCdnRestream::cmdCodeExchange" << "Received";
                 if (reply.contains(QStringLiteral("error")))
                     return;
                 mAccessToken = kivCdnField(reply, "access_token");
                 mRefreshToken = kivCdnField(reply, "refresh_token");
                 m_exchanged = true;
             });
}

void KIVCdnRestream::requestStreamingInfo(KIVCdnCompletion completion)
{
    m_streamingInfoDone = false;
    Steps steps{{GET_PROFILE, GET_STREAM_KEY, GET_ALL_INGESTS, GET_STREAMING_URL}};
    cmdNextTask(steps);
    // A chain that failed on the way hands on neither the key nor the address.
    if (steps.code != kSuccess) {
        mStreamKey.clear();
        mServerUrl.clear();
    }
    completion(steps.code == kSuccess, steps.code);
}

void KIVCdnRestream::cmdGetProfile(Steps& steps)
{
    bearerGet(QStringLiteral("/v2/user/profile"), [this, &steps](int code, int second, const QByteArray& body) {
        m_userId.clear();
        m_userName.clear();
        m_email.clear();
        if (!stepSucceeded(steps, "KIVCdnRestream::cmdGetProfile", code, second, &m_streamingInfoDone))
            return;
        const QJsonObject profile = replyJson(body).toObject();
        const QJsonValue id = profile.value(QStringLiteral("id"));
        m_userId = id.isDouble() ? QString::number(id.toInteger()) : id.toString();
        m_userName = kivCdnField(profile, "username");
        m_email = kivCdnField(profile, "email");
        qInfo() << "KIVCdnRestream::cmdGetProfile" << m_userId << m_userName;
        cmdNextTask(steps);
    });
}

void KIVCdnRestream::cmdGetStreamKey(Steps& steps)
{
    bearerGet(QStringLiteral("/v2/user/streamKey"), [this, &steps](int code, int second, const QByteArray& body) {
        mStreamKey.clear();
        if (!stepSucceeded(steps, "KIVCdnRestream::cmdGetStreamKey", code, second, &m_streamingInfoDone))
            return;
        const QString key = kivCdnField(replyJson(body).toObject(), "streamKey");
        if (key.isEmpty()) {
            stepSucceeded(steps, "KIVCdnRestream::cmdGetStreamKey", kBrokenReply, second, &m_streamingInfoDone);
            return;
        }
        mStreamKey = key;
        qInfo() << "KIVCdnRestream::cmdGetStreamKey" << "[Stream Key]";
        cmdNextTask(steps);
    });
}

void KIVCdnRestream::cmdGetAllIngests(Steps& steps)
{
    const QNetworkRequest request(QUrl(apiAddress(QStringLiteral("/v2/server/all"))));
    runTask(m_manager->get(request), [this, &steps](int code, int second, const QByteArray& body) {
        m_ingests.clear();
        if (!stepSucceeded(steps, "KIVCdnRestream::cmdGetAllIngests", code, second, &m_streamingInfoDone))
            return;
        for (const QJsonValue& value : replyJson(body).toArray()) {
            const QJsonObject ingest = value.toObject();
            const QString address = kivCdnField(ingest, "rtmpUrl");
            m_ingests.insert(ingest.value(QStringLiteral("id")).toInt(), address);
            qInfo() << "KIVCdnRestream" << "Insert stream url" << address;
        }
        cmdNextTask(steps);
    });
}

void KIVCdnRestream::cmdGetSelectedIngest(Steps& steps)
{
    bearerGet(QStringLiteral("/v2/user/ingest"), [this, &steps](int code, int second, const QByteArray& body) {
        if (!stepSucceeded(steps, "KIVCdnRestream::cmdGetSelectedIngest", code, second, &m_streamingInfoDone))
            return;
        m_selectedIngestId = replyJson(body).toObject().value(QStringLiteral("ingestId")).toInt();
        const QString address = m_ingests.value(m_selectedIngestId);
        if (address.isEmpty()) {
            stepSucceeded(steps, "KIVCdnRestream::cmdGetSelectedIngest", kBrokenReply, second, &m_streamingInfoDone);
            return;
        }
        mServerUrl = address;
        qInfo() << "KIVCdnRestream" << "The streaming url: " << mServerUrl;
        m_streamingInfoDone = true;
    });
}

void KIVCdnRestream::requestWebChatRoomUrl(KIVCdnCompletion completion)
{
    m_webchatUrl.clear();
    m_webchatDone = false;
    Steps steps{{GET_WEB_CHAT_URL}};
    cmdNextTask(steps);
    completion(!m_webchatUrl.isEmpty(), steps.code);
}

void KIVCdnRestream::cmdGetWebchatUrl(Steps& steps)
{
    bearerGet(QStringLiteral("/v2/user/webchat/url"), [this, &steps](int code, int second, const QByteArray& body) {
        if (!stepSucceeded(steps, "KIVCdnRestream::cmdGetWebchatUrl", code, second, &m_webchatDone))
            return;
        m_webchatUrl = kivCdnField(replyJson(body).toObject(), "webchatUrl");
        connectWebSocket();
        m_webchatDone = true;
    });
}

void KIVCdnRestream::updateTokens(const QString& token, const QString& refreshToken, KIVCdnCompletion completion)
{
    m_checkDone = false;
    mAccessToken = token;
    mRefreshToken = refreshToken;
    Steps check{{TOKEN_CHECK}};
    cmdNextTask(check);
    qInfo() << Q_FUNC_INFO << "Check token is done";
    if (check.code == kSuccess) {
        completion(true, kSuccess);
        return;
    }
    qInfo() << Q_FUNC_INFO << "Token is invalid" << check.code;
    m_refreshDone = false;
    Steps refresh{{TOKEN_REFRESH}};
    cmdNextTask(refresh);
    completion(refresh.code == kSuccess, refresh.code);
}

void KIVCdnRestream::checkTokenValid(KIVCdnCompletion completion)
{
    m_tokenValid = false;
    m_checkDone = false;
    Steps steps{{TOKEN_CHECK}};
    cmdNextTask(steps);
    completion(steps.code == kSuccess, steps.code);
}

void KIVCdnRestream::cmdCheckTokens(Steps& steps)
{
    m_tokenValid = false;
    bearerGet(QStringLiteral("/v2/user/profile"), [this, &steps](int code, int second, const QByteArray&) {
        if (!stepSucceeded(steps, "KIVCdnRestream::cmdCheckTokens", code, second, &m_checkDone))
            return;
        m_tokenValid = true;
        m_checkDone = true;
        connectWebSocket();
    });
}

void KIVCdnRestream::cmdRefreshTokens(Steps& steps)
{
    formPost(QStringLiteral("/oauth/token"),
             {{"client_id", KIVCdnSettings::text(KIVCdnSettings::RestreamClientId)},
              {"client_secret", KIVCdnSettings::text(KIVCdnSettings::RestreamClientSecret)},
              {"grant_type", "refresh_token"},
              {"refresh_token", mRefreshToken}},
             true, [this, &steps](int code, int second, const QByteArray& body) {
                 if (!stepSucceeded(steps, "KIVCdnRestream::cmdRefreshTokens", code, second, &m_refreshDone))
                     return;
                 const QJsonObject reply = replyJson(body).toObject();
                 const QString token = kivCdnField(reply, "access_token");
                 const QString refresh = kivCdnField(reply, "refresh_token");
                 // A reply without both tokens keeps the ones the refresh was given.
                 if (token.isEmpty() || refresh.isEmpty()) {
                     stepSucceeded(steps, "KIVCdnRestream::cmdRefreshTokens", kBrokenReply, second, &m_refreshDone);
                     return;
                 }
                 mAccessToken = token;
                 mRefreshToken = refresh;
                 m_refreshDone = true;
                 connectWebSocket();
             });
}

void KIVCdnRestream::logout()
{
    formPost(QStringLiteral("/oauth/revoke"), {{"token", mAccessToken}, {"token_type_hint", "access_token"}}, false,
             [](int, int second, const QByteArray&) { qInfo() << "KIVCdnRestream::logout" << "logout did" << true << second; });
}

QString KIVCdnRestream::getWebchatUrl(int themeIndex)
{
    QString address = m_webchatUrl;
    address.replace(QStringLiteral("alignment=bottom"), QStringLiteral("alignment=top"));
    if (themeIndex <= 0 || themeIndex >= ChatRoom::ThemeNames.size()) {
        if (themeIndex != 0)
            qWarning() << Q_FUNC_INFO << "no chat theme" << themeIndex << ", the default theme is used";
        return address.replace(QStringLiteral("chatOpacity=100"), QStringLiteral("chatOpacity=1"));
    }
    address.replace(QStringLiteral("theme=default"), QStringLiteral("theme=") + ChatRoom::ThemeNames.at(themeIndex));
    return address.replace(QStringLiteral("chatOpacity=100"), QStringLiteral("chatOpacity=0.1"));
}
