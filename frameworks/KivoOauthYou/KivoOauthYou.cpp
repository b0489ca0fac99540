#include "KivoOauthYou/KivoOauthYou.h"

#include "KivoWebCore/KivoBundle.h"
#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoNotificationCenter.h"
#include "KivoWebCore/KivoText.h"
#include "KivoWebCore/KivoWebSession.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

// The scope identifiers name Google's permissions; they are not addresses the client contacts.
constexpr const char* kScopes = "https://www.googleapis.com/auth/userinfo.email https://www.googleapis.com/auth/youtube";

const char* const kDonePage = "<!DOCTYPE html><html><script>window.close();</script><body>hello oauth is done ,"
                              "please back to Brevant</body></html>";
const char* const kNoQueryPage = "<!DOCTYPE html><html><script>window.close();</script><body>access token fail , "
                                 "check your ps/id</body></html>";

KivoHttpAnswer htmlAnswer(const char* body)
{
    return KivoHttpAnswer{200, "text/html; charset=utf-8", QByteArray(body)};
}

// Any function of this library locates the library, and so the framework's bundle folder.
void bundleAnchor() {}

QString bundleFolder(const KivoOauthYouSettings& settings)
{
    if (!settings.bundleFolder.isEmpty())
        return settings.bundleFolder;
    return KivoBundle::forLibraryHolding(reinterpret_cast<const void*>(&bundleAnchor), QStringLiteral("KivoOauthYou"))
        .folder();
}

} // namespace

KivoOAuthYou::KivoOAuthYou(const KivoOauthYouSettings& settings)
    : KivoWebClient(settings.requestTimeoutMs)
    , m_notificationCodeReady(QStringLiteral("codeIsReady"))
    , mSettings(settings)
{
    initVar();
}

KivoOAuthYou::~KivoOAuthYou()
{
    // The redirect server's handler refers to this object: it goes first.
    mRedirectServer.reset();
    KivoNotificationCenter::defaultCenter().removeObserver(this);
}

QByteArray KivoOAuthYou::loadGooglefile()
{
    const QString path = KivoBundle(bundleFolder(mSettings)).pathForResource(QStringLiteral("KivoClient"),
                                                                              QStringLiteral("json"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        kivoLog(QStringLiteral("error"));
        return QByteArray();
    }
    return file.readAll();
}

void KivoOAuthYou::initVar()
{
    const QJsonObject web = QJsonDocument::fromJson(loadGooglefile()).object().value(QStringLiteral("web")).toObject();
    QString secret = Kivo::jsonText(web.value(QStringLiteral("client_secret")));
    if (!mSettings.clientSecret.isEmpty())
        secret = mSettings.clientSecret;
    setAuthor_url(mSettings.accountsHost + QStringLiteral("/o/oauth2/v2/auth?"));
    setClient_id(QStringLiteral("client_id=") + Kivo::formEncoded(Kivo::jsonText(web.value(QStringLiteral("client_id"))))
                 + QLatin1Char('&'));
    setClient_secret(QStringLiteral("client_secret=") + Kivo::formEncoded(secret) + QLatin1Char('&'));
    setScope(QStringLiteral("scope=") + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(kScopes), "/:"))
             + QLatin1Char('&'));
    setResponse_type(QStringLiteral("response_type=code&"));
    setRedirect_uri(redirectFragment(mSettings.redirectPort));
    setAccess_type(QStringLiteral("access_type=offline&prompt=consent&"));
    setInclude_granted_scopes(QStringLiteral("include_granted_scopes=true&"));
    setRefreshTokenhttps(tokenEndpoint() + QLatin1Char('?'));
    setGrant_type(QStringLiteral("grant_type=authorization_code&"));
}

QString KivoOAuthYou::createCodeURL()
{
    QString address = author_url() + scope() + access_type() + redirect_uri() + response_type() + client_id();
    if (!mPkce.challenge.isEmpty())
        address += QStringLiteral("code_challenge=") + mPkce.challenge + QStringLiteral("&code_challenge_method=S256&");
    address += state();
    // The query carries the sign-in's state: only the endpoint is logged.
    kivoLog(author_url());
    return address;
}

QString KivoOAuthYou::createTokenURL()
{
    QString address = refreshTokenhttps();
    if (address.endsWith(QLatin1Char('?')))
        address.chop(1);
    return address;
}

QString KivoOAuthYou::createTokenBody()
{
    QString body = code() + client_id() + client_secret() + redirect_uri();
    if (!mPkce.verifier.isEmpty())
        body += QStringLiteral("code_verifier=") + mPkce.verifier + QLatin1Char('&');
    body += grant_type();
    if (body.endsWith(QLatin1Char('&')))
        body.chop(1);
    return body;
}

