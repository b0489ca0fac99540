#include "accounts/signin/OauthSession.h"

#include "accounts/signin/DialogCdnLogin.h"

#include "accounts/clients/KIVCdnFacebook.h"
#include "accounts/clients/KIVCdnRestream.h"
#include "accounts/clients/KIVCdnTwitch.h"
#include "accounts/clients/KIVCdnYoutube.h"

#include <QDebug>
#include <QJsonArray>

namespace {

constexpr int kTwitchFailed = 404;

// An account streams only with both the key and the address, each of a sensible length.
bool isUsable(const QJsonObject& payload, const QStringList& required)
{
    for (const QString& name : required) {
        if (payload.value(name).toString().isEmpty()) {
            qWarning() << "OauthSession" << "the platform's reply has no" << name << "; the sign-in fails";
            return false;
        }
    }
    for (auto it = payload.constBegin(); it != payload.constEnd(); ++it) {
        if (it.value().isString() && it.value().toString().size() > kKivCdnMaxFieldLength) {
            qWarning() << "OauthSession" << "the platform's reply holds a" << it.key() << "too long to keep; the sign-in fails";
            return false;
        }
    }
    return true;
}

} // namespace

OauthSession::OauthSession(int platform, QObject* parent)
    : QObject(parent)
    , platform(platform)
{
}

void OauthSession::start()
{
    payload = QJsonObject();
    using Run = void (OauthSession::*)();
    static constexpr Run kRuns[] = {&OauthSession::signInYoutube, &OauthSession::signInFacebook,
                                    &OauthSession::signInTwitch, &OauthSession::signInRestream};
    if (platform < 1 || platform > 4) {
        qWarning() << Q_FUNC_INFO << "no sign-in for platform" << platform;
        return;
    }
    const int cancels = DialogCdnLogin::cancelCount();
    (this->*kRuns[platform - 1])();
    canceled = DialogCdnLogin::cancelCount() != cancels;
}

void OauthSession::signInYoutube()
{
    KIVCdnYoutube client;
    if (!client.login() || client.getAccessToken().isEmpty()) {
        Q_EMIT loginResult(0, QJsonObject());
        return;
    }
    client.requestStreamingData([this, &client](bool ok, int) {
        payload = QJsonObject{{"user name", client.getEmail()},
                              {"stream url", client.getServerUrl()},
                              {"stream key", client.getStreamKey()},
                              {"access token", client.getAccessToken()},
                              {"refresh token", client.getRefreshToken()}};
        finish(ok && isUsable(payload, {"stream url", "stream key", "access token"}));
    });
}

// A failed sign-in hands on nothing of what came.
void OauthSession::finish(bool usable)
{
    if (!usable)
        payload = QJsonObject();
    Q_EMIT loginResult(usable ? 1 : 0, payload);
}

void OauthSession::signInFacebook()
{
    KIVCdnFacebook client;
    if (!client.login()) {
        Q_EMIT loginResult(0, QJsonObject());
        return;
    }
    payload = QJsonObject{{"user name", client.userInfo.userName},
                          {"stream key", "facebook-StreamKey"},
                          {"stream url", "facebook-StreamUrl"},
                          {"access token", client.userInfo.accessToken},
                          {"refresh token", client.userInfo.refreshToken},
                          {"user id", client.userInfo.accountId}};
    Q_EMIT loginResult(1, payload);
}

// Each step starts the next from inside its callback; after the sign-in returns a final failure
// signal follows whatever the chain reported.
void OauthSession::signInTwitch()
{
    KIVCdnTwitch client;
    const auto fail = [this] { Q_EMIT loginResult(0, QJsonObject()); };
    client.loginTwitch([&](int code) {
        if (code == kTwitchFailed)
            return fail();
        qDebug() << Q_FUNC_INFO << code << "Next to request user info";
        payload.insert("access token", client.accessToken);
        client.requestUserInfo([&](int code) {
            if (code == kTwitchFailed)
                return fail();
            qDebug() << Q_FUNC_INFO << code << client.displayName << "Next to request stream key";
            payload.insert("user profile", client.displayName);
            client.requestStreamkey([&](int code) {
                if (code == kTwitchFailed)
                    return fail();
                qDebug() << Q_FUNC_INFO << code << "Next to request ingest servers";
                payload.insert("stream key", client.streamKey);
                client.requestServerList([&](int code) {
                    if (code == kTwitchFailed)
                        return fail();
                    QJsonArray servers;
                    for (const KivTwitchServerInfo& server : std::as_const(client.serverList))
                        servers.append(QJsonObject{{"name", server.name}, {"url", server.url}});
                    payload.insert("server list", servers);
                    if (servers.isEmpty() || !isUsable(payload, {"stream key", "access token"}))
                        return fail();
                    qDebug() << Q_FUNC_INFO << "All things done !!";
                    Q_EMIT loginResult(1, payload);
                });
            });
        });
    });
    fail();
}

void OauthSession::signInRestream()
{
    KIVCdnRestream client;
    if (!client.login()) {
        Q_EMIT loginResult(0, QJsonObject());
        return;
    }
    client.requestStreamingInfo([this, &client](bool ok, int) {
        payload = QJsonObject{{"user name", client.getUserName()},
                              {"stream url", client.getStreamingUrl()},
                              {"stream key", client.getStreamingKey()},
                              {"webchat url", client.getWebchatUrl(0)},
                              {"access token", client.getAccessToken()},
                              {"refresh token", client.getRefreshToken()}};
        finish(ok && isUsable(payload, {"stream url", "stream key", "access token"}));
    });
}
