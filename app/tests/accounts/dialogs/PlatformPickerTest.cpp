#include "../AccountDialogsFixture.h"

#include "accounts/dialogs/CdnReachability.h"
#include "accounts/dialogs/DialogCdn.h"
#include "accounts/dialogs/DialogCdnFacebookRTMP.h"

#include "KivoFakeService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>

#include <chrono>
#include <thread>

namespace {

using PlatformPickerTest = AccountDialogsTest;

QLineEdit* field(QWidget& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(QLatin1String(name));
}

QPushButton* button(QWidget& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

TEST_F(PlatformPickerTest, NextFollowsTheFieldsAndThePlatformButtons)
{
    DialogCdn picker;
    picker.show();
    QPushButton* next = button(picker, "btnCdnLogin");
    QLineEdit* url = field(picker, "edCdnServerUrl");
    QLineEdit* key = field(picker, "edCdnStreamingKey");
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(button(picker, "btnNewAccount")->isVisible());

    const struct {
        const char* urlText;
        const char* keyText;
        bool enabled;
    } typing[] = {{"rtmp://a", "", false}, {"rtmp://a", " ", true}, {"", " ", false}, {"rtmp://a", "k", true}};
    for (const auto& t : typing) {
        SCOPED_TRACE(std::string(t.urlText) + "|" + t.keyText);
        url->clear();
        key->clear();
        QTest::keyClicks(url, t.urlText);
        QTest::keyClicks(key, t.keyText);
        EXPECT_EQ(next->isEnabled(), t.enabled);
    }

    url->setText("rtmp://a");
    key->clear();
    button(picker, "btnYoutube")->click();
    EXPECT_EQ(picker.selection(), 1);
    EXPECT_FALSE(url->isEnabled());
    EXPECT_FALSE(key->isEnabled());
    EXPECT_EQ(url->text(), "rtmp://a");
    EXPECT_TRUE(next->isEnabled());
    EXPECT_TRUE(button(picker, "btnNewAccount")->isVisible());
    EXPECT_TRUE(button(picker, "btnYoutube")->styleSheet().contains("youtube_select_n"));

    QTest::mouseClick(key, Qt::LeftButton);
    EXPECT_EQ(picker.selection(), 0);
    EXPECT_TRUE(key->isEnabled());
    EXPECT_FALSE(url->isEnabled());
    EXPECT_FALSE(button(picker, "btnNewAccount")->isVisible());
    EXPECT_TRUE(button(picker, "btnYoutube")->styleSheet().contains("youtube_unselect_n"));
    EXPECT_FALSE(next->isEnabled()) << "the key is empty";
    EXPECT_EQ(button(picker, "btnNiconico")->height(), 0);
    EXPECT_EQ(button(picker, "btnMixer")->height(), 0);
}

// Whether the picture's corner, where its frame is drawn, shows orange.
bool framedInOrange(QWidget* picture)
{
    const QColor corner = picture->grab().toImage().pixelColor(2, 2);
    return corner.red() > 150 && corner.red() - corner.blue() > 100;
}

// The custom server's orange frame shows while it is the selection only; each platform's picture follows too.
TEST_F(PlatformPickerTest, TheCustomServersFrameFollowsTheSelection)
{
    DialogCdn picker;
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    auto* custom = picker.findChild<QWidget*>(QStringLiteral("label_8"));
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(framedInOrange(custom)) << "at the start";
    const struct {
        const char* platform;
        const char* selectedPicture;
    } platforms[] = {{"btnYoutube", "youtube_select_n"}, {"btnFacebook", "facebook_select_n"},
                     {"btnTwitch", "twitch_select_n"}, {"btnRestream", "restreamio_select_n"}};
    for (const auto& p : platforms) {
        button(picker, p.platform)->click();
        EXPECT_FALSE(framedInOrange(custom)) << p.platform;
        EXPECT_TRUE(button(picker, p.platform)->styleSheet().contains(QLatin1String(p.selectedPicture))) << p.platform;
        QTest::mouseClick(field(picker, "edCdnServerUrl"), Qt::LeftButton);
        EXPECT_TRUE(framedInOrange(custom)) << "back from " << p.platform;
    }
}

TEST_F(PlatformPickerTest, TheLinkOpensEachSelectionsRegistrationPage)
{
    for (const auto& [entry, site] : {std::pair{KIVCdnSettings::YoutubeAccountsHost, "https://g.test"},
                                      std::pair{KIVCdnSettings::FacebookSite, "https://f.test"},
                                      std::pair{KIVCdnSettings::TwitchSite, "https://t.test"},
                                      std::pair{KIVCdnSettings::RestreamSite, "https://r.test"}})
        setSetting(entry, site);
    DialogCdn picker;
    picker.show();
    const struct {
        const char* button;
        const char* page;
    } cases[] = {
        {"btnFacebook", "https://f.test/"},
        {"btnTwitch", "https://t.test/"},
        {"btnRestream", "https://r.test/signup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        button(picker, c.button)->click();
        button(picker, "btnNewAccount")->click();
        EXPECT_EQ(urls.opened.value(urls.opened.size() - 1), QUrl(c.page));
    }
    button(picker, "btnYoutube")->click();
    button(picker, "btnNewAccount")->click();
    const QUrl youtube = urls.opened.last();
    EXPECT_EQ(youtube.host(), "g.test");
    EXPECT_EQ(youtube.path(), "/signup/v2/webcreateaccount");
    const QUrlQuery query(youtube);
    EXPECT_EQ(query.queryItemValue("flowName"), "GlifWebSignIn");
    EXPECT_EQ(query.queryItemValue("flowEntry"), "SignUp");
    EXPECT_TRUE(query.hasQueryItem("continue"));
}

// The picker's and the capture page's check of a platform's site.
class ReachabilityTest : public PlatformPickerTest {
protected:
    KivoFakeService site;

    void SetUp() override
    {
        PlatformPickerTest::SetUp();
        ASSERT_TRUE(site.isListening());
        setSetting(KIVCdnSettings::YoutubeAccountsHost, site.baseUrl());
        setSetting(KIVCdnSettings::RestreamSite, site.baseUrl());
    }

    // Runs the picker with a platform selected, pressing Next; its result code.
    int pickAndNext(const char* platform)
    {
        DialogCdn picker;
        picker.setComboBoxCdnSelectInstance(&page);
        return runWith(picker, [&] {
            button(picker, platform)->click();
            button(picker, "btnCdnLogin")->click();
        });
    }
};

TEST_F(ReachabilityTest, AnAnsweringSiteEndsThePickerWithThePlatformNumber)
{
    site.route("GET", "/", 200, "<html></html>");
    EXPECT_EQ(pickAndNext("btnYoutube"), 1);
    EXPECT_EQ(pickAndNext("btnRestream"), 4);
    ASSERT_EQ(site.requests().size(), 2);
    EXPECT_EQ(site.requests().first().header("User-Agent"), "ZoVevOrevavi 1.0");
    EXPECT_TRUE(store->getCdnLoginGroupKeyList().isEmpty());
}

TEST_F(ReachabilityTest, AFailingSiteShowsTheNetworkMessageAndStoresNothing)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"404", [&] { site.route("GET", "/", 404, "{}"); }},
        {"503", [&] { site.route("GET", "/", 503, "{}"); }},
        {"refused", [&] { setSetting(KIVCdnSettings::YoutubeAccountsHost, refused); }},
        {"late",
         [&] {
             setSetting(KIVCdnSettings::YoutubeAccountsHost, site.baseUrl());
             site.respond("GET", "/", [](const KivoHttpRequest&) {
                 std::this_thread::sleep_for(std::chrono::milliseconds(5100));
                 return KivoHttpAnswer{200, "text/html", "late"};
             });
         }},
    };
    answer("cdn-network-error=accept");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        log.clear();
        EXPECT_EQ(pickAndNext("btnYoutube"), 0);
        EXPECT_TRUE(log.count("test answers: cdn-network-error shown") > 0) << "the network message shows";
    }
    EXPECT_TRUE(store->getCdnLoginGroupKeyList().isEmpty());
    EXPECT_TRUE(page.calls.isEmpty());
}

