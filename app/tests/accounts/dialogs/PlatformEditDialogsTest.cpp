/*
 * Opens the Twitch, Mixer, Facebook and Niconico dialogs as a user would and checks what they
 * store, emit and ask of the page. Twitch and Niconico talk to a loopback service, while Mixer
 * uses a scripted client placed in the shared controller. Account data goes from the store into a
 * dialog when it is initialised, and in the server choices it comes back on OK, so the tests
 * compare the store before and after a click. Measurements and nested dialogs depend on running
 * event loops, which is why several checks sit inside timers or the lambda given to runWith.
 */
#include "../AccountDialogsFixture.h"

#include "accounts/dialogs/DialogCdn.h"
#include "accounts/dialogs/DialogCdnFacebookEdit.h"
#include "accounts/dialogs/DialogCdnMixerEdit.h"
#include "accounts/dialogs/DialogCdnNiconicoEdit.h"
#include "accounts/signin/DialogCdnNiconicoLogin.h"
#include "accounts/dialogs/DialogCdnTwitchEdit.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnMixer.h"
#include "accounts/clients/KIVCdnTwitch.h"

#include "KivoFakeService.h"
#include "KivoNicoNico/KivoNicoNico.h"
#include "accounts/clients/NiconicoBridge.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <thread>

namespace {

// Returns null when no child has both this name and this type. The callers use the result without
// a check, so a renamed widget stops the test.
template <typename T>
T* child(QWidget& dialog, const char* name)
{
    return dialog.findChild<T*>(QLatin1String(name));
}


QStringList entries(QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// ---- Twitch

class TwitchEditDialogTest : public AccountDialogsTest {
protected:
    KivoFakeService ingest;

    void SetUp() override
    {
        AccountDialogsTest::SetUp();
        ASSERT_TRUE(ingest.isListening());
        setSetting(KIVCdnSettings::TwitchIngestHost, ingest.baseUrl());
        // The default server is deliberately the second one, so a dialog that simply takes the
        // first entry as the automatic choice is noticed.
        QJsonArray list;
        list.append(QJsonObject{{"name", "EU: Frankfurt"}, {"url_template", "rtmp://fra.test/app/{stream_key}"}, {"default", false}});
        list.append(QJsonObject{{"name", "EU: Paris"}, {"url_template", "rtmp://par.test/app/{stream_key}"}, {"default", true}});
        ingest.route("GET", "/ingests", 200, QJsonDocument(QJsonObject{{"ingests", list}}).toJson());
        // The stored address is not in the list above, so any change made by the dialog shows up.
        addAccount(store->createTwitchLoginInfo("streamer", "rtmp://old/app", "tw-key-1", "tw-token-1"), "Twitch-streamer");
    }
};

TEST_F(TwitchEditDialogTest, TheServerListPutsTheAutomaticChoiceFirstAndOkStoresTheChoice)
{
    {
        DialogCdnTwitchEdit edit;
        edit.initialtTwitchData(&page);
        auto* servers = child<QComboBox>(edit, "cbTwitchServer");
        // The automatic entry is added by the dialog and takes index 0, so the server at position
        // i of the reply is found at i + 1.
        EXPECT_EQ(entries(servers), (QStringList{"Select Automatically", "EU: Frankfurt", "EU: Paris"}));
        EXPECT_EQ(servers->currentIndex(), 0);
        EXPECT_EQ(child<QLabel>(edit, "labelTwitchUserName")->text(), "streamer");
        EXPECT_EQ(child<QLabel>(edit, "labelBandwidth")->text(), "Not tested");
        EXPECT_FALSE(child<QCheckBox>(edit, "cboxApplyProfile")->isEnabled());
        runWith(edit, [&] { click(edit, "btnTwitchConfirm"); });
        EXPECT_EQ(stored("CdnTwitchServerName").toString(), "Select Automatically");
        EXPECT_EQ(store->getCurrentCdnServerUrl(), "rtmp://par.test/app");
        EXPECT_TRUE(page.calls.isEmpty()) << "no profile change without a measurement";
    }
    // On the next opening the stored name selects the entry, here index 1.
    store->updateTwitchServerName("EU: Frankfurt");
    DialogCdnTwitchEdit again;
    again.initialtTwitchData(&page);
    EXPECT_EQ(child<QComboBox>(again, "cbTwitchServer")->currentIndex(), 1);
}

TEST_F(TwitchEditDialogTest, AFailedOrLateListEndsTheDialogUnshown)
{
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"500", [&] { ingest.route("GET", "/ingests", 500, "{}"); }},
        {"late", [&] {
             ingest.respond("GET", "/ingests", [](const KivoHttpRequest&) {
                 // The reply is valid and fails only by its delay, so the dialog must give up on
                 // the list in less than 4.5 seconds.
                 std::this_thread::sleep_for(std::chrono::milliseconds(4500));
                 return KivoHttpAnswer{200, "application/json", R"({"ingests":[{"name":"A","url_template":"rtmp://a"}]})"};
             });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        DialogCdnTwitchEdit edit;
        edit.initialtTwitchData(&page);
        bool seen = false;
        // The timer fires as soon as exec() runs an event loop. Qt also reports a dialog with
        // WA_DontShowOnScreen as visible although nothing is drawn, so the attribute must be
        // checked along with isVisible().
        QTimer::singleShot(0, &edit, [&] { seen = edit.isVisible() && !edit.testAttribute(Qt::WA_DontShowOnScreen); });
        EXPECT_EQ(edit.exec(), QDialog::Rejected);
        EXPECT_FALSE(seen);
    }
    // The dialog ended without a list, so neither the server name nor the old address may have
    // changed.
    EXPECT_EQ(stored("CdnTwitchServerName").toString(), "");
    EXPECT_EQ(store->getCurrentCdnServerUrl(), "rtmp://old/app");
}

TEST_F(TwitchEditDialogTest, TheResultTextAndTheProfileItChooses)
{
    // The samples are in Kbps. Exactly 1000 still reads "1000.00 Kbps", while 2000 reads "2.00
    // Mbps". Two samples of 3000 give 3.00 and not 6.00, so they are not added up. Among the Mbps
    // texts, 4.00 and 3.50 choose profile 0, and 3.00 down to 2.00 choose profile 1.
    const struct {
        QList<double> samples;
        const char* text;
        int profile;
    } cases[] = {
        {{4000}, "4.00 Mbps", 0},   {{2500}, "2.50 Mbps", 1},       {{2000}, "2.00 Mbps", 1},
        {{1000}, "1000.00 Kbps", 2}, {{850}, "850.00 Kbps", 2},      {{3000, 3000}, "3.00 Mbps", 1},
        {{3.5e6}, "3.50 Gbps", 2},   {{2e9}, "2.00 Tbps", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DialogCdnTwitchEdit::bandwidthText(c.samples), c.text);
        EXPECT_EQ(DialogCdnTwitchEdit::checkProfile(c.text), c.profile);
    }
    EXPECT_EQ(DialogCdnTwitchEdit::bandwidthText({}), "");
    EXPECT_EQ(DialogCdnTwitchEdit::checkProfile("Error"), 2);
    EXPECT_EQ(DialogCdnTwitchEdit::checkProfile("x Mbps"), 0);
    EXPECT_EQ(DialogCdnTwitchEdit::checkProfile("3.50 Mbps"), 0);
}

TEST_F(TwitchEditDialogTest, AMeasurementSamplesTheRateAndAlwaysEndsWithItsScreenDown)
{
    // The zero must not count as a sample: averaged in, it would give 2.00 Mbps, but the expected
    // text is 3.00 Mbps.
    page.rates = {0, 3000, 3000};
    DialogCdnTwitchEdit edit;
    // Set before the click that starts the measurement, and short enough for it to be over when
    // the timer below checks the result after 2500 ms.
    edit.setMeasurementTimes(100, 1500);
    edit.initialtTwitchData(&page);
    runWith(edit, [&] {
        click(edit, "btnTwitchBandwidthMeasure");
        EXPECT_NE(QApplication::activeModalWidget(), &edit) << "the progress screen is up";
        // The dialog keeps running after the outer lambda returns; the OK click inside this timer
        // is what ends it.
        QTimer::singleShot(2500, &edit, [&] {
            EXPECT_EQ(child<QLabel>(edit, "labelBandwidth")->text(), "3.00 Mbps");
            EXPECT_TRUE(child<QCheckBox>(edit, "cboxApplyProfile")->isEnabled());
            EXPECT_FALSE(child<QLabel>(edit, "labelIcon")->isVisible());
            // The test holds no pointer to the progress screen, so it looks for the name among all
            // top-level windows.
            for (QWidget* window : QApplication::topLevelWidgets())
                EXPECT_FALSE(window->objectName() == "WidgetTestPhase3" && window->isVisible());
            click(edit, "btnTwitchConfirm");
        });
    });
    // What the measurement sets up is taken down again, ending with the return to single mode. The
    // profile comes last because it is applied on OK, and 1 is what checkProfile gives for "3.00
    // Mbps".
    EXPECT_EQ(page.calls, (QStringList{"multi", "add-source", "start-test", "stop-test", "remove-source:7", "single",
                                       "profile:1"}));
    EXPECT_EQ(store->getTwitchBandwidth(), "3.00 Mbps");
}

TEST_F(TwitchEditDialogTest, NoSampleGivesErrorWhichTheNextOpeningShowsWithItsIcon)
{
    // In this preview mode the page is not switched to single afterwards, unlike in the test
    // above.
    page.previewMode = 1;
    {
        DialogCdnTwitchEdit edit;
        edit.setMeasurementTimes(100, 600);
        edit.initialtTwitchData(&page);
        runWith(edit, [&] {
            click(edit, "btnTwitchBandwidthMeasure");
            QTimer::singleShot(1500, &edit, [&] { click(edit, "btntTwitchCancel"); });
        });
    }
    // The dialog was cancelled and "Error" is stored all the same, so the result of a measurement
    // does not wait for OK.
    EXPECT_EQ(store->getTwitchBandwidth(), "Error");
    EXPECT_FALSE(page.calls.contains("single"));
    DialogCdnTwitchEdit again;
    again.initialtTwitchData(&page);
    // Shown first, because the icon counts as visible only when its dialog is.
    again.show();
    EXPECT_EQ(child<QLabel>(again, "labelBandwidth")->text(), "Error");
    EXPECT_TRUE(child<QLabel>(again, "labelIcon")->isVisible());
    EXPECT_FALSE(child<QCheckBox>(again, "cboxApplyProfile")->isEnabled());

    // With a usable result in the store, the check box must be enabled and ticked without a new
    // measurement.
    store->updateTwitchBandwidth("3.50 Mbps");
    DialogCdnTwitchEdit measured;
    measured.initialtTwitchData(&page);
    auto* apply = child<QCheckBox>(measured, "cboxApplyProfile");
    EXPECT_TRUE(apply->isEnabled());
    EXPECT_TRUE(apply->isChecked());
    runWith(measured, [&] {
        // Aims at the box near the left edge. The centre of a wide check box can lie beyond its
        // text, where a click may have no effect.
        QTest::mouseClick(apply, Qt::LeftButton, {}, QPoint(8, apply->height() / 2));
        click(measured, "btntTwitchCancel");
    });
    EXPECT_FALSE(store->isTwitchApplyProfileByBandwidth()) << "unticking is stored at once";
}

TEST_F(TwitchEditDialogTest, ANetworkMessageOutlastingTheMeasurementLeavesNoProgressScreen)
{
    DialogCdnTwitchEdit edit;
    edit.setMeasurementTimes(100, 500);
    edit.initialtTwitchData(&page);
    // The page's network message stays open longer than the whole measurement.
    page.onStartTest = [] {
        // A nested event loop blocks the page's start call but lets timers fire. The measurement
        // of 500 ms therefore ends while the start call, held up for 1200 ms, has not yet
        // returned.
        QEventLoop message;
        QTimer::singleShot(1200, &message, &QEventLoop::quit);
        message.exec();
    };
    runWith(edit, [&] {
        click(edit, "btnTwitchBandwidthMeasure");
        // By now the click has returned, so the measurement is already over. A progress screen
        // shown at this point would have nothing left to take it down.
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->objectName() == "WidgetTestPhase3" && window->isVisible());
        EXPECT_EQ(child<QLabel>(edit, "labelBandwidth")->text(), "Error");
        click(edit, "btntTwitchCancel");
    });
    // The late return from the start call must not stop the test a second time.
    EXPECT_EQ(page.calls.count("stop-test"), 1);
}

// ---- Mixer

class ScriptedMixer : public KIVCdnMixer {
public:
    // The replies a test prepares. They reach the client's own members only when one of the
    // requests below runs, so a test can change them between two dialogs.
    QList<KivMixerServerInfo> list;
    KivMixerServerInfo best;
    QStringList calls;
    QString token;
    QString user;

    // Reports success even with an empty token or user name, which leaves it to the caller to
    // notice an incomplete sign-in.
    bool login() override
    {
        calls << "login";
        mAccessToken = token;
        mUserName = user;
        mStreamKey = "mx-new-key";
        mServerList = list;
        mBestServer = best;
        return true;
    }

    void requestUserInfoAndStreamKey() override { calls << "user"; }
    void requestServerList() override
    {
        calls << "list";
        mServerList = list;
    }
    void requestBestServer() override
    {
        calls << "best";
        mBestServer = best;
    }
};

class MixerEditDialogTest : public AccountDialogsTest {
protected:
    // Not owned: the controller holds the client, and the pointer is valid until TearDown replaces
    // it.
    ScriptedMixer* mixer = nullptr;

    void SetUp() override
    {
        AccountDialogsTest::SetUp();
        auto client = std::make_unique<ScriptedMixer>();
        // Taken before the move below, which leaves client empty.
        mixer = client.get();
        mixer->list = {{"Amsterdam", "rtmp://ams.test/beam"}, {"Dallas", "rtmp://dal.test/beam"}};
        mixer->best = {"Dallas", "rtmp://dal.test/beam"};
        KIVCdnController::getInstance()->replaceCdnInterface(3, std::move(client));
        addAccount(store->createMixerLoginInfo("mixy", "rtmp://stored/beam", "mx-key", "mx-token"), "Mixer-mixy");
    }
    void TearDown() override
    {
        // The controller is shared between tests, so a plain client goes back in; otherwise later
        // tests would get the scripted one.
        KIVCdnController::getInstance()->replaceCdnInterface(3, std::make_unique<KIVCdnMixer>());
        AccountDialogsTest::TearDown();
    }

    // Opens a new dialog on the stored account, lets choose change or check it, and then clicks
    // OK. Each call makes the client's requests again.
    void confirm(const std::function<void(DialogCdnMixerEdit&)>& choose)
    {
        DialogCdnMixerEdit edit;
        edit.initialMixerData(&page);
        runWith(edit, [&] {
            choose(edit);
            click(edit, "btnMixerConfirm");
        });
    }
};

TEST_F(MixerEditDialogTest, TheChoiceAndFtlModeAreStoredOnOk)
{
    confirm([](DialogCdnMixerEdit& edit) {
        EXPECT_EQ(entries(child<QComboBox>(edit, "cbMixerServer")),
                  (QStringList{"Select Automatically", "Amsterdam", "Dallas"}));
        EXPECT_EQ(child<QLabel>(edit, "labelMixerUserName")->text(), "mixy");
    });
    // Opening the dialog makes these three requests in this order, and OK adds none.
    EXPECT_EQ(mixer->calls, (QStringList{"user", "list", "best"}));
    EXPECT_EQ(stored("CdnMixerServerName").toString(), "Select Automatically");
    // Automatic means the best server, Dallas, and not the first one in the list.
    EXPECT_EQ(store->getCurrentCdnServerUrl(), "rtmp://dal.test/beam");

    confirm([](DialogCdnMixerEdit& edit) {
        // Index 1 is Amsterdam, because the automatic entry takes index 0.
        child<QComboBox>(edit, "cbMixerServer")->setCurrentIndex(1);
        child<QCheckBox>(edit, "cbMixerFtlMode")->setChecked(true);
    });
    EXPECT_EQ(stored("CdnMixerServerName").toString(), "Amsterdam");
    EXPECT_EQ(store->getCurrentCdnServerUrl(), "rtmp://ams.test/beam");
    EXPECT_TRUE(store->getMixerFtlMode());

    DialogCdnMixerEdit reopened;
    reopened.initialMixerData(&page);
    EXPECT_EQ(child<QComboBox>(reopened, "cbMixerServer")->currentIndex(), 1);
    EXPECT_TRUE(child<QCheckBox>(reopened, "cbMixerFtlMode")->isChecked());
    // The box is unticked and the dialog then cancelled, so the mode stored before must survive.
    runWith(reopened, [&] {
        child<QCheckBox>(reopened, "cbMixerFtlMode")->setChecked(false);
        click(reopened, "btntMixerCancel");
    });
    EXPECT_TRUE(store->getMixerFtlMode()) << "Cancel stores nothing";
}

TEST_F(MixerEditDialogTest, AFailedBestServerRequestKeepsTheStoredAddress)
{
    // An empty best server stands for a failed request. The automatic choice then has no address
    // to offer, and the stored one must not be overwritten with an empty string.
    mixer->best = {};
    confirm([](DialogCdnMixerEdit& edit) { EXPECT_EQ(child<QComboBox>(edit, "cbMixerServer")->currentIndex(), 0); });
    EXPECT_EQ(store->getCurrentCdnServerUrl(), "rtmp://stored/beam");
}

TEST_F(MixerEditDialogTest, ThePickersMixerRoadStoresOnlyACompleteSignIn)
{
    KivoFakeService site;
    site.route("GET", "/go", 200, "ok");
    setSetting(KIVCdnSettings::MixerSite, site.baseUrl());
    answer("cdn-message=btnMessageOk;cdn-mixer-edit=btntMixerCancel");
    // Each of the first four rows lacks one thing or names a user who is already stored, and only
    // the last one may add an account.
    const struct {
        const char* name;
        const char* token;
        const char* user;
        bool servers;
        bool stored;
    } cases[] = {
        {"no token", "", "newbie", true, false},
        {"no user", "tok", "", true, false},
        {"known user", "tok", "mixy", true, false},
        {"no server", "tok", "newbie", false, false},
        {"complete", "tok", "newbie", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mixer->token = c.token;
        mixer->user = c.user;
        mixer->list = c.servers ? QList<KivMixerServerInfo>{{"Amsterdam", "rtmp://ams.test/beam"}} : QList<KivMixerServerInfo>{};
        // With no best server, the complete case has to take its address from the list, which is
        // why Amsterdam's is expected after the loop.
        mixer->best = {};
        page.calls.clear();
        // The fixture has already stored one Mixer account, so the test compares against the count
        // before each round.
        const int before = int(store->getCdnLoginGroupKeyList().size());
        DialogCdn picker;
        picker.setComboBoxCdnSelectInstance(&page);
        EXPECT_EQ(runWith(picker, [&] {
                      click(picker, "btnMixer");
                      click(picker, "btnCdnLogin");
                  }),
                  0);
        EXPECT_EQ(int(store->getCdnLoginGroupKeyList().size()), before + (c.stored ? 1 : 0));
        EXPECT_EQ(page.calls, c.stored ? QStringList{"add:Mixer-newbie"} : QStringList{});
    }
    EXPECT_EQ(store->getCurrentCdnServerUrl(), "rtmp://ams.test/beam");
    EXPECT_EQ(store->getCurrentCdnType(), 5);
    // Four cases store nothing but the message appears three times, so at least one of them ends
    // without it.
    EXPECT_EQ(log.count("test answers: cdn-message shown"), 3);
    EXPECT_EQ(log.count("test answers: cdn-mixer-edit shown"), 1);
}

TEST_F(MixerEditDialogTest, TheVerificationCodeIsCopiedEachTime)
{
    DialogCdnMixerVerifyCode code;
    code.setVerifyCode("abc");
    EXPECT_EQ(child<QLabel>(code, "labelVerifyCode")->text(), "abc");
    EXPECT_EQ(child<QLabel>(code, "labelVerifyCode")->alignment(), Qt::AlignCenter);
    runWith(code, [&] {
        for (int i = 0; i < 2; ++i) {
            // Overwritten before each click, so the text copied in the first round cannot make the
            // second one pass.
            QGuiApplication::clipboard()->setText("other");
            click(code, "btnMixerCopyVerifyCode");
            EXPECT_EQ(QGuiApplication::clipboard()->text(), "abc");
            EXPECT_TRUE(code.isVisible());
        }
        click(code, "btnMixerConfirm");
    });
}

// ---- Facebook

using FacebookEditDialogTest = AccountDialogsTest;

TEST_F(FacebookEditDialogTest, CountersShowTheLengthsAndOkEmitsTheTextsWhole)
{
    DialogCdnFacebookEdit edit;
    auto* titleCount = child<QLabel>(edit, "labelFacebookTitleLength");
    auto* descCount = child<QLabel>(edit, "labelFacebookDescLength");
    EXPECT_EQ(titleCount->text(), "(0/100)");
    EXPECT_EQ(descCount->text(), "(0/3000)");
    // The counters show the length of the QString. A line break counts as one, so "ab\ncd" gives
    // 5, and a character outside the basic plane counts as two. Text over the limit is neither cut
    // nor refused: 120 characters read (120/100) and are emitted whole.
    const struct {
        QString title;
        QString description;
        const char* titleCounter;
        const char* descCounter;
    } cases[] = {
        {"abc", "ab\ncd", "(3/100)", "(5/3000)"},
        {QString(120, QLatin1Char('x')), "", "(120/100)", "(0/3000)"},
        {"  spaced  ", QString::fromUtf8("\xF0\x9F\x8E\xA5"), "(10/100)", "(2/3000)"},
    };
    QSignalSpy info(&edit, &DialogCdnFacebookEdit::updateStreamingInfo);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.titleCounter);
        edit.setTitle(c.title);
        edit.setDescription(c.description);
        EXPECT_EQ(titleCount->text(), c.titleCounter);
        EXPECT_EQ(descCount->text(), c.descCounter);
        // Emptied before the click, so info[0] below is the signal of this round.
        info.clear();
        edit.show();
        click(edit, "btnFacebookConfirm");
        ASSERT_EQ(info.size(), 1);
        EXPECT_EQ(info[0][0].toString(), c.title);
        EXPECT_EQ(info[0][1].toString(), c.description);
        EXPECT_TRUE(edit.isVisible()) << "OK leaves closing to the listener";
    }
    // Privacy travels as the index of the combo box, and index 2 is "Only Me".
    edit.setPrivacy(2);
    info.clear();
    click(edit, "btnFacebookConfirm");
    EXPECT_EQ(info[0][2].toInt(), 2);
    EXPECT_EQ(child<QComboBox>(edit, "cbFacebookPrivacy")->currentText(), "Only Me");

    QSignalSpy logout(&edit, &DialogCdnFacebookEdit::logout);
    click(edit, "btnFacebookLogout");
    EXPECT_EQ(logout.size(), 1);
    // Cleared again, so the count of zero below speaks for Cancel alone.
    info.clear();
    click(edit, "btnFacebookCancel");
    EXPECT_EQ(info.size(), 0);
    EXPECT_FALSE(edit.isVisible());
}

// ---- Niconico (the sign-in against a loopback server is in NiconicoSignInTest)

using NiconicoDialogTest = AccountDialogsTest;

TEST_F(NiconicoDialogTest, LoginFollowsBothFieldsAndAStoredMailIsNotAddedAgain)
{
    addAccount(store->createNiconicoLoginInfo("nico@mail.test", "pw"), "Niconico-nico@mail.test");
    DialogCdnNiconicoLogin login;
    login.initialNiconicoData(&page);
    auto* button = child<QPushButton>(login, "btnNiconicoLogin");
    EXPECT_FALSE(button->isEnabled());
    QTest::keyClicks(child<QLineEdit>(login, "edNiconicoAccount"), "nico@mail.test");
    EXPECT_FALSE(button->isEnabled());
    // Two blanks are enough to enable the button, so the password is not trimmed before the check.
    QTest::keyClicks(child<QLineEdit>(login, "edNiconicoPassword"), "  ");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(child<QLineEdit>(login, "edNiconicoPassword")->echoMode(), QLineEdit::Password);
    answer("cdn-message=btnMessageOk");
    runWith(login, [&] {
        // The mail is already stored, so the click brings up the message and leaves the login
        // open, to be ended by Cancel.
        button->click();
        EXPECT_TRUE(login.isVisible());
        click(login, "btntNiconicoCancel");
    });
    EXPECT_EQ(log.count("test answers: cdn-message shown"), 1);
    EXPECT_EQ(store->getCdnLoginGroupKeyList().size(), 1);
    EXPECT_TRUE(page.calls.isEmpty());

    DialogCdnNiconicoEdit edit;
    edit.initialNiconicoData(&page);
    EXPECT_EQ(child<QLabel>(edit, "labelNiconicoUserName")->text(), "nico@mail.test");
    answer("cdn-logout=btnLogoutCancel");
    runWith(edit, [&] {
        click(edit, "btnNiconicoLogout");
        // Cancelling the nested sign-out must leave the edit dialog open and the account in place.
        EXPECT_TRUE(edit.isVisible());
        click(edit, "btnNiconicoConfirm");
    });
    EXPECT_EQ(store->getCdnLoginGroupKeyList().size(), 1);
}

TEST_F(NiconicoDialogTest, AMailOrPasswordBeyondLatin1ShowsTheTipAndIsNotSent)
{
    DialogCdnNiconicoLogin login;
    login.initialNiconicoData(&page);
    answer("niconico-error=btnNiconicoTipConfirm");
    runWith(login, [&] {
        QTest::keyClicks(child<QLineEdit>(login, "edNiconicoAccount"), "a@b.test");
        // The a-umlaut still fits Latin-1; the euro sign does not and is what gets the password
        // refused.
        child<QLineEdit>(login, "edNiconicoPassword")->setText(QString::fromUtf8("p\xC3\xA4ss\xE2\x82\xAC"));
        // setText() does not emit textEdited, but a typed character does, so the dialog also sees
        // input of the kind a user gives.
        QTest::keyClicks(child<QLineEdit>(login, "edNiconicoPassword"), "x");
        click(login, "btnNiconicoLogin");
        click(login, "btntNiconicoCancel");
    });
    EXPECT_EQ(log.count("test answers: niconico-error shown"), 1);
    EXPECT_TRUE(store->getCdnLoginGroupKeyList().isEmpty());
    EXPECT_TRUE(page.calls.isEmpty());
}

// The sign-in through the bridge and the real framework, against a loopback login and
// publish-status server.
class NiconicoSignInTest : public AccountDialogsTest {
protected:
    KivoFakeService service;

