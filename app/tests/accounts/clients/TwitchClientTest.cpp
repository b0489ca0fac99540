#include "accounts/clients/KIVCdnTwitch.h"

#include "../SignInFixture.h"

#include <QJsonArray>
#include <QTimer>

#include <chrono>

namespace {

QByteArray ingests(const QList<std::tuple<const char*, const char*, bool>>& servers)
{
    QJsonArray list;
    for (const auto& [name, url, isDefault] : servers)
        list.append(QJsonObject{{"name", name}, {"url_template", url}, {"default", isDefault}});
    return QJsonDocument(QJsonObject{{"ingests", list}}).toJson(QJsonDocument::Compact);
}

QStringList names(const QList<KivTwitchServerInfo>& servers)
{
    QStringList out;
    for (const KivTwitchServerInfo& server : servers)
        out << server.name;
    return out;
}

class TwitchClientTest : public SignInTest {
protected:
    void routeUserAndKey()
    {
        fake->route("GET", "/helix/users", 200, R"({"data":[{"id":"7731","display_name":"Streamer"}]})");
        fake->route("GET", "/helix/streams/key", 200, R"({"data":[{"stream_key":"tw-stream-key"}]})");
    }

    // The session's chain: the sign-in, then the user, then the key, each after the last succeeded.
    static QList<int> signInAndFetch(KIVCdnTwitch& client)
    {
        QList<int> codes;
        client.loginTwitch([&](int code) {
            codes << code;
            if (code != 200)
                return;
            client.requestUserInfo([&](int code) {
                codes << code;
                if (code == 200)
                    client.requestStreamkey([&](int code) { codes << code; });
            });
        });
        return codes;
    }
};

TEST_F(TwitchClientTest, TheIngestListPutsTheAutomaticChoiceFirst)
{
    const char* a = "rtmp://a.example/app/{stream_key}";
    const struct {
        const char* name;
        QList<std::tuple<const char*, const char*, bool>> servers;
        QStringList expected;
    } cases[] = {
        {"one marked", {{"A", a, false}, {"B", a, true}, {"C", a, false}}, {"B", "A", "B", "C"}},
        {"none marked", {{"A", a, false}, {"B", a, false}, {"C", a, false}}, {"B", "A", "B", "C"}},
        {"two marked", {{"A", a, true}, {"B", a, false}, {"C", a, true}}, {"C", "A", "A", "B", "C"}},
        {"one entry", {{"A", a, false}}, {"A", "A"}},
        {"none", {}, {}},
    };
    KIVCdnTwitch client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake->route("GET", "/ingests", 200, ingests(c.servers));
        int code = 0;
        client.requestServerList([&](int result) { code = result; });
        EXPECT_EQ(code, 200);
        EXPECT_EQ(names(client.serverList), c.expected);
    }
    fake->route("GET", "/ingests", 200, ingests({{"A", "rtmp://a.example/app/{stream_key}", false}, {"B", "rtmp://b.example/app", false}}));
    client.requestServerList([](int) {});
    ASSERT_EQ(client.serverList.size(), 3);
    EXPECT_EQ(client.serverList[1].url, "rtmp://a.example/app");
    EXPECT_EQ(client.serverList[2].url, "rtmp://b.example/app");
    const KivoHttpRequest request = fake->requestsTo("/ingests").last();
    EXPECT_EQ(request.header("Client-ID"), KIVCdnSettings::text(KIVCdnSettings::TwitchClientId).toUtf8());
    EXPECT_EQ(request.header("Authorization").trimmed(), "Bearer") << "the registry's client holds no token";
}

