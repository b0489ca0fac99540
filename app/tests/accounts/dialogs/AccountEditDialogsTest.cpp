/*
 * Opens the sign-out, message, custom edit and Niconico tip dialogs, clicks their buttons and
 * checks what reaches the page, the store and the log. A test usually adds accounts, hands the
 * dialog the fixture's page, and lets runWith execute the dialog while a lambda clicks in it. The
 * page records its actions in page.calls in the order they happen, so a test can check the
 * sequence as well as the result. Dialogs that open from within another one take their click from
 * answer(), which must be set beforehand.
 */
#include "../AccountDialogsFixture.h"

#include "accounts/dialogs/DialogCdnCustomEdit.h"
#include "accounts/dialogs/DialogCdnLogout.h"
#include "accounts/dialogs/DialogCdnMessageBox.h"
#include "accounts/dialogs/DialogCdnNiconicoErrorTip.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnTwitch.h"
#include "models/PlatformConstants.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Counts the YouTube sign-outs a dialog asks for and performs none.
class FakeSharePage : public CdnSharePage {
public:
    int logouts = 0;
    void logoutYoutube() override { ++logouts; }
};

// An edit dialog that records when it is closed, into the page's call list.
class RecordingEditDialog : public KivDialog {
public:
    explicit RecordingEditDialog(QStringList& calls) : mCalls(calls) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        mCalls << QStringLiteral("edit-closed");
        KivDialog::closeEvent(event);
    }

private:
    // A reference and not a copy, so the closing lands among the page's own entries and their
    // order can be compared. The list must outlive the dialog.
    QStringList& mCalls;
};


QString text(QWidget& dialog, const char* name)
{
    auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    // The marker keeps a missing label apart from an empty one, which the unnamed service case
    // below expects as a valid text.
    return label ? label->text() : QStringLiteral("<none>");
}

using SignOutDialogTest = AccountDialogsTest;
using MessageBoxTest = AccountDialogsTest;
using CustomEditDialogTest = AccountDialogsTest;

TEST_F(SignOutDialogTest, EditModeClosesTheEditDialogBeforeThePageRemovesTheAccount)
{
    addAccount(store->createCustomLoginInfo("rtmp://a", "k1"), "Custom");
    addAccount(store->createCustomLoginInfo("rtmp://b", "k2"), "Custom");
    RecordingEditDialog edit(page.calls);
    edit.show();
    DialogCdnLogout logout;
    logout.setParentByEditMode(&page, &edit);
    runWith(logout, [&] { click(logout, "btnLogoutConfirm"); });
    // The edit dialog has to be gone before the removal, or it would still show an account that no
    // longer exists.
    EXPECT_EQ(page.calls, (QStringList{"edit-closed", "remove"}));
    EXPECT_FALSE(edit.isVisible());
    // Of the two accounts only the first is left, and the selection moves to it at index 0.
    EXPECT_EQ(store->getCdnLoginGroupKeyList().size(), 1);
    EXPECT_EQ(store->getCurrentLoginCdnIndex(), 0);
    EXPECT_EQ(page.combo, QStringList{"Custom"});
}

