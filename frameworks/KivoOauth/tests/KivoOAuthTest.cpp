#include "KivoFakeService.h"
#include "KivoOauth/KivoOAuth.h"
#include "KivoTestHttp.h"
#include "KivoWebCore/KivoNotificationCenter.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace {

const QByteArray kChannel = R"({"_id":"44322889","name":"dallas","stream_key":"live_44322889_abc"})";
const QByteArray kMovie = "demo movie bytes \x00\x01\x02 end";

class KivoOAuthTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mSettings.apiHost = mService.baseUrl();
        mSettings.uploadHost = mService.baseUrl();
        mSettings.clientId = QStringLiteral("m3hz8c0vkt5yq1xdw7ngb2fr9psj4e");
        mSettings.appBundleFolder = mDir.path();
        mSettings.redirectPort = kivoTestFreePort();
        mSettings.requestTimeoutMs = 20000;
    }

    // A client that holds a token and a channel, as after a sign-in.
    std::unique_ptr<KivoOAuth> signedInClient()
    {
        mService.route("GET", QStringLiteral("/kraken/channel"), 200, kChannel);
        auto client = std::make_unique<KivoOAuth>(mSettings);
        client->setAccessTokenWithToken(QStringLiteral("OAuth XYZ"));
        client->accessTokenisReady();
        return client;
    }

    void writeMovie()
    {
        QFile file(mDir.filePath(QStringLiteral("LB24UIDemoVideo.mov")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kMovie);
    }

    QTemporaryDir mDir;
    KivoFakeService mService;
    KivoOAuthSettings mSettings;
};

// Follows the authorize page back to the redirect address with the token behind "#".
struct BrowserComingBack {
    QString state;   // empty: the state of the authorize address
    QList<KivoTestHttpAnswer> answers;
    QUrl opened;

    KivoBrowserOpener opener()
    {
        return [this](const QUrl& url) {
            opened = url;
            const QUrlQuery query(url);
            const QUrl redirect(query.queryItemValue(QStringLiteral("redirect_uri")));
            const QString sent = state.isEmpty() ? query.queryItemValue(QStringLiteral("state")) : state;
            answers = kivoTestFollowFragmentRedirect(QStringLiteral("http://127.0.0.1:%1%2").arg(redirect.port()).arg(redirect.path())
                                                     + QStringLiteral("#access_token=XYZ&scope=channel_read&state=") + sent);
            return true;
        };
    }
};

} // namespace

