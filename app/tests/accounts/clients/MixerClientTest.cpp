/*
 * Takes KIVCdnMixer through its sign-in against a fake service. A short code is fetched and opened
 * in the browser, its handle is checked until an authorization code appears, and that code is
 * exchanged for tokens. User name, channel id, stream key and ingest servers are then looked up,
 * with the name and the id forming later paths. SetUp makes all of these steps succeed except the
 * check, which confirmAfter() supplies; each test then replaces the one answer it wants to fail.
 */
#include "accounts/clients/KIVCdnMixer.h"

#include "../SignInFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QJsonArray>

#include <chrono>

namespace {

const char kShortCode[] = "/api/v1/oauth/shortcode";
// Ends in the handle that the short-code route returns, not in the code shown to the user.
const char kCheck[] = "/api/v1/oauth/shortcode/check/h-77";
const char kToken[] = "/api/v1/oauth/token";
const char kUser[] = "/api/v1/users/current";
const char kChannel[] = "/api/v1/channels/streamer";
// 4321 is the id that the kChannel route answers, so this path is reached only if the client
// carries the id over.
const char kDetail[] = "/api/v1/channels/4321/details";
const char kIngests[] = "/api/v1/ingests";
const char kBest[] = "/api/v1/ingests/best";

class MixerClientTest : public SignInTest {
protected:
    QList<QUrl> opened;
    // Shared, so that the route handler keeps its own reference to the counter and does not depend
    // on the fixture's lifetime.
    std::shared_ptr<std::atomic<int>> checks = std::make_shared<std::atomic<int>>(0);

    void SetUp() override
    {
        SignInTest::SetUp();
        // The opener is set on the class, not on one client, and captures this fixture.
        KIVCdnClient::setBrowserOpener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
        fake->route("POST", kShortCode, 200, R"({"code":"SC7Q2X","handle":"h-77"})");
        fake->route("POST", kToken, 200, R"({"access_token":"mx-access","refresh_token":"mx-refresh","token_type":"Bearer"})");
        fake->route("GET", kUser, 200, R"({"username":"streamer"})");
        fake->route("GET", kChannel, 200, R"({"id":4321})");
        fake->route("GET", kDetail, 200, R"({"streamKey":"key-9z"})");
        fake->route("GET", kIngests, 200, R"([{"name":"Amsterdam","host":"ams.test"},{"name":"Dallas","host":"dal.test"}])");
        // Names the host field "hostname" where the full list says "host". The differing values
        // dal.best and dal.test show which reply a server address came from.
        fake->route("GET", kBest, 200, R"([{"name":"Dallas","hostname":"dal.best"},{"name":"Other","hostname":"x"}])");
    }
    // Takes the opener out again; otherwise it would keep pointing at a destroyed fixture.
    void TearDown() override { KIVCdnClient::setBrowserOpener({}); }

