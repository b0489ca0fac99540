#include "KivoOauthFB/KivoOauthFB.h"

#include "KivoWebCore/KivoBundle.h"
#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoText.h"

#include <QUrlQuery>

namespace {

const char* const kSuccessPage = "<!DOCTYPE html> <html><script>window.close();</script><body>access token success , "
                                 "please go back Brevant Nova</body></html>";
const char* const kFailurePage = "<!DOCTYPE html> <html><script>window.close();</script><body>access_token fail , "
                                 "check your password/account</body></html>";

// Any function of this library locates the library, and so the framework's bundle folder.
void bundleAnchor() {}

} // namespace

KivoOauthFB::KivoOauthFB(const KivoOauthFBSettings& settings)
    : KivoWebClient(settings.requestTimeoutMs)
    , mSettings(settings)
    , mFbGraphLink(settings.graphHost + QLatin1Char('/'))
    , mFbLinkGetME(settings.graphHost + QStringLiteral("/me?"))
    , mUser(std::make_shared<FBUserInfo>())
{
    if (mSettings.appId.isEmpty())
        mSettings.appId = loadBundleValue(QStringLiteral("app_id"));
    mAppSecret = mSettings.appSecret.isEmpty() ? loadBundleValue(QStringLiteral("app_secret")) : mSettings.appSecret;
    mRedirectUri = loopbackRedirect(mSettings.redirectPort);
    mFbLinkGetToken = signInLink();
}

QString KivoOauthFB::signInLink() const
{
    return mSettings.loginHost + QStringLiteral("/v2.10/dialog/oauth?client_id=") + mSettings.appId
           + QStringLiteral("&redirect_uri=") + mRedirectUri + QStringLiteral("&response_type=token&scope=publish_video,email");
}

KivoOauthFB::~KivoOauthFB()
{
    // The redirect server's handler refers to this object: it goes first.
    releaseRedirectServer();
}

QString KivoOauthFB::loadBundleValue(const QString& key) const
{
    return KivoBundle::inFolderOr(mSettings.bundleFolder, reinterpret_cast<const void*>(&bundleAnchor),
                                  QStringLiteral("KivoOauthFB"))
        .textInJsonResource(QStringLiteral("KivoClient"), key);
}

std::shared_ptr<FBUserInfo> KivoOauthFB::user() const
{
    std::lock_guard<std::mutex> guard(mUserLock);
    return mUser;
}

void KivoOauthFB::setUser(const std::shared_ptr<FBUserInfo>& value)
{
    std::lock_guard<std::mutex> guard(mUserLock);
    mUser = value ? value : std::make_shared<FBUserInfo>();
}

QString KivoOauthFB::userAccessToken() const
{
    return getAccessToken();
}

QString KivoOauthFB::userID() const
{
    return user()->ID;
}

QString KivoOauthFB::userStreamURL() const
{
    return user()->StreamURL;
}

QString KivoOauthFB::userStreamKey() const
{
    return user()->StreamKey;
}

QString KivoOauthFB::userName() const
{
    return user()->Name;
}

bool KivoOauthFB::checkToken() const
{
    return Kivo::characterCount(getAccessToken()) >= 8;
}

void KivoOauthFB::setAccessTokenWithToken(const QString& token)
{
    std::lock_guard<std::mutex> guard(mUserLock);
    mUser->accessToken = token;
}

QString KivoOauthFB::getAccessToken() const
{
    std::lock_guard<std::mutex> guard(mUserLock);
    return mUser->accessToken;
}

QString KivoOauthFB::addTokenToURLWithUrl(const QString& url)
{
    return url + QStringLiteral("access_token=") + getAccessToken();
}

QString KivoOauthFB::refreshTokenWithCurrentToken(const QString& token)
{
    // The app secret and the token travel in a form body, where no proxy or server log keeps them.
    KivoWebRequest request;
    request.url = mSettings.graphHost + QStringLiteral("/oauth/access_token");
    request.method = "POST";
    request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
    request.body = (QStringLiteral("client_id=") + Kivo::formEncoded(mSettings.appId)
                    + QStringLiteral("&grant_type=fb_exchange_token&client_secret=") + Kivo::formEncoded(mAppSecret)
                    + QStringLiteral("&redirect_uri=") + Kivo::formEncoded(mRedirectUri)
                    + QStringLiteral("&fb_exchange_token=") + Kivo::formEncoded(token))
                       .toUtf8();
    return Kivo::toString(fetch(request));
}

QByteArray KivoOauthFB::creatRequestWithUrlString(const QString& url, const QString& method)
{
    return fetch(url, method.toUtf8());
}

bool KivoOauthFB::getTokenByBrowser()
{
    if (!initRederictServer())
        return false;
    if (!openInBrowser(fbLinkGetToken() + QStringLiteral("&state=") + redirectState())) {
        kivoLog(QStringLiteral("The browser could not be asked to open the sign-in page"));
        stopRedirectServer();
        return false;
    }
    return true;
}

bool KivoOauthFB::initRederictServer()
{
    if (!startFragmentRedirect(mSettings.redirectPort, mSettings.signInTimeoutMs,
                               [this](const QUrlQuery& query) { return redirectAnswer(query); }))
        return false;
    // The browser comes back to the port the server is bound to.
    mRedirectUri = loopbackRedirect(redirectPort());
    mFbLinkGetToken = signInLink();
    return true;
}

void KivoOauthFB::openURLWirhBrowserWithUrl(const QString& url)
{
    openInBrowser(url);
}

KivoRedirectServer::Reply KivoOauthFB::redirectAnswer(const QUrlQuery& query)
{
    // A redirect address that ended in "?" before "#" brings the token under "?access_token".
    for (const QString& key : {QStringLiteral("?access_token"), QStringLiteral("access_token")}) {
        if (!query.hasQueryItem(key))
            continue;
        setAccessTokenWithToken(query.queryItemValue(key, QUrl::FullyDecoded));
        return {kivoHtmlAnswer(kSuccessPage), true};
    }
    kivoLog(QStringLiteral("The sign-in redirect carried no access token"));
    return {kivoHtmlAnswer(kFailurePage), false};
}
