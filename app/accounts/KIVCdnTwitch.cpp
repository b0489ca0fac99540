/*
 * Signs in to Twitch through the browser, then requests the user, the stream key and the ingest
 * servers. loginTwitch() blocks while the browser is open, and onRedirect() takes the token from
 * the local listener. Each request method stores its callback and goes through runTask(), which
 * sends accessToken and waits, so callbacks run before the call returns. The order matters: the
 * token comes first, and requestUserInfo() must fill userId before requestStreamkey() uses it.
 */
#include "accounts/KIVCdnTwitch.h"

#include "accounts/KIVCdnBrowserWait.h"
#include "accounts/KIVCdnSettings.h"
#include "accounts/KivHttpServer.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {

constexpr int kTwitchRequestTimeoutMs = 4000;
// These are the client's own result codes, not HTTP statuses: HTTP 403 is an error to Qt, so it
// reaches the callbacks as kTwitchFailedCode.
constexpr int kTwitchOk = 200;
constexpr int kTwitchFailedCode = 404;
constexpr int kTwitchUnexpectedStatus = 405;
constexpr int kTwitchTimedOut = 406;

QString twitchSetting(const KIVCdnSettings::Entry& entry)
{
    return KIVCdnSettings::text(entry);
}

} // namespace

KIVCdnTwitch::KIVCdnTwitch(QObject* parent)
    : KIVCdnClient(parent)
{
}

KIVCdnTwitch::~KIVCdnTwitch() = default;

// Clears the local session only; Twitch is not told. Failed user and stream key requests run it
// too, so one timeout there ends the session and a new sign-in is needed.
void KIVCdnTwitch::signOut()
{
    loggedIn = false;
    accessToken.clear();
    streamKey.clear();
    serverList.clear();
}

void KIVCdnTwitch::reset()
{
    signOut();
}

void KIVCdnTwitch::loginTwitch(Callback callback)
{
    loginCallback = std::move(callback);
    signOut();
    cmdOauth();
    // cmdOauth() returns once the sign-in has ended, so accessToken is final here. It is empty
    // after a refusal, and also when a request made inside the callback failed and signed out, so
    // loggedIn covers the whole chain.
    loggedIn = !accessToken.isEmpty();
    mAccessToken = accessToken;
}

void KIVCdnTwitch::cmdOauth()
{
    signOut();
    signInCanceled = false;
    std::shared_ptr<KivHttpServer> server = KivHttpServer::getInstance();
    const QString state = server->beginSignIn();
    if (state.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "no redirect listener, the sign-in fails";
        Q_EMIT tokenReceived(QString());
        loginCallback(kTwitchFailedCode);
        return;
    }
    // One arg() call fills all seven markers in a single pass. With chained calls an escape such
    // as "%3A" inside a setting could be taken for the marker %3.
    const QString address =
        QStringLiteral("%1?%2&%3&%4&%5&%6&%7")
            .arg(twitchSetting(KIVCdnSettings::TwitchAuthHost) + QStringLiteral("/oauth2/authorize"),
                 QStringLiteral("client_id=") + twitchSetting(KIVCdnSettings::TwitchClientId),
                 QStringLiteral("redirect_uri=") + twitchSetting(KIVCdnSettings::RedirectPage), QStringLiteral("response_type=token"),
                 QStringLiteral("scope=channel:read:editors+channel:read:stream_key+user:read:email+channel:manage:broadcast+"
                                "channel:manage:videos"),
                 QStringLiteral("force_verify=true"), QStringLiteral("state=") + state);
    m_server = server;
    // Connected before the browser opens, so a quick redirect is not missed. The connection is
    // kept to be cut below: the server is shared between sign-ins, and a leftover connection would
    // handle the next redirect twice.
    const auto redirect = connect(server.get(), &KivHttpServer::urlChanged, this, &KIVCdnTwitch::onRedirect);
    openInBrowser(QUrl(address, QUrl::TolerantMode));
    // Cancelling reports the same failure code as a refusal; signInCanceled tells the two apart.
    KIVCdnBrowserWait wait([this] {
        signInCanceled = true;
        loginCallback(kTwitchFailedCode);
        Q_EMIT tokenReceived(QString());
    });
    // Points to a local object, so it is set only around run(); onRedirect() checks it for null
    // before finishing the wait.
    m_wait = &wait;
    wait.run();
    m_wait = nullptr;
    disconnect(redirect);
    server->setMonitoring(false);
    m_server.reset();
    qDebug() << Q_FUNC_INFO << "Finished to get access token";
}

