#include "KivoFakeService.h"
#include "KivoOauthMixer/KivoOauthMixer.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

const QString kShortCode = QStringLiteral("/api/v1/oauth/shortcode");
const QString kCheck = QStringLiteral("/api/v1/oauth/shortcode/check/h-1");
const QString kToken = QStringLiteral("/api/v1/oauth/token");
const QByteArray kTokens = R"({"access_token":"acc-tok-1","token_type":"Bearer","refresh_token":"ref-1"})";

class KivoOauthMixerTest : public testing::Test {
protected:
    // The templates are the ones installed beside the library.
    std::unique_ptr<KivoOauthMixer> makeClient(const QString& host = QString())
    {
        KivoOauthMixerSettings settings;
        settings.host = host.isEmpty() ? mService.baseUrl() : host;
        settings.requestTimeoutMs = 20000;
        return std::make_unique<KivoOauthMixer>(settings);
    }

    KivoFakeService mService;
};

QJsonObject jsonOf(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

} // namespace

TEST_F(KivoOauthMixerTest, ShortCodeStepsSignInWithTheBundledTemplates)
{
    mService.route("POST", kShortCode, 200, R"({"code":"ABC123","handle":"h-1","expires_in":120})");
    mService.route("GET", kCheck, 200, R"({"code":"auth-9"})");
    mService.route("POST", kToken, 200, kTokens);
    auto client = makeClient();
    QUrl opened;
    client->setBrowserOpener([&opened](const QUrl& url) { return opened = url, true; });

    testing::internal::CaptureStdout();
    EXPECT_EQ(client->Step1GetCode(), QStringLiteral("ABC123"));
    client->Step2BrowserMixerGo();
    EXPECT_EQ(client->step3GetAccessToken(), QStringLiteral("acc-tok-1"));
    const std::string log = testing::internal::GetCapturedStdout();

    const KivoHttpRequest code = mService.requestsTo(kShortCode).value(0);
    EXPECT_EQ(code.body, client->loadMixerCodefile());
    EXPECT_FALSE(code.body.isEmpty());
    EXPECT_EQ(code.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
    const KivoHttpRequest check = mService.requestsTo(kCheck).value(0);
    EXPECT_EQ(check.method, QByteArray("GET"));
    EXPECT_EQ(check.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
    QJsonObject expected = jsonOf(client->loadMixerOauthFile());
    expected.insert(QStringLiteral("code"), QStringLiteral("auth-9"));
    EXPECT_EQ(jsonOf(mService.requestsTo(kToken).value(0).body), expected);
    EXPECT_EQ(opened.toString(), mService.baseUrl() + QStringLiteral("/go"));
    EXPECT_EQ(client->handleID(), QStringLiteral("h-1"));
    EXPECT_EQ(client->getAccessToken(), QStringLiteral("acc-tok-1"));
    EXPECT_EQ(client->accessTokenType(), QStringLiteral("Bearer"));
    EXPECT_EQ(client->refresh_token(), QStringLiteral("ref-1"));
    EXPECT_TRUE(client->checkTokenExist());
    EXPECT_NE(log.find("short code received"), std::string::npos);
    for (const char* secret : {"ABC123", "acc-tok-1", "ref-1", "auth-9"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    EXPECT_TRUE(KivoOauthMixer().mixerGo().startsWith(QStringLiteral("https://")));
}

TEST_F(KivoOauthMixerTest, UnapprovedOrFailedExchangeKeepsTheHeldToken)
{
    const struct {
        const char* name;
        int checkStatus;
        int tokenStatus;
        QByteArray tokenReply;
    } cases[] = {
        {"not approved yet", 204, 400, R"({"error":"invalid_grant"})"},
        {"exchange refused", 200, 401, R"({"error":"invalid_client"})"},
        {"exchange without a token", 200, 200, R"({"token_type":"Bearer"})"},
    };
    for (const auto& c : cases) {
        mService.route("GET", kCheck, c.checkStatus, c.checkStatus == 204 ? QByteArray() : R"({"code":"auth-9"})");
        mService.route("POST", kToken, c.tokenStatus, c.tokenReply);
        auto client = makeClient();
        client->setHandleID(QStringLiteral("h-1"));
        client->setAccessTokenWithToken(QStringLiteral("held-token"), QStringLiteral("Bearer"));
        client->setRefreshTokenWithRsToken(QStringLiteral("held-refresh"));
        EXPECT_EQ(client->step3GetAccessToken(), QString()) << c.name;
        EXPECT_EQ(client->getAccessToken(), QStringLiteral("held-token")) << c.name;
        EXPECT_EQ(client->refresh_token(), QStringLiteral("held-refresh")) << c.name;
        EXPECT_EQ(client->handleID(), QStringLiteral("h-1")) << c.name;
    }
}

TEST_F(KivoOauthMixerTest, RefreshSendsTheTemplateAndKeepsTokensWhenItFails)
{
    mService.route("POST", kToken, 200, R"({"access_token":"new-acc-1","token_type":"Bearer"})");
    auto client = makeClient();
    client->setAccessTokenWithToken(QStringLiteral("old-acc-1"), QStringLiteral("Bearer"));
    client->setRefreshTokenWithRsToken(QStringLiteral("ref-1"));
    EXPECT_EQ(client->refreshToken(), QStringLiteral(R"({"access_token":"new-acc-1","token_type":"Bearer"})"));
    QJsonObject expected = jsonOf(client->loadRefreshFile());
    expected.insert(QStringLiteral("refresh_token"), QStringLiteral("ref-1"));
    EXPECT_EQ(jsonOf(mService.requests().last().body), expected);
    EXPECT_EQ(client->getAccessToken(), QStringLiteral("new-acc-1"));
    EXPECT_EQ(client->refresh_token(), QStringLiteral("ref-1"));

    mService.route("POST", kToken, 503, R"({"error":"busy"})");
    EXPECT_EQ(client->refreshToken(), QString());
    EXPECT_EQ(client->getAccessToken(), QStringLiteral("new-acc-1"));
    EXPECT_EQ(client->getAccessTokenJSON(), QStringLiteral(R"({"access_token":"new-acc-1","token_type":"Bearer"})"));
}

TEST_F(KivoOauthMixerTest, StreamKeyFollowsUserChannelAndDetails)
{
    const QString channelPath = QUrl::fromEncoded("/api/v1/channels/a%20b%2Fc%3F").path();
    mService.route("GET", QStringLiteral("/api/v1/users/current"), 200, R"({"id":5,"username":"a b/c?"})");
    mService.route("GET", channelPath, 200, R"({"id":123})");
    mService.route("GET", QStringLiteral("/api/v1/channels/123/details"), 200, R"({"id":123,"streamKey":"sk-secret-9"})");
    auto client = makeClient();
    client->setAccessTokenWithToken(QStringLiteral("acc-tok-1"), QStringLiteral("Bearer"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(client->step4GetStreamKey(), QStringLiteral("123-sk-secret-9"));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.find("sk-secret-9"), std::string::npos);

    const QList<KivoHttpRequest> requests = mService.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].header("Authorization"), QByteArray("Bearer acc-tok-1"));
    EXPECT_EQ(requests[1].url.toEncoded(), QByteArray("/api/v1/channels/a%20b%2Fc%3F?fields=id"));
    EXPECT_EQ(requests[1].header("Authorization"), QByteArray());
    EXPECT_EQ(requests[2].header("Authorization"), QByteArray("Bearer acc-tok-1"));

    EXPECT_EQ(makeClient(QStringLiteral("http://127.0.0.1:1"))->step4GetStreamKey(), QStringLiteral("-"));
}

TEST_F(KivoOauthMixerTest, IngestListsComeAsTextWithoutTheToken)
{
    mService.route("GET", QStringLiteral("/api/v1/ingests"), 200, R"([{"name":"EU"}])");
    mService.route("GET", QStringLiteral("/api/v1/ingests/best"), 200, R"([{"name":"US"}])");
    auto client = makeClient();
    EXPECT_EQ(client->getServerList(), QStringLiteral(R"([{"name":"EU"}])"));
    EXPECT_EQ(client->getBestServers(), QStringLiteral(R"([{"name":"US"}])"));
    EXPECT_EQ(mService.requests()[0].header("Authorization"), QByteArray());
    testing::internal::CaptureStdout();
    EXPECT_TRUE(client->loadBundleJsonFileWithName(QStringLiteral("missing")).isEmpty());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("error"), std::string::npos);
}
