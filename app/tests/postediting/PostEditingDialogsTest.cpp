/*
 * Drives the post-editing dialogs and panels one at a time, without an export, and checks their
 * result codes, label texts and drawn pixels. Where a test calls exec(), it queues the click or
 * key press first with a timer, because exec() blocks and the event can only arrive through the
 * dialog's own event loop. Child widgets are found by object name, so renaming one in a form
 * breaks these tests. Progress bars and timer digits are measured in grabbed images.
 */
#include "PostEditingTestSupport.h"

#include "postediting/DlgMergedOutput.h"
#include "postediting/DlgSelectVideoFile.h"
#include "postediting/KIVDlgSelectProfile.h"
#include "postediting/KIVTimerLabel.h"
#include "postediting/PostEditingDialogs.h"
#include "postediting/PostEditingLibrary.h"
#include "postediting/PostEditingText.h"
#include "postediting/WidgetMediaItem.h"
#include "postediting/WidgetRecorderProfile.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Serves the entries a test puts in by hand and records what is inserted. The caller keeps
// ownership, so it has to stay alive for as long as it is installed as the instance.
class FakeLibrary : public PostEditingLibrary {
public:
    QList<PostEditingLibraryEntry> entries;
    QList<PostEditingVideoInfo> inserted;
    int ends = 0;

    QList<PostEditingLibraryEntry> getAllVideoInfo() override { return entries; }
    void insertVideoInfo(const PostEditingVideoInfo& info) override { inserted.append(info); }
    void endInsertVideoInfo() override { ++ends; }
};

QImage grabbed(QWidget* widget)
{
    return widget->grab().toImage();
}

// Counts along the middle row from the left edge and stops at the first pixel that is not exactly
// the bar's orange, so an empty bar gives 0 and a full one its whole width.
int orangeWidth(QWidget* bar)
{
    const QImage image = grabbed(bar);
    int width = 0;
    while (width < image.width() && image.pixelColor(width, image.height() / 2) == QColor(246, 146, 29))
        ++width;
    return width;
}

} // namespace

TEST(PostEditingDialogsTest, LeaveQuestionEscapeCancels)
{
    KIVDlgExitApp dialog;
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    // Escape must give the same 2 as Cancel. The usual QDialog result of 0 would mean the save
    // button here.
    EXPECT_EQ(dialog.exec(), 2);
    for (const auto& [button, result] : {std::pair{"btnExitSave", 0}, std::pair{"btnExit", 1}, std::pair{"btnCancel", 2}}) {
        KIVDlgExitApp question;
        // The name is copied into a capture of its own, since lambdas could not capture structured
        // bindings before C++20.
        QTimer::singleShot(0, &question, [&question, name = button] { PostEditingTest::click(&question, name); });
        EXPECT_EQ(question.exec(), result) << button;
    }
}

TEST(PostEditingDialogsTest, SaveNoticeClosesItselfAndShowsFailures)
{
    KIVDlgSaveCompleted notice;
    // Gives the notice another text first, so the check below proves that showing a failure
    // replaces it.
    notice.setText("before");
    // Nobody closes this one: its 50 ms run out and it returns 1, while false selects the failure
    // text.
    EXPECT_EQ(notice.showDlg(50, false), 1);
    EXPECT_EQ(notice.text(), "Fail to save file");
    // Closed before its timer: 0, and the late timer does nothing.
    auto early = std::make_unique<KIVDlgSaveCompleted>();
    QTimer::singleShot(0, early.get(), [&early] { early->reject(); });
    EXPECT_EQ(early->showDlg(300, true), 0);
    // Destroyed while its 300 ms timer would still be pending. The 400 ms wait goes past that
    // moment, so a timer that still reached for the dialog would do so within this test.
    early.reset();
    QTest::qWait(400);
}

TEST(PostEditingDialogsTest, ProgressBarsFillTheirShare)
{
    KIVDlgAddMedia add;
    add.show();
    auto* track = add.findChild<QWidget*>("progress");
    auto* percent = add.findChild<QLabel*>("lblPercent");
    // The track is 448 px wide at 100 percent, so 50 percent must fill 224.
    for (const auto& [value, width] : {std::pair{0, 0}, std::pair{50, 224}, std::pair{100, 448}}) {
        add.setProgress(value);
        EXPECT_EQ(orangeWidth(track), width) << value;
        EXPECT_EQ(percent->text(), QStringLiteral("%1 %").arg(value));
    }
    DlgMergedOutput merged;
    merged.show();
    EXPECT_EQ(merged.findChild<QLabel*>("lblPercent")->text(), "0 %");
    EXPECT_EQ(orangeWidth(merged.findChild<QWidget*>("progress")), 0);
    merged.setProgress(50);
    EXPECT_EQ(orangeWidth(merged.findChild<QWidget*>("progress")), 224);
    // 3599 seconds are 59 minutes and 59 seconds, the last value without an hours field; one
    // second more brings it in.
    merged.setRemainTime(3599);
    EXPECT_EQ(merged.findChild<QLabel*>("lblRemainTime")->text(), "Remaining Time\t59:59");
    merged.setRemainTime(3600);
    EXPECT_EQ(merged.findChild<QLabel*>("lblRemainTime")->text(), "Remaining Time\t01:00:00");
    merged.setFilePath("/x/clip.mp4");
    EXPECT_EQ(merged.findChild<QLabel*>("lblFileName")->text(), "Export /x/clip.mp4");
}

