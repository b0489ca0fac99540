/*
 * Runs KIVCdnFacebook against the fixture's fake relay and judges it by the record it holds, the
 * callbacks it makes and the requests it sends. SetUp answers the first and the last leg of a
 * sign-in, the request id and the account list. The check route between them is left to the tests,
 * which thereby decide when or whether the relay confirms. Routes are registered again within a
 * test to change the next answer, while recorded requests pile up, so tests pick the first or last
 * one or compare counts.
 */
#include "accounts/clients/KIVCdnFacebook.h"

#include "../SignInFixture.h"

#include <QElapsedTimer>

#include <chrono>

namespace {

const QString kRelaySecret = QStringLiteral("fb-relay-secret-2");
// The req-77 segment has to equal the request_id that SetUp's POST route returns. With another id
// the client's checks would miss this path.
const QString kCheckPath = QStringLiteral("/api/v2/kiv/authentication/request/id/check/req-77/");

class FacebookClientTest : public SignInTest {
protected:
    FakeBrowser browser;

    void SetUp() override
    {
        SignInTest::SetUp();
        setSetting(KIVCdnSettings::FacebookRelayClientSecret, kRelaySecret);
        fake->route("POST", "/api/v2/kiv/authentication/request/id/", 200, R"({"request_id":"req-77"})");
        // Two accounts are listed so that a test can tell which one the client picks.
        fake->route("GET", "/api/v2/kiv/platform/accounts/", 200, R"({"accounts":[{"id":"acc-1"},{"id":"acc-2"}]})");
    }
};

TEST_F(FacebookClientTest, ChecksTheRelayOnceASecondUntilTheSignInIsDone)
{
    std::atomic<int> checks{0};
    // Filled by the route handler while login() runs, and read after it has returned.
    QList<qint64> times;
    QElapsedTimer clock;
    clock.start();
    fake->respond("GET", kCheckPath, [&](const KivoHttpRequest&) {
        times << clock.elapsed();
        // The counter goes up before the comparison, so checks 1 and 2 get 404 and check 3 gets
        // the tokens. The 404 has to be read as "not yet" and must not end the sign-in.
        if (++checks <= 2)
            return KivoHttpAnswer{404, "application/json", R"({"error":"pending"})"};
        return KivoHttpAnswer{200, "application/json", R"({"access_token":"fb-access","refresh_token":"fb-refresh","email":"fb@example.com"})"};
    });
    KIVCdnFacebook client;
    ASSERT_TRUE(client.login());
    EXPECT_EQ(checks, 3);
    // Compares neighbouring checks, so three checks give two gaps. The floor of 950 ms lets a
    // one-second pause fire slightly early.
    for (int i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], 950) << "check " << i;
    EXPECT_EQ(client.userInfo.accountId, "acc-1");
    EXPECT_EQ(client.userInfo.userName, "fb@example.com");
    EXPECT_EQ(client.getAccessToken(), "fb-access");
    // Stops the test here if no page was opened, because first() below needs a non-empty list.
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(QUrlQuery(browser.opened.first()).queryItemValue("request_id"), "req-77");
    // The browser gets only the request id. The secret travels in the form body of the POST, as
    // the key list below shows.
    EXPECT_FALSE(browser.opened.first().toString().contains(kRelaySecret));
    const KivoHttpRequest first = fake->requestsTo("/api/v2/kiv/authentication/request/id/").first();
    EXPECT_EQ(formKeys(first.body), QStringList({"client_id", "client_secret"}));
    EXPECT_EQ(fake->requestsTo("/api/v2/kiv/platform/accounts/").first().header("Authorization"), "Bearer fb-access");
    expectLogHoldsNone({kRelaySecret, "fb-access", "fb-refresh", "fb@example.com"});
}

TEST_F(FacebookClientTest, ARelayThatStaysDownEndsAtTheBoundOrAtCancel)
{
    fake->route("GET", kCheckPath, 503, R"({"error":"down"})");
    // With checks a second apart, 2500 ms leaves time for at least two, which shows that a 503 is
    // retried until the bound.
    setSetting(KIVCdnSettings::FacebookCheckBoundMs, 2500);
    {
        QElapsedTimer clock;
        clock.start();
        KIVCdnFacebook client;
        EXPECT_FALSE(client.login());
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_GE(fake->requestsTo(kCheckPath).size(), 2);
    }
    // Five minutes is far above the 10 s limit below, so only the cancel can end this login in
    // time.
    setSetting(KIVCdnSettings::FacebookCheckBoundMs, 300000);
    {
        QElapsedTimer clock;
        clock.start();
        // Has to be armed first, since login() does not return until the sign-in has ended.
        cancelTheDialogWhenShown();
        KIVCdnFacebook client;
        EXPECT_FALSE(client.login());
        EXPECT_LT(clock.elapsed(), 10000);
    }
    {
        fake->route("POST", "/api/v2/kiv/authentication/request/id/", 500, "{}");
        // The fake still holds the checks of the two blocks above, so the count is compared with
        // this value and not with zero.
        const qsizetype before = fake->requestsTo(kCheckPath).size();
        KIVCdnFacebook client;
        EXPECT_FALSE(client.login());
        EXPECT_EQ(fake->requestsTo(kCheckPath).size(), before) << "no request id, nothing to check";
    }
}

