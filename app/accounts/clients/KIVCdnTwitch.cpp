#include "accounts/clients/KIVCdnTwitch.h"

#include "accounts/signin/KIVCdnBrowserWait.h"
#include "accounts/signin/KIVCdnSettings.h"
#include "accounts/signin/KivHttpServer.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {

constexpr int kTwitchRequestTimeoutMs = 4000;
constexpr int kTwitchOk = 200;
constexpr int kTwitchFailedCode = 404;
constexpr int kTwitchUnexpectedStatus = 405;
constexpr int kTwitchTimedOut = 406;
// A reply of status 200 without what the request asked for.
constexpr int kTwitchBrokenReply = 407;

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
    const QString address =
        QStringLiteral("%1?%2&%3&%4&%5&%6&%7")
            .arg(twitchSetting(KIVCdnSettings::TwitchAuthHost) + QStringLiteral("/oauth2/authorize"),
                 QStringLiteral("client_id=") + twitchSetting(KIVCdnSettings::TwitchClientId),
                 QStringLiteral("redirect_uri=") + twitchSetting(KIVCdnSettings::RedirectPage), QStringLiteral("response_type=token"),
                 QStringLiteral("scope=channel:read:editors+channel:read:stream_key+user:read:email+channel:manage:broadcast+"
                                "channel:manage:videos"),
                 QStringLiteral("force_verify=true"), QStringLiteral("state=") + state);
    m_server = server;
    const auto redirect = connect(server.get(), &KivHttpServer::urlChanged, this, &KIVCdnTwitch::onRedirect);
    openInBrowser(QUrl(address, QUrl::TolerantMode));
    KIVCdnBrowserWait wait([this] {
        signInCanceled = true;
        loginCallback(kTwitchFailedCode);
        Q_EMIT tokenReceived(QString());
    });
    m_wait = &wait;
    wait.run();
    m_wait = nullptr;
    disconnect(redirect);
    server->setMonitoring(false);
    m_server.reset();
    qDebug() << Q_FUNC_INFO << "Finished to get access token";
}

void KIVCdnTwitch::onRedirect(const QString& text)
{
    qInfo() << "CDN Twitch" << "Url from http server";
    const QUrlQuery query(text);
    const QString token =
        kivCdnBoundedField(query.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded), "access token");
    if (!token.isEmpty()) {
        accessToken = token;
        qInfo() << Q_FUNC_INFO << "Received twitch access token";
        if (m_server)
            m_server->setMonitoring(false);
        Q_EMIT tokenReceived(accessToken);
        // The session's chain runs inside this call; Cancel stays live until it has returned.
        loginCallback(kTwitchOk);
    } else if (query.hasQueryItem(QStringLiteral("error")) || query.hasQueryItem(QStringLiteral("access_token"))) {
        qInfo() << Q_FUNC_INFO << "Received Error from Twitch" << query.queryItemValue(QStringLiteral("error"));
        signOut();
        Q_EMIT tokenReceived(accessToken);
        loginCallback(kTwitchFailedCode);
    } else {
        return;
    }
    if (m_wait)
        m_wait->finish();
}

// Each request holds its own reply until its task has run: a request started during another's
// wait (from the event loop it runs) neither deletes nor reads the other's reply.
void KIVCdnTwitch::runTask(const QString& address, const std::function<void(int, const QByteArray&)>& task)
{
    QNetworkRequest request(QUrl(address, QUrl::TolerantMode));
    request.setRawHeader("Authorization", "Bearer " + accessToken.toUtf8());
    request.setRawHeader("Client-ID", twitchSetting(KIVCdnSettings::TwitchClientId).toUtf8());
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(networkManager.get(request),
                                                                         [](QNetworkReply* done) { done->deleteLater(); });
    const KIVCdnReplyResult result = waitForReply(reply.get(), kTwitchRequestTimeoutMs);
    if (result.outcome == KIVCdnReplyResult::TimedOut) {
        qCritical() << Q_FUNC_INFO << "no reply within" << kTwitchRequestTimeoutMs << "ms";
        task(kTwitchTimedOut, {});
    } else if (result.outcome == KIVCdnReplyResult::NetworkError) {
        qCritical() << Q_FUNC_INFO << "Failed to execute the request" << result.errorName();
        task(kTwitchFailedCode, {});
    } else if (!result.isSuccess()) {
        task(kTwitchUnexpectedStatus, {});
    } else {
        task(kTwitchOk, reply->readAll());
    }
}

