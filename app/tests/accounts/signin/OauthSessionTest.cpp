#include "accounts/signin/OauthSession.h"

#include "../SignInFixture.h"

#include <QJsonArray>
#include <QWebSocketServer>

#include <chrono>

namespace {

class OauthSessionTest : public SignInTest {
protected:
    FakeBrowser browser;
    QWebSocketServer chat{QStringLiteral("fake chat"), QWebSocketServer::SecureMode};

    void SetUp() override
    {
        SignInTest::SetUp();
        chat.setSslConfiguration(ca.serverConfiguration());
        ASSERT_TRUE(chat.listen(QHostAddress::LocalHost, 0));
        setSetting(KIVCdnSettings::RestreamChatSocket, QStringLiteral("wss://127.0.0.1:%1/v2/ws").arg(chat.serverPort()));
    }
};

TEST_F(OauthSessionTest, YoutubeAndFacebookPayloads)
{
    fake->route("POST", "/oauth2/v4/token", 200, R"({"access_token":"yt-a","refresh_token":"yt-r"})");
    fake->route("GET", "/oauth2/v2/userinfo", 200, R"({"email":"me@example.com"})");
    fake->route("POST", "/youtube/v3/liveBroadcasts", 200, R"({"id":"b"})");
    fake->route("POST", "/youtube/v3/liveStreams", 200, R"({"id":"s","cdn":{"ingestionInfo":{"streamName":"yt-k","ingestionAddress":"rtmp://y/live2"}}})");
    fake->route("POST", "/youtube/v3/liveBroadcasts/bind", 200, "{}");
    browser.answer = QStringLiteral("code=c");
    const auto youtube = signIn(1);
    ASSERT_EQ(youtube.size(), 1);
    EXPECT_EQ(youtube.first().first, 1);
    EXPECT_EQ(youtube.first().second, (QJsonObject{{"user name", "me@example.com"}, {"stream url", "rtmp://y/live2"},
                                                   {"stream key", "yt-k"}, {"access token", "yt-a"}, {"refresh token", "yt-r"}}));

    fake->route("POST", "/api/v2/kiv/authentication/request/id/", 200, R"({"request_id":"q"})");
    fake->route("GET", "/api/v2/kiv/authentication/request/id/check/q/", 200,
                R"({"access_token":"fb-a","refresh_token":"fb-r","email":"fb@example.com"})");
    fake->route("GET", "/api/v2/kiv/platform/accounts/", 200, R"({"accounts":[{"id":"acc"}]})");
    const auto facebook = signIn(2);
    ASSERT_EQ(facebook.size(), 1);
    EXPECT_EQ(facebook.first().second,
              (QJsonObject{{"user name", "fb@example.com"}, {"stream key", "facebook-StreamKey"}, {"stream url", "facebook-StreamUrl"},
                           {"access token", "fb-a"}, {"refresh token", "fb-r"}, {"user id", "acc"}}));
}

TEST_F(OauthSessionTest, TwitchReportsSuccessThenAFinalFailure)
{
    fake->route("GET", "/helix/users", 200, R"({"data":[{"id":"9","display_name":"Tw"}]})");
    fake->route("GET", "/helix/streams/key", 200, R"({"data":[{"stream_key":"tw-k"}]})");
    fake->route("GET", "/ingests", 200,
                R"({"ingests":[{"name":"A","url_template":"rtmp://a/app/{stream_key}"},{"name":"B","url_template":"rtmp://b/app/{stream_key}","default":true}]})");
    browser.answer = QStringLiteral("access_token=tw-a");
    const auto results = signIn(3);
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0].first, 1);
    const QJsonArray servers{QJsonObject{{"name", "B"}, {"url", "rtmp://b/app"}}, QJsonObject{{"name", "A"}, {"url", "rtmp://a/app"}},
                             QJsonObject{{"name", "B"}, {"url", "rtmp://b/app"}}};
    EXPECT_EQ(results[0].second, (QJsonObject{{"access token", "tw-a"}, {"user profile", "Tw"}, {"stream key", "tw-k"}, {"server list", servers}}));
    EXPECT_EQ(results[1], (QPair<int, QJsonObject>{0, QJsonObject()}));

    browser.answer.clear();
    cancelTheDialogWhenShown();
    EXPECT_EQ(signIn(3), (QList<QPair<int, QJsonObject>>{{0, QJsonObject()}, {0, QJsonObject()}}));
}

TEST_F(OauthSessionTest, TwitchCancelledDuringTheChainReportsAtOnceThenTheChainsResult)
{
    // Set by the fake before its slow answer: the fake's own lock is held while it answers.
    std::atomic<bool> userRequested{false};
    fake->respond("GET", "/helix/users", [&](const KivoHttpRequest&) {
        userRequested = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        return KivoHttpAnswer{200, "application/json", R"({"data":[{"id":"9","display_name":"Tw"}]})"};
    });
    fake->route("GET", "/helix/streams/key", 200, R"({"data":[{"stream_key":"tw-k"}]})");
    fake->route("GET", "/ingests", 200, R"({"ingests":[{"name":"A","url_template":"rtmp://a/app"}]})");
    browser.answer = QStringLiteral("access_token=tw-a");
    QTimer cancelWhileTheUserIsFetched;
    QObject::connect(&cancelWhileTheUserIsFetched, &QTimer::timeout, [&] {
        if (!userRequested)
            return;
        cancelWhileTheUserIsFetched.stop();
        cancelTheDialogWhenShown();
    });
    cancelWhileTheUserIsFetched.start(20);
    const auto results = signIn(3);
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(results[0], (QPair<int, QJsonObject>{0, QJsonObject()}));
    EXPECT_EQ(results[1].first, 1);
    EXPECT_EQ(results[1].second.value("stream key").toString(), "tw-k");
    EXPECT_EQ(results[2], (QPair<int, QJsonObject>{0, QJsonObject()}));
}

TEST_F(OauthSessionTest, RestreamPayloadAndUnknownPlatforms)
{
    fake->route("POST", "/oauth/token", 200, R"({"access_token":"rs-a","refresh_token":"rs-r"})");
    fake->route("GET", "/v2/user/profile", 200, R"({"id":1,"username":"rs"})");
    fake->route("GET", "/v2/user/streamKey", 200, R"({"streamKey":"rs-k"})");
    fake->route("GET", "/v2/server/all", 200, R"([{"id":3,"rtmpUrl":"rtmp://r/live"}])");
    fake->route("GET", "/v2/user/ingest", 200, R"({"ingestId":3})");
    browser.answer = QStringLiteral("code=c");
    const auto restream = signIn(4);
    ASSERT_EQ(restream.size(), 1);
    EXPECT_EQ(restream.first().first, 1);
    EXPECT_EQ(restream.first().second, (QJsonObject{{"user name", "rs"}, {"stream url", "rtmp://r/live"}, {"stream key", "rs-k"},
                                                    {"webchat url", ""}, {"access token", "rs-a"}, {"refresh token", "rs-r"}}));
    const qsizetype requests = fake->requests().size();
    EXPECT_TRUE(signIn(0).isEmpty());
    EXPECT_TRUE(signIn(5).isEmpty());
    EXPECT_EQ(fake->requests().size(), requests);
    expectLogHoldsNone({"yt-a", "rs-a", "rs-r", "rs-k", "tw-a", "tw-k"});
}

// A platform whose replies lack the stream key or address, or hold a field far longer than any
// token, signs nobody in: the session reports a failure and hands on nothing.
TEST_F(OauthSessionTest, BrokenPlatformRepliesAreReportedAsFailures)
{
    const QByteArray huge = QByteArray(1024 * 1024, 'x');
    fake->route("GET", "/oauth2/v2/userinfo", 200, R"({"email":"me@example.com"})");
    fake->route("POST", "/youtube/v3/liveBroadcasts", 200, R"({"id":"b"})");
    fake->route("POST", "/youtube/v3/liveBroadcasts/bind", 200, "{}");
    fake->route("GET", "/v2/user/profile", 200, R"({"id":1,"username":"rs"})");
    fake->route("GET", "/v2/server/all", 200, R"([{"id":3,"rtmpUrl":"rtmp://r/live"}])");
    fake->route("GET", "/v2/user/ingest", 200, R"({"ingestId":3})");
    const struct {
        const char* name;
        int platform;
        QByteArray token;
        const char* path;
        QByteArray reply;
    } kBroken[] = {
        {"YouTube without a key", 1, R"({"access_token":"a","refresh_token":"r"})", "/youtube/v3/liveStreams",
         R"({"id":"s","cdn":{"ingestionInfo":{"ingestionAddress":"rtmp://y/live2"}}})"},
        {"YouTube without an address", 1, R"({"access_token":"a","refresh_token":"r"})", "/youtube/v3/liveStreams",
         R"({"id":"s","cdn":{"ingestionInfo":{"streamName":"k"}}})"},
        {"YouTube with a 1 MB token", 1, R"({"access_token":")" + huge + R"(","refresh_token":"r"})", "/youtube/v3/liveStreams",
         R"({"id":"s","cdn":{"ingestionInfo":{"streamName":"k","ingestionAddress":"rtmp://y/live2"}}})"},
        {"Restream without a key", 4, R"({"access_token":"a","refresh_token":"r"})", "/v2/user/streamKey", R"({})"},
        {"Restream with a 1 MB key", 4, R"({"access_token":"a","refresh_token":"r"})", "/v2/user/streamKey",
         R"({"streamKey":")" + huge + R"("})"},
    };
    for (const auto& broken : kBroken) {
        SCOPED_TRACE(broken.name);
        fake->route("POST", broken.platform == 1 ? "/oauth2/v4/token" : "/oauth/token", 200, broken.token);
        fake->route("GET", broken.path, 200, broken.reply);
        fake->route("POST", broken.path, 200, broken.reply);
        browser.answer = QStringLiteral("code=c");
        EXPECT_EQ(signIn(broken.platform), (QList<QPair<int, QJsonObject>>{{0, QJsonObject()}}));
    }
}

} // namespace
