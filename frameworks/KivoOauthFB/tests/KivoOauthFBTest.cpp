#include "KivoFakeService.h"
#include "KivoOauthFB/KivoFBData.h"
#include "KivoOauthFB/KivoOauthFB.h"
#include "KivoTestHttp.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace {

constexpr const char* kSecret = "c07b3d94e1a6f85b2d4c9e07a3f16b58";

class KivoOauthFBTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mSettings.graphHost = mService.baseUrl();
        mSettings.loginHost = mService.baseUrl();
        mSettings.appId = QStringLiteral("5294061837215946");
        mSettings.appSecret = QString::fromLatin1(kSecret);
        mSettings.redirectPort = kivoTestFreePort();
        mSettings.requestTimeoutMs = 20000;
    }

    std::unique_ptr<KivoOauthFB> makeClient(const QString& token = QStringLiteral("user-token-1"))
    {
        auto client = std::make_unique<KivoOauthFB>(mSettings);
        client->setAccessTokenWithToken(token);
        client->user()->ID = QStringLiteral("u1");
        return client;
    }

    QString writeFile(const QByteArray& bytes)
    {
        const QString path = mDir.filePath(QStringLiteral("video.avi"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir mDir;
    KivoFakeService mService;
    KivoOauthFBSettings mSettings;
};

// The content of the one part of a multipart form body.
QByteArray partContent(const KivoHttpRequest& request)
{
    const QByteArray type = request.header("Content-Type");
    QByteArray boundary = type.mid(type.indexOf("boundary=") + 9);
    boundary.replace('"', "");
    const qsizetype start = request.body.indexOf("\r\n\r\n") + 4;
    return request.body.mid(start, request.body.indexOf("\r\n--" + boundary, start) - start);
}

QByteArray numberedBytes(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(i % 251));
    return bytes;
}

// A browser that follows the sign-in page back to the redirect address with fragment after "#".
struct BrowserComingBack {
    QString beforeFragment;   // text between the port and "#", "/" by default
    QString fragment;         // with "%1" where the state goes
    QList<KivoTestHttpAnswer> answers;
    QUrl opened;

    KivoBrowserOpener opener()
    {
        return [this](const QUrl& url) {
            opened = url;
            const QUrlQuery query(url);
            const QUrl redirect(query.queryItemValue(QStringLiteral("redirect_uri")));
            answers = kivoTestFollowFragmentRedirect(
                QStringLiteral("http://127.0.0.1:%1").arg(redirect.port())
                + (beforeFragment.isEmpty() ? QStringLiteral("/") : beforeFragment) + QLatin1Char('#')
                + fragment.arg(query.queryItemValue(QStringLiteral("state"))));
            return true;
        };
    }
};

} // namespace