// A failed request, or a reply of status 200 without what it asked for (kTwitchBrokenReply), signs
// out and hands callback its failure.
bool KIVCdnTwitch::replyAccepted(int code, bool complete, const char* missing, const Callback& callback)
{
    lastResultCode = code;
    if (code == kTwitchOk && !complete) {
        qWarning() << Q_FUNC_INFO << "the reply holds no" << missing;
        lastResultCode = kTwitchBrokenReply;
    }
    if (lastResultCode == kTwitchOk)
        return true;
    signOut();
    callback(kTwitchFailedCode);
    return false;
}

void KIVCdnTwitch::requestUserInfo(Callback callback)
{
    runTask(twitchSetting(KIVCdnSettings::TwitchApiHost) + QStringLiteral("/helix/users"),
            [this, callback = std::move(callback)](int code, const QByteArray& body) {
                const QJsonObject user =
                    QJsonDocument::fromJson(body).object().value(QStringLiteral("data")).toArray().first().toObject();
                const QString id = kivCdnField(user, "id");
                if (!replyAccepted(code, !id.isEmpty(), "user id", callback))
                    return;
                userId = id;
                displayName = kivCdnField(user, "display_name");
                qInfo() << Q_FUNC_INFO << "Get User Profile" << userId << displayName;
                callback(kTwitchOk);
            });
}

// Success only with a key: a reply without one, or with one too long to be a key, signs out.
void KIVCdnTwitch::requestStreamkey(Callback callback)
{
    const QString address = QStringLiteral("%1?broadcaster_id=%2").arg(twitchSetting(KIVCdnSettings::TwitchApiHost) + "/helix/streams/key", userId);
    runTask(address, [this, callback = std::move(callback)](int code, const QByteArray& body) {
        const QJsonArray data = QJsonDocument::fromJson(body).object().value(QStringLiteral("data")).toArray();
        const QString key = kivCdnField(data.first().toObject(), "stream_key");
        if (!replyAccepted(code, !key.isEmpty(), "stream key", callback))
            return;
        streamKey = key;
        mStreamKey = streamKey;
        qInfo() << "KIVCdnTwitch::cmdRequestStreamKey";
        callback(kTwitchOk);
    });
}

void KIVCdnTwitch::requestServerList(Callback callback)
{
    runTask(twitchSetting(KIVCdnSettings::TwitchIngestHost) + QStringLiteral("/ingests"),
            [this, callback = std::move(callback)](int code, const QByteArray& body) {
                lastResultCode = code;
                if (code != kTwitchOk) {
                    callback(kTwitchFailedCode);
                    return;
                }
                serverList = parseIngests(body);
                callback(kTwitchOk);
            });
}

QList<KivTwitchServerInfo> KIVCdnTwitch::parseIngests(const QByteArray& body)
{
    QList<KivTwitchServerInfo> list;
    bool defaultSeen = false;
    for (const QJsonValue& value : QJsonDocument::fromJson(body).object().value(QStringLiteral("ingests")).toArray()) {
        const QJsonObject ingest = value.toObject();
        KivTwitchServerInfo server{kivCdnField(ingest, "name"), kivCdnField(ingest, "url_template")};
        server.url.remove(QStringLiteral("/{stream_key}"));
        if (server.url.isEmpty())
            continue;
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
        list.prepend(list.value(list.size() > 1 ? 1 : 0));
    }
    return list;
}
