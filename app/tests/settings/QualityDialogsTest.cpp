/*
 * Checks the dialogs that add, edit and delete recording and streaming profiles, and the pop-up
 * that lists encoding values. Most tests give a dialog a recorder as its target, set the boxes by
 * object name, click a button and compare what was handed over. Two tests use the page's real
 * callbacks instead and check that the combo box and the stored settings stay in step. Expected
 * texts are English, so the translator is installed before any dialog is built.
 */
#include "accounts/store/CdnStreamingManager.h"
#include "media/RecordSettingManager.h"
#include "settings/DialogEditRecordQuality.h"
#include "settings/DialogEditStreamingQuality.h"
#include "settings/DialogEncodeInfo.h"
#include "settings/DialogProfileDelete.h"
#include "settings/QualityProfileCallbacks.h"
#include "support/AppTestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Must match the list entry to the letter. It comes last in the lists that have it.
const QString kVrr = "VRR(Variable Refresh Rate)";

// Keeps the order of the box, so comparisons also check sorting; an empty box gives an empty list.
QStringList entries(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Records what the dialogs hand over.
struct Recorder : RecordQualityTarget, StreamingQualityTarget, ProfileDeleteTarget {
    // Adds and edits are kept apart, so a dialog that calls the wrong one of the two is noticed.
    QList<RecordQualityInfo> recordAdds, recordEdits;
    QList<CdnStreamingQualityInfo> streamAdds, streamEdits;
    // One word per call, naming the kind of profile to be removed.
    QStringList removals;
    void addCustomRecordQualityCallback(RecordQualityInfo info) override { recordAdds << info; }
    void editCustomRecordQualityCallback(RecordQualityInfo info) override { recordEdits << info; }
    void addCustomStreamingQualityCallback(CdnStreamingQualityInfo info) override { streamAdds << info; }
    void editCustomStreamingQualityCallback(CdnStreamingQualityInfo info) override { streamEdits << info; }
    void removeCurrentRecordQuality() override { removals << "record"; }
    void removeCurrentVideoCategory() override { removals << "category"; }
    void removeCurrentStreamingQuality() override { removals << "stream"; }
};

// googletest builds a new fixture for each test, so the recorder starts empty every time.
class QualityDialogs : public testing::Test {
protected:
    // Declared first, so it is set up before the translator and recorder and torn down after them.
    AppTestEnvironment env;
    QTranslator english;
    Recorder recorder;

    void SetUp() override
    {
        // A fatal failure here skips the test body, so no dialog is compared with English texts
        // that were not loaded.
        ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
        QCoreApplication::installTranslator(&english);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&english); }

    // A missing child is reported by name before null is returned. Callers use the result at once,
    // so that message is what identifies a renamed widget.
    template <typename T>
    static T* child(QWidget* dialog, const char* name)
    {
        T* found = dialog->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(QualityDialogs, RecordQualityListsFollowModelEncoderAndResolution)
{
    // The rates shared by the lists below: higher rates go in front and the variable rate behind.
    // LB25, for example, has 3 + 10 = 13 entries.
    const QStringList tenRates = {"60", "59.94", "50", "30", "29.97", "25", "24", "23.98", "20", "15"};
    struct Case {
        const char* name;
        int model;
        int resolutions;
        QString resolution;
        QStringList fps;
        bool info;
    };
    // Model 8 expects exactly what LB25 gets. RT61 and RT60B both offer the variable rate, but
    // only RT60B shows the info button.
    const Case cases[] = {
        {"canvas", 0, 37, "3840x2160", tenRates, false},
        {"RT61", 3, 8, "1920x1080", {"120", "60", "59.94", "50", "30", "29.97", "25", "24", "23.98", "20", "15", kVrr}, false},
        {"RT60B", 25, 8, "3840x2160", tenRates + QStringList{kVrr}, true},
        {"LB25", 6, 9, "1920x1080", QStringList{"240", "144", "120"} + tenRates, false},
        {"model without its own list", 8, 9, "1920x1080", QStringList{"240", "144", "120"} + tenRates, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogEditRecordQuality dialog;
        dialog.setAddRecordQuality(&recorder, c.model, VIDEO_ENCODER_VTENC_HARDWARE_H264);
        EXPECT_EQ(child<QComboBox>(&dialog, "cbResolution")->count(), c.resolutions);
        EXPECT_EQ(child<QComboBox>(&dialog, "cbResolution")->currentText(), c.resolution);
        EXPECT_EQ(entries(child<QComboBox>(&dialog, "cbFps")), c.fps);
        // 30 is preselected although it is not the first entry of any of these lists.
        EXPECT_EQ(child<QComboBox>(&dialog, "cbFps")->currentText(), "30");
        EXPECT_EQ(child<QComboBox>(&dialog, "cbVideoBitrate")->currentText(), "60.0 Mbps");
        EXPECT_EQ(child<QComboBox>(&dialog, "cbH264Profile")->currentText(), "MAIN");
        // isHidden() is true only for a widget hidden itself. isVisible() would be false for every
        // child, as the dialog is never shown.
        EXPECT_EQ(!child<QPushButton>(&dialog, "btnShowVrrInfo")->isHidden(), c.info);
        // OK is disabled while the profile name is empty.
        EXPECT_FALSE(child<QPushButton>(&dialog, "btnOK")->isEnabled());
        EXPECT_EQ(child<QLabel>(&dialog, "textTitleName")->text(), "Add Recording Quality");
    }

    // RT62: 240 at 1920x1080, then 2560x1440 drops the three highest rates and picks 60; back at
    // 1920x1080 they return and 60 stays.
    DialogEditRecordQuality rt62;
    rt62.setAddRecordQuality(&recorder, 1, VIDEO_ENCODER_VTENC_H265);
    auto* fps = child<QComboBox>(&rt62, "cbFps");
    auto* resolution = child<QComboBox>(&rt62, "cbResolution");
    EXPECT_EQ(resolution->currentText(), "1920x1080");
    EXPECT_EQ(child<QLabel>(&rt62, "textProfile")->text(), "H.265 Profile");
    // With H.265 the profile list shrinks to one entry.
    EXPECT_EQ(entries(child<QComboBox>(&rt62, "cbH264Profile")), QStringList{"MAIN"});
    fps->setCurrentText("240");
    resolution->setCurrentText("2560x1440");
    // 240, 144 and 120 are gone, which leaves the ten common rates; the chosen 240 is no longer
    // among them, so 60 is picked.
    EXPECT_EQ(entries(fps), tenRates);
    EXPECT_EQ(fps->currentText(), "60");
    resolution->setCurrentText("1920x1080");
    // The three high rates are back, 3 + 10, but the selection is not: 60 is still valid and is
    // kept, and the earlier 240 is not remembered.
    EXPECT_EQ(fps->count(), 13);
    EXPECT_EQ(fps->currentText(), "60");

    // Editing a stored 144 at 3840x2160 shows 60; pass-through leaves the profile list empty.
    DialogEditRecordQuality edit;
    // The stored texts run in the order name, format, resolution, video bitrate, audio bitrate,
    // profile, key frame, rate.
    edit.setEditRecordQuality(&recorder, {"Fast", "mkv", "3840x2160", "20.0 Mbps", "128 kbps", "HIGH", "3 seconds", "144"}, 1,
                              VIDEO_ENCODER_PASS_THROUGH);
    EXPECT_EQ(child<QComboBox>(&edit, "cbFps")->currentText(), "60");
    EXPECT_EQ(child<QComboBox>(&edit, "cbFileFormat")->currentText(), "mkv");
    EXPECT_EQ(child<QComboBox>(&edit, "cbH264Profile")->count(), 0);
    EXPECT_EQ(child<QLabel>(&edit, "textProfile")->text(), "H.264 Profile");
    // Enabled from the start, because the stored name already fills the name field.
    EXPECT_TRUE(child<QPushButton>(&edit, "btnOK")->isEnabled());
    child<QPushButton>(&edit, "btnOK")->click();
    ASSERT_EQ(recorder.recordEdits.size(), 1);
    // Saving hands over what the boxes show and not what was stored: HIGH becomes empty because
    // the profile list has no entries, and 144 becomes 60.
    EXPECT_EQ(recorder.recordEdits[0],
              (RecordQualityInfo{"Fast", "mkv", "3840x2160", "20.0 Mbps", "128 kbps", "", "3 seconds", "60"}));
}

TEST_F(QualityDialogs, RecordQualitySaveHandsTheNameAsTypedAndCancelNothing)
{
    {
        DialogEditRecordQuality dialog;
        dialog.setAddRecordQuality(&recorder, 0, VIDEO_ENCODER_VTENC_HARDWARE_H264);
        // Two blanks count as a name: they enable OK and arrive below untrimmed.
        QTest::keyClicks(child<QLineEdit>(&dialog, "editProfileName"), "  ");
        EXPECT_TRUE(child<QPushButton>(&dialog, "btnOK")->isEnabled());
        child<QPushButton>(&dialog, "btnOK")->click();
    }
    ASSERT_EQ(recorder.recordAdds.size(), 1);
    // Apart from the name these are the defaults of a new profile, as no box was touched.
    EXPECT_EQ(recorder.recordAdds[0],
              (RecordQualityInfo{"  ", "mp4", "3840x2160", "60.0 Mbps", "256 kbps", "MAIN", "2 seconds", "30"}));
    DialogEditRecordQuality dialog;
    dialog.setAddRecordQuality(&recorder, 0, VIDEO_ENCODER_VTENC_HARDWARE_H264);
    child<QLineEdit>(&dialog, "editProfileName")->setText("Changed");
    child<QPushButton>(&dialog, "btnCancel")->click();
    // Still the one from the first dialog, so Cancel added nothing even with a name filled in.
    EXPECT_EQ(recorder.recordAdds.size(), 1);
    EXPECT_TRUE(recorder.recordEdits.isEmpty());
}

// The capture page's real callbacks on a temporary record settings file.
TEST_F(QualityDialogs, RecordCallbacksStoreTheListAndTheFile)
{
    RecordSettingManager* store = RecordSettingManager::getInstance();
    // The order matters: the file first, then the device's record, then that device made current,
    // and only then the encoder and the names read for it.
    store->createRecordSettingFile();
    store->createRecordInfoByDevice("DeviceMulti", KivGstDevice::PRODUCT_NONE);
    store->updateCurrentDeviceId("DeviceMulti");
    store->updateSelectedVideoEncoderType(VIDEO_ENCODER_VTENC_HARDWARE_H264);
    QComboBox list;
    list.addItems(store->getRecordQualityName());
    // Three profiles exist at the start, so the first one added gets index 3. The box is filled
    // from the store, and one index therefore means the same profile in both.
    ASSERT_EQ(list.count(), 3);
    QPushButton edit, remove;
    QLabel summary;
    // The first four places are the recording widgets. The stream half stays null because no
    // stream callback is called here.
    QualityProfileCallbacks page({&list, &edit, &remove, &summary, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    {
        DialogEditRecordQuality dialog;
        dialog.setAddRecordQuality(&page, 0, VIDEO_ENCODER_VTENC_HARDWARE_H264);
        // Changed from the default so that the summary and the stored preset show that the choice
        // came through.
        child<QComboBox>(&dialog, "cbResolution")->setCurrentText("2560x1440");
        QTest::keyClicks(child<QLineEdit>(&dialog, "editProfileName"), "Night");
        child<QPushButton>(&dialog, "btnOK")->click();
    }
    EXPECT_EQ(list.currentText(), "Night");
    EXPECT_EQ(list.currentIndex(), 3);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_EQ(summary.text(), "2560x1440 @30p");
    // The box and the store must agree on the new selection, or the next removal would hit another
    // profile.
    EXPECT_EQ(store->getRecordQualitySelectedIndex(), 3);
    EXPECT_EQ(store->selectedPreset(),
              (RecordQualityInfo{"Night", "mp4", "2560x1440", "60.0 Mbps", "256 kbps", "MAIN", "2 seconds", "30"}));
    {
        DialogProfileDelete dialog;
        // The name is only for the question shown. removeCurrentRecordQuality() takes no argument,
        // so the profile removed is the one currently selected, here Night.
        dialog.setDeleteRecordQuality(&page, list.currentText());
        child<QPushButton>(&dialog, "btnDelete")->click();
    }
    // The box and the store are both back to the three starting profiles, and with those Remove is
    // disabled.
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(store->getRecordQualityInfo().size(), 3);
    EXPECT_FALSE(remove.isEnabled());
}

TEST_F(QualityDialogs, StreamQualityDefaultsFollowThePlatform)
{
    // Type 9 leaves all seven boxes without a selection, so an unlisted platform gets no defaults.
    const struct {
        int type;
        QStringList chosen; // resolution, video bitrate, audio bitrate, profile, key frame, fps, format
    } cases[] = {
        {0, {"1920x1080", "4.5 Mbps", "128 kbps", "MAIN", "2 seconds", "60", "mp4"}},
        {1, {"1920x1080", "4.5 Mbps", "128 kbps", "MAIN", "2 seconds", "60", "mp4"}},
        {2, {"1920x1080", "3.5 Mbps", "128 kbps", "MAIN", "2 seconds", "30", "mp4"}},
        {3, {"1920x1080", "3.5 Mbps", "128 kbps", "MAIN", "2 seconds", "60", "mp4"}},
        {4, {"640x360", "0.3 Mbps", "64 kbps", "MAIN", "2 seconds", "60", "mp4"}},
        {5, {"1920x1080", "4.0 Mbps", "128 kbps", "MAIN", "2 seconds", "60", "mp4"}},
        {6, {"1920x1080", "50.0 Mbps", "128 kbps", "MAIN", "1 seconds", "60", "mp4"}},
        {7, {"1920x1080", "5.0 Mbps", "128 kbps", "MAIN", "1 seconds", "30", "mp4"}},
        {9, {"", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        DialogEditStreamingQuality dialog;
        dialog.setAddCdnStreamingQuality(&recorder, c.type, false);
        QStringList chosen;
        // The names follow the order of the chosen texts in the table; changing one order means
        // changing the other.
        for (const char* name : {"cbResolution", "cbVideoBitrate", "cbAudioBitrate", "cbH264Profile", "cbIFrame", "cbFps", "cbFileFormat"})
            chosen << child<QComboBox>(&dialog, name)->currentText();
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(child<QLabel>(&dialog, "textTitleName")->text(), "Add Streaming Quality");
    }

    // An empty name keeps the dialog open and hands nothing over; "25" survives a resolution change.
    DialogEditStreamingQuality dialog;
    dialog.setAddCdnStreamingQuality(&recorder, 3, false);
    // Shown for real, because isVisible() is what tells an open dialog from a closed one below.
    dialog.show();
    child<QComboBox>(&dialog, "cbFps")->setCurrentText("25");
    child<QComboBox>(&dialog, "cbResolution")->setCurrentText("1280x720");
    EXPECT_EQ(child<QComboBox>(&dialog, "cbFps")->currentText(), "25");
    // Unlike the recording dialog, this one is clicked without a name and has to turn the save
    // down itself.
    child<QPushButton>(&dialog, "btnOK")->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(recorder.streamAdds.isEmpty());
    // One blank is enough of a name here as well.
    child<QLineEdit>(&dialog, "editProfileName")->setText(" ");
    child<QPushButton>(&dialog, "btnOK")->click();
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(recorder.streamAdds.size(), 1);
    // The name, resolution and rate were set above; the rest are the defaults of type 3, so the
    // 3.5 Mbps did not change with the resolution.
    EXPECT_EQ(recorder.streamAdds[0], (CdnStreamingQualityInfo{" ", "mp4", "1280x720", "3.5 Mbps", "128 kbps", "MAIN", "2 seconds", "25"}));

    // Editing selects the stored texts; one the list lacks falls back to the first entry.
    DialogEditStreamingQuality edit;
    // 4096x2160 is not offered for this type, so the box shows its first entry, 1920x1080; the
    // other texts are found and selected.
    edit.setEditCdnStreamingQuality(&recorder, 3, {"Mine", "mkv", "4096x2160", "2.0 Mbps", "96 kbps", "MAIN", "4 seconds", "24"}, true);
    EXPECT_EQ(child<QLabel>(&edit, "textTitleName")->text(), "Edit Streaming Quality");
    EXPECT_EQ(child<QComboBox>(&edit, "cbResolution")->currentText(), "1920x1080");
    EXPECT_EQ(child<QComboBox>(&edit, "cbFps")->currentText(), "24");
    child<QPushButton>(&edit, "btnOK")->click();
    ASSERT_EQ(recorder.streamEdits.size(), 1);
    EXPECT_EQ(recorder.streamEdits[0].fileFormat, "mkv");
    EXPECT_EQ(recorder.streamEdits[0].videoBitrate, "2.0 Mbps");
}

// The capture page's real stream callbacks on a temporary account file: an added profile is the
// account's selected one, an edited one moves to the end, a removed one leaves entry 0 selected.
TEST_F(QualityDialogs, StreamCallbacksKeepTheListAndTheCurrentAccountAlike)
{
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();
    const QString account = accounts->createCustomLoginInfo("rtmp://ingest.test/app", "key-1");
    ASSERT_FALSE(account.isEmpty());
    accounts->insertCdnLoginGroupKey(account);
    // Counts on the new account being last in the key list, so size - 1 selects it. The calls on
    // the current account below all depend on this.
    accounts->updateCurrentLoginCdnIndex(int(accounts->getCdnLoginGroupKeyList().size()) - 1);
    QComboBox list;
    list.addItems(accounts->getCurrentCdnSQFileNameList());
    ASSERT_EQ(list.count(), 3);
    QPushButton edit, remove;
    QLabel summary;
    // The mirror image of the recording test: only the last four places, the stream widgets, are
    // filled.
    QualityProfileCallbacks page({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &list, &edit, &remove, &summary});
    const CdnStreamingQualityInfo first{"First", "mp4", "1280x720", "3.0 Mbps", "128 kbps", "MAIN", "2 seconds", "30"};
    const CdnStreamingQualityInfo second{"Second", "flv", "1920x1080", "6.0 Mbps", "96 kbps", "MAIN", "1 seconds", "60"};
    page.addCustomStreamingQualityCallback(first);
    page.addCustomStreamingQualityCallback(second);
    // mid(3) skips the three starting profiles.
    EXPECT_EQ(entries(&list).mid(3), (QStringList{"First", "Second"}));
    EXPECT_EQ(summary.text(), "1920x1080 @60p");
    // Three starting profiles and two added ones make the last index 4.
    EXPECT_EQ(accounts->getCurrentCdnSQIndex(), 4);
    EXPECT_EQ(accounts->getCurrentCdnSQInfo(), second);

    list.setCurrentIndex(3);
    // The box and the account each keep their own selection, so both are moved to First before the
    // edit.
    accounts->updateCurrentCdnSQIndex(3);
    CdnStreamingQualityInfo changed = first;
    // The name changes too, so the edited profile can be told from a leftover of the old one.
    changed.label = "First b";
    changed.fps = "25";
    page.editCustomStreamingQualityCallback(changed);
    // First leaves index 3, Second moves up into its place, and the edited profile is put at the
    // end, index 4, where the selection follows it.
    EXPECT_EQ(entries(&list).mid(3), (QStringList{"Second", "First b"}));
    EXPECT_EQ(list.currentIndex(), 4);
    EXPECT_EQ(accounts->getCurrentCdnSQFileNameList(), entries(&list));
    EXPECT_EQ(accounts->getCurrentCdnSQInfo(), changed);

    // Acts on the current selection, which the edit left on First b.
    page.removeCurrentStreamingQuality();
    EXPECT_EQ(entries(&list).mid(3), QStringList{"Second"});
    EXPECT_EQ(list.currentIndex(), 0);
    // Index 0 in both places: the removed entry was the last one, so its old index 4 would now
    // point past the end.
    EXPECT_EQ(accounts->getCurrentCdnSQIndex(), 0);
    EXPECT_FALSE(remove.isEnabled());
    EXPECT_EQ(accounts->getCurrentCdnSQFileNameList(), entries(&list));
}

TEST_F(QualityDialogs, DeleteConfirmationShowsTheNameOnceAndCallsItsKind)
{
    DialogProfileDelete dialog;
    // The name itself looks like a placeholder. If the finished text went through another arg()
    // call, the %1 in it would be replaced and the name shown wrongly.
    dialog.setDeleteRecordQuality(&recorder, "%1x");
    EXPECT_EQ(child<QLabel>(&dialog, "textWarningMessage")->text(), "Are you sure you want to delete video profile \"%1x\" ?");
    EXPECT_EQ(child<QLabel>(&dialog, "textTitle")->text(), "Delete Profile");
    child<QPushButton>(&dialog, "btnCancel")->click();
    // Cancel must not reach the target.
    EXPECT_TRUE(recorder.removals.isEmpty());
    const struct {
        // A pointer to the setter lets one loop run all three kinds, each paired with the word the
        // recorder notes for it.
        void (DialogProfileDelete::*set)(ProfileDeleteTarget*, QString);
        const char* removal;
    } kinds[] = {{&DialogProfileDelete::setDeleteVideoCategory, "category"},
                 {&DialogProfileDelete::setDeleteRecordQuality, "record"},
                 {&DialogProfileDelete::setDeleteStreamingQuality, "stream"}};
    for (const auto& kind : kinds) {
        DialogProfileDelete one;
        (one.*kind.set)(&recorder, "Travel");
        EXPECT_EQ(child<QLabel>(&one, "textWarningMessage")->text(), "Are you sure you want to delete video profile \"Travel\" ?");
        child<QPushButton>(&one, "btnDelete")->click();
        // takeLast() also empties the list again, so each pass sees only its own call. It needs a
        // non-empty list, so a Delete click that calls nothing stops the test here.
        EXPECT_EQ(recorder.removals.takeLast(), kind.removal);
    }
}

TEST_F(QualityDialogs, EncodePopupReadsItsLinesAndClosesWhenDeactivated)
{
    DialogEncodeInfo popup;
    popup.setEncodeInfo("mp4", "1920x1080", "30", "8.0 Mbps", "128 kbps", "H.264");
    EXPECT_EQ(child<QLabel>(&popup, "labelResolution")->text(), "Video : 1920x1080 @30p");
    EXPECT_EQ(child<QLabel>(&popup, "labelFileformat")->text(), "Format : mp4");
    EXPECT_EQ(child<QLabel>(&popup, "labelVideoEncodeFormat")->text(), "Codec : H.264");
    // Empty values leave the fixed parts standing, so the resolution line keeps two blanks before
    // the @. It also shows that a second call replaces the first one's texts.
    popup.setEncodeInfo("", "", "", "", "", "");
    EXPECT_EQ(child<QLabel>(&popup, "labelResolution")->text(), "Video :  @p");
    EXPECT_EQ(child<QLabel>(&popup, "labelAudioBitrate")->text(), "Audio Bitrate : ");

    // Deactivation, sent directly, closes the pop-up.
    popup.show();
    QEvent deactivate(QEvent::WindowDeactivate);
    // sendEvent() delivers the event before it returns, so the result can be checked at once, with
    // no need for the window system to move the focus.
    QApplication::sendEvent(&popup, &deactivate);
    EXPECT_FALSE(popup.isVisible());
}

} // namespace