bool KivoOAuthYou::openBrowserHttpRequestWithMethod(const QString& /*method*/)
{
    const QString address = createCodeURL();
    kivoLog(QStringLiteral("urlstring : ") + author_url());
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid()) {
        kivoLog(QStringLiteral("The authorization address is not a valid URL; no browser opened"));
        return false;
    }
    KivoNotificationCenter::defaultCenter().addObserver(this, notificationCodeReady(), this, [this] { codeIsReady(); });
    if (!openInBrowser(address)) {
        kivoLog(QStringLiteral("The browser could not be asked to open the consent page"));
        return false;
    }
    return true;
}

bool KivoOAuthYou::OauthStart()
{
    initVar();
    if (client_id() == QLatin1String("client_id=&")) {
        kivoLog(QStringLiteral("No client id in KivoClient.json; the sign-in does not start"));
        return false;
    }
    setState(QStringLiteral("state=") + KivoRedirectServer::newState() + QLatin1Char('&'));
    mPkce = KivoPkce::create();
    if (!initRederictServer())
        return false;
    if (openBrowserHttpRequestWithMethod(QStringLiteral("GET")))
        return true;
    mRedirectServer->stop();
    KivoNotificationCenter::defaultCenter().removeObserver(this, notificationCodeReady());
    return false;
}

bool KivoOAuthYou::initRederictServer()
{
    const QString expectedState = QUrlQuery(state()).queryItemValue(QStringLiteral("state"));
    mRedirectServer.reset();
    mRedirectServer = std::make_unique<KivoRedirectServer>(
        [](const QUrlQuery&) { return KivoRedirectServer::Reply{htmlAnswer(kNoQueryPage), false}; },
        [this](const QUrlQuery& query) { return redirectAnswer(query); });
    const bool listening = mRedirectServer->start(mSettings.redirectPort, expectedState, mSettings.signInTimeoutMs,
                                                  [this] {
        KivoNotificationCenter::defaultCenter().removeObserver(this, notificationCodeReady());
    });
    if (!listening) {
        kivoLog(QStringLiteral("Visit (no address: the redirect server did not start) in your web browser"));
        return false;
    }
    // The browser comes back to the address and port the server is bound to, never to a name
    // that could resolve to another listener.
    setRedirect_uri(redirectFragment(mRedirectServer->port()));
    kivoLog(QStringLiteral("Visit http://127.0.0.1:%1/ in your web browser").arg(mRedirectServer->port()));
    return true;
}

KivoRedirectServer::Reply KivoOAuthYou::redirectAnswer(const QUrlQuery& query)
{
    QStringList names;
    for (const auto& item : query.queryItems())
        names.append(item.first);
    kivoLog(QStringLiteral("dict:") + names.join(QLatin1Char(',')));
    if (!query.hasQueryItem(QStringLiteral("code")))
        return {htmlAnswer("fail access_token"), false};
    const QString received = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    setCode(QStringLiteral("code=") + QString::fromLatin1(QUrl::toPercentEncoding(received, "/")) + QLatin1Char('&'));
    KivoNotificationCenter::defaultCenter().postNotificationName(notificationCodeReady(), this);
    return {htmlAnswer(kDonePage), true};
}

void KivoOAuthYou::codeIsReady()
{
    const QByteArray reply = codeRefreshToAccessTokensWithURLSersion();
    kivoLog(QStringLiteral("token reply: %1 bytes").arg(reply.size()));
    if (storeTokenReply(reply, TokenReply::SignIn)) {
        kivoLog(QStringLiteral("token_Ready"));
        const accessTokenJSon tokens = accessJson();
        kivoLog(QStringLiteral("accessJson:") + tokens.token_type() + QLatin1Char(' ') + tokens.expires_in());
    }
    KivoNotificationCenter::defaultCenter().removeObserver(this, notificationCodeReady());
}

void KivoOAuthYou::parseJson(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    const QJsonValue id = document.object().value(QStringLiteral("web")).toObject().value(QStringLiteral("client_id"));
    kivoLog(id.isUndefined() ? QStringLiteral("client_id: absent") : QStringLiteral("client_id: ") + Kivo::jsonText(id));
}

QString KivoOAuthYou::apiAddress(const QString& path) const
{
    return mSettings.apiHost + path;
}

QString KivoOAuthYou::redirectFragment(quint16 port) const
{
    return QStringLiteral("redirect_uri=http://127.0.0.1:%1&").arg(port);
}

QString KivoOAuthYou::tokenEndpoint() const
{
    return apiAddress(QStringLiteral("/oauth2/v4/token"));
}