TEST(PostEditingDialogsTest, ProfileDialogLoadsAndReturnsChoices)
{
    struct Case {
        QSize size;
        int fpsN;
        int fpsD;
        int keyframe;
        int audioEncoder;
        QSize outSize;
        int outN;
        int outD;
        int outKeyframe;
    };
    // Each row holds what goes in, then what must come out. 1280x720 comes back as 1920x1080, 2997
    // over 1 as 2997 over 100, which is 29.97 fps, and a keyframe interval of 4 as 2.
    const QList<Case> cases = {
        {{1280, 720}, 30, 1, 2, 4, {1920, 1080}, 30, 1, 2},
        {{1366, 768}, 2997, 1, 1, 7, {1366, 768}, 2997, 100, 1},
        {{1600, 900}, 60, 1, 4, 4, {1600, 900}, 60, 1, 2},
    };
    for (const Case& c : cases) {
        KIVDlgSelectProfile dialog;
        RecorderProfile in;
        in.resolution = c.size;
        in.fpsN = c.fpsN;
        in.fpsD = c.fpsD;
        in.keyframeInterval = c.keyframe;
        in.audioEncoder = c.audioEncoder;
        dialog.setCustomProfile(in);
        QTimer::singleShot(0, &dialog, [&dialog] { PostEditingTest::click(&dialog, "btnOK"); });
        ASSERT_EQ(dialog.exec(), 1);
        const RecorderProfile out = dialog.getProfile();
        EXPECT_EQ(out.resolution, c.outSize);
        EXPECT_EQ(out.fpsN, c.outN);
        EXPECT_EQ(out.fpsD, c.outD);
        EXPECT_EQ(out.keyframeInterval, c.outKeyframe);
        // The same for all rows, whatever went in: the second passes 7 as audio encoder and still
        // gets 4.
        EXPECT_EQ(out.audioEncoder, 4);
        EXPECT_EQ(out.encoder, 2);
        EXPECT_EQ(out.channels, 2);
    }
    KIVDlgSelectProfile cancelled;
    QTimer::singleShot(0, &cancelled, [&cancelled] { QTest::keyClick(&cancelled, Qt::Key_Escape); });
    EXPECT_EQ(cancelled.exec(), 0);
}

TEST(PostEditingDialogsTest, ProfilePanelSummaryAndEditButton)
{
    WidgetRecorderProfile panel;
    QSignalSpy selected(&panel, &WidgetRecorderProfile::profileSelected);
    auto* edit = panel.findChild<QPushButton*>("btnOpenEditDlg");
    panel.setQuality(3);
    EXPECT_TRUE(edit->isEnabled());
    panel.setQuality(0);
    EXPECT_FALSE(edit->isEnabled());
    // Setting the quality from code must not look like a choice made by the user, so no signal may
    // have come out so far.
    EXPECT_EQ(selected.count(), 0);
    RecorderProfile profile;
    profile.fpsN = 5994;
    // Shown in whole megabits: 8500 becomes 8, not 8.5 or 9.
    profile.videoBitrate = 8500;
    profile.sampleRate = 32000;
    panel.setProfile(profile);
    EXPECT_EQ(panel.findChild<QLabel*>("textFrameRate")->text(), "59.94 fps");
    EXPECT_EQ(panel.findChild<QLabel*>("textVideoBitrate")->text(), "8 Mbps");
    // A sample rate of 32000 gives an empty text instead of a number, as does the frame rate of
    // 2400 further down.
    EXPECT_EQ(panel.findChild<QLabel*>("textAudioSampleRate")->text(), "");
    EXPECT_EQ(panel.findChild<QLabel*>("textAudioBitrate")->text(), "256 Kbps");
    profile.fpsN = 2400;
    panel.setProfile(profile);
    EXPECT_EQ(panel.findChild<QLabel*>("textFrameRate")->text(), "");
}