TEST_F(TwitchClientTest, ALateOrFailedIngestReplyKeepsTheList)
{
    KIVCdnTwitch client;
    fake->route("GET", "/ingests", 200, ingests({{"A", "rtmp://a", true}}));
    client.requestServerList([](int) {});
    ASSERT_EQ(client.serverList.size(), 2);

    fake->respond("GET", "/ingests", [](const KivoHttpRequest&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4500));
        return KivoHttpAnswer{200, "application/json", R"({"ingests":[]})"};
    });
    int code = 0;
    client.requestServerList([&](int result) { code = result; });
    EXPECT_EQ(code, 404);
    EXPECT_EQ(client.lastResultCode, 406);
    EXPECT_EQ(client.serverList.size(), 2);

    fake->route("GET", "/ingests", 500, "{}");
    client.requestServerList([&](int result) { code = result; });
    EXPECT_EQ(code, 404);
    EXPECT_EQ(client.serverList.size(), 2);
}

TEST_F(TwitchClientTest, SignsInAndReadsUserAndKeyWithItsHeaders)
{
    routeUserAndKey();
    FakeBrowser browser;
    browser.answer = QStringLiteral("access_token=tw-access-1&scope=x&token_type=bearer");
    KIVCdnTwitch client;
    EXPECT_EQ(signInAndFetch(client), QList<int>({200, 200, 200}));
    EXPECT_TRUE(client.loggedIn);
    EXPECT_EQ(client.accessToken, "tw-access-1");
    EXPECT_EQ(client.displayName, "Streamer");
    EXPECT_EQ(client.streamKey, "tw-stream-key");
    const KivoHttpRequest key = fake->requestsTo("/helix/streams/key").first();
    EXPECT_EQ(QUrlQuery(key.url).queryItemValue("broadcaster_id"), "7731");
    EXPECT_EQ(key.header("Authorization"), "Bearer tw-access-1");
    EXPECT_EQ(key.header("Client-ID"), KIVCdnSettings::text(KIVCdnSettings::TwitchClientId).toUtf8());
    const QUrlQuery consent(browser.opened.value(0));
    EXPECT_EQ(consent.queryItemValue("response_type"), "token");
    expectLogHoldsNone({"tw-access-1", "tw-stream-key"});

    fake->route("GET", "/helix/users", 401, R"({"error":"Unauthorized"})");
    int code = 0;
    client.requestUserInfo([&](int result) { code = result; });
    EXPECT_EQ(code, 404);
    EXPECT_TRUE(client.accessToken.isEmpty()) << "a refused user request signs out";
}

