/*
 * Checks how the controller refreshes account tokens and stream keys, with fake platform clients
 * in place of the network. A fake puts new values into its own members and reports through a
 * completion; the controller then decides whether they go into the CdnStreamingManager store.
 * Since that store is a single shared instance, the tests reset it before each row of a table. The
 * fakes can also leave values behind while reporting failure or nothing at all, so the tests can
 * tell a stored value from one the client merely holds.
 */
#include "KivTestEngine.h"
#include "media/MediaControllerFixture.h"
#include "media/KivMediaController.h"
#include "accounts/store/CdnStreamingManager.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnFacebook.h"
#include "accounts/clients/KIVCdnRestream.h"
#include "accounts/clients/KIVCdnYoutube.h"
#include "support/AppTestEnvironment.h"
#include "support/TestAccounts.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// How a fake client reports: at once, from the event loop after its call returned, or never.
enum class Report { AtOnce, Later, Never };

// The Later case needs a running event loop, so the controller has to process events while it
// waits. Using the client as the timer's context cancels the report if the client is destroyed
// within the 50 ms. For Never the completion is dropped uncalled.
void report(QObject* client, Report how, KIVCdnCompletion completion, bool ok, int code)
{
    if (how == Report::AtOnce)
        completion(ok, code);
    else if (how == Report::Later)
        QTimer::singleShot(50, client, [completion, ok, code] { completion(ok, code); });
}

// Members are set before the report, whatever its timing. With Never the client therefore already
// holds a token that nobody confirmed. A token refresh reports failure for an empty token, but a
// streaming data request reports success even with an empty key.
class RefreshingYoutube : public KIVCdnYoutube {
public:
    QString nextToken, nextKey, nextServer;
    Report how = Report::AtOnce;
    void updateTokens(const QString&, const QString&, KIVCdnCompletion completion) override
    {
        mAccessToken = nextToken;
        report(this, how, completion, !nextToken.isEmpty(), 0);
    }
    void requestStreamingData(KIVCdnCompletion completion) override
    {
        mStreamKey = nextKey;
        mServerUrl = nextServer;
        report(this, how, completion, true, 0);
    }
};

// The refresh reports true whatever its code, so a refusal such as 401 shows in the code alone,
// and an empty token shows in the member alone.
class FakeFacebook : public KIVCdnFacebook {
public:
    QString nextToken, nextKey, nextServer;
    int refreshCode = 200;
    int keyRequests = 0;
    void refreshFacebookToken(const QString&, const QString&, KIVCdnCompletion completion) override
    {
        mAccessToken = nextToken;
        completion(true, refreshCode);
    }
    void requestStreamKeyByParams(const QString&, const QString&, int, const QString&,
                                  KIVCdnCompletion completion) override
    {
        ++keyRequests;
        mStreamKey = nextKey;
        mServerUrl = nextServer;
        completion(true, 0);
    }
};

// A failed refresh leaves the tokens it was given in the client. A successful one replaces the
// access token and keeps the refresh token. Signing in replaces both, but only when it succeeds.
class FakeRestream : public KIVCdnRestream {
public:
    bool refreshOk = true;
    bool loginOk = false;
    void updateTokens(const QString& token, const QString& refresh, KIVCdnCompletion completion) override
    {
        mAccessToken = token;
        mRefreshToken = refresh;
        if (refreshOk)
            mAccessToken = "fresh-access";
        completion(refreshOk, refreshOk ? 2417 : 400);
    }
    bool login() override
    {
        if (loginOk) {
            mAccessToken = "signed-in-access";
            mRefreshToken = "signed-in-refresh";
        }
        return loginOk;
    }
};

// The members are initialised in the order written, so moving engineLog below the controller would
// build the controller before the engine runs.
class TokenRefreshTest : public testing::Test {
protected:
    // The controller watches the engine's devices: the engine runs before it is built.
    const QString engineLog = KivTestEngine::start();
    AppTestEnvironment env;
    KivMediaController controller;
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();

    template <typename Fake>
    Fake* install(int index)
    {
        return installCdnClient<Fake>(index);
    }

    void SetUp() override
    {
        TestAccounts::use({{"Token", "old-access"}, {"RefreshToken", "old-refresh"}});
    }
};

} // namespace

