#include "KivoOauthYouTestSetup.h"
#include "KivoWebCore/KivoNotificationCenter.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrlQuery>

namespace {

const QByteArray kTokens = R"({"access_token":"tok-1","expires_in":3599,"refresh_token":"ref-1","token_type":"Bearer"})";

// Stands in for the browser: follows the consent page straight back to the redirect address.
struct BrowserComingBack {
    QString code = QStringLiteral("4/a b");
    QString state;   // empty: the state of the authorization address
    bool withState = true;
    KivoTestHttpAnswer answer;
    QUrl opened;

    KivoBrowserOpener opener()
    {
        return [this](const QUrl& url) {
            opened = url;
            const QUrlQuery query(url);
            QUrlQuery back;
            back.addQueryItem(QStringLiteral("code"), QString::fromLatin1(QUrl::toPercentEncoding(code)));
            if (withState)
                back.addQueryItem(QStringLiteral("state"),
                                  state.isEmpty() ? query.queryItemValue(QStringLiteral("state")) : state);
            back.addQueryItem(QStringLiteral("scope"), QStringLiteral("email"));
            const QUrl redirect(query.queryItemValue(QStringLiteral("redirect_uri")));
            answer = kivoTestHttpGet(QStringLiteral("http://127.0.0.1:%1/?").arg(redirect.port())
                                     + back.toString(QUrl::FullyEncoded));
            return true;
        };
    }
};

} // namespace

using KivoOAuthYouSignIn = KivoOauthYouTestSetup;

