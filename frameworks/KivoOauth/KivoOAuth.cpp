#include "KivoOauth/KivoOAuth.h"

#include "KivoWebCore/KivoBundle.h"
#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoNotificationCenter.h"
#include "KivoWebCore/KivoText.h"

#include <QJsonDocument>
#include <QStringList>
#include <QUrlQuery>

namespace {

const char* const kSuccessPage = "<!DOCTYPE html><html>Brevant Nova Login Twitch Success "
                                 "<script>window.close();</script><body></body></html>";

// Any function of this library locates the library, and so the framework's bundle folder.
void bundleAnchor() {}

} // namespace

KivoOAuth::KivoOAuth(const KivoOAuthSettings& settings)
    : KivoWebClient(settings.requestTimeoutMs)
    , mSettings(settings)
{
    if (mSettings.clientId.isEmpty())
        mSettings.clientId = KivoBundle::inFolderOr(mSettings.bundleFolder, reinterpret_cast<const void*>(&bundleAnchor),
                                                    QStringLiteral("KivoOauth"))
                                 .textInJsonResource(QStringLiteral("KivoClient"), QStringLiteral("client_id"));
    initialValues();
    setTWITCH_SERVER_LIST(mSettings.apiHost + QStringLiteral("/kraken/ingests"));
}

KivoOAuth::~KivoOAuth()
{
    // The redirect server's handler and the observer refer to this object: they go first.
    releaseRedirectServer();
    KivoNotificationCenter::defaultCenter().removeObserver(this);
}

void KivoOAuth::initialValues()
{
    const QString redirect = loopbackRedirect(mSettings.redirectPort, QStringLiteral("/cb"));
    setCLIENT_ID(mSettings.clientId);
    setAuthAddress(mSettings.apiHost + QStringLiteral("/kraken/oauth2/authorize"));
    setClientId_RediectURI_ResponseType_Scope(
        QStringLiteral("%@?client_id=%@&redirect_uri=%@&response_type=%@&scope=%@"));
    setRediectURI(QStringLiteral("testmyOauthMac://"));
    setScope(QStringLiteral("channel_read+channel_editor+channel_stream+chat_login"));
    setResponseType(QStringLiteral("token"));
    setAccess_token(QString());
    setTWITCHCHANEL(mSettings.apiHost + QStringLiteral("/kraken/channel"));
    setTWITCHVIDEO(mSettings.apiHost + QStringLiteral("/kraken/videos"));
    setHTTPHeader(QStringLiteral("application/vnd.twitchtv.v5+json"));
    setReplyPort(mSettings.redirectPort);
    // Without a state: every sign-in draws a fresh one.
    setTestString(AuthAddress() + QStringLiteral("?client_id=") + mSettings.clientId + QStringLiteral("&redirect_uri=")
                  + redirect + QStringLiteral("&response_type=token&scope=channel_read"));
    setAccessTokenFlag(false);
    setSTREAM_KEY_STR(QStringLiteral("stream_key"));
    setCHANEL_ID_STR(QStringLiteral("_id"));
    setNotificationAccessTokenReady(QStringLiteral("accessTokenIsReady"));
}

void KivoOAuth::TwitchVarInit()
{
    initialValues();
}

void KivoOAuth::OAuthInitWith(qint64 /*value*/)
{
}

KivoOAuth::ChannelMap KivoOAuth::twitchDic() const
{
    std::lock_guard<std::mutex> guard(mPropertyLock);
    return m_twitchDic;
}

void KivoOAuth::setTwitchDic(const ChannelMap& value)
{
    {
        std::lock_guard<std::mutex> guard(mPropertyLock);
        m_twitchDic = value;
    }
    kivoLog(QStringLiteral("---------------"));
    kivoLog(QStringLiteral("keys: ") + value.keys().join(QStringLiteral(", ")));
    kivoLog(QStringLiteral("---------------"));
}

bool KivoOAuth::checkTokenExist() const
{
    return Kivo::characterCount(access_token()) >= 8;
}

QString KivoOAuth::getAccessToken() const
{
    return access_token();
}

void KivoOAuth::setAccessTokenWithToken(const QString& token)
{
    setAccess_token(token);
}

QString KivoOAuth::authorizeAddress(const QString& state) const
{
    return mSettings.apiHost + QStringLiteral("/kraken/oauth2/authorize?client_id=") + CLIENT_ID()
           + QStringLiteral("&redirect_uri=") + loopbackRedirect(redirectPort(), QStringLiteral("/cb"))
           + QStringLiteral("&response_type=token&scope=channel_read+channel_editor+channel_stream+chat_login"
                            "&force_verify=true&state=")
           + state;
}

QString KivoOAuth::userLoginForOauth()
{
    const QString before = access_token();
    if (!initWebServer())
        return before;
    const QString name = notificationAccessTokenReady();
    // One registration per object, so that one token leads to one channel read.
    KivoNotificationCenter::defaultCenter().removeObserver(this, name);
    KivoNotificationCenter::defaultCenter().addObserver(this, name, nullptr, [this] { accessTokenisReady(); });
    if (!openInBrowser(authorizeAddress(redirectState()))) {
        kivoLog(QStringLiteral("The browser could not be asked to open the sign-in page"));
        stopRedirectServer();
        KivoNotificationCenter::defaultCenter().removeObserver(this, name);
    }
    return before;
}

bool KivoOAuth::initWebServer()
{
    const bool listening = startFragmentRedirect(mSettings.redirectPort, mSettings.signInTimeoutMs,
                                                 [this](const QUrlQuery& query) { return redirectAnswer(query); },
                                                 [this] {
        KivoNotificationCenter::defaultCenter().removeObserver(this, notificationAccessTokenReady());
    });
    if (!listening) {
        kivoLog(QStringLiteral("Visit (no address: the redirect server did not start) in your web browser"));
        return false;
    }
    setReplyPort(redirectPort());
    kivoLog(QStringLiteral("Visit http://127.0.0.1:%1/cb in your web browser").arg(redirectPort()));
    return true;
}

KivoRedirectServer::Reply KivoOAuth::redirectAnswer(const QUrlQuery& query)
{
    if (!query.hasQueryItem(QStringLiteral("access_token")))
        return {kivoHtmlAnswer(QByteArray()), false};
    setAccess_token(QStringLiteral("OAuth ") + query.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded));
    KivoNotificationCenter::defaultCenter().postNotificationName(notificationAccessTokenReady(), nullptr);
    return {kivoHtmlAnswer(kSuccessPage), true};
}

void KivoOAuth::accessTokenisReady()
{
    setAccessTokenFlag(true);
    readChanelInfo();
    kivoLog(QString());
    kivoLog(QStringLiteral("Ready"));
    kivoLog(QString());
}

QString KivoOAuth::urlQuerryStringCreateWithUrlString(const QString& url, const ChannelMap& dict)
{
    QString query = QStringLiteral("?");
    for (auto entry = dict.constBegin(); entry != dict.constEnd(); ++entry)
        query += entry.key() + QLatin1Char('=') + entry.value() + QLatin1Char('&');
    query.chop(1);
    return url + query;
}

std::optional<QJsonObject> KivoOAuth::parseWithJson(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        kivoLog(QStringLiteral("JSON Error: ") + error.errorString());
        return std::nullopt;
    }
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}