TEST_F(SignOutDialogTest, CancelAndTheModesWithoutAPageRemoveNothing)
{
    addAccount(store->createCustomLoginInfo("rtmp://a", "k1"), "Custom");
    {
        DialogCdnLogout logout;
        logout.setParentByRemoveMode(&page);
        runWith(logout, [&] { click(logout, "btnLogoutCancel"); });
        EXPECT_TRUE(page.calls.isEmpty());
    }
    // The platform name is matched exactly and with its case: "Youtube" signs out once, while
    // "youtube" and the empty name do nothing.
    const struct {
        const char* platform;
        int logouts;
    } cases[] = {{"Youtube", 1}, {"Twitch", 0}, {"youtube", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        FakeSharePage share;
        DialogCdnLogout logout;
        logout.setParentByShareRemoveMode(&share, QString::fromLatin1(c.platform));
        runWith(logout, [&] { click(logout, "btnLogoutConfirm"); });
        EXPECT_EQ(share.logouts, c.logouts);
    }
    {
        // No mode is set here, so the dialog has neither page and Confirm must cope with that.
        DialogCdnLogout unset;
        runWith(unset, [&] { click(unset, "btnLogoutConfirm"); });
    }
    EXPECT_TRUE(page.calls.isEmpty());
    EXPECT_EQ(store->getCdnLoginGroupKeyList().size(), 1);
}

TEST_F(SignOutDialogTest, RemovalReachesOnlyTheSelectedAccountsPlatformClient)
{
    // qobject_cast gives null when the client at this index has another class, so the ASSERT stops
    // the test before the pointer is used.
    auto* twitch = qobject_cast<KIVCdnTwitch*>(KIVCdnController::getInstance()->queryCdnInterface(2));
    ASSERT_NE(twitch, nullptr);
    const struct {
        const char* name;
        // A function and not a value, so that each account is created in its own round, after the
        // accounts of the round before are deleted.
        std::function<QString()> create;
        bool twitchReset;
        int mixerResets;
    } cases[] = {
        {"custom", [&] { return store->createCustomLoginInfo("rtmp://a", "k"); }, false, 0},
        {"facebook rtmp", [&] { return store->createFacebookRTMPLoginInfo("rtmp://f", "k"); }, false, 0},
        {"twitch", [&] { return store->createTwitchLoginInfo("t", "rtmp://t", "k", "tok"); }, true, 0},
        {"mixer", [&] { return store->createMixerLoginInfo("m", "rtmp://m/beam", "k", "tok"); }, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server list serves as a marker: it is filled before each round, and only a reset of
        // the Twitch client may empty it.
        twitch->serverList = {{"A", "rtmp://a"}};
        // Cleared in each round, since the Mixer reset is recognised by counting its log line.
        log.clear();
        // This account stays behind when the second is removed, so the selection has somewhere to
        // go: index 0, type 0.
        addAccount(store->createCustomLoginInfo("rtmp://first", "k0"), "Custom");
        addAccount(c.create(), c.name);
        DialogCdnLogout logout;
        logout.setParentByRemoveMode(&page);
        runWith(logout, [&] { click(logout, "btnLogoutConfirm"); });
        EXPECT_EQ(twitch->serverList.isEmpty(), c.twitchReset);
        EXPECT_EQ(log.count("Reset Mixer"), c.mixerResets);
        EXPECT_EQ(store->getCurrentLoginCdnIndex(), 0);
        EXPECT_EQ(store->getCurrentCdnType(), 0);
        // Deletes the remaining account as well, so the next round starts with an empty store and
        // the new accounts get the same indexes.
        store->deleteCdnLogin();
        page.combo.clear();
    }
    EXPECT_TRUE(store->getCdnLoginGroupKeyList().isEmpty());
}

TEST_F(MessageBoxTest, EachShowOperationFillsTheMessagePage)
{
    // The service message puts "Error " before the code: "503" gives "Error 503", and an empty
    // code leaves "Error " with its trailing blank.
    const struct {
        const char* name;
        std::function<void(DialogCdnMessageBox&)> show;
        QString title;
        QString message;
    } cases[] = {
        {"logged in", [](DialogCdnMessageBox& b) { b.showCdnLoggedInMsg(); }, "Authentication Failed",
         "This account is listed as authenticated."},
        {"login failed", [](DialogCdnMessageBox& b) { b.showCdnLoginFailMsg(); }, "Authentication Failed",
         "Failed to authenticate account, please login again."},
        {"verify", [](DialogCdnMessageBox& b) { b.showCdnVerifyError(); }, "Authentication Failed",
         "Unable to stream, please login again."},
        {"removed", [](DialogCdnMessageBox& b) { b.showCdnWillBeRemoved(); }, "Invalid Token",
         "We will remove the invalid CDN from your CDN list automatically !!"},
        {"not enabled", [](DialogCdnMessageBox& b) { b.showCdnYoutubeNotEnabledStreaming(); }, "Authentication Failed",
         "Live Streaming Not Enabled"},
        {"service", [](DialogCdnMessageBox& b) { b.showCdnServiceUnavailable("503", "Try later"); }, "Error 503",
         "Try later"},
        {"service unnamed", [](DialogCdnMessageBox& b) { b.showCdnServiceUnavailable("", ""); }, "Error ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogCdnMessageBox box;
        c.show(box);
        // isVisible() is true only when the parents are shown too, so the box must be shown before
        // its pages are checked.
        box.show();
        EXPECT_TRUE(box.findChild<QWidget*>("widgetLoginMessage")->isVisible());
        EXPECT_FALSE(box.findChild<QWidget*>("widgetLoginOtherAccountTip")->isVisible());
        EXPECT_EQ(text(box, "textTitle"), c.title);
        EXPECT_EQ(text(box, "textWarningMessage"), c.message);
    }
}

// The site is set for all the boxes, so a page opened by the wrong message would be noticed.
TEST_F(MessageBoxTest, OnlyTheNotEnabledMessageOpensTheFeaturesPageAfterOk)
{
    setSetting(KIVCdnSettings::YoutubeSite, "https://tube.test");
    {
        DialogCdnMessageBox box;
        box.showCdnLoginFailMsg();
        runWith(box, [&] { click(box, "btnMessageOk"); });
    }
    EXPECT_TRUE(urls.opened.isEmpty());
    DialogCdnMessageBox box;
    // Choosing the message only prepares the page; the address, the site setting plus /features,
    // opens after OK.
    box.showCdnYoutubeNotEnabledStreaming();
    EXPECT_TRUE(urls.opened.isEmpty()) << "not before OK";
    runWith(box, [&] { click(box, "btnMessageOk"); });
    EXPECT_EQ(urls.opened, QList<QUrl>{QUrl("https://tube.test/features")});

    DialogCdnMessageBox tip;
    tip.showCdnLoginOtherAccountTipMsg(nullptr);
    tip.show();
    EXPECT_FALSE(tip.findChild<QWidget*>("widgetLoginMessage")->isVisible());
    EXPECT_TRUE(tip.findChild<QWidget*>("widgetLoginOtherAccountTip")->isVisible());
    runWith(tip, [&] { click(tip, "btnLoginOtherOk"); });
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(CustomEditDialogTest, ConfirmStoresTheFieldsAsTypedAndRenamesTheEntry)
{
    // An empty name leaves the platform name alone. Any other is appended after a hyphen exactly
    // as typed, so " a-b " becomes "Custom- a-b " with its blanks and inner hyphen kept.
    const struct {
        int kind;
        const char* name;
        const char* shown;
    } cases[] = {
        {0, "", "Custom"},           {0, "abc", "Custom-abc"},     {0, " a-b ", "Custom- a-b "},
        {7, "", "Facebook"},         {7, "abc", "Facebook-abc"},   {7, " a-b ", "Facebook- a-b "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shown));
        const QString account = c.kind == 0 ? store->createCustomLoginInfo("rtmp://old", "old-key")
                                            : store->createFacebookRTMPLoginInfo("rtmp://old", "old-key");
        addAccount(account, c.kind == 0 ? CUSTOM : FACEBOOK);
        DialogCdnCustomEdit edit;
        edit.initialCustomData(&page, c.kind);
        auto* key = edit.findChild<QLineEdit*>("edCustomStreamingKey");
        EXPECT_EQ(key->text(), "old-key");
        EXPECT_EQ(key->echoMode(), QLineEdit::Password);
        edit.findChild<QLineEdit*>("edCustomUserName")->setText(c.name);
        // The address holds a blank and is stored unchanged, so the dialog neither trims nor
        // rejects it.
        edit.findChild<QLineEdit*>("edCustomServerUrl")->setText("srt://new host");
        // An emptied key must replace old-key in the store and not be taken for "no change".
        key->setText("");
        runWith(edit, [&] { click(edit, "btnCustomConfirm"); });
        // value() gives an empty string for an index out of range, so a wrong selection fails the
        // comparison and does not stop the run.
        EXPECT_EQ(page.combo.value(page.current), c.shown);
        EXPECT_EQ(stored("UserName").toString(), c.name);
        EXPECT_EQ(stored("TotalUserName").toString(), c.shown);
        EXPECT_EQ(store->getCustomCdnServerUrl(), "srt://new host");
        EXPECT_EQ(store->getCustomCdnStreamingKey(), "");
    }
}

TEST_F(CustomEditDialogTest, CancelAndACancelledSignOutStoreNothing)
{
    addAccount(store->createCustomLoginInfo("rtmp://a", "secret-key-1"), "Custom");
    DialogCdnCustomEdit edit;
    edit.initialCustomData(&page, 0);
    edit.findChild<QLineEdit*>("edCustomUserName")->setText("changed");
    // Set before the click, because the sign-out dialog opens during it and needs its answer at
    // that moment.
    answer("cdn-logout=btnLogoutCancel");
    runWith(edit, [&] {
        click(edit, "btnCustomLogout");
        EXPECT_TRUE(edit.isVisible()) << "a cancelled sign-out keeps the dialog";
        click(edit, "btntCustomCancel");
    });
    EXPECT_TRUE(page.calls.isEmpty());
    EXPECT_EQ(stored("TotalUserName").toString(), "Custom");
    EXPECT_EQ(store->getCustomCdnStreamingKey(), "secret-key-1");

    DialogCdnCustomEdit again;
    again.initialCustomData(&page, 0);
    answer("cdn-logout=btnLogoutConfirm");
    runWith(again, [&] { click(again, "btnCustomLogout"); });
    EXPECT_EQ(page.calls, QStringList{"remove"});
    EXPECT_TRUE(store->getCdnLoginGroupKeyList().isEmpty());
    expectLogHoldsNone({"secret-key-1"});
}

// OK closes the tip with Rejected, so a caller cannot tell from the result that OK was clicked.
TEST_F(MessageBoxTest, TheNiconicoTipClosesOnOk)
{
    DialogCdnNiconicoErrorTip tip;
    EXPECT_EQ(runWith(tip, [&] { click(tip, "btnNiconicoTipConfirm"); }), QDialog::Rejected);
    EXPECT_FALSE(tip.isVisible());
}

} // namespace