// Takes the bare query of the redirect: "access_token=abc&state=xyz" yields the token "abc".
void KIVCdnTwitch::onRedirect(const QString& text)
{
    qInfo() << "CDN Twitch" << "Url from http server";
    const QUrlQuery query(text);
    if (query.hasQueryItem(QStringLiteral("access_token"))) {
        accessToken = query.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
        qInfo() << Q_FUNC_INFO << "Received twitch access token";
        // Monitoring stops before the callback because the requests made there run nested event
        // loops, in which a second redirect could otherwise enter this method again.
        if (m_server)
            m_server->setMonitoring(false);
        Q_EMIT tokenReceived(accessToken);
        // The session's chain runs inside this call; Cancel stays live until it has returned.
        loginCallback(kTwitchOk);
    } else if (query.hasQueryItem(QStringLiteral("error"))) {
        qInfo() << Q_FUNC_INFO << "Received Error from Twitch" << query.queryItemValue(QStringLiteral("error"));
        // Empties accessToken first, so the signal below carries an empty text, as it does on
        // cancel.
        signOut();
        Q_EMIT tokenReceived(accessToken);
        loginCallback(kTwitchFailedCode);
    } else {
        // A query with neither field leaves the wait running, so a later redirect can still bring
        // the token.
        return;
    }
    if (m_wait)
        m_wait->finish();
}

void KIVCdnTwitch::runTask(const QString& address, const std::function<void(int, int)>& task)
{
    QNetworkRequest request(QUrl(address, QUrl::TolerantMode));
    request.setRawHeader("Authorization", "Bearer " + accessToken.toUtf8());
    request.setRawHeader("Client-ID", twitchSetting(KIVCdnSettings::TwitchClientId).toUtf8());
    // The old reply stays readable until a new request starts. It is released with deleteLater()
    // because the new request may come from a callback that runs inside the old one's task.
    if (currentReply)
        currentReply->deleteLater();
    currentReply = networkManager.get(request);
    const KIVCdnReplyResult result = waitForReply(currentReply, kTwitchRequestTimeoutMs);
    if (result.outcome == KIVCdnReplyResult::TimedOut) {
        qCritical() << Q_FUNC_INFO << "no reply within" << kTwitchRequestTimeoutMs << "ms";
        task(kTwitchTimedOut, -1);
    } else if (result.outcome == KIVCdnReplyResult::NetworkError) {
        qCritical() << Q_FUNC_INFO << "Failed to execute the request" << result.errorName();
        task(kTwitchFailedCode, int(result.error));
    } else {
        task(result.isSuccess() ? kTwitchOk : kTwitchUnexpectedStatus, result.status);
    }
}

void KIVCdnTwitch::requestUserInfo(Callback callback)
{
    userInfoCallback = std::move(callback);
    cmdRequestUserInfo();
}

void KIVCdnTwitch::cmdRequestUserInfo()
{
    runTask(twitchSetting(KIVCdnSettings::TwitchApiHost) + QStringLiteral("/helix/users"), [this](int code, int) {
        lastResultCode = code;
        if (code != kTwitchOk) {
            signOut();
            userInfoCallback(kTwitchFailedCode);
        } else {
            // The body is read before the callback runs, since a request started there replaces
            // currentReply. first() on an empty array gives an undefined value, so absent data
            // ends as empty texts.
            const QJsonObject user = QJsonDocument::fromJson(currentReply->readAll())
                                         .object()
                                         .value(QStringLiteral("data"))
                                         .toArray()
                                         .first()
                                         .toObject();
            userId = user.value(QStringLiteral("id")).toString();
            displayName = user.value(QStringLiteral("display_name")).toString();
            qInfo() << Q_FUNC_INFO << "Get User Profile" << userId << displayName;
            userInfoCallback(kTwitchOk);
        }
        qDebug() << Q_FUNC_INFO << "Finished to get user profile";
    });
}