TEST(PostEditingDialogsTest, LibraryPickerOffersEditableRecordings)
{
    FakeLibrary library;
    // Only a and b qualify. The format is compared without regard to case, so MP4 and Mov pass;
    // mkv, png and avi fail on the format, and f is an mp4 but fails on its H.265 codec.
    library.entries = {
        {"a", "MP4", "/m/", "H.264"}, {"b", "Mov", "/m/", "H.264"}, {"c", "mkv", "/m/", "h.265"},
        {"d", "png", "/m/", ""},      {"e", "avi", "/m/", "H.264"}, {"f", "mp4", "/m/", "H.265"},
    };
    PostEditingLibrary::setInstance(&library);
    DlgSelectVideoFile picker;
    auto* list = picker.findChild<QListWidget*>("listWidget");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "/m/a.MP4");
    EXPECT_EQ(list->item(1)->text(), "/m/b.Mov");
    // Choosing and then Cancel yields nothing; Escape keeps the choice, as OK does.
    list->setCurrentRow(1);
    PostEditingTest::click(&picker, "btnCancel");
    EXPECT_EQ(picker.selectedPath(), "");
    DlgSelectVideoFile escaped;
    escaped.findChild<QListWidget*>("listWidget")->setCurrentRow(0);
    QTimer::singleShot(0, &escaped, [&escaped] { QTest::keyClick(&escaped, Qt::Key_Escape); });
    escaped.exec();
    EXPECT_EQ(escaped.selectedPath(), "/m/a.MP4");
    // Emptied before the next picker is built, which must then come up with no rows.
    library.entries.clear();
    DlgSelectVideoFile empty;
    EXPECT_EQ(empty.findChild<QListWidget*>("listWidget")->count(), 0);
    // The library is a local of this test, so it is withdrawn before it goes out of scope.
    PostEditingLibrary::setInstance(nullptr);
}

TEST(PostEditingDialogsTest, TimerLabelDrawsCellsFromTheLeft)
{
    KIVTimerLabel label;
    // Room for 11 cells of 11 px. The longest text here has 7 characters, so the last cell stays
    // empty, and its pixel at column 120 can serve as the background colour.
    label.setFixedSize(121, 14);
    label.setUnitSize(QSize(11, 14));
    const auto drawnColumns = [&label] {
        const QImage image = grabbed(&label);
        QList<int> cells;
        for (int cell = 0; cell * 11 < image.width(); ++cell) {
            bool drawn = false;
            for (int x = cell * 11; x < qMin(cell * 11 + 11, image.width()); ++x)
                for (int y = 0; y < image.height(); ++y)
                    drawn = drawn || image.pixelColor(x, y) != image.pixelColor(120, 0);
            if (drawn)
                cells.append(cell);
        }
        return cells;
    };
    label.setTimerText("");
    EXPECT_TRUE(drawnColumns().isEmpty());
    label.setTimerText("00:00.0");
    EXPECT_EQ(drawnColumns(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    // A space draws nothing but keeps its cell, so the second digit lands in cell 2 and not in
    // cell 1.
    label.setTimerText("0 0");
    EXPECT_EQ(drawnColumns(), (QList<int>{0, 2}));
}

TEST(PostEditingDialogsTest, MediaItemTextsAndEstimate)
{
    WidgetMediaItem item;
    // Needed for the isVisible() checks, since a child does not count as visible until its window
    // is shown.
    item.show();
    auto* clip = item.findChild<QLabel*>("lblClipDuration");
    item.setClipDuration(0);
    EXPECT_FALSE(clip->isVisible());
    item.setClipDuration(3599000);
    EXPECT_TRUE(clip->isVisible());
    EXPECT_EQ(clip->text(), "59:59");
    item.setClipDuration(3600000);
    EXPECT_EQ(clip->text(), "01:00:00");
    item.setClipDuration(60000);
    item.setVideoBitrate(20000);
    // 60000 ms at 20000 kbit/s are 1,200,000 kbit, and divided by 8 that is 150,000,000 bytes.
    EXPECT_EQ(item.findChild<QLabel*>("lblFileSize")->text(), kivFileSizeString(150000000));
    item.setItemMode(1);
    item.setProgress(99.9);
    // The percentage is cut, not rounded, so 99.9 does not yet read as 100.
    EXPECT_EQ(item.findChild<QLabel*>("lblProgress")->text(), "99 %");
    EXPECT_EQ(orangeWidth(item.findChild<QWidget*>("widgetProgress")), 100);
    EXPECT_FALSE(item.findChild<QPushButton*>("btnEdit")->isVisible());
    EXPECT_FALSE(item.findChild<QPushButton*>("btnDel")->isVisible());
    item.setEdited(true);
    // The mark is a picture set through the style sheet, so the picture's name there tells the two
    // states apart.
    EXPECT_TRUE(item.findChild<QLabel*>("lblEdited")->styleSheet().contains("0_btn_edit_m"));
    item.setEdited(false);
    EXPECT_TRUE(item.findChild<QLabel*>("lblEdited")->styleSheet().contains("0_btn_edit_n"));
}