TEST_F(FacebookClientTest, TheStreamKeyFormFollowsTheRelaysOrder)
{
    fake->route("POST", "/api/v2/kiv/streams/key/", 200,
                R"({"streams":[{"rtmp_url":"rtmps://live.example/rtmp/","stream_key":"fb-stream-key"}]})");
    KIVCdnFacebook client;
    // Puts the token straight into the record, so the key request can be tested without a sign-in.
    client.userInfo.accessToken = QStringLiteral("fb-access");
    const struct {
        int privacy;
        const char* text;
    } cases[] = {{0, "PUBLIC"}, {1, "FRIENDS"}, {2, "PRIVATE"}, {3, ""}};
    for (const auto& c : cases) {
        int calls = 0;
        client.requestStreamKeyByParams("a description", "a title + more", c.privacy, "acc-9", [&](bool ok, int) {
            EXPECT_TRUE(ok);
            ++calls;
        });
        // The lambda writes to a local of this loop pass, and the count is read at once, so the
        // callback must run exactly once before the request method returns.
        EXPECT_EQ(calls, 1);
        const KivoHttpRequest request = fake->requestsTo("/api/v2/kiv/streams/key/").last();
        // An ordered list is compared, so the field order counts too. The plus in the title has to
        // be escaped, because a bare one in a form body reads as a space.
        EXPECT_EQ(formFields(request.body), (QList<QPair<QString, QString>>{{"account_id", "acc-9"},
                                                                           {"resolution", "1280x720"},
                                                                           {"frame_rate", "30fps"},
                                                                           {"privacy", c.text},
                                                                           {"title", "a title + more"},
                                                                           {"description", "a description"}}));
        EXPECT_EQ(request.header("Authorization"), "Bearer fb-access");
    }
    EXPECT_EQ(client.getStreamKey(), "fb-stream-key");
    EXPECT_EQ(client.getServerUrl(), "rtmps://live.example/rtmp/");

    // The HTTP status is 200 here, yet the body has no streams. The key held since the loop must
    // be dropped, not handed out for this request.
    fake->route("POST", "/api/v2/kiv/streams/key/", 200, R"({"error":"no page"})");
    client.requestStreamKeyByParams("d", "t", 0, "acc-9", [](bool, int) {});
    EXPECT_TRUE(client.getStreamKey().isEmpty());
    expectLogHoldsNone({"fb-stream-key", "fb-access"});
}

} // namespace

namespace {

TEST_F(FacebookClientTest, RefreshAndLogoutReportThroughTheRecord)
{
    fake->route("POST", "/api/v2/kiv/token/refresh/", 200,
                R"({"data":{"status":200},"access_token":"fb-access-2","refresh_token":"fb-refresh-2"})");
    KIVCdnFacebook client;
    QList<QPair<bool, int>> calls;
    client.refreshFacebookToken("fb-access-1", "fb-refresh-1", [&](bool ok, int code) { calls.append({ok, code}); });
    EXPECT_EQ(calls, (QList<QPair<bool, int>>{{true, 200}}));
    EXPECT_EQ(client.getAccessToken(), "fb-access-2");
    EXPECT_EQ(client.userInfo.refreshToken, "fb-refresh-2");
    const KivoHttpRequest refresh = fake->requestsTo("/api/v2/kiv/token/refresh/").first();
    EXPECT_EQ(refresh.header("Authorization"), "Bearer fb-access-1");
    EXPECT_EQ(formKeys(refresh.body), QStringList({"refresh_token", "client_id", "client_secret"}));

    fake->route("POST", "/api/v2/kiv/token/refresh/", 401, R"({"data":{"status":401}})");
    calls.clear();
    client.refreshFacebookToken("fb-access-1", "fb-refresh-1", [&](bool ok, int code) { calls.append({ok, code}); });
    EXPECT_EQ(calls, (QList<QPair<bool, int>>{{true, 200}})) << "a failed refresh keeps the previous status";
    // After the refusal the client holds the token passed to this call, not fb-access-2 from the
    // first refresh.
    EXPECT_EQ(client.getAccessToken(), "fb-access-1");

    fake->route("POST", "/api/v2/kiv/token/revoke/", 500, "{}");
    calls.clear();
    client.logout("fb-access-1", "fb-refresh-1", [&](bool ok, int code) { calls.append({ok, code}); });
    // The callback reports {true, 0} even though the relay answered 500. The refusal shows only in
    // logoutRevoked, checked below.
    EXPECT_EQ(calls, (QList<QPair<bool, int>>{{true, 0}}));
    EXPECT_EQ(formKeys(fake->requestsTo("/api/v2/kiv/token/revoke/").first().body),
              QStringList({"refresh_token", "client_id", "client_secret"}));
    EXPECT_FALSE(client.logoutRevoked) << "the refused revoke is known to the caller";
    client.reset();
    EXPECT_TRUE(client.getAccessToken().isEmpty());
    EXPECT_TRUE(client.userInfo.refreshToken.isEmpty()) << "a reset client keeps nothing of the sign-in";
    EXPECT_TRUE(client.userInfo.accountId.isEmpty());
    expectLogHoldsNone({"fb-access-1", "fb-access-2", "fb-refresh-1", "fb-refresh-2", kRelaySecret});
}

} // namespace