TEST_F(TokenRefreshTest, YoutubeStoresOnlyATokenItReallyGot)
{
    const struct {
        const char* clientToken;
        Report how;
        bool result;
        const char* stored;
    } cases[] = {
        {"new-access", Report::AtOnce, true, "new-access"},
        {"", Report::AtOnce, false, "old-access"},
        {"late-access", Report::Later, true, "late-access"},
        {"never-access", Report::Never, false, "old-access"},
    };
    // The limit lies between the other times: well above the 50 ms of a late report, so that row
    // succeeds, and well below the 5000 ms bound, so the row without a report ends in time.
    controller.setCdnCompletionTimeout(1000);
    for (const auto& c : cases) {
        // Puts "old-access" back. Without it the second row would find "new-access" from the first
        // and fail.
        SetUp();
        RefreshingYoutube* youtube = install<RefreshingYoutube>(0);
        youtube->nextToken = c.clientToken;
        youtube->how = c.how;
        QElapsedTimer took;
        took.start();
        // In the last row the client holds "never-access" when the wait runs out. The result must
        // be false and the stored token must stay "old-access".
        EXPECT_EQ(controller.updateYoutubeToken(), c.result) << c.clientToken;
        EXPECT_EQ(accounts->getCdnToken(), c.stored) << c.clientToken;
        EXPECT_LT(took.elapsed(), 5000) << "every wait has a deadline";
    }
}

TEST_F(TokenRefreshTest, YoutubeStreamingDataReplacesTheStoredKeyOnlyWithARealOne)
{
    RefreshingYoutube* youtube = install<RefreshingYoutube>(0);
    youtube->nextKey = "key-1";
    youtube->nextServer = "rtmp://a.example.test/live2";
    EXPECT_TRUE(controller.updateYoutubeStreamingKey());
    EXPECT_EQ(accounts->getCurrentCdnStreamKey(), "key-1");
    // A refresh that brings nothing keeps the stored key and server for the stream.
    youtube->nextKey.clear();
    youtube->nextServer.clear();
    // The client reports success here, so the controller has to notice the empty key itself,
    // return false and leave the stored pair alone.
    EXPECT_FALSE(controller.updateYoutubeStreamingKey());
    EXPECT_EQ(accounts->getCurrentCdnStreamKey(), "key-1");
    EXPECT_EQ(accounts->getCurrentCdnServerUrl(), "rtmp://a.example.test/live2");
}

// The refresh has two stages. A 401 or an empty token ends it before a key is requested. Once the
// token is good it is stored at once, so the third row keeps "relay-token" although the empty key
// makes the whole result false.
TEST_F(TokenRefreshTest, FacebookRefusedRefreshStoresNothingAndAsksNoStreamKey)
{
    const struct {
        int code;
        const char* token;
        const char* key;
        bool result;
        const char* storedToken;
        int keyRequests;
    } cases[] = {
        {401, "relay-token", "k", false, "old-access", 0},
        {200, "", "k", false, "old-access", 0},
        {200, "relay-token", "", false, "relay-token", 1},
        {200, "relay-token", "k", true, "relay-token", 1},
    };
    for (const auto& c : cases) {
        SetUp();
        // A client per row starts keyRequests at 0, so the count belongs to this row alone.
        FakeFacebook* facebook = install<FakeFacebook>(1);
        facebook->refreshCode = c.code;
        facebook->nextToken = c.token;
        facebook->nextKey = c.key;
        facebook->nextServer = "rtmps://live.example.test:443/rtmp/";
        EXPECT_EQ(controller.updateFacebookToken(), c.result) << c.code << c.token << c.key;
        EXPECT_EQ(accounts->getCdnToken(), c.storedToken);
        EXPECT_EQ(facebook->keyRequests, c.keyRequests);
        EXPECT_EQ(accounts->getCurrentCdnStreamKey(), c.result ? QString(c.key) : QString());
    }
}

// Signing in is the second resort. When the refresh works, the new access token is stored beside
// the old refresh token; when it fails, a sign-in supplies both. If both fail, the stored pair
// stays as it was, whatever the client holds.
TEST_F(TokenRefreshTest, RestreamStoresFreshTokensOnlyAfterARefreshOrASignIn)
{
    const struct {
        bool refreshOk;
        bool loginOk;
        bool result;
        const char* access;
        const char* refresh;
    } cases[] = {
        {true, false, true, "fresh-access", "old-refresh"},
        {false, true, true, "signed-in-access", "signed-in-refresh"},
        {false, false, false, "old-access", "old-refresh"},
    };
    for (const auto& c : cases) {
        // The account type is given in every row because, as the last check of this test shows,
        // the update is meant for Restream accounts.
        TestAccounts::use(
            {{"CdnType", CdnStreamingManager::CDN_TYPE_RESTREAM}, {"Token", "old-access"}, {"RefreshToken", "old-refresh"}});
        FakeRestream* restream = install<FakeRestream>(4);
        restream->refreshOk = c.refreshOk;
        restream->loginOk = c.loginOk;
        EXPECT_EQ(controller.updateRestreamToken(), c.result);
        EXPECT_EQ(accounts->getCdnToken(), c.access);
        EXPECT_EQ(accounts->getCdnRefreshToken(), c.refresh);
    }
    TestAccounts::use({{"Token", "old-access"}, {"RefreshToken", "old-refresh"}});
    EXPECT_FALSE(controller.updateRestreamToken()) << "not a Restream account";
}
