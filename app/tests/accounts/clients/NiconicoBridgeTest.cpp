/*
 * Calls the bridge's free functions, which reach a KivoNicoNico through the global nicoNico
 * pointer, and checks the texts they return. Some tests put in subclasses that replace the
 * sign-in, one uses the real framework against a fake service, and the last works on the framework
 * without the bridge. The order is the same throughout: choose a framework, set the account, then
 * ask for address and key. The pointer and the reply time limit are process-wide and outlive a
 * test, so a test that depends on them sets them itself.
 */
#include "accounts/clients/NiconicoBridge.h"

#include "KivoFakeService.h"
#include "KivoNicoNico/KivoNicoNico.h"

#include <QElapsedTimer>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A framework whose sign-in succeeds and counts the web exchanges it would make.
class CountingNicoNico : public KivoNicoNico {
public:
    qint64 getRTMP() override
    {
        ++signIns;
        mRtmpItem.url = QStringLiteral("rtmp://publish.example/live");
        // Numbers the stream by sign-in, so lv1 or lv2 tells which sign-in a returned key belongs
        // to.
        mRtmpItem.stream = QStringLiteral("lv%1").arg(signIns.load());
        return 1;
    }
    std::atomic<int> signIns{0};
};

// A framework whose sign-in hangs for a while, as one without an answering server would.
class HangingNicoNico : public KivoNicoNico {
public:
    qint64 getRTMP() override
    {
        // Blocks the thread it runs on, so a caller can get away earlier only if the bridge runs
        // the sign-in on another one.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        mRtmpItem.url = QStringLiteral("rtmp://late.example/live");
        return 1;
    }
};

// Sends the framework's requests to a port where nothing listens.
void pointAtNothing(KivoNicoNico& framework)
{
    // Connections to this loopback port are refused, so the exchange fails without any outside
    // network.
    framework.setNicoAPILoginUrl(QStringLiteral("http://127.0.0.1:1/secure/login?"));
    framework.setNicoAPIGetRTMPXML(QStringLiteral("http://127.0.0.1:1/api/getpublishstatus?"));
}

// Global because Qt's message handler is a plain function pointer and cannot capture a list.
QStringList gMessages;
void keepMessages(QtMsgType, const QMessageLogContext&, const QString& text)
{
    gMessages.append(text);
}

} // namespace

TEST(NiconicoBridgeTest, AFailedExchangeGivesEmptyTexts)
{
    pointAtNothing(*nicoNico);
    char mail[] = "someone@example.com";
    char password[] = "secret";
    setNiconicoUserInfo(mail, password);
    const char* url = getNiconicoRtmpUrl();
    const char* key = getNiconicoStreamKey();
    // A failure has to come back as an empty text, not as a null pointer.
    ASSERT_NE(url, nullptr);
    ASSERT_NE(key, nullptr);
    EXPECT_STREQ(url, "");
    EXPECT_STREQ(key, "");
}

TEST(NiconicoBridgeTest, NewAccountSignsInAgainAndTheStreamKeyComesFromTheSameSignIn)
{
    auto* framework = new CountingNicoNico;
    nicoNico = framework;
    char mail[] = "someone@example.com";
    char password[] = "secret";

    setNiconicoUserInfo(mail, password);
    EXPECT_STREQ(getNiconicoRtmpUrl(), "rtmp://publish.example/live");
    EXPECT_STREQ(getNiconicoStreamKey(), "lv1");
    // Address and key were both read, yet one sign-in was made: the second question is answered
    // from the first result.
    EXPECT_EQ(framework->signIns, 1);

    // Setting even the same account again drops the cached result, hence the second sign-in.
    setNiconicoUserInfo(mail, password);
    EXPECT_STREQ(getNiconicoRtmpUrl(), "rtmp://publish.example/live");
    EXPECT_EQ(framework->signIns, 2);
}