    // The code check answers "not yet" until confirmedAfter checks have been made.
    void confirmAfter(int unconfirmed)
    {
        auto count = checks;
        fake->respond("GET", kCheck, [count, unconfirmed](const KivoHttpRequest&) {
            // Counts first, then compares: with unconfirmed = 2, checks 1 and 2 get an empty
            // object and check 3 gets the code. With 0 the first check is already confirmed.
            const int made = ++*count;
            if (made <= unconfirmed)
                return KivoHttpAnswer{200, "application/json", "{}"};
            return KivoHttpAnswer{200, "application/json", R"({"code":"auth-code-5"})"};
        });
    }
};

TEST_F(MixerClientTest, SignsInAfterTwoUnconfirmedChecksWhileTheWindowKeepsRunning)
{
    confirmAfter(2);
    KIVCdnMixer client;
    int ticks = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] { ++ticks; });
    // This timer fires only while events are handled. Over roughly two seconds of login it could
    // tick about 20 times, so requiring 10 leaves room for a slow machine.
    beat.start(100);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(client.login());
    const qint64 took = clock.elapsed();
    EXPECT_EQ(checks->load(), 3);
    // Three checks have two pauses between them, each about a second long.
    EXPECT_GE(took, 1900);
    EXPECT_GE(ticks, 10) << "the pauses between code checks keep handling events";

    EXPECT_EQ(client.getAccessToken(), "mx-access");
    EXPECT_EQ(client.getRefreshToken(), "mx-refresh");
    EXPECT_EQ(client.getTokenType(), "Bearer");
    EXPECT_EQ(client.getUserName(), "streamer");
    // The key is put together from two replies: the channel id 4321, a dash, and the streamKey
    // key-9z.
    EXPECT_EQ(client.getStreamKey(), "4321-key-9z");
    QList<KivMixerServerInfo> servers;
    client.getServerList(servers);
    ASSERT_EQ(servers.size(), 2);
    EXPECT_EQ(servers[1].serverName, "Dallas");
    // The reply holds only the host; the client adds the rtmp scheme and the /beam path.
    EXPECT_EQ(servers[1].serverUrl, "rtmp://dal.test/beam");
    EXPECT_EQ(client.getBestServer().serverUrl, "rtmp://dal.best/beam");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), fake->baseUrl() + "/go?code=SC7Q2X");

    for (const KivoHttpRequest& request : fake->requests())
        EXPECT_EQ(request.header("Content-Type"), "application/json; charset=utf-8") << request.url.toString().toStdString();
    const QJsonObject exchange = QJsonDocument::fromJson(fake->requestsTo(kToken).value(0).body).object();
    EXPECT_EQ(exchange.value("grant_type").toString(), "authorization_code");
    EXPECT_EQ(exchange.value("code").toString(), "auth-code-5");
    // In this exchange the field is the JSON string "true". A JSON boolean would fail here, as
    // toString() gives an empty text for it. When refreshing, the same field carries the token
    // itself.
    EXPECT_EQ(exchange.value("refresh_token").toString(), "true");
    EXPECT_EQ(fake->requestsTo(kDetail).value(0).header("Authorization"), "Bearer mx-access");
    expectLogHoldsNone({"SC7Q2X", "auth-code-5", "mx-access", "mx-refresh", "key-9z",
                        KIVCdnSettings::text(KIVCdnSettings::MixerClientSecret)});
}

TEST_F(MixerClientTest, ACodeNeverConfirmedEndsAfterThirtyChecks)
{
    // Far more than the 30 checks the client makes, so the code stays unconfirmed. With pauses of
    // about a second, this test takes around half a minute.
    confirmAfter(1000);
    KIVCdnMixer client;
    QSignalSpy failed(&client, &KIVCdnMixer::loginDidFail);
    EXPECT_FALSE(client.login());
    EXPECT_EQ(checks->load(), 30);
    EXPECT_EQ(failed.size(), 1);
    EXPECT_TRUE(fake->requestsTo(kToken).isEmpty());
    EXPECT_TRUE(log.count("Fail to exchange the code.") == 1);
}

TEST_F(MixerClientTest, ShortCodeRefusalOrChannelWithoutKeyStopsTheSignIn)
{
    {
        fake->route("POST", kShortCode, 400, R"({"error":"bad client"})");
        KIVCdnMixer client;
        EXPECT_FALSE(client.login());
        EXPECT_TRUE(opened.isEmpty()) << "no code, no browser";
        EXPECT_TRUE(fake->requestsTo(kCheck).isEmpty());
    }
    // Lets the first step succeed again, so that the second sign-in gets as far as the channel
    // details.
    fake->route("POST", kShortCode, 200, R"({"code":"SC7Q2X","handle":"h-77"})");
    confirmAfter(0);
    fake->route("GET", kDetail, 200, R"({"id":4321})");
    KIVCdnMixer client;
    EXPECT_FALSE(client.login());
    // The ingest lookups come after the details, so a missing key has to stop the chain before
    // them.
    EXPECT_TRUE(fake->requestsTo(kIngests).isEmpty()) << "a channel without stream key sends no ingest request";
    EXPECT_TRUE(fake->requestsTo(kBest).isEmpty());
    EXPECT_TRUE(client.getStreamKey().isEmpty());
    EXPECT_TRUE(log.count("Field streamKey not found") >= 1);
}