TEST_F(KivoOAuthYouSignIn, BrowserRedirectExchangesTheCodeInAFormBody)
{
    mService.route("POST", QStringLiteral("/oauth2/v4/token"), 200, kTokens);
    auto client = makeClient();
    BrowserComingBack browser;
    client->setBrowserOpener(browser.opener());

    testing::internal::CaptureStdout();
    ASSERT_TRUE(client->OauthStart());
    const std::string log = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(browser.answer.body.contains("hello oauth is done"));
    const QList<KivoHttpRequest> exchanges = mService.requestsTo(QStringLiteral("/oauth2/v4/token"));
    ASSERT_EQ(exchanges.size(), 1);
    EXPECT_EQ(exchanges[0].method, QByteArray("POST"));
    EXPECT_FALSE(exchanges[0].url.hasQuery());
    EXPECT_EQ(exchanges[0].header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // The verifier of the proof key reaches the token endpoint, and hashes to the challenge that
    // went to the browser.
    const QUrlQuery opened(browser.opened);
    const QString verifier = QUrlQuery(QString::fromUtf8(exchanges[0].body)).queryItemValue(QStringLiteral("code_verifier"));
    EXPECT_GE(verifier.size(), 43);
    EXPECT_EQ(opened.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
    EXPECT_EQ(opened.queryItemValue(QStringLiteral("code_challenge")),
              QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                      .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
    EXPECT_EQ(exchanges[0].body, QStringLiteral("code=4/a%20b&client_id=123&client_secret=s3cret-Value&"
                                                "redirect_uri=http://127.0.0.1:%1&code_verifier=%2&"
                                                "grant_type=authorization_code")
                                     .arg(mSettings.redirectPort)
                                     .arg(verifier)
                                     .toUtf8());
    EXPECT_EQ(client->getAccess_tokenJSON(), QString::fromUtf8(kTokens));
    EXPECT_EQ(client->getAccesstoken(), QStringLiteral("tok-1"));
    EXPECT_EQ(client->accessJson().refresh_token(), QStringLiteral("ref-1"));
    EXPECT_EQ(client->accessJson().expires_in(), QStringLiteral("3599"));
    EXPECT_TRUE(kivoTestPortIsFree(mSettings.redirectPort));
    EXPECT_EQ(KivoNotificationCenter::defaultCenter().observerCount(QStringLiteral("codeIsReady")), 0);
    const std::string state = opened.queryItemValue(QStringLiteral("state")).toStdString();
    for (const std::string& secret : {std::string(kSecret), std::string("4/a"), std::string("a%20b"),
                                      std::string("tok-1"), std::string("ref-1"), state, verifier.toStdString()})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    EXPECT_NE(log.find("token_Ready"), std::string::npos);
}

TEST_F(KivoOAuthYouSignIn, RedirectWithoutTheRightStateIsRefused)
{
    mService.route("POST", QStringLiteral("/oauth2/v4/token"), 200, kTokens);
    const struct {
        const char* name;
        bool withState;
        QString state;
    } cases[] = {{"wrong state", true, QStringLiteral("forged")}, {"no state", false, QString()}};
    for (const auto& c : cases) {
        auto client = makeClient();
        BrowserComingBack browser;
        browser.withState = c.withState;
        browser.state = c.state;
        client->setBrowserOpener(browser.opener());
        ASSERT_TRUE(client->OauthStart()) << c.name;
        EXPECT_EQ(browser.answer.status, 400) << c.name;
        EXPECT_TRUE(mService.requests().isEmpty()) << c.name;
        EXPECT_EQ(client->code(), QString()) << c.name;
        EXPECT_EQ(client->getAccess_tokenJSON(), QString()) << c.name;
        EXPECT_FALSE(kivoTestPortIsFree(mSettings.redirectPort)) << c.name;
    }
}

TEST_F(KivoOAuthYouSignIn, PortAlreadyTakenFailsAtOnceWithoutOpeningTheBrowser)
{
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    mSettings.redirectPort = other.serverPort();
    auto client = makeClient();
    bool opened = false;
    client->setBrowserOpener([&opened](const QUrl&) { return opened = true; });
    EXPECT_FALSE(client->OauthStart());
    EXPECT_FALSE(opened);
}

TEST_F(KivoOAuthYouSignIn, AbandonedSignInStopsAfterTheTimeOut)
{
    mSettings.signInTimeoutMs = 300;
    auto client = makeClient();
    client->setBrowserOpener([](const QUrl&) { return true; });
    ASSERT_TRUE(client->OauthStart());
    for (int i = 0; i < 200 && KivoNotificationCenter::defaultCenter().observerCount(QStringLiteral("codeIsReady")); ++i)
        QThread::msleep(100);
    EXPECT_EQ(KivoNotificationCenter::defaultCenter().observerCount(QStringLiteral("codeIsReady")), 0);
    EXPECT_TRUE(kivoTestPortIsFree(mSettings.redirectPort));
}

TEST_F(KivoOAuthYouSignIn, ErrorRepliesNeverReplaceWorkingTokens)
{
    const QByteArray error = R"({"error":"invalid_grant","error_description":"Bad Request"})";
    mService.route("POST", QStringLiteral("/oauth2/v4/token"), 400, error);
    auto client = makeClient();
    client->setAccessTokenJson(kTokens);
    accessTokenJSon working;
    working.setAccess_token(QStringLiteral("tok-1"));
    working.setRefresh_token(QStringLiteral("ref-1"));
    client->setAccessJson(working);

    BrowserComingBack browser;
    client->setBrowserOpener(browser.opener());
    ASSERT_TRUE(client->OauthStart());
    EXPECT_TRUE(browser.answer.body.contains("hello oauth is done"));
    EXPECT_EQ(client->refreshAccessTokenWithToken(QStringLiteral("ref-1")), QString::fromUtf8(error));

    EXPECT_EQ(mService.requestsTo(QStringLiteral("/oauth2/v4/token")).size(), 2);
    EXPECT_EQ(client->getAccesstoken(), QStringLiteral("tok-1"));
    EXPECT_EQ(client->accessJson().refresh_token(), QStringLiteral("ref-1"));
    EXPECT_EQ(client->getAccess_tokenJSON(), QString::fromUtf8(kTokens));
}

TEST_F(KivoOAuthYouSignIn, RefreshSendsItsTokenInAFormBodyAndKeepsTheRefreshToken)
{
    mService.route("POST", QStringLiteral("/oauth2/v4/token"), 200,
                   R"({"access_token":"tok-2","expires_in":3599,"token_type":"Bearer"})");
    auto client = makeClient();
    accessTokenJSon held;
    held.setRefresh_token(QStringLiteral("1/r+t=x"));
    client->setAccessJson(held);
    // A caller's change of the sign-in's token address leaves the refresh's alone.
    client->setRefreshTokenhttps(QStringLiteral("http://127.0.0.1:1/elsewhere?"));

    const QString reply = client->refreshAccessTokenWithToken(QStringLiteral("1/r+t=x"));

    const QList<KivoHttpRequest> sent = mService.requestsTo(QStringLiteral("/oauth2/v4/token"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FALSE(sent[0].url.hasQuery());
    EXPECT_EQ(sent[0].body,
              QByteArray("refresh_token=1%2Fr%2Bt%3Dx&client_id=123&client_secret=s3cret-Value&grant_type=refresh_token"));
    EXPECT_TRUE(reply.contains(QStringLiteral("tok-2")));
    EXPECT_EQ(client->getAccesstoken(), QStringLiteral("tok-2"));
    EXPECT_EQ(client->accessJson().refresh_token(), QStringLiteral("1/r+t=x"));
}

TEST_F(KivoOAuthYouSignIn, ShortOrBrokenRefreshRepliesGiveError)
{
    auto client = makeClient();
    for (const QByteArray& body : {QByteArray("{\"a\":\"b\"}"), QByteArray("not json at all")}) {
        mService.route("POST", QStringLiteral("/oauth2/v4/token"), 200, body);
        EXPECT_EQ(client->refreshAccessTokenWithToken(QStringLiteral("r")), QStringLiteral("error")) << body.constData();
    }
    EXPECT_EQ(client->getAccess_tokenJSON(), QString());
}

// Another local user's listener on [::1] at the sign-in's port hears nothing: the browser is sent
// to the address the redirect server is bound to, at its own free port.
TEST_F(KivoOAuthYouSignIn, TheBrowserComesBackToTheBoundLoopbackAddressOnly)
{
    mService.route("POST", QStringLiteral("/oauth2/v4/token"), 200, kTokens);
    mSettings.redirectPort = 0;
    auto client = makeClient();
    QTcpServer beside;
    QUrl redirect;
    KivoTestHttpAnswer answer;
    client->setBrowserOpener([&](const QUrl& url) {
        const QUrlQuery query(url);
        redirect = QUrl(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        // Where a browser would go for this address: every address its host name stands for.
        beside.listen(QHostAddress::LocalHostIPv6, quint16(redirect.port()));
        QUrlQuery back;
        back.addQueryItem(QStringLiteral("code"), QStringLiteral("c1"));
        back.addQueryItem(QStringLiteral("state"), query.queryItemValue(QStringLiteral("state")));
        QUrl visit = redirect;
        visit.setPath(QStringLiteral("/"));
        visit.setQuery(back);
        answer = kivoTestHttpGet(visit.toString());
        return true;
    });
    ASSERT_TRUE(client->OauthStart());
    EXPECT_EQ(redirect.scheme() + QStringLiteral("://") + redirect.host(), QStringLiteral("http://127.0.0.1"));
    EXPECT_GT(redirect.port(), 0);
    EXPECT_NE(redirect.port(), 1337);
    EXPECT_TRUE(answer.body.contains("hello oauth is done"));
    EXPECT_FALSE(beside.hasPendingConnections());
    const QList<KivoHttpRequest> exchanges = mService.requestsTo(QStringLiteral("/oauth2/v4/token"));
    ASSERT_EQ(exchanges.size(), 1);
    EXPECT_EQ(QUrlQuery(QString::fromUtf8(exchanges[0].body)).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded),
              redirect.toString());
}

// A browser connection opened in time whose redirect comes after the time-out is refused, and
// no code is taken from it.
TEST_F(KivoOAuthYouSignIn, ACodeArrivingAfterTheTimeOutIsRefused)
{
    mService.route("POST", QStringLiteral("/oauth2/v4/token"), 200, kTokens);
    mSettings.signInTimeoutMs = 500;
    auto client = makeClient();
    QString state;
    client->setBrowserOpener([&state](const QUrl& url) {
        state = QUrlQuery(url).queryItemValue(QStringLiteral("state"));
        return true;
    });
    ASSERT_TRUE(client->OauthStart());
    QTcpSocket early;
    early.connectToHost(QHostAddress::LocalHost, mSettings.redirectPort);
    ASSERT_TRUE(early.waitForConnected(10000));
    for (int i = 0; i < 200 && KivoNotificationCenter::defaultCenter().observerCount(QStringLiteral("codeIsReady")); ++i)
        QThread::msleep(100);
    ASSERT_EQ(KivoNotificationCenter::defaultCenter().observerCount(QStringLiteral("codeIsReady")), 0);
    early.write("GET /?code=late&state=" + state.toLatin1() + " HTTP/1.1\r\n\r\n");
    QByteArray answer;
    while (early.waitForReadyRead(5000))
        answer += early.readAll();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 400")) << answer.constData();
    EXPECT_EQ(client->code(), QString());
    EXPECT_TRUE(mService.requests().isEmpty());
}