    void SetUp() override
    {
        AccountDialogsTest::SetUp();
        service.route("POST", QStringLiteral("/secure/login"), 200, "<r><ticket>t-9</ticket></r>");
        KivoNicoNicoSettings settings;
        // One service can stand for both hosts because the login and the status request use
        // different paths.
        settings.loginHost = service.baseUrl();
        settings.liveHost = service.baseUrl();
        nicoNico = new KivoNicoNico(settings);
        // Keeps the wait short in the test where the status request is never answered.
        setNiconicoReplyTimeLimit(3000);
    }

    void signIn(const char* mail, const char* password)
    {
        DialogCdnNiconicoLogin login;
        login.initialNiconicoData(&page);
        runWith(login, [&] {
            QTest::keyClicks(child<QLineEdit>(login, "edNiconicoAccount"), mail);
            QTest::keyClicks(child<QLineEdit>(login, "edNiconicoPassword"), password);
            click(login, "btnNiconicoLogin");
            // A successful sign-in closes the dialog by itself. After a failure it stays open and
            // has to be cancelled here.
            if (login.isVisible())
                click(login, "btntNiconicoCancel");
        });
    }
};

TEST_F(NiconicoSignInTest, SuccessStoresSelectsAndShowsTheAccount)
{
    service.route("GET", QStringLiteral("/api/getpublishstatus"), 200,
                  "<s><rtmp><url>rtmp://publish.test/live</url><stream>lv42</stream></rtmp></s>");
    // With two accounts already there, index 2 can only be the new one, which shows that it was
    // both appended and selected.
    addAccount(store->createCustomLoginInfo("rtmp://a", "k"), "Custom");
    addAccount(store->createCustomLoginInfo("rtmp://b", "k"), "Custom");
    answer("cdn-niconico-edit=btnNiconicoConfirm");
    signIn("me@nico.test", "nico-pass-7");
    EXPECT_EQ(store->getCdnLoginGroupKeyList().size(), 3);
    EXPECT_EQ(store->getCurrentLoginCdnIndex(), 2);
    EXPECT_EQ(store->getCurrentCdnType(), 4);
    EXPECT_EQ(store->getNicoNicoUserAccount(), "me@nico.test");
    EXPECT_EQ(page.calls, QStringList{"add:Niconico-me@nico.test"});
    EXPECT_EQ(log.count("test answers: cdn-niconico-edit shown"), 1);
    ASSERT_GE(service.requests().size(), 1);
    // The @ is sent percent-encoded, and the trailing & is part of the expected body.
    EXPECT_EQ(service.requests()[0].body, QByteArray("mail=me%40nico.test&password=nico-pass-7&"));
    expectLogHoldsNone({"nico-pass-7"});
}

TEST_F(NiconicoSignInTest, NoPublishAddressOrNoAnswerShowsTheTipAndStoresNothing)
{
    answer("niconico-error=btnNiconicoTipConfirm");
    // The status reply is well formed but its address is empty, which must count as a failed
    // sign-in.
    service.route("GET", QStringLiteral("/api/getpublishstatus"), 200, "<s><rtmp><url></url></rtmp></s>");
    signIn("me@nico.test", "pw");
    EXPECT_EQ(log.count("test answers: niconico-error shown"), 1);

    // Replaces the reply with none at all, so only the client's own time limit can end the wait.
    service.hang("GET", QStringLiteral("/api/getpublishstatus"));
    QElapsedTimer clock;
    clock.start();
    signIn("me@nico.test", "pw");
    // The bound lies well above the 3000 ms set in SetUp, so a slow machine passes while a wait
    // without a limit does not.
    EXPECT_LT(clock.elapsed(), 10000) << "the bridge bounds the wait";
    // The log is not cleared between the two attempts, so the count is two.
    EXPECT_EQ(log.count("test answers: niconico-error shown"), 2);
    EXPECT_TRUE(store->getCdnLoginGroupKeyList().isEmpty());
    EXPECT_TRUE(page.calls.isEmpty());
}

} // namespace