TEST_F(KivoOAuthTest, RedirectWithTheRightStateStoresTheTokenAndReadsTheChannel)
{
    mService.route("GET", QStringLiteral("/kraken/channel"), 200, kChannel);
    KivoOAuth client(mSettings);
    BrowserComingBack browser;
    client.setBrowserOpener(browser.opener());
    std::atomic<int> posted = 0;
    int observer = 0;
    KivoNotificationCenter::defaultCenter().addObserver(&observer, QStringLiteral("accessTokenIsReady"), nullptr,
                                                        [&posted] { ++posted; });
    testing::internal::CaptureStdout();
    EXPECT_EQ(client.userLoginForOauth(), QString());
    const std::string log = testing::internal::GetCapturedStdout();
    KivoNotificationCenter::defaultCenter().removeObserver(&observer);

    ASSERT_EQ(browser.answers.size(), 2);
    EXPECT_TRUE(browser.answers[1].body.contains("Brevant Nova Login Twitch Success"));
    EXPECT_EQ(client.getAccessToken(), QStringLiteral("OAuth XYZ"));
    EXPECT_EQ(posted, 1);
    const QList<KivoHttpRequest> reads = mService.requestsTo(QStringLiteral("/kraken/channel"));
    ASSERT_EQ(reads.size(), 1);
    EXPECT_EQ(reads[0].header("Authorization"), QByteArray("OAuth XYZ"));
    EXPECT_EQ(reads[0].header("Accept"), QByteArray("application/vnd.twitchtv.v5+json"));
    EXPECT_EQ(reads[0].header("Client-ID"), QByteArray("m3hz8c0vkt5yq1xdw7ngb2fr9psj4e"));
    EXPECT_EQ(client.getStreamKey(), QStringLiteral("live_44322889_abc"));
    EXPECT_EQ(client.getChanenlID(), QStringLiteral("44322889"));
    EXPECT_EQ(client.getAllInfo(), QString::fromUtf8(kChannel));
    EXPECT_TRUE(kivoTestPortIsFree(mSettings.redirectPort));
    EXPECT_EQ(QUrlQuery(browser.opened).queryItemValue(QStringLiteral("state")).size(), 43);
    // The browser comes back to the loopback address the server is bound to.
    const QUrl redirect(QUrlQuery(browser.opened).queryItemValue(QStringLiteral("redirect_uri")));
    EXPECT_EQ(redirect.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(redirect.port(), int(mSettings.redirectPort));
    for (const char* secret : {"XYZ", "live_44322889_abc"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST_F(KivoOAuthTest, ForgedStateOrTakenPortStoresNothing)
{
    KivoOAuth client(mSettings);
    BrowserComingBack browser{QStringLiteral("Qm4tZr8K)!"), {}, {}};
    client.setBrowserOpener(browser.opener());
    client.userLoginForOauth();
    ASSERT_EQ(browser.answers.size(), 2);
    EXPECT_EQ(browser.answers[1].status, 400);
    EXPECT_EQ(client.getAccessToken(), QString());
    EXPECT_FALSE(client.accessTokenFlag());
    EXPECT_TRUE(mService.requests().isEmpty());

    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    mSettings.redirectPort = other.serverPort();
    KivoOAuth blocked(mSettings);
    bool opened = false;
    blocked.setBrowserOpener([&opened](const QUrl&) { return opened = true; });
    blocked.userLoginForOauth();
    EXPECT_FALSE(opened);
    EXPECT_EQ(KivoNotificationCenter::defaultCenter().observerCount(QStringLiteral("accessTokenIsReady")), 1)
        << "only the first client, still waiting for its sign-in, observes";
}

TEST_F(KivoOAuthTest, ChannelRepliesFillTheMapOnlyWithStrings)
{
    const struct {
        const char* name;
        int status;
        QByteArray body;
        QStringList keys;
    } cases[] = {
        {"channel", 200, kChannel, {"_id", "stream_key"}},
        {"no channel id", 200, R"({"stream_key":"k"})", {"stream_key"}},
        {"a list", 200, R"([1,2])", {}},
        {"an error page", 401, R"({"stream_key":"k","_id":"1"})", {}},
    };
    for (const auto& c : cases) {
        mService.route("GET", QStringLiteral("/kraken/channel"), c.status, c.body);
        KivoOAuth client(mSettings);
        testing::internal::CaptureStdout();
        EXPECT_EQ(client.getStreamKey(), QString()) << c.name;
        client.accessTokenisReady();
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(client.twitchDic().keys(), c.keys) << c.name;
        EXPECT_NE(log.find("Error not access token ready "), std::string::npos) << c.name;
        EXPECT_EQ(log.find("error") != std::string::npos, c.keys.size() < 2) << c.name;
    }
}

TEST_F(KivoOAuthTest, CreatedVideoGetsTheMovieUploadedWithItsToken)
{
    writeMovie();
    auto client = signedInClient();
    mService.route("POST", QStringLiteral("/kraken/videos"), 200, R"({"video":{"_id":"v106"},"upload":{"token":"up-tok"}})");
    mService.route("PUT", QStringLiteral("/upload/v106"), 200, "");
    std::promise<bool> uploaded;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(client->createVideoWithVideName(QStringLiteral("my & title"), [&](bool ok) { uploaded.set_value(ok); }));
    auto done = uploaded.get_future();
    ASSERT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(done.get());

    const KivoHttpRequest creation = mService.requestsTo(QStringLiteral("/kraken/videos")).value(0);
    EXPECT_EQ(creation.url.query(QUrl::FullyEncoded), QStringLiteral("channel_id=44322889&title=my%20%26%20title"));
    EXPECT_EQ(creation.header("Authorization"), QByteArray("OAuth XYZ"));
    EXPECT_EQ(creation.header("Client-ID"), QByteArray("m3hz8c0vkt5yq1xdw7ngb2fr9psj4e"));
    const QList<KivoHttpRequest> puts = mService.requestsTo(QStringLiteral("/upload/v106"));
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(puts[0].url.query(QUrl::FullyEncoded), QStringLiteral("part=1&upload_token=up-tok"));
    EXPECT_EQ(puts[0].body, kMovie);
    EXPECT_NE(log.find("vid :v106"), std::string::npos);
    EXPECT_EQ(log.find("up-tok"), std::string::npos);
}

TEST_F(KivoOAuthTest, NoUploadWithoutAVideoIdAndToken)
{
    const struct {
        const char* name;
        int status;
        QByteArray body;
        bool movie;
    } cases[] = {
        {"creation refused", 500, R"({"video":{"_id":"v1"},"upload":{"token":"t"}})", true},
        {"no upload token", 200, R"({"video":{"_id":"v1"}})", true},
        {"id is a number", 200, R"({"video":{"_id":7},"upload":{"token":"t"}})", true},
        {"no movie", 200, R"({"video":{"_id":"v1"},"upload":{"token":"t"}})", false},
    };
    auto client = signedInClient();
    for (const auto& c : cases) {
        if (c.movie)
            writeMovie();
        else
            QFile::remove(mDir.filePath(QStringLiteral("LB24UIDemoVideo.mov")));
        mService.route("POST", QStringLiteral("/kraken/videos"), c.status, c.body);
        EXPECT_FALSE(client->createVideoWithVideName(QStringLiteral("t"))) << c.name;
    }
    EXPECT_EQ(mService.requestsTo(QStringLiteral("/kraken/videos")).size(), 4);
    EXPECT_TRUE(mService.requestsTo(QStringLiteral("/upload/v1")).isEmpty());
}

TEST_F(KivoOAuthTest, RefusedUploadIsAFailure)
{
    writeMovie();
    auto client = signedInClient();
    mService.route("POST", QStringLiteral("/kraken/videos"), 200, R"({"video":{"_id":"v2"},"upload":{"token":"t"}})");
    mService.route("PUT", QStringLiteral("/upload/v2"), 403, R"({"error":"Forbidden"})");
    std::promise<bool> uploaded;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(client->createVideoWithVideName(QStringLiteral("t"), [&](bool ok) { uploaded.set_value(ok); }));
    auto done = uploaded.get_future();
    ASSERT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_FALSE(done.get());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("No data or statusCode not OK"), std::string::npos);
}

TEST_F(KivoOAuthTest, QueryStringAndJsonParse)
{
    KivoOAuth client(mSettings);
    EXPECT_EQ(client.urlQuerryStringCreateWithUrlString(QStringLiteral("http://h/v"), {}), QStringLiteral("http://h/v"));
    EXPECT_EQ(client.urlQuerryStringCreateWithUrlString(QStringLiteral("http://h/v"), {{"k", "a& b"}}),
              QStringLiteral("http://h/v?k=a& b"));
    EXPECT_FALSE(client.parseWithJson("[1]").has_value());
    EXPECT_FALSE(client.parseWithJson("nope").has_value());
    EXPECT_EQ(client.parseWithJson(R"({"a":1})")->value(QStringLiteral("a")).toInt(), 1);
    EXPECT_FALSE(client.checkTokenExist());
    client.setAccessTokenWithToken(QStringLiteral("OAuth x"));
    EXPECT_FALSE(client.checkTokenExist());
    client.setAccessTokenWithToken(QStringLiteral("OAuth xy"));
    EXPECT_TRUE(client.checkTokenExist());
    EXPECT_FALSE(client.accessTokenFlag());
    client.TwitchVarInit();
    EXPECT_EQ(client.getAccessToken(), QString());
}

TEST_F(KivoOAuthTest, AbandonedSignInStopsAfterTheTimeOut)
{
    mSettings.signInTimeoutMs = 300;
    KivoOAuth client(mSettings);
    client.setBrowserOpener([](const QUrl&) { return true; });
    client.userLoginForOauth();
    auto observing = [] { return KivoNotificationCenter::defaultCenter().observerCount(QStringLiteral("accessTokenIsReady")); };
    for (int i = 0; i < 200 && (observing() || !kivoTestPortIsFree(mSettings.redirectPort)); ++i)
        QThread::msleep(100);
    EXPECT_TRUE(kivoTestPortIsFree(mSettings.redirectPort));
    EXPECT_EQ(observing(), 0);
}
