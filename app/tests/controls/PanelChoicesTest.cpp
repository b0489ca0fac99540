/*
 * Drives the record and stream panel as a user or a finished sign-in would and compares the
 * widgets with what the settings stores hold afterwards. Record presets and video categories go
 * through choices(), stream profiles and accounts through destinations(). Both sides have to agree
 * on the number of entries and on the selected index, since the index is what links a combo box
 * row to its stored entry. Most steps are followed by deliver() before the results are read.
 * Dialogs on the way are answered by prepared text, and their log lines show which of them
 * appeared.
 */
#include "controls/RecordStreamPanelFixture.h"

#include "accounts/store/CdnStreamingManager.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnTwitch.h"
#include "accounts/signin/KIVCdnSettings.h"
#include "foundation/SettingFiles.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QTcpServer>
#include <QCheckBox>

namespace {

// The texts in row order, so that a comparison covers the order of the entries as well as their
// presence.
QStringList items(QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

using RecordChoices = RecordStreamPanelTest;

// The summary under the quality list names a size and a rate only when both are known: a preset
// or a card that tells neither shows nothing, never a bare "@p".
TEST_F(RecordChoices, TheSummaryNamesOnlyAKnownSizeAndRate)
{
    // A number gets a "p" behind it, the VRR text stays as it is, and one missing half empties the
    // whole line.
    const struct {
        const char* resolution;
        const char* fps;
        const char* summary;
    } cases[] = {{"1920x1080", "59.94", "1920x1080 @59.94p"},
                 {"1920x1080", "VRR(Variable Refresh Rate)", "1920x1080 @VRR(Variable Refresh Rate)"},
                 {"", "", ""},
                 {"1280x720", "", ""},
                 {"", "30", ""}};
    for (const auto& c : cases) {
        // Adding a preset also selects it, so the label shows the values just passed. The
        // resolution is the third field and the rate the last.
        page.recordStreamPanel().choices().addCustomRecordQualityCallback({"mine", "MP4", c.resolution, "12 Mbps", "128 kbps", "High", "2", c.fps});
        EXPECT_EQ(child<QLabel>("textRecordEncodeInfo")->text().toStdString(), c.summary)
            << "\"" << c.resolution << "\" \"" << c.fps << "\"";
    }
}

TEST_F(RecordChoices, MultipleModeOffersTheTwoSoftwareEncodersAndTheSummaryFollowsThePreset)
{
    // Replaces the processor check by a fixed answer, so the encoder list does not depend on the
    // machine running the test. It has to be in place before the list is filled below.
    page.recordStreamPanel().choices().setArmCpuCheck([] { return false; });
    page.setRecordVideoEncoderStatus(PREVIEW_MODE_MULTIPLE);
    auto* encoders = child<QComboBox>("cbVideoEncoder");
    EXPECT_EQ(items(encoders), QStringList({"H.264", "H.265"}));
    RecordQualityInfo fixed{"fixed", "MP4", "1920x1080", "12 Mbps", "128 kbps", "High", "2", "59.94"};
    page.recordStreamPanel().choices().addCustomRecordQualityCallback(fixed);
    EXPECT_EQ(child<QLabel>("textRecordEncodeInfo")->text(), "1920x1080 @59.94p");
    RecordQualityInfo vrr = fixed;
    vrr.label = "vrr";
    vrr.fps = "VRR(Variable Refresh Rate)";
    // The VRR state follows the selected preset: it turns on here and off again when a preset with
    // a fixed rate is added after it.
    page.recordStreamPanel().choices().addCustomRecordQualityCallback(vrr);
    EXPECT_EQ(child<QLabel>("textRecordEncodeInfo")->text(), "1920x1080 @VRR(Variable Refresh Rate)");
    EXPECT_TRUE(page.isUsingVrrRecord());
    page.recordStreamPanel().choices().addCustomRecordQualityCallback(fixed);
    EXPECT_FALSE(page.isUsingVrrRecord());
}

TEST_F(RecordChoices, CustomPresetsAreAddedEditedAndRemovedWithTheStoreAndItsBackup)
{
    auto* qualities = child<QComboBox>("cbRecordQuality");
    // The three built-in presets take the indexes 0 to 2, so the first custom one lands at 3.
    ASSERT_EQ(qualities->count(), 3);
    RecordQualityInfo mine{"mine", "MP4", "1280x720", "8 Mbps", "128 kbps", "High", "2", "30"};
    page.recordStreamPanel().choices().addCustomRecordQualityCallback(mine);
    deliver();
    EXPECT_EQ(qualities->count(), 4);
    EXPECT_EQ(qualities->currentIndex(), 3);
    EXPECT_TRUE(child<QPushButton>("btnEditRecordQuality")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("btnRemoveRecordQuality")->isEnabled());
    EXPECT_EQ(child<QLabel>("textRecordEncodeInfo")->text(), "1280x720 @30p");
    RecordSettingManager* store = RecordSettingManager::getInstance();
    EXPECT_EQ(store->getRecordQualitySelectedIndex(), 3);
    EXPECT_EQ(store->getRecordQualityInfo().value(3).label, "mine");
    // The backup sits beside the settings file under the same name with a suffix, and has to
    // contain the new preset as soon as it was added.
    const QString backup = RecordSettingManager::filePath() + "_backup";
    ASSERT_TRUE(QFile::exists(backup));
    EXPECT_TRUE(AppTestEnvironment::readFile(backup).contains("mine"));

    mine.label = "renamed";
    // A record preset is edited in place and keeps index 3, unlike a stream profile, which moves
    // to the end of its list.
    page.recordStreamPanel().choices().editCustomRecordQualityCallback(mine);
    EXPECT_EQ(qualities->itemText(3), "renamed");
    EXPECT_EQ(store->getRecordQualityInfo().value(3).label, "renamed");

    page.recordStreamPanel().choices().removeCurrentRecordQuality();
    deliver();
    EXPECT_EQ(qualities->count(), 3);
    // Removing index 3 selects the row before it, 2. That is a built-in preset, so the edit and
    // remove buttons go off with it.
    EXPECT_EQ(qualities->currentIndex(), 2);
    EXPECT_EQ(store->getRecordQualitySelectedIndex(), 2);
    EXPECT_FALSE(child<QPushButton>("btnEditRecordQuality")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("btnRemoveRecordQuality")->isEnabled());
    EXPECT_EQ(store->getRecordQualityInfo().size(), 3);
    // Called directly, past the disabled button, to show that the method itself refuses a built-in
    // preset.
    page.recordStreamPanel().choices().removeCurrentRecordQuality();
    EXPECT_EQ(store->getRecordQualityInfo().size(), 3) << "a built-in preset is never removed";
}

// The system test writes the canvas's preset, then each card's, and leaves the last card's record
// settings current; the multiple-mode button, in multiple mode already, shows the canvas's again.
TEST_F(RecordChoices, MultipleModeButtonShowsTheCanvasPresetAfterAnotherDeviceWasMadeCurrent)
{
    RecordSettingManager* store = RecordSettingManager::getInstance();
    // The canvas and the card get different indexes, 2 and 1, so the checks after the click can
    // tell whose settings are shown.
    page.changeRecordMultiDefaultProfile(2);
    store->createRecordInfoByDevice(QStringLiteral("card"), KivGstDevice::PRODUCT_NONE);
    store->updateCurrentDeviceId(QStringLiteral("card"));
    // Applies to the device made current one line above, so it changes the card's selection and
    // leaves the canvas's 2 alone.
    store->updateRecordQualitySelectedIndex(1);

    // The mode does not change with this click, so the stored device has to be switched back even
    // when the mode is already the right one.
    page.onBtnMultiClicked();
    deliver();
    EXPECT_EQ(store->getCurrentDeviceId(), "DeviceMulti");
    auto* qualities = child<QComboBox>("cbRecordQuality");
    EXPECT_EQ(qualities->count(), 3);
    EXPECT_EQ(qualities->currentIndex(), 2);
    EXPECT_EQ(store->getRecordQualitySelectedIndex(), 2);
    EXPECT_EQ(items(child<QComboBox>("cbVideoEncoder")), QStringList({"H.264", "H.265"}));
}

TEST_F(RecordChoices, CategoriesAreAddedSelectedAndRemovedButTheFirstStays)
{
    auto* categories = child<QComboBox>("cbVideoCategory");
    // The number of categories already there is taken as the base instead of a fixed figure. With
    // one entry at the start, "Games" becomes the second and gets index 1, equal to the old count.
    const int before = categories->count();
    ASSERT_GE(before, 1);
    page.addNewVideoCategory("Games");
    deliver();
    EXPECT_EQ(categories->count(), before + 1);
    EXPECT_EQ(categories->currentText(), "Games");
    EXPECT_TRUE(child<QPushButton>("btnRemoveVideoCategory")->isEnabled());
    EXPECT_EQ(RecordSettingManager::getInstance()->getVideoCategorySelectedIndex(), before);
    page.recordStreamPanel().choices().removeCurrentVideoCategory();
    deliver();
    EXPECT_EQ(categories->count(), before);
    // The store keeps keys and values as two lists; the one at index 1 holds an entry for each
    // category, so its size has to shrink with the combo box.
    EXPECT_EQ(RecordSettingManager::getInstance()->getVideoCategoryKeyAndValue().value(1).size(), before);
    categories->setCurrentIndex(0);
    deliver();
    EXPECT_FALSE(child<QPushButton>("btnRemoveVideoCategory")->isEnabled());
    // With the first category selected the call changes nothing, even though the button is
    // bypassed.
    page.recordStreamPanel().choices().removeCurrentVideoCategory();
    EXPECT_EQ(categories->count(), before) << "the first category is never removed";
}

// The stream profiles of one custom account.
class StreamChoices : public RecordStreamPanelTest {
protected:
    void storeAccounts() override
    {
        // CdnType 0 is a custom server, described by its address and key alone, so no sign-in is
        // needed.
        TestAccounts::use({{"CdnType", 0}, {"ServerUrl", "rtmp://127.0.0.1/live"}, {"StreamKey", "k1"}});
    }
};

TEST_F(StreamChoices, CustomProfilesFollowTheIndexRuleAndAnEditMovesToTheEnd)
{
    auto* profiles = child<QComboBox>("cbStreamQuality");
    deliver();
    ASSERT_EQ(profiles->count(), 3);
    CdnStreamingQualityInfo first{"first", "MP4", "1280x720", "3000", "128", "High", "2", "30"};
    CdnStreamingQualityInfo second{"second", "MP4", "1920x1080", "6000", "128", "High", "2", "60"};
    page.recordStreamPanel().destinations().addCustomStreamingQualityCallback(first);
    deliver();
    EXPECT_EQ(profiles->currentIndex(), 3);
    EXPECT_TRUE(child<QPushButton>("btnEditStreamQuality")->isEnabled());
    EXPECT_EQ(child<QLabel>("textStreamEncodeInfo")->text(), "1280x720 @30p");
    page.recordStreamPanel().destinations().addCustomStreamingQualityCallback(second);
    deliver();
    // The edit receives the new values without the old name, so the selection tells which profile
    // is meant. Row 3 is "first", while the add before had left "second" selected.
    profiles->setCurrentIndex(3);
    deliver();
    first.label = "first, edited";
    page.recordStreamPanel().destinations().editCustomStreamingQualityCallback(first);
    deliver();
    // The edited profile is taken out and appended: "second" moves up from 4 to 3 and "first,
    // edited" becomes 4, still selected. The comma in the label must not split the stored name
    // into two.
    EXPECT_EQ(profiles->itemText(4), "first, edited");
    EXPECT_EQ(profiles->currentIndex(), 4);
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();
    EXPECT_EQ(accounts->getCurrentCdnSQFileNameList().value(4), "first, edited");
    EXPECT_EQ(accounts->getCurrentCdnSQIndex(), 4);
    page.recordStreamPanel().destinations().removeCurrentStreamingQuality();
    deliver();
    // Removing a stream profile selects the first row, not the one before it as with record
    // presets. Row 0 is built in, so both buttons are off. Three built-in profiles and "second"
    // make the 4 below.
    EXPECT_EQ(profiles->currentIndex(), 0);
    EXPECT_FALSE(child<QPushButton>("btnEditStreamQuality")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("btnRemoveStreamQuality")->isEnabled());
    EXPECT_EQ(accounts->getCurrentCdnSQFileNameList().size(), 4);

    // The choice can be changed only while recording along with the stream is on. Turning that off
    // disables the box but keeps its stored index 1 for the next time.
    auto* backupChoice = child<QComboBox>("cbSameAsStream");
    child<QCheckBox>("checkBoxStreamWithRecord")->setChecked(true);
    deliver();
    EXPECT_TRUE(backupChoice->isEnabled());
    backupChoice->setCurrentIndex(1);
    deliver();
    child<QCheckBox>("checkBoxStreamWithRecord")->setChecked(false);
    deliver();
    EXPECT_FALSE(backupChoice->isEnabled());
    EXPECT_EQ(accounts->getCurrentStreamingBackupIndex(), 1);
    EXPECT_FALSE(accounts->getStreamingWithRecordStatus());
}

// Accounts added by injected sign-in results, with no platform reached: the Twitch dialog's
// ingest list comes from a closed port.
class Destinations : public RecordStreamPanelTest {
protected:
    void storeAccounts() override
    {
        // The server gives up its port when this method returns, so the stored address refuses
        // connections by the time the dialog asks for the ingest list.
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
        // A temporary object: it is destroyed at the end of the statement, and that writes the
        // value to the file.
        QSettings(BREvantNova::getCommonSettingsFilePath(), QSettings::NativeFormat)
            .setValue(QLatin1String(KIVCdnSettings::TwitchIngestHost.key),
                      QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    }
};

TEST_F(Destinations, TwitchStoresTheFirstServerAndADuplicateYoutubeAccountIsRefused)
{
    // Each pair names a dialog and its answer, separated by semicolons. They are prepared before
    // the first result, because the dialogs open while onCdnLoginResult is running.
    answer("cdn-twitch-edit=reject;cdn-logged-in=accept;cdn-login-fail=accept");
    QJsonArray servers;
    // The edit dialog is rejected, so no server gets picked by hand and the first of the three has
    // to be stored as the default.
    for (const char* url : {"rtmp://one.test/app", "rtmp://two.test/app", "rtmp://three.test/app"})
        servers.append(QJsonObject{{"name", "s"}, {"url", url}});
    page.recordStreamPanel().destinations().onCdnLoginResult(3, 1,
                          QJsonObject{{"access token", "t"}, {"stream key", "live_k"}, {"user profile", "streamer"},
                                      {"server list", servers}});
    deliver();
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();
    auto* combo = child<QComboBox>("cbCdnSelect");
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(accounts->getCurrentCdnServerUrl(), "rtmp://one.test/app");
    EXPECT_EQ(accounts->getCurrentCdnType(), CdnStreamingManager::CDN_TYPE_TWITCH);
    EXPECT_TRUE(child<QPushButton>("btnEditCdn")->isEnabled());

    const QJsonObject youtube{{"access token", "a"}, {"refresh token", "r"}, {"stream key", "yk"},
                              {"stream url", "rtmp://y.test/live2"}, {"user name", "me"}};
    page.recordStreamPanel().destinations().onCdnLoginResult(1, 1, youtube);
    deliver();
    ASSERT_EQ(combo->count(), 2);
    EXPECT_FALSE(child<QPushButton>("btnEditCdn")->isEnabled()) << "a YouTube account is not edited";
    // Clears the line logged by the first YouTube sign-in, so the count of 1 below belongs to the
    // duplicate.
    log.clear();
    page.recordStreamPanel().destinations().onCdnLoginResult(1, 1, youtube);
    deliver();
    EXPECT_EQ(log.count("test answers: cdn-logged-in shown"), 1);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(accounts->getCdnLoginGroupKeyList().size(), 2);

    // A failed sign-in with no data and a Facebook one without a user id: neither may add an
    // account, so the list stays at two, and the add button has to be usable again afterwards.
    page.recordStreamPanel().destinations().onCdnLoginResult(3, 0, QJsonObject());
    page.recordStreamPanel().destinations().onCdnLoginResult(2, 1, QJsonObject{{"user name", "fb"}, {"access token", "a"}});
    EXPECT_EQ(log.count("test answers: cdn-login-fail shown"), 1) << "a Facebook account needs its user id";
    EXPECT_EQ(accounts->getCdnLoginGroupKeyList().size(), 2);
    EXPECT_TRUE(child<QPushButton>("btnAddCdn")->isEnabled());
}

TEST_F(Destinations, RemovalSelectsTheFirstEntryAndTheLastLeavesTheComboEmpty)
{
    answer("cdn-twitch-edit=reject");
    QJsonArray servers{QJsonObject{{"name", "s"}, {"url", "rtmp://one.test/app"}}};
    // YouTube goes in first and takes row 0; Twitch follows as row 1 and is selected as the
    // newest.
    page.recordStreamPanel().destinations().onCdnLoginResult(1, 1,
                          QJsonObject{{"access token", "a"}, {"refresh token", "r"}, {"stream key", "yk"},
                                      {"stream url", "rtmp://y.test/live2"}, {"user name", "me"}});
    page.recordStreamPanel().destinations().onCdnLoginResult(3, 1,
                          QJsonObject{{"access token", "twitch-token"}, {"stream key", "live_k"},
                                      {"user profile", "streamer"}, {"server list", servers}});
    deliver();
    auto* combo = child<QComboBox>("cbCdnSelect");
    ASSERT_EQ(combo->count(), 2);
    ASSERT_EQ(combo->currentIndex(), 1);
    // The registry counts differently from the sign-in results: Twitch is 2 here and 3 there. The
    // cast gives null for another client, so a wrong number is caught by the check below.
    auto* twitch = qobject_cast<KIVCdnTwitch*>(KIVCdnController::getInstance()->queryCdnInterface(2));
    ASSERT_NE(twitch, nullptr);
    // Removes the selected account, Twitch, and falls back to row 0. The client object stays in
    // the registry, so its token has to be cleared or it would outlive the account.
    page.recordStreamPanel().destinations().onRemoveCdnCallback();
    deliver();
    EXPECT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(CdnStreamingManager::getInstance()->getCurrentCdnType(), CdnStreamingManager::CDN_TYPE_YOUTUBE);
    EXPECT_TRUE(twitch->getAccessToken().isEmpty()) << "the registry's client forgets the removed sign-in";
    // With the last account gone there is no row left to select, so the edit button has to go off
    // and the stored list has to be empty as well.
    page.recordStreamPanel().destinations().onRemoveCdnCallback();
    deliver();
    EXPECT_EQ(combo->count(), 0);
    EXPECT_FALSE(child<QPushButton>("btnEditCdn")->isEnabled());
    EXPECT_TRUE(CdnStreamingManager::getInstance()->getCdnLoginGroupKeyList().isEmpty());
}
