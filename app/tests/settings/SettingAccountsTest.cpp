/*
 * Drives the accounts panel of the settings page through its one add-or-remove button, with a
 * scripted client in place of a real YouTube sign-in. A test builds an AccountsPanel, which binds
 * the page and then installs the client factory, sets the script and clicks. It then compares the
 * button and name field, the login store, and the recorded calls into the capture page's list. The
 * script sits in static members because the panel makes its client itself through the factory, so
 * a value set by one test stays until another sets it.
 */
#include "SettingPageFixture.h"

#include "accounts/store/CdnStreamingManager.h"
#include "accounts/signin/DialogCdnLogin.h"
#include "accounts/clients/KIVCdnYoutube.h"
#include "support/TestAccounts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A YouTube sign-in that answers at once with what the test scripted.
class ScriptedYoutube : public KIVCdnYoutube {
public:
    static inline bool signsIn = true;
    // Without a sign-in: the user ends it in the Login box, or else the platform refuses it.
    static inline bool userEnds = true;
    static inline QString user;
    bool login() override
    {
        // Both branches return false, so the return value alone does not tell them apart.
        // Rejecting a Login box first, without ever showing it, stands for the user's own cancel,
        // after which the tests expect no message; a bare false is expected to bring one.
        if (!signsIn) {
            if (userEnds)
                DialogCdnLogin().reject();
            return false;
        }
        mAccessToken = QStringLiteral("yt-access");
        return true;
    }
    void requestStreamingData(KIVCdnCompletion completion) override
    {
        // The user, server and key are filled in before the completion runs, because it is called
        // directly from here and its receiver may read them at once. Nothing is left to wait for,
        // so a test can check the result right after the click.
        setSignedInUser(user, QStringLiteral("yt-refresh"));
        mServerUrl = QStringLiteral("rtmp://a.rtmp.youtube.test/live2");
        mStreamKey = QStringLiteral("yt-key");
        completion(true, 0);
    }
};

// The panel with the scripted client and a recording of the capture page's platform list.
struct AccountsPanel {
    AccountsPanel()
    {
        // The page is already bound at this point, as the fixture member is built before this body
        // runs; the factory has to be in place only by the first click. It is static and would
        // outlive this object, so the destructor puts an empty one back.
        SettingAccountsPanel::setClientFactory([] { return std::make_unique<ScriptedYoutube>(); });
        f.page->accounts().setCapturePageList(
            {[this](const QString& entry) { captureList << entry; },
             [this](int index) {
                 // The store is asked at the moment of the call, so one recorded string also
                 // proves the order: "yes" means that the list entry left while the login was
                 // still stored.
                 captureList << QStringLiteral("removed %1 while stored: %2")
                                    .arg(index)
                                    .arg(CdnStreamingManager::getInstance()->getFirstYoutubeLoginKey().isEmpty() ? "no" : "yes");
             }});
    }
    ~AccountsPanel() { SettingAccountsPanel::setClientFactory({}); }

    // A dialog opened by the click runs inside this call, so a test that expects one creates its
    // ModalAnswers first.
    void click() { QTest::mouseClick(f.find<QPushButton>("btnYoutubeAddandLogout"), Qt::LeftButton); }

    SettingPageFixture f;
    QStringList captureList;
};

QString accountText(const char* key)
{
    return QCoreApplication::translate("PageSetting", key);
}

} // namespace

TEST(SettingPageAccounts, ASignInStoresTheAccountSelectedAndAddsItToTheCapturePage)
{
    AccountsPanel panel;
    TestAccounts::use({});
    // The page was bound before the accounts were set, so the panel is refreshed to show the empty
    // state.
    panel.f.page->updateCdnShareStatus();
    auto* name = panel.f.find<QLineEdit>("edYoutubeAccount");
    auto* button = panel.f.find<QPushButton>("btnYoutubeAddandLogout");
    EXPECT_TRUE(name->isHidden());
    EXPECT_EQ(button->text(), accountText("LAB_ADD"));

    ScriptedYoutube::signsIn = false;
    panel.click();
    EXPECT_TRUE(CdnStreamingManager::getInstance()->getFirstYoutubeLoginKey().isEmpty());
    EXPECT_TRUE(button->isEnabled()) << "an abandoned sign-in gives the button back";
    EXPECT_TRUE(panel.captureList.isEmpty());

    ScriptedYoutube::signsIn = true;
    ScriptedYoutube::user = QStringLiteral("alice@example.test");
    panel.click();
    CdnStreamingManager* store = CdnStreamingManager::getInstance();
    EXPECT_EQ(store->getCurrentCdnType(), int(CdnStreamingManager::CDN_TYPE_YOUTUBE)) << "the new account is selected";
    EXPECT_EQ(store->getCdnRefreshToken(), QStringLiteral("yt-refresh"));
    EXPECT_EQ(panel.captureList, QStringList{"Youtube-alice@example.test"});
    EXPECT_FALSE(name->isHidden());
    EXPECT_EQ(name->text(), QStringLiteral("alice@example.test"));
    EXPECT_EQ(button->text(), accountText("LAB_REMOVE"));
    EXPECT_TRUE(button->isEnabled());
}

