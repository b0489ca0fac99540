#include "KivoFakeService.h"
#include "KivoNicoNico/KivoNicoNico.h"

#include <gtest/gtest.h>

namespace {

const QString kLogin = QStringLiteral("/secure/login");
const QString kStatus = QStringLiteral("/api/getpublishstatus");
const QByteArray kTicketReply = "<?xml version=\"1.0\"?><nicovideo_user_response status=\"ok\">"
                                "<ticket>nicolive_antenna_1 2+3</ticket></nicovideo_user_response>";
const QByteArray kStatusReply = "<getpublishstatus status=\"ok\"><stream><id>lv1</id></stream>"
                                "<rtmp><url>rtmp://publish.test/live</url><stream>lv123</stream></rtmp></getpublishstatus>";

class KivoNicoNicoTest : public testing::Test {
protected:
    std::unique_ptr<KivoNicoNico> makeClient()
    {
        KivoNicoNicoSettings settings;
        settings.loginHost = mService.baseUrl();
        settings.liveHost = mService.baseUrl();
        settings.requestTimeoutMs = 20000;
        return std::make_unique<KivoNicoNico>(settings);
    }

    KivoFakeService mService;
};

} // namespace

TEST_F(KivoNicoNicoTest, LoginPostsTheFormAndTheTicketLeadsToThePublishStatus)
{
    mService.route("POST", kLogin, 200, kTicketReply);
    mService.route("GET", kStatus, 200, kStatusReply);
    auto client = makeClient();
    client->setupUserInfoWithId(QStringLiteral("a+b@x.jp"), QStringLiteral("p&="));

    testing::internal::CaptureStdout();
    EXPECT_EQ(client->getRTMPUrl(), QStringLiteral("rtmp://publish.test/live"));
    EXPECT_EQ(client->getRTMPStream(), QStringLiteral("lv123"));
    const std::string log = testing::internal::GetCapturedStdout();

    const QList<KivoHttpRequest> logins = mService.requestsTo(kLogin);
    ASSERT_EQ(logins.size(), 1);
    EXPECT_EQ(logins[0].body, QByteArray("mail=a%2Bb%40x.jp&password=p%26%3D&"));
    EXPECT_EQ(logins[0].header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    EXPECT_EQ(logins[0].url.query(QUrl::FullyEncoded), QStringLiteral("site=nicolive_antenna&"));
    const QList<KivoHttpRequest> statuses = mService.requestsTo(kStatus);
    ASSERT_EQ(statuses.size(), 1);
    EXPECT_EQ(statuses[0].url.query(QUrl::FullyEncoded), QStringLiteral("ticket=nicolive_antenna_1%202%2B3&"));
    EXPECT_EQ(mService.requests().size(), 2) << "the second question is answered from the cache";
    for (const char* secret : {"p&=", "p%26", "a+b", "a%2Bb", "nicolive_antenna_1", "lv123"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST_F(KivoNicoNicoTest, FailedExchangesGiveEmptyTextsAndSignInAgain)
{
    const struct {
        const char* name;
        int loginStatus;
        QByteArray login;
        QByteArray status;
    } cases[] = {
        {"no ticket", 200, "<nicovideo_user_response status=\"fail\"><error/></nicovideo_user_response>", kStatusReply},
        {"login refused", 403, kTicketReply, kStatusReply},
        {"login not XML", 200, "<broken", kStatusReply},
        {"status without stream", 200, kTicketReply, "<s><rtmp><url>rtmp://x/live</url></rtmp></s>"},
        {"status refused", 200, kTicketReply, ""},
    };
    for (const auto& c : cases) {
        mService.route("POST", kLogin, c.loginStatus, c.login);
        mService.route("GET", kStatus, c.status.isEmpty() ? 500 : 200, c.status);
        auto client = makeClient();
        client->setupUserInfoWithId(QStringLiteral("a@x.jp"), QStringLiteral("p"));
        const int before = mService.requestsTo(kLogin).size();
        EXPECT_EQ(client->getRTMPUrl(), QString()) << c.name;
        EXPECT_EQ(client->getRTMPStream(), QString()) << c.name;
        EXPECT_EQ(mService.requestsTo(kLogin).size() - before, 2) << c.name << ": the stream name logs in again";
        EXPECT_EQ(client->getRTMP(), -1) << c.name;
    }
}

TEST_F(KivoNicoNicoTest, AFetchThatLacksTheAddressEmptiesOnlyTheAddress)
{
    mService.route("POST", kLogin, 200, kTicketReply);
    mService.route("GET", kStatus, 200, kStatusReply);
    auto client = makeClient();
    ASSERT_EQ(client->getRTMP(), 1);
    mService.route("GET", kStatus, 200, "<s><rtmp><stream>lv9</stream></rtmp></s>");
    EXPECT_EQ(client->getRTMP(), -1);
    EXPECT_EQ(client->rtmpItem().url, QString());
    EXPECT_EQ(client->rtmpItem().stream, QStringLiteral("lv123"));
}

TEST_F(KivoNicoNicoTest, UnreachableServiceGivesNoDataAndGetkeySendsNothing)
{
    KivoNicoNicoSettings settings;
    settings.loginHost = QStringLiteral("http://127.0.0.1:1");
    settings.liveHost = settings.loginHost;
    KivoNicoNico client(settings);
    EXPECT_EQ(client.getNicoNicoKeybyID(), QByteArray("noData"));
    EXPECT_EQ(client.getRTMP(), -1);

    auto local = makeClient();
    local->setRTMPKeyWithKey(QStringLiteral("t"));
    EXPECT_EQ(local->createGetRtmpUrlString(), mService.baseUrl() + kStatus + QStringLiteral("?ticket=t&"));
    EXPECT_EQ(local->getkey(), QStringLiteral("hi"));
    EXPECT_TRUE(mService.requests().isEmpty());
}