TEST_F(MixerClientTest, AFailedLookupLeavesNoKeyOfAnotherAccount)
{
    KIVCdnMixer client;
    // Hands over a token directly, so the lookups run without a code exchange.
    client.setMixerAccessToken("held-token", "Bearer");
    client.requestUserInfoAndStreamKey();
    // A key must be held at this point, or the emptiness checks below would prove nothing.
    EXPECT_EQ(client.getStreamKey(), "4321-key-9z");

    fake->route("GET", kUser, 401, R"({"statusCode":401})");
    // Attached before both failing lookups, so the single signal expected at the end is the total
    // for the two.
    QSignalSpy verify(&client, &KIVCdnMixer::streamKeyNeedToVerify);
    client.requestUserInfoAndStreamKey();
    EXPECT_TRUE(client.getStreamKey().isEmpty());
    EXPECT_TRUE(client.getUserName().isEmpty());
    EXPECT_TRUE(client.getChannelId().isEmpty());

    fake->route("GET", kUser, 200, R"({"username":"streamer"})");
    fake->route("GET", kDetail, 200, R"({"other":1})");
    client.requestUserInfoAndStreamKey();
    EXPECT_TRUE(client.getStreamKey().isEmpty());
    EXPECT_EQ(verify.size(), 1);
}

TEST_F(MixerClientTest, RefreshKeepsTheGivenRefreshTokenAndAFailureKeepsTheHeldTokens)
{
    KIVCdnMixer client;
    client.setMixerAccessToken("old-access", "Bearer");
    fake->route("POST", kToken, 200, R"({"access_token":"new-access","token_type":"Bearer","refresh_token":"other"})");
    client.refreshMixerToken("given-refresh");
    EXPECT_TRUE(client.lastStepSucceeded());
    EXPECT_EQ(client.getAccessToken(), "new-access");
    // The reply offered "other" as refresh token; the client keeps the one it was called with.
    EXPECT_EQ(client.getRefreshToken(), "given-refresh");
    const QJsonObject body = QJsonDocument::fromJson(fake->requestsTo(kToken).last().body).object();
    EXPECT_EQ(body.value("grant_type").toString(), "refresh_token");
    EXPECT_EQ(body.value("refresh_token").toString(), "given-refresh");

    // A 200 without token_type counts as a failure. Both held values stay, so a new access token
    // is not paired with an old type.
    fake->route("POST", kToken, 200, R"({"access_token":"no-type"})");
    client.refreshMixerToken("given-refresh");
    EXPECT_FALSE(client.lastStepSucceeded());
    EXPECT_EQ(client.getAccessToken(), "new-access");
    EXPECT_EQ(client.getTokenType(), "Bearer");
    expectLogHoldsNone({"new-access", "given-refresh"});
}

TEST_F(MixerClientTest, NameLookupIsOneSegmentAndAHungServerFailsInFiveSeconds)
{
    KIVCdnMixer client;
    client.setMixerAccessToken("t", "Bearer");
    // The slash would split the name into two path segments and the space is not valid in an
    // address, so "a b/c" has to be sent as a%20b%2Fc.
    fake->route("GET", kUser, 200, R"({"username":"a b/c"})");
    client.requestUserInfoAndStreamKey();
    ASSERT_FALSE(fake->requests().isEmpty());
    bool found = false;
    for (const KivoHttpRequest& request : fake->requests())
        found |= request.url.toString(QUrl::FullyEncoded) == "/api/v1/channels/a%20b%2Fc?fields=id";
    EXPECT_TRUE(found) << "the user name is one percent-encoded segment";

    // Loads the two servers first, so there is a list to keep when the next request hangs.
    client.requestServerList();
    fake->hang("GET", kIngests);
    QElapsedTimer clock;
    clock.start();
    client.requestServerList();
    // Qt lets a coarse timer fire up to 5 percent off, so 5 s may end at about 4750 ms.
    EXPECT_GE(clock.elapsed(), 4500) << "the bound is a coarse timer of 5 s";
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_FALSE(client.lastStepSucceeded());
    QList<KivMixerServerInfo> servers;
    client.getServerList(servers);
    EXPECT_EQ(servers.size(), 2) << "a failed list keeps the previous one";

    // Fills the best server, so that its emptiness after reset() means something.
    client.requestBestServer();
    client.reset();
    client.getServerList(servers);
    EXPECT_TRUE(servers.isEmpty());
    EXPECT_TRUE(client.getAccessToken().isEmpty());
    EXPECT_TRUE(client.getRefreshToken().isEmpty());
    EXPECT_TRUE(client.getTokenType().isEmpty());
    EXPECT_TRUE(client.getStreamKey().isEmpty());
    EXPECT_TRUE(client.getUserName().isEmpty());
    EXPECT_TRUE(client.getChannelId().isEmpty());
    EXPECT_TRUE(client.getBestServer().serverUrl.isEmpty());
    EXPECT_TRUE(client.getBestServer().serverName.isEmpty());
}

} // namespace
