#include "../AccountStoreFixture.h"

#include "KivoFakeService.h"
#include "KivoNicoNico/KivoNicoNico.h"
#include "accounts/clients/NiconicoBridge.h"
#include "devices/QtLogCapture.h"

// A stored Niconico account asks the real framework, through the bridge, for its publish address:
// the sign-in reaches a loopback login and publish-status server.
class NiconicoAccountTest : public AccountStoreTest {
protected:
    KivoFakeService service;

    void SetUp() override
    {
        AccountStoreTest::SetUp();
        service.route("POST", QStringLiteral("/secure/login"), 200, "<r><ticket>t-9</ticket></r>");
        service.route("GET", QStringLiteral("/api/getpublishstatus"), 200,
                      "<s><rtmp><url>rtmp://publish.test/live</url><stream>lv42</stream></rtmp></s>");
        KivoNicoNicoSettings settings;
        settings.loginHost = service.baseUrl();
        settings.liveHost = service.baseUrl();
        nicoNico = new KivoNicoNico(settings);
        setNiconicoReplyTimeLimit(20000);
    }
};

TEST_F(NiconicoAccountTest, TheStoredAccountSignsInWithItsLatin1MailAndPassword)
{
    QtLogCapture log;
    addAndSelect(store->createNiconicoLoginInfo(QString::fromUtf8("café@x.jp"), QString::fromUtf8("p&=é-Secret")));
    EXPECT_EQ(store->getNicoNicoStreamInfo(), QStringList({"rtmp://publish.test/live", "lv42"}));
    ASSERT_EQ(service.requests().size(), 2);
    EXPECT_EQ(service.requests()[0].body, QByteArray("mail=caf%C3%A9%40x.jp&password=p%26%3D%C3%A9-Secret&"));
    EXPECT_EQ(service.requests()[1].url.query(), "ticket=t-9&");

    // A character beyond Latin-1 is not sent with "?" in its place: no request at all.
    ++now;
    addAndSelect(store->createNiconicoLoginInfo(QString::fromUtf8("日本@x.jp"), "pw"));
    EXPECT_EQ(store->getNicoNicoStreamInfo(), QStringList({"", ""}));
    ++now;
    addAndSelect(store->createNiconicoLoginInfo("ok@x.jp", QString::fromUtf8("パス")));
    EXPECT_EQ(store->getNicoNicoStreamInfo(), QStringList({"", ""}));
    EXPECT_EQ(service.requests().size(), 2);
    EXPECT_EQ(log.count("cannot be sent"), 2);
    for (const QtLogCapture::Line& line : log.lines()) {
        EXPECT_FALSE(line.text.contains("Secret")) << line.text.toStdString();
        EXPECT_FALSE(line.text.contains(QString::fromUtf8("パス"))) << line.text.toStdString();
    }

    // An empty stored password still asks the framework, with an empty password.
    ++now;
    addAndSelect(store->createNiconicoLoginInfo("empty@x.jp", ""));
    EXPECT_EQ(store->getNicoNicoStreamInfo(), QStringList({"rtmp://publish.test/live", "lv42"}));
    ASSERT_EQ(service.requests().size(), 4);
    EXPECT_EQ(service.requests()[2].body, QByteArray("mail=empty%40x.jp&password=&"));
}