void KIVCdnTwitch::requestStreamkey(Callback callback)
{
    streamKeyCallback = std::move(callback);
    cmdRequestStreamKey();
}

void KIVCdnTwitch::cmdRequestStreamKey()
{
    const QString address = QStringLiteral("%1?broadcaster_id=%2").arg(twitchSetting(KIVCdnSettings::TwitchApiHost) + "/helix/streams/key", userId);
    runTask(address, [this](int code, int) {
        lastResultCode = code;
        if (code != kTwitchOk) {
            signOut();
            streamKeyCallback(kTwitchFailedCode);
            return;
        }
        qDebug() << Q_FUNC_INFO << "Request Twitch Stream Key";
        const QJsonArray data = QJsonDocument::fromJson(currentReply->readAll()).object().value(QStringLiteral("data")).toArray();
        streamKey = data.first().toObject().value(QStringLiteral("stream_key")).toString();
        // getStreamKey() reads the base class's copy, so the key is stored there before the
        // callback can ask for it.
        mStreamKey = streamKey;
        qInfo() << "KIVCdnTwitch::cmdRequestStreamKey";
        streamKeyCallback(kTwitchOk);
    });
    qDebug() << "void KIVCdnTwitch::cmdRequestStreamKey()" << "Finished to get stream key";
}

void KIVCdnTwitch::requestServerList(Callback callback)
{
    serverListCallback = std::move(callback);
    cmdRequestServerList();
}

void KIVCdnTwitch::cmdRequestServerList()
{
    runTask(twitchSetting(KIVCdnSettings::TwitchIngestHost) + QStringLiteral("/ingests"), [this](int code, int) {
        lastResultCode = code;
        if (code != kTwitchOk) {
            // Unlike the user and stream key requests, a failure here keeps the session and the
            // earlier server list.
            serverListCallback(kTwitchFailedCode);
            return;
        }
        serverList = parseIngests(currentReply->readAll());
        serverListCallback(kTwitchOk);
    });
}

// Puts the default server at index 0 and keeps all servers in their order after it, so the default
// appears twice: A, B (default), C becomes B, A, B, C. A body without ingests gives an empty list.
QList<KivTwitchServerInfo> KIVCdnTwitch::parseIngests(const QByteArray& body)
{
    QList<KivTwitchServerInfo> list;
    bool defaultSeen = false;
    for (const QJsonValue& value : QJsonDocument::fromJson(body).object().value(QStringLiteral("ingests")).toArray()) {
        const QJsonObject ingest = value.toObject();
        KivTwitchServerInfo server{ingest.value(QStringLiteral("name")).toString(),
                                   ingest.value(QStringLiteral("url_template")).toString()};
        server.url.remove(QStringLiteral("/{stream_key}"));
        const bool isDefault = ingest.value(QStringLiteral("default")).toBool();
        if (isDefault) {
            list.prepend(server);
            defaultSeen = true;
        }
        list.append(server);
        qInfo() << "KIVCdnTwitch" << "GET_SERVER_LIST" << server.name << server.url << isDefault;
    }
    qInfo() << "KIVCdnTwitch" << "The response did parse";
    if (!list.isEmpty() && !defaultSeen) {
        qInfo() << "KIVCdnTwitch" << "Assign the default server!!";
        // With no default marked, the second server takes the front place: A, B, C becomes B, A,
        // B, C. A single server A is doubled to A, A, so index 0 is an extra entry here too.
        list.prepend(list.value(list.size() > 1 ? 1 : 0));
    }
    return list;
}