TEST_F(ReachabilityTest, TheProbeTableAndTheCustomServerWithoutARequest)
{
    setSetting(KIVCdnSettings::MixerSite, "http://m.test");
    EXPECT_EQ(CdnReachability::probeAddress(5), "http://m.test/go");
    EXPECT_EQ(CdnReachability::probeAddress(7), CdnReachability::probeAddress(2));
    EXPECT_TRUE(CdnReachability::probeAddress(0).isEmpty());
    EXPECT_TRUE(CdnReachability::isServerAvailable(0));
    EXPECT_FALSE(CdnReachability::isServerAvailable(42)) << "a kind without a site";
    EXPECT_TRUE(site.requests().isEmpty());
}

TEST_F(PlatformPickerTest, TheCustomRoadStoresSelectsAndOpensTheEditDialog)
{
    // The network is down: no site answers, and the custom road asks none.
    setSetting(KIVCdnSettings::YoutubeAccountsHost, "http://127.0.0.1:1");
    addAccount(store->createCustomLoginInfo("rtmp://old", "old"), "Custom");
    const int before = int(store->getCdnLoginGroupKeyList().size());
    answer("cdn-custom-edit=btnCustomConfirm");
    DialogCdn picker;
    picker.setComboBoxCdnSelectInstance(&page);
    const int result = runWith(picker, [&] {
        QTest::keyClicks(field(picker, "edCdnServerUrl"), " rtmp://127.0.0.1/live ");
        QTest::keyClicks(field(picker, "edCdnStreamingKey"), "picker-key-9");
        button(picker, "btnCdnLogin")->click();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(store->getCdnLoginGroupKeyList().size(), before + 1);
    EXPECT_EQ(store->getCurrentLoginCdnIndex(), before);
    EXPECT_EQ(store->getCurrentCdnType(), 0);
    EXPECT_EQ(store->getCustomCdnServerUrl(), " rtmp://127.0.0.1/live ");
    EXPECT_EQ(store->getCustomCdnStreamingKey(), "picker-key-9");
    EXPECT_EQ(page.calls, QStringList({"add:Custom", "rename:Custom"}));
    EXPECT_EQ(page.current, 1);
    EXPECT_TRUE(log.count("test answers: cdn-custom-edit shown") > 0);
    expectLogHoldsNone({"picker-key-9"});
}

TEST_F(PlatformPickerTest, CancelInTheEditDialogWhileAddingStoresNothing)
{
    setSetting(KIVCdnSettings::YoutubeAccountsHost, "http://127.0.0.1:1");
    addAccount(store->createCustomLoginInfo("rtmp://old", "old"), "Custom");
    const QStringList before = store->getCdnLoginGroupKeyList();
    for (const char* leave : {"btntCustomCancel", "reject"}) {
        page.calls.clear();
        answer((std::string("cdn-custom-edit=") + leave).c_str());
        DialogCdn picker;
        picker.setComboBoxCdnSelectInstance(&page);
        runWith(picker, [&] {
            QTest::keyClicks(field(picker, "edCdnServerUrl"), "rtmp://127.0.0.1/live");
            QTest::keyClicks(field(picker, "edCdnStreamingKey"), "cancelled-key-7");
            button(picker, "btnCdnLogin")->click();
        });
        EXPECT_EQ(store->getCdnLoginGroupKeyList(), before) << leave;
        EXPECT_EQ(store->getCurrentLoginCdnIndex(), 0) << leave;
        EXPECT_EQ(store->getCustomCdnStreamingKey(), "old") << leave;
        EXPECT_EQ(page.calls, QStringList({"add:Custom", "remove"})) << leave;
        EXPECT_EQ(page.combo, QStringList{"Custom"}) << leave;
    }
    expectLogHoldsNone({"cancelled-key-7"});
}

TEST_F(PlatformPickerTest, TheFacebookRtmpDialogHandsItsTextsToThePicker)
{
    DialogCdn picker;
    DialogCdnFacebookRTMP dialog;
    dialog.initialFacebookRTMPData(&picker);
    QPushButton* done = button(dialog, "btnLogin");
    EXPECT_FALSE(done->isEnabled());
    EXPECT_EQ(field(dialog, "edCdnStreamingKey")->echoMode(), QLineEdit::Password);
    QGuiApplication::clipboard()->setText("rtmps://live.test:443/rtmp/");
    button(dialog, "btnUrlPaste")->click();
    QGuiApplication::clipboard()->setText("FB-key-1");
    button(dialog, "btnKeyPaste")->click();
    EXPECT_TRUE(done->isEnabled()) << "pasting alone enables Done";
    QGuiApplication::clipboard()->clear();
    button(dialog, "btnKeyPaste")->click();
    EXPECT_EQ(field(dialog, "edCdnStreamingKey")->text(), "");
    EXPECT_FALSE(done->isEnabled());
    field(dialog, "edCdnStreamingKey")->setText("FB-key-2");
    EXPECT_EQ(runWith(dialog, [&] { done->click(); }), 1);

    DialogCdnFacebookRTMP cancelled;
    cancelled.initialFacebookRTMPData(&picker);
    EXPECT_EQ(runWith(cancelled, [&] { button(cancelled, "btnCancel")->click(); }), 0);
    button(dialog, "btnFacebookCreateUrl")->click();
    EXPECT_EQ(urls.opened.last().path(), "/live/create");
}

} // namespace