// A sign-in the platform refuses says so with the sign-in failure message and stores nothing; one
// the user ended in the Login box ends without a word.
TEST(SettingPageAccounts, ARefusedSignInSaysSoAndStoresNothing)
{
    AccountsPanel panel;
    TestAccounts::use({});
    panel.f.page->updateCdnShareStatus();
    ScriptedYoutube::signsIn = false;
    const struct {
        bool userEnds;
        int messages;
    } cases[] = {{false, 1}, {true, 0}};
    for (const auto& c : cases) {
        ScriptedYoutube::userEnds = c.userEnds;
        QStringList texts;
        ModalAnswers answers({[&texts](QDialog* dialog) {
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                texts << label->text();
            QTimer::singleShot(0, dialog, &QDialog::accept);
        }});
        panel.click();
        // Gives ModalAnswers about fifteen of its 20 ms ticks after the click. The case that
        // expects no message needs this, since a late one would otherwise go uncounted.
        QTest::qWait(300);
        EXPECT_EQ(answers.answered, c.messages) << "the user ends it: " << c.userEnds;
        if (c.messages) {
            EXPECT_TRUE(texts.contains(QCoreApplication::translate("DialogCdnMessageBox", "LAB_MSG_AUTHENTICATE_FAIL")))
                << texts.join(" | ").toStdString();
        }
        EXPECT_TRUE(CdnStreamingManager::getInstance()->getFirstYoutubeLoginKey().isEmpty());
        EXPECT_TRUE(panel.captureList.isEmpty());
        EXPECT_TRUE(panel.f.find<QPushButton>("btnYoutubeAddandLogout")->isEnabled());
    }
    // The script outlives the test, so the defaults are put back for whichever test runs next.
    ScriptedYoutube::userEnds = true;
    ScriptedYoutube::signsIn = true;
}

TEST(SettingPageAccounts, AnAccountStoredMeanwhileIsReportedAndNotStoredTwice)
{
    AccountsPanel panel;
    TestAccounts::use({});
    panel.f.page->updateCdnShareStatus();
    // The capture page stores the same user while the settings page still shows no account.
    CdnStreamingManager* store = CdnStreamingManager::getInstance();
    // Goes straight into the store with no refresh of the page, so the next click still takes the
    // add path and meets the duplicate there.
    store->insertCdnLoginGroupKey(store->createYoutubeLoginInfo("alice@example.test", "rtmp://x", "k", "t"));
    ScriptedYoutube::signsIn = true;
    ScriptedYoutube::user = QStringLiteral("alice@example.test");
    ModalAnswers answers({acceptDialog()});
    panel.click();
    EXPECT_EQ(answers.answered, 1) << "the listed-as-authenticated message";
    EXPECT_EQ(store->getCdnLoginGroupKeyList().size(), 1);
    EXPECT_TRUE(panel.captureList.isEmpty());
}

TEST(SettingPageAccounts, RemovalLeavesTheCapturePageFirstThenTheStore)
{
    AccountsPanel panel;
    TestAccounts::use({});
    ScriptedYoutube::signsIn = true;
    ScriptedYoutube::user = QStringLiteral("alice@example.test");
    panel.click();
    ASSERT_FALSE(CdnStreamingManager::getInstance()->getFirstYoutubeLoginKey().isEmpty());
    // Drops the entry made by the sign-in, so that the comparison below sees the removal alone.
    panel.captureList.clear();

    ModalAnswers answers({[](QDialog* dialog) {
        QTimer::singleShot(0, dialog, [dialog] {
            QTest::mouseClick(dialog->findChild<QPushButton*>("btnLogoutConfirm"), Qt::LeftButton);
        });
    }});
    panel.click();
    EXPECT_EQ(answers.answered, 1);
    EXPECT_EQ(panel.captureList, QStringList{"removed 0 while stored: yes"});
    EXPECT_TRUE(CdnStreamingManager::getInstance()->getFirstYoutubeLoginKey().isEmpty());
    EXPECT_TRUE(panel.f.find<QLineEdit>("edYoutubeAccount")->isHidden());
    EXPECT_EQ(panel.f.find<QPushButton>("btnYoutubeAddandLogout")->text(), accountText("LAB_ADD"));
}