TEST_F(KivoOauthFBTest, TokenCheckCountsCharactersAsTheUserSeesThem)
{
    const struct {
        QString token;
        bool valid;
    } cases[] = {
        {QString(), false},
        {QStringLiteral("abcdefg"), false},
        {QStringLiteral("abcdefgh"), true},
        {QStringLiteral("abcdefe\u0301"), false},   // seven letters, one with a combining accent
        {QString(QStringLiteral("e\u0301")).repeated(8), true},
    };
    for (const auto& c : cases) {
        auto client = makeClient(c.token);
        EXPECT_EQ(client->checkToken(), c.valid) << c.token.toStdString();
        EXPECT_EQ(client->getOauthToken(), c.token);
        EXPECT_EQ(client->userAccessToken(), c.token);
    }
    auto client = makeClient(QStringLiteral("T0K"));
    EXPECT_EQ(client->addTokenToURLWithUrl(QStringLiteral("x?")), QStringLiteral("x?access_token=T0K"));
    EXPECT_TRUE(client->fbGraphLink().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(client->fbLinkGetME().endsWith(QStringLiteral("/me?")));
    EXPECT_TRUE(client->fbLinkGetToken().contains(QStringLiteral("client_id=5294061837215946&redirect_uri=http://127.0.0.1:%1&")
                                                      .arg(mSettings.redirectPort)));
}

TEST_F(KivoOauthFBTest, SignInThroughTheRewritingPageStoresTheTokenAndStopsTheServer)
{
    const struct {
        const char* name;
        QString beforeFragment;
        QString fragment;
        QString token;   // empty: none is stored and the server keeps listening
        int lastStatus;
    } cases[] = {
        {"token behind #", QString(), QStringLiteral("access_token=EAAB%2Btok&expires_in=5183&state=%1"),
         QStringLiteral("EAAB+tok"), 200},
        {"? before #", QStringLiteral("/?"), QStringLiteral("access_token=EAAQtok2&state=%1"), QStringLiteral("EAAQtok2"), 200},
        {"error instead of a token", QString(), QStringLiteral("error=access_denied&state=%1"), QString(), 200},
        {"forged state", QString(), QStringLiteral("access_token=EAAXevil&state=forged%1"), QString(), 400},
    };
    for (const auto& c : cases) {
        auto client = makeClient(QString());
        BrowserComingBack browser{c.beforeFragment, c.fragment, {}, {}};
        client->setBrowserOpener(browser.opener());
        testing::internal::CaptureStdout();
        ASSERT_TRUE(client->getTokenByBrowser()) << c.name;
        const std::string log = testing::internal::GetCapturedStdout();

        ASSERT_EQ(browser.answers.size(), 2) << c.name;
        EXPECT_EQ(browser.answers[0].body, QByteArray(kKivoRewritingPage)) << c.name;
        EXPECT_EQ(browser.answers[1].status, c.lastStatus) << c.name;
        EXPECT_EQ(client->getAccessToken(), c.token) << c.name;
        EXPECT_EQ(kivoTestPortIsFree(mSettings.redirectPort), !c.token.isEmpty()) << c.name;
        if (!c.token.isEmpty()) {
            EXPECT_TRUE(browser.answers[1].body.contains("access token success")) << c.name;
            EXPECT_EQ(log.find(c.token.toStdString()), std::string::npos) << c.name;
        } else if (c.lastStatus == 200) {
            EXPECT_TRUE(browser.answers[1].body.contains("access_token fail")) << c.name;
        }
        EXPECT_TRUE(browser.opened.toString().contains(QStringLiteral("&state="))) << c.name;
        // The browser comes back to the loopback address the server is bound to.
        const QUrl redirect(QUrlQuery(browser.opened).queryItemValue(QStringLiteral("redirect_uri")));
        EXPECT_EQ(redirect.host(), QStringLiteral("127.0.0.1")) << c.name;
        EXPECT_EQ(redirect.port(), int(mSettings.redirectPort)) << c.name;
    }
}

TEST_F(KivoOauthFBTest, TakenPortFailsTheSignInBeforeTheBrowserOpens)
{
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    mSettings.redirectPort = other.serverPort();
    auto client = makeClient(QString());
    bool opened = false;
    client->setBrowserOpener([&opened](const QUrl&) { return opened = true; });
    EXPECT_FALSE(client->getTokenByBrowser());
    EXPECT_FALSE(opened);
}

TEST_F(KivoOauthFBTest, TokenExchangeSendsTheSecretInAFormBodyAndStoresNothing)
{
    mService.route("POST", QStringLiteral("/oauth/access_token"), 200, R"({"access_token":"long-1"})");
    auto client = makeClient(QStringLiteral("short-token"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(client->refreshTokenWithCurrentToken(QStringLiteral("short+1")), QStringLiteral(R"({"access_token":"long-1"})"));
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(mService.requests().size(), 1);
    const KivoHttpRequest exchange = mService.requests()[0];
    EXPECT_FALSE(exchange.url.hasQuery());
    EXPECT_EQ(exchange.body, "client_id=5294061837215946&grant_type=fb_exchange_token&client_secret=" + QByteArray(kSecret)
                                 + "&redirect_uri=http%3A%2F%2F127.0.0.1%3A" + QByteArray::number(mSettings.redirectPort)
                                 + "&fb_exchange_token=short%2B1");
    EXPECT_EQ(log.find(kSecret), std::string::npos);
    EXPECT_EQ(client->getAccessToken(), QStringLiteral("short-token"));

    mService.route("POST", QStringLiteral("/oauth/access_token"), 400, R"({"error":{"message":"bad"}})");
    EXPECT_EQ(client->refreshTokenWithCurrentToken(QStringLiteral("x")), QString());
}

TEST_F(KivoOauthFBTest, LiveVideoPlacesTheTokenByLengthAndKeepsTheStreamKey)
{
    mService.route("POST", QStringLiteral("/p 1/live_videos"), 200, R"({"id":"9","stream_url":"rtmps://live/rtmp/ABC?s=1"})");
    mService.route("POST", QStringLiteral("/u1/live_videos"), 200, R"({"stream_url":"rtmps://live/rtmp/KEY2"})");
    const QString title = QStringLiteral("a&b=c+d#e f");
    const QString pieces = QStringLiteral("&description=d&title=a%26b%3Dc%2Bd%23e%20f&privacy=%7B%27value%27%3A%27EVERYONE%27%7D");
    const struct {
        QString token;
        QString query;
    } cases[] = {
        {QStringLiteral("0123456789"), QStringLiteral("access_token=user-token-1") + pieces},
        {QStringLiteral("0123456789A"), pieces + QStringLiteral("&access_token=0123456789A")},
    };
    for (const auto& c : cases) {
        auto client = makeClient();
        const int before = mService.requests().size();
        EXPECT_EQ(client->getStreamKeyByPageWithPageId(QStringLiteral("p 1"), QStringLiteral("d"), title,
                                                       QStringLiteral("EVERYONE"), c.token),
                  QStringLiteral("ABC?s=1"));
        ASSERT_EQ(mService.requests().size(), before + 1);
        EXPECT_EQ(mService.requests().last().url.toString(QUrl::FullyEncoded),
                  QStringLiteral("/p%201/live_videos?") + c.query);
        EXPECT_EQ(client->userStreamURL(), QStringLiteral("rtmps://live/rtmp/ABC?s=1"));
    }
    auto client = makeClient();
    EXPECT_EQ(client->getFBStramKey(), QStringLiteral("KEY2"));
    EXPECT_EQ(mService.requests().last().url.query(QUrl::FullyEncoded), QStringLiteral("access_token=user-token-1"));
    mService.route("POST", QStringLiteral("/u1/live_videos"), 500, R"({"stream_url":"rtmps://error/page"})");
    EXPECT_EQ(client->getFBStramKeyWithDesc(QString(), QString(), QString()), QString());
    EXPECT_EQ(client->userStreamKey(), QString());
    EXPECT_EQ(client->userStreamURL(), QString());
}

TEST_F(KivoOauthFBTest, UserUpdateFillsTheRecordFromOneReply)
{
    mService.route("GET", QStringLiteral("/me"), 200, R"({"id":"u7","name":"Ann","email":"a@x",
        "events":{"data":[{"id":"e1","name":"A"},{"id":"e2","name":"B"},{"name":"C"}]},
        "accounts":{"data":[{"id":"p1","name":"Page","access_token":"ptok"}]}})");
    auto client = makeClient();
    const std::shared_ptr<FBUserInfo> record = client->user();
    client->updateUser();
    EXPECT_EQ(mService.requests().last().url.query(QUrl::FullyEncoded),
              QStringLiteral("access_token=user-token-1&fields=id,name,email,events%7Bid,name%7D,"
                             "accounts%7Bid,name,access_token%7D"));
    EXPECT_EQ(client->userName(), QStringLiteral("Ann"));
    EXPECT_EQ(client->userID(), QStringLiteral("u7"));
    ASSERT_EQ(record->events.size(), 3);
    EXPECT_EQ(record->events[2]->id, QString());
    ASSERT_EQ(record->pages.size(), 1);
    EXPECT_EQ(record->pages[0]->access_token, QStringLiteral("ptok"));
    EXPECT_EQ(QJsonDocument::fromJson(client->getUserEventsJSON().toUtf8()).array().size(), 3);
    const QList<std::shared_ptr<FBPage>> kept = record->pages;

    mService.route("GET", QStringLiteral("/me"), 200, R"({"id":"u7","name":"Ann"})");
    client->updateUser();
    EXPECT_TRUE(record->pages.isEmpty());
    EXPECT_EQ(kept.size(), 1) << "a caller's list is not changed by a later update";
    EXPECT_EQ(client->getUserPagesJSON(), QStringLiteral("null"));
    EXPECT_EQ(client->getCurrentID(), QStringLiteral("u7"));
    EXPECT_EQ(client->getAccessToken(), QStringLiteral("user-token-1"));
}

TEST_F(KivoOauthFBTest, ResumableUploadSendsEveryChunkBeforeTheFinish)
{
    const QByteArray video = numberedBytes(500);
    for (const int refusedTransfer : {0, 2}) {
        KivoFakeService service;
        std::atomic<int> transfers = 0;
        service.respond("POST", QStringLiteral("/u1/videos"), [&](const KivoHttpRequest& request) {
            const QString phase = QUrlQuery(request.url).queryItemValue(QStringLiteral("upload_phase"));
            if (phase == QLatin1String("start"))
                return KivoHttpAnswer{200, "application/json",
                                      R"({"video_id":"v1","start_offset":"0","end_offset":"200","upload_session_id":"s1"})"};
            if (phase == QLatin1String("finish"))
                return KivoHttpAnswer{200, "application/json", R"({"success":true})"};
            if (++transfers == refusedTransfer)
                return KivoHttpAnswer{500, "application/json", R"({"error":{}})"};
            const int next = QUrlQuery(request.url).queryItemValue(QStringLiteral("start_offset")).toInt()
                             + int(partContent(request).size());
            return KivoHttpAnswer{200, "application/json",
                                  QStringLiteral(R"({"start_offset":"%1","end_offset":"%2"})")
                                      .arg(next).arg(std::min(next + 200, 500)).toUtf8()};
        });
        mSettings.graphHost = service.baseUrl();
        auto client = makeClient();
        EXPECT_EQ(client->uploadfileWithPath(writeFile(video)), refusedTransfer == 0);

        QStringList phases;
        QByteArray received;
        for (const KivoHttpRequest& request : service.requests()) {
            const QUrlQuery query(request.url);
            phases.append(query.queryItemValue(QStringLiteral("upload_phase")));
            if (phases.last() == QLatin1String("transfer"))
                received += partContent(request);
        }
        if (refusedTransfer == 0) {
            EXPECT_EQ(phases, QStringList({"start", "transfer", "transfer", "transfer", "finish"}));
            EXPECT_EQ(received, video);
            EXPECT_EQ(QUrlQuery(service.requests()[0].url).queryItemValue(QStringLiteral("file_size")), QStringLiteral("500"));
        } else {
            EXPECT_EQ(phases, QStringList({"start", "transfer", "transfer"})) << "no finish after a refused chunk";
        }
    }
}

TEST_F(KivoOauthFBTest, SingleRequestUploadReportsSuccessOrFailure)
{
    const QString path = writeFile(numberedBytes(300000));
    for (const int status : {200, 500}) {
        mService.route("POST", QStringLiteral("/u1/videos"), status, R"({"id":"v"})");
        auto client = makeClient();
        std::promise<double> last;
        std::vector<double> fractions;
        client->uploadWithPath(path, QStringLiteral("t&x"), QStringLiteral("d"), QStringLiteral("SELF"),
                               [&](double fraction) {
            fractions.push_back(fraction);
            if (fraction >= 1.0 || fraction < 0.0)
                last.set_value(fraction);
        });
        auto done = last.get_future();
        ASSERT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        EXPECT_EQ(done.get(), status == 200 ? 1.0 : -1.0);
        const KivoHttpRequest sent = mService.requests().last();
        EXPECT_TRUE(sent.body.contains("name=\"test\"; filename=\"test.avi\""));
        EXPECT_EQ(QUrlQuery(sent.url).queryItemValue(QStringLiteral("title"), QUrl::FullyDecoded), QStringLiteral("t&x"));
    }
}

TEST(KivoFBDataTest, SplitCutsPiecesInOrder)
{
    const struct {
        int size;
        std::vector<qsizetype> pieces;
    } cases[] = {{2500000, {1000000, 1000000, 500000}}, {1000000, {1000000}}, {300, {300}}, {0, {}}};
    for (const auto& c : cases) {
        const QList<QByteArray> pieces = KivoFBData::splitDataToArray(QByteArray(c.size, 'x'), 1000000);
        std::vector<qsizetype> sizes;
        for (const QByteArray& piece : pieces)
            sizes.push_back(piece.size());
        EXPECT_EQ(sizes, c.pieces) << c.size;
    }
    EXPECT_EQ(KivoFBData::subdata("abcdef", 2, 4), QByteArray("cde"));
    QByteArray text("ab");
    KivoFBData::appendString(text, QStringLiteral("é"));
    EXPECT_EQ(text, QByteArray("ab\xC3\xA9"));
}

TEST_F(KivoOauthFBTest, StoppedUploadIsAFailure)
{
    mService.hang("POST", QStringLiteral("/u1/videos"));
    auto client = makeClient();
    std::promise<double> last;
    client->uploadWithPath(writeFile(numberedBytes(1000)), QStringLiteral("t"), QString(), QStringLiteral("SELF"),
                           [&](double fraction) {
        if (fraction >= 1.0 || fraction < 0.0)
            last.set_value(fraction);
    });
    mService.waitForRequests(1);
    client->stopUpload();
    auto done = last.get_future();
    ASSERT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(done.get(), -1.0);
}

TEST_F(KivoOauthFBTest, AppIdAndSecretComeFromTheBundleWhenNotSet)
{
    QFile file(mDir.filePath(QStringLiteral("KivoClient.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"app_id":"1111222233334444","app_secret":"bundled-secret-77"})");
    file.close();
    mService.route("POST", QStringLiteral("/oauth/access_token"), 200, R"({"access_token":"long-1"})");
    mSettings.appId.clear();
    mSettings.appSecret.clear();
    mSettings.bundleFolder = mDir.path();
    KivoOauthFB client(mSettings);
    EXPECT_TRUE(client.fbLinkGetToken().contains(QStringLiteral("client_id=1111222233334444&")));
    client.refreshTokenWithCurrentToken(QStringLiteral("t"));
    EXPECT_TRUE(mService.requests().value(0).body.contains("&client_secret=bundled-secret-77&"));
}
