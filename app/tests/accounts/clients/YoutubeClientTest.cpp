/*
 * Runs KIVCdnYoutube against scripted HTTP replies and a scripted browser, and checks both what
 * the client keeps and what it sends. The fixture routes a working reply for each step of sign-in
 * and stream setup, and a test then replaces single routes to make one step fail. Outcomes are
 * read from the client's getters, from its callbacks and from the requests that fake recorded.
 * Callback results are checked right after the call that takes the callback, so the client has to
 * finish its requests before it returns.
 */
#include "accounts/clients/KIVCdnYoutube.h"

#include "../SignInFixture.h"

#include "KivoWebCore/KivoPkce.h"

#include <QJsonObject>

#include <cstdlib>
#include <ctime>

namespace {

const QString kSecret = QStringLiteral("yt-client-secret-9");
const QString kApiKey = QStringLiteral("yt-api-key-7");

class YoutubeClientTest : public SignInTest {
protected:
    FakeBrowser browser;

    void SetUp() override
    {
        SignInTest::SetUp();
        setSetting(KIVCdnSettings::YoutubeClientSecret, kSecret);
        setSetting(KIVCdnSettings::YoutubeApiKey, kApiKey);
        // Two grants share this address, so the reply depends on grant_type: a refresh gets
        // yt-access-new alone, a code exchange gets yt-access-1 together with yt-refresh-1. The
        // access token a client ends up with therefore tells which exchange ran.
        fake->respond("POST", "/oauth2/v4/token", [](const KivoHttpRequest& request) {
            const QUrlQuery form(QString::fromUtf8(request.body));
            if (form.queryItemValue("grant_type") == QLatin1String("refresh_token"))
                return KivoHttpAnswer{200, "application/json", R"({"access_token":"yt-access-new"})"};
            return KivoHttpAnswer{200, "application/json", R"({"access_token":"yt-access-1","refresh_token":"yt-refresh-1"})"};
        });
        fake->route("GET", "/oauth2/v2/userinfo", 200, R"({"email":"someone@example.com","picture":"https://p/x.png"})");
        // The broadcast and the stream get different ids, so the bind request can be checked for
        // carrying each one in its own field.
        fake->route("POST", "/youtube/v3/liveBroadcasts", 200, R"({"id":"broadcast-1"})");
        fake->route("POST", "/youtube/v3/liveStreams", 200,
                    R"({"id":"stream-1","cdn":{"ingestionInfo":{"streamName":"yt-stream-key","ingestionAddress":"rtmp://ingest.example/live2"}}})");
        fake->route("POST", "/youtube/v3/liveBroadcasts/bind", 200, R"({"id":"broadcast-1"})");
    }

    // Values that must not appear in the log, the e-mail address included. A new token or key in
    // the replies above is covered by the log check only once it is listed here.
    QStringList secrets() const
    {
        return {kSecret, kApiKey, "yt-code-3", "yt-access-1", "yt-refresh-1", "yt-access-new", "yt-stream-key", "someone@example.com"};
    }
};

TEST_F(YoutubeClientTest, SignsInThenBindsANewStreamWithItsKey)
{
    // This is the query the redirect brings back. It has to be set before login(), which returns
    // only when the sign-in has ended.
    browser.answer = QStringLiteral("code=yt-code-3&scope=x");
    KIVCdnYoutube client;
    ASSERT_TRUE(client.login());
    EXPECT_EQ(client.getAccessToken(), "yt-access-1");
    EXPECT_EQ(client.getRefreshToken(), "yt-refresh-1");
    ASSERT_EQ(browser.opened.size(), 1);
    const QUrlQuery consent(browser.opened.first());
    EXPECT_EQ(consent.queryItemValue("response_type"), "code");
    // The state begins with the loopback address. FullyDecoded is needed because the colon and
    // slashes may be percent-encoded in the consent URL.
    EXPECT_TRUE(consent.queryItemValue("state", QUrl::FullyDecoded).startsWith("http://127.0.0.1:"));

    const QList<KivoHttpRequest> exchanges = fake->requestsTo("/oauth2/v4/token");
    ASSERT_EQ(exchanges.size(), 1);
    // List equality covers the order too, so a form field that is added, dropped or moved fails
    // here.
    EXPECT_EQ(formKeys(exchanges.first().body),
              QStringList({"client_id", "client_secret", "redirect_uri", "grant_type", "code", "code_verifier", "state"}));
    const QUrlQuery form(QString::fromUtf8(exchanges.first().body));
    EXPECT_EQ(form.queryItemValue("client_secret"), kSecret);
    EXPECT_EQ(form.queryItemValue("code"), "yt-code-3");
    EXPECT_EQ(form.queryItemValue("state", QUrl::FullyDecoded), consent.queryItemValue("state", QUrl::FullyDecoded));
    EXPECT_EQ(consent.queryItemValue("code_challenge_method"), "S256");
    // The consent URL carries only the challenge, and the verifier first appears in the exchange.
    // Hashing the sent verifier again must give that challenge, which ties both requests to one
    // sign-in.
    EXPECT_EQ(consent.queryItemValue("code_challenge"), KivoPkce::challengeOf(form.queryItemValue("code_verifier")));

    bool ok = false;
    int calls = 0;
    // The counter catches a callback that runs twice, which the flag alone would hide.
    client.requestStreamingData([&](bool success, int) {
        ok = success;
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(client.getStreamKey(), "yt-stream-key");
    EXPECT_EQ(client.getServerUrl(), "rtmp://ingest.example/live2");
    EXPECT_EQ(client.getEmail(), "someone@example.com");

    QStringList paths;
    for (const KivoHttpRequest& request : fake->requests()) {
        paths << request.url.path();
        // The client secret may travel in the body of the token form, as checked above, but
        // neither it nor the API key may be part of a URL.
        EXPECT_FALSE(request.url.toString().contains(kSecret)) << request.url.toString().toStdString();
        EXPECT_FALSE(request.url.toString().contains(kApiKey)) << request.url.toString().toStdString();
        // The exchange is exempt because no access token exists until it has been answered.
        if (request.url.path() != "/oauth2/v4/token") {
            EXPECT_EQ(request.header("Authorization"), "Bearer yt-access-1");
        }
    }
    // The order matters: bind names both ids, so the broadcast and the stream must have been
    // created before it. The single token entry also shows that the stream request used the token
    // from login() without a refresh.
    EXPECT_EQ(paths, QStringList({"/oauth2/v4/token", "/oauth2/v2/userinfo", "/youtube/v3/liveBroadcasts",
                                  "/youtube/v3/liveStreams", "/youtube/v3/liveBroadcasts/bind"}));
    const QUrlQuery bind(fake->requestsTo("/youtube/v3/liveBroadcasts/bind").first().url);
    EXPECT_EQ(bind.queryItemValue("id"), "broadcast-1");
    EXPECT_EQ(bind.queryItemValue("streamId"), "stream-1");
    // value(0) yields a default entry when the browser never landed, so the check fails instead of
    // reading out of range.
    EXPECT_EQ(browser.landed().value(0).status, 200);
    expectLogHoldsNone(secrets());
}

// India's offset includes a half hour, so a start time given in UTC, or with an offset cut to
// whole hours, cannot pass.
TEST_F(YoutubeClientTest, TheBroadcastStartsAtLocalTimeWithTheRealOffset)
{
    const QByteArray previous = qgetenv("TZ");
    qputenv("TZ", "Asia/Kolkata");
    // The C library keeps the zone it has read, so changing TZ takes effect reliably only after
    // tzset().
    tzset();
    KIVCdnYoutube client;
    client.updateTokens("yt-access-1", "yt-refresh-1", [](bool, int) {});
    client.requestStreamingData([](bool, int) {});
    qputenv("TZ", previous);
    tzset();
    const QList<KivoHttpRequest> inserts = fake->requestsTo("/youtube/v3/liveBroadcasts");
    // ASSERT returns from the test on failure, which is why TZ is changed back above it. It also
    // guards first() below against an empty list.
    ASSERT_EQ(inserts.size(), 1);
    const QString start = QJsonDocument::fromJson(inserts.first().body)["snippet"]["scheduledStartTime"].toString();
    EXPECT_TRUE(start.endsWith("+05:30")) << start.toStdString();
    // The pattern is 25 characters long. A time with milliseconds would have 29 and fail.
    EXPECT_EQ(start.size(), QString("2026-01-01T10:00:00+05:30").size());
}

// The three blocks share one fake, so the counts add up: no request after the cancel, one exchange
// after the second block, and still one after the third.
TEST_F(YoutubeClientTest, SignInFailures)
{
    {
        SCOPED_TRACE("cancelled in the dialog");
        cancelTheDialogWhenShown();
        KIVCdnYoutube client;
        EXPECT_FALSE(client.login());
        EXPECT_TRUE(client.isCanceled());
        EXPECT_TRUE(fake->requests().isEmpty()) << "nothing is sent after a cancel";
    }
    {
        SCOPED_TRACE("no refresh token");
        // Replaces the fixture's reply. An access token alone is not enough: login() fails without
        // a refresh token, although the exchange itself answered 200.
        fake->route("POST", "/oauth2/v4/token", 200, R"({"access_token":"yt-access-1"})");
        browser.answer = QStringLiteral("code=yt-code-3");
        KIVCdnYoutube client;
        EXPECT_FALSE(client.login());
        EXPECT_EQ(fake->requestsTo("/oauth2/v4/token").size(), 1);
    }
    {
        SCOPED_TRACE("the platform answers with an error");
        browser.answer = QStringLiteral("error=access_denied");
        KIVCdnYoutube client;
        EXPECT_FALSE(client.login());
        EXPECT_EQ(fake->requestsTo("/oauth2/v4/token").size(), 1) << "no exchange for an error";
    }
}

TEST_F(YoutubeClientTest, ARefusedRefreshReportsItsCodeAndKeepsTheToken)
{
    fake->route("POST", "/oauth2/v4/token", 400, R"({"error":"invalid_grant"})");
    KIVCdnYoutube client;
    bool ok = true;
    int code = 0;
    int calls = 0;
    client.updateTokens("yt-access-old", "yt-refresh-1", [&](bool success, int result) {
        ok = success;
        code = result;
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ok);
    EXPECT_EQ(code, 400);
    EXPECT_EQ(client.getAccessToken(), "yt-access-old");
    // A refresh sends neither a code nor a verifier; those belong to the first exchange.
    EXPECT_EQ(formKeys(fake->requestsTo("/oauth2/v4/token").first().body),
              QStringList({"refresh_token", "client_id", "client_secret", "grant_type"}));

    fake->route("POST", "/oauth2/v4/token", 200, R"({"access_token":"yt-access-new"})");
    // The same client tries again, which shows that a refused refresh does not block a later one.
    client.updateTokens("yt-access-old", "yt-refresh-1", [&](bool success, int result) {
        ok = success;
        code = result;
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(client.getAccessToken(), "yt-access-new");
}

TEST_F(YoutubeClientTest, AFailedStreamStepHandsOnNoKey)
{
    KIVCdnYoutube client;
    client.updateTokens("yt-access-1", "yt-refresh-1", [](bool, int) {});
    client.requestStreamingData([](bool, int) {});
    // Without a key from the first run, the empty getters below would prove nothing. With it, they
    // show that the failed second run cleared the old key and address.
    ASSERT_EQ(client.getStreamKey(), "yt-stream-key");

    fake->route("POST", "/youtube/v3/liveStreams", 403, R"({"error":{"code":403,"message":"forbidden"}})");
    bool ok = true;
    int code = 0;
    client.requestStreamingData([&](bool success, int result) {
        ok = success;
        code = result;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(code, 403);
    EXPECT_TRUE(client.getStreamKey().isEmpty());
    EXPECT_TRUE(client.getServerUrl().isEmpty());
    // The one bind belongs to the first, successful run. A bind after the 403 would make it two.
    EXPECT_TRUE(fake->requestsTo("/youtube/v3/liveBroadcasts/bind").size() == 1) << "no bind after the failed step";
}

// Replies of status 200 without the token, the key or the address, or with one far longer than
// any platform gives: the refresh or the stream request fails, and the client keeps none of it.
TEST_F(YoutubeClientTest, BrokenRefreshOrStreamRepliesFailAndKeepNothing)
{
    const QByteArray huge(1000 * 1000, 'x');
    const struct {
        const char* name;
        QByteArray reply;
    } kRefreshes[] = {
        {"no token", R"({"token_type":"Bearer"})"},
        {"a 1 MB token", R"({"access_token":")" + huge + R"("})"},
    };
    for (const auto& broken : kRefreshes) {
        SCOPED_TRACE(broken.name);
        fake->route("POST", "/oauth2/v4/token", 200, broken.reply);
        KIVCdnYoutube client;
        QList<bool> results;
        client.updateTokens("yt-access-old", "yt-refresh-1", [&](bool ok, int) { results << ok; });
        EXPECT_EQ(results, QList<bool>({false}));
        // Compared inside EXPECT_TRUE so that a failure prints the length and not a token of a
        // million characters.
        EXPECT_TRUE(client.getAccessToken() == QLatin1String("yt-access-old")) << client.getAccessToken().size() << " characters";
    }

    // Wraps the given members in an otherwise complete reply, so each case differs from a good one
    // only in its key or address.
    const auto stream = [](const QByteArray& ingestion) { return R"({"id":"stream-1","cdn":{"ingestionInfo":{)" + ingestion + "}}}"; };
    const struct {
        const char* name;
        QByteArray reply;
    } kStreams[] = {
        {"no key", stream(R"("ingestionAddress":"rtmp://ingest.example/live2")")},
        {"no address", stream(R"("streamName":"yt-stream-key")")},
        {"a 1 MB key", stream(R"("streamName":")" + huge + R"(","ingestionAddress":"rtmp://ingest.example/live2")")},
        {"a 1 MB address", stream(R"("streamName":"yt-stream-key","ingestionAddress":")" + huge + R"(")")},
        {"not JSON", "streamName=yt-stream-key"},
    };
    for (const auto& broken : kStreams) {
        SCOPED_TRACE(broken.name);
        fake->route("POST", "/youtube/v3/liveStreams", 200, broken.reply);
        // Counted before the request because all cases share one fake; only the difference belongs
        // to this round.
        const qsizetype binds = fake->requestsTo("/youtube/v3/liveBroadcasts/bind").size();
        KIVCdnYoutube client;
        // A list checks two things at once: the callback ran exactly once, and it reported
        // failure.
        QList<bool> results;
        client.requestStreamingData([&](bool ok, int) { results << ok; });
        EXPECT_EQ(results, QList<bool>({false}));
        EXPECT_TRUE(client.getStreamKey().isEmpty());
        EXPECT_TRUE(client.getServerUrl().isEmpty());
        EXPECT_EQ(fake->requestsTo("/youtube/v3/liveBroadcasts/bind").size(), binds) << "no broadcast is bound to a broken stream";
    }
}

} // namespace

namespace {

// Of the four items, "2" is dropped as not assignable and the third for its empty id. Ids and
// titles must be filtered together, because the entry at one index in either list belongs to the
// same index in the other.
TEST_F(YoutubeClientTest, VideoCategoriesKeepOnlyCompleteAssignablePairs)
{
    fake->route("GET", "/youtube/v3/videoCategories", 200,
                R"({"items":[{"id":"1","snippet":{"title":"Film","assignable":true}},
                             {"id":"2","snippet":{"title":"Hidden","assignable":false}},
                             {"id":"","snippet":{"title":"No id","assignable":true}},
                             {"id":"20","snippet":{"title":"Gaming","assignable":true}}]})");
    KIVCdnYoutube client;
    QList<QPair<bool, int>> calls;
    // The task queue is driven directly here, so the callback has to be in place before
    // cmdNextTask() starts the first task.
    client.m_callback = [&](bool ok, int code) { calls.append({ok, code}); };
    client.queueTasks({KIVCdnYoutube::GET_VIDEO_CATEGORY});
    client.cmdNextTask();
    EXPECT_EQ(client.categoryIds(), QStringList({"1", "20"}));
    EXPECT_EQ(client.categoryTitles(), QStringList({"Film", "Gaming"}));
    // The extra parentheses keep the macro from splitting the type at its comma.
    EXPECT_EQ(calls, (QList<QPair<bool, int>>{{true, 200}}));
    const QUrlQuery query(fake->requestsTo("/youtube/v3/videoCategories").first().url);
    EXPECT_EQ(query.queryItemValue("hl"), "en_US");
    EXPECT_EQ(query.queryItemValue("regionCode"), "us");
}

} // namespace