TEST_F(TwitchClientTest, AReplyOverTheSizeCapFailsAndNothingOfItIsKept)
{
    // The length comes from a member the client does not read: only the reply's size differs.
    const auto keyReply = [](qint64 padding) {
        return R"({"padding":")" + QByteArray(padding, 'p') + R"(","data":[{"stream_key":"tw-key"}]})";
    };
    const struct {
        const char* name;
        qint64 padding;
        int expectedCode;
    } cases[] = {
        {"just under the cap", kKivCdnMaxReplyBytes - 64, 200},
        {"just over the cap", kKivCdnMaxReplyBytes, 404},
        {"several megabytes", 6 * kKivCdnMaxReplyBytes, 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake->route("GET", "/helix/streams/key", 200, keyReply(c.padding));
        KIVCdnTwitch client;
        int code = 0;
        client.requestStreamkey([&](int result) { code = result; });
        EXPECT_EQ(code, c.expectedCode);
        EXPECT_EQ(client.lastResultCode, c.expectedCode) << "an oversized reply is aborted at once, not timed out";
        EXPECT_EQ(client.streamKey, c.expectedCode == 200 ? "tw-key" : "");
        EXPECT_EQ(client.getStreamKey(), client.streamKey);
    }
}

// A reply of status 200 that lacks the user or the key, or holds one far longer than any platform
// gives, fails its request and keeps none of it: the client signs out.
TEST_F(TwitchClientTest, BrokenUserOrKeyRepliesFailAndKeepNothing)
{
    const QByteArray huge(1000 * 1000, 'k');
    const struct {
        const char* name;
        const char* path;
        QByteArray reply;
    } kBroken[] = {
        {"no user", "/helix/users", R"({"data":[]})"},
        {"a user without an id", "/helix/users", R"({"data":[{"display_name":"Streamer"}]})"},
        {"a 1 MB user id", "/helix/users", R"({"data":[{"id":")" + huge + R"("}]})"},
        {"no key", "/helix/streams/key", R"({"data":[]})"},
        {"an empty key", "/helix/streams/key", R"({"data":[{"stream_key":""}]})"},
        {"not JSON", "/helix/streams/key", "stream_key=tw"},
        {"a 1 MB key", "/helix/streams/key", R"({"data":[{"stream_key":")" + huge + R"("}]})"},
    };
    for (const auto& broken : kBroken) {
        SCOPED_TRACE(broken.name);
        routeUserAndKey();
        fake->route("GET", broken.path, 200, broken.reply);
        FakeBrowser browser;
        browser.answer = QStringLiteral("access_token=tw-access-1");
        KIVCdnTwitch client;
        EXPECT_EQ(signInAndFetch(client).last(), 404);
        EXPECT_EQ(client.lastResultCode, 407);
        EXPECT_TRUE(client.accessToken.isEmpty());
        EXPECT_TRUE(client.streamKey.isEmpty());
        EXPECT_TRUE(client.getStreamKey().isEmpty());
        EXPECT_LE(client.userId.size(), kKivCdnMaxFieldLength);
    }
    {
        SCOPED_TRACE("a redirect with an empty token");
        FakeBrowser browser;
        browser.answer = QStringLiteral("access_token=&scope=x");
        KIVCdnTwitch client;
        EXPECT_EQ(signInAndFetch(client), QList<int>({404}));
        EXPECT_FALSE(client.loggedIn);
    }
}

// A request started from the event loop while another waits for its reply (the user opening the
// edit dialog again during the first one's ingest fetch): each gets its own reply and callback.
TEST_F(TwitchClientTest, ARequestStartedDuringAnotherWaitKeepsItsOwnReplyAndCallback)
{
    std::atomic<int> served{0};
    fake->respond("GET", "/ingests", [&](const KivoHttpRequest&) {
        // The first request is answered late: its wait is still running when the second is made.
        const bool first = served++ == 0;
        if (first)
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        return KivoHttpAnswer{200, "application/json", ingests({{first ? "First" : "Second", "rtmp://a/app", true}})};
    });
    KIVCdnTwitch client;
    QList<int> outer;
    QList<int> inner;
    QStringList innerList;
    QTimer secondOnceTheFirstArrived;
    QObject::connect(&secondOnceTheFirstArrived, &QTimer::timeout, [&] {
        if (served == 0)
            return;
        secondOnceTheFirstArrived.stop();
        client.requestServerList([&](int code) { inner << code; });
        innerList = names(client.serverList);
    });
    secondOnceTheFirstArrived.start(20);
    client.requestServerList([&](int code) { outer << code; });
    EXPECT_EQ(inner, QList<int>({200}));
    EXPECT_EQ(outer, QList<int>({200}));
    EXPECT_EQ(innerList, QStringList({"Second", "Second"}));
    EXPECT_EQ(names(client.serverList), QStringList({"First", "First"})) << "the first request's own reply";
}

TEST_F(TwitchClientTest, AnErrorRedirectOrCancelEndsTheWaitWith404)
{
    {
        FakeBrowser browser;
        browser.answer = QStringLiteral("error=access_denied&error_description=x");
        KIVCdnTwitch client;
        QList<int> codes;
        client.loginTwitch([&](int code) { codes << code; });
        EXPECT_EQ(codes, QList<int>({404}));
        EXPECT_FALSE(client.loggedIn);
    }
    {
        FakeBrowser browser;
        cancelTheDialogWhenShown();
        KIVCdnTwitch client;
        QList<int> codes;
        client.loginTwitch([&](int code) { codes << code; });
        EXPECT_EQ(codes, QList<int>({404}));
        EXPECT_TRUE(client.signInCanceled);
    }
}

} // namespace