TEST(NiconicoBridgeTest, BridgeAnswersWhatTheServiceSent)
{
    KivoFakeService service;
    service.route("POST", QStringLiteral("/secure/login"), 200, "<r><ticket>t1</ticket></r>");
    service.route("GET", QStringLiteral("/api/getpublishstatus"), 200,
                  "<s><rtmp><url>rtmp://publish.test/live</url><stream>lv77</stream></rtmp></s>");
    KivoNicoNicoSettings settings;
    // Both hosts lead to the same fake service; the paths tell the two steps apart.
    settings.loginHost = service.baseUrl();
    settings.liveHost = service.baseUrl();
    nicoNico = new KivoNicoNico(settings);
    setNiconicoReplyTimeLimit(20000);
    char mail[] = "a+b@x.jp";
    char password[] = "p&=";
    setNiconicoUserInfo(mail, password);
    EXPECT_STREQ(getNiconicoRtmpUrl(), "rtmp://publish.test/live");
    EXPECT_STREQ(getNiconicoStreamKey(), "lv77");
    ASSERT_EQ(service.requests().size(), 2);
    // Plus, at sign, ampersand and equals sign become %2B, %40, %26 and %3D. A raw & in the
    // password would start a new field. The closing & is there because each field ends with one.
    EXPECT_EQ(service.requests()[0].body, QByteArray("mail=a%2Bb%40x.jp&password=p%26%3D&"));
}

TEST(NiconicoBridgeTest, HangingSignInCostsTheCallerAtMostTheTimeLimit)
{
    nicoNico = new HangingNicoNico;
    setNiconicoReplyTimeLimit(200);
    char mail[] = "someone@example.com";
    char password[] = "secret";
    setNiconicoUserInfo(mail, password);

    QElapsedTimer timer;
    timer.start();
    EXPECT_STREQ(getNiconicoRtmpUrl(), "");
    // Below the 1500 ms the sign-in sleeps, so passing shows that the caller did not wait for it.
    EXPECT_LT(timer.elapsed(), 1000);

    // The late answer fills the framework's cache; a later question is answered in order.
    setNiconicoReplyTimeLimit(5000);
    // About 1300 ms of the sleep are left, well within the new limit of 5000 ms.
    EXPECT_STREQ(getNiconicoRtmpUrl(), "rtmp://late.example/live");
}

TEST(NiconicoBridgeTest, NeitherMailNorPasswordReachTheLog)
{
    nicoNico = new CountingNicoNico;
    // The returned texts are ignored below, so it does not matter whether the calls end at this
    // short limit.
    setNiconicoReplyTimeLimit(1);
    qInstallMessageHandler(keepMessages);
    char mail[] = "someone@example.com";
    char password[] = "pa55word";
    setNiconicoUserInfo(mail, password);
    getNiconicoRtmpUrl();
    getNiconicoStreamKey();
    // Puts Qt's default handler back, so that later tests do not add to the list.
    qInstallMessageHandler(nullptr);
    for (const QString& message : gMessages) {
        EXPECT_FALSE(message.contains("someone")) << message.toStdString();
        EXPECT_FALSE(message.contains("pa55word")) << message.toStdString();
    }
}

TEST(KivoNicoNicoTest, AccountIsFormEncodedAndTheCacheIsClearedByANewAccount)
{
    CountingNicoNico framework;
    EXPECT_TRUE(framework.nicoAPILoginUrl().startsWith("https://"));
    EXPECT_TRUE(framework.nicoAPIGetRTMPXML().endsWith("/api/getpublishstatus?"));
    framework.setupUserInfoWithId("a b@example.com", "p&ss");
    // The getter returns a ready form field with its name and closing &, and a space is written as
    // %20, not as a plus.
    EXPECT_EQ(framework.userID(), QStringLiteral("mail=a%20b%40example.com&"));
    EXPECT_EQ(framework.userPWD(), QStringLiteral("password=p%26ss&"));
    // The stream is asked for first here, so either getter can start the sign-in, and the address
    // then comes from the same result.
    EXPECT_EQ(framework.getRTMPStream(), QStringLiteral("lv1"));
    EXPECT_EQ(framework.getRTMPUrl(), QStringLiteral("rtmp://publish.example/live"));
    EXPECT_EQ(framework.signIns, 1);
    framework.setupUserInfoWithId("a b@example.com", "p&ss");
    EXPECT_EQ(framework.getRTMPStream(), QStringLiteral("lv2"));

    KivoNicoNico plain;
    pointAtNothing(plain);
    plain.setupUserInfoWithId("a@example.com", "x");
    EXPECT_EQ(plain.getRTMPUrl(), QString());
    EXPECT_EQ(plain.getRTMP(), -1);
}
