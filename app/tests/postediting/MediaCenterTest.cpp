/*
 * Checks the media center widget without a controller: its rows, the texts of its output strip and
 * the tasks it sends. Calls on the widget stand in for the controller, and the task signal is
 * recorded to see what would go back to it. The widget is shown for every test, since a child of a
 * hidden parent never counts as visible and the visibility checks would mean nothing.
 */
#include "postediting/KIVMedia.h"
#include "postediting/WidgetEditingList.h"
#include "postediting/WidgetMediaCenter.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class MediaCenterTest : public testing::Test {
protected:
    void SetUp() override
    {
        center.show();
        QObject::connect(&center, &WidgetMediaCenter::task, &center,
                         [this](int code, const QVariant& param) { tasks.append({code, param}); });
    }

    // The film stays owned by medias while the rows use it. Each one is held by its own pointer,
    // so addresses stay valid when the vector grows.
    KIVMedia* media(const QString& path)
    {
        medias.push_back(std::make_unique<KIVMedia>());
        medias.back()->fileInfo = QFileInfo(path);
        medias.back()->duration = 5000;
        return medias.back().get();
    }

    WidgetMediaCenter center;
    QList<QPair<int, QVariant>> tasks;
    std::vector<std::unique_ptr<KIVMedia>> medias;
};

} // namespace

TEST_F(MediaCenterTest, RowsComeAndGoWithTheBigAddButton)
{
    auto* list = center.editingList();
    auto* big = center.findChild<QPushButton*>("btnAddPicBig");
    center.createListItem(media("/x/a.mp4"), false);
    center.createListItem(media("/x/b.mp4"), false);
    // The same path as the first row: the widget itself does not refuse duplicates.
    center.createListItem(media("/x/a.mp4"), false);
    center.hideBigAddMedia();
    ASSERT_EQ(list->count(), 3);
    // Of two rows with one key only the upper goes.
    center.removeListItem("/x/a.mp4");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->toolTip(), "/x/b.mp4");
    // A key that no row has changes nothing.
    center.removeListItem("/x/none.mp4");
    EXPECT_EQ(list->count(), 2);
    EXPECT_TRUE(list->isVisible());
    // Selects a row, so that emptying the list also has a selection to lose.
    list->setCurrentRow(0);
    center.removeListItem("/x/b.mp4");
    center.removeListItem("/x/a.mp4");
    EXPECT_EQ(list->count(), 0);
    // With the last row gone, the empty list is hidden and the big add button takes its place.
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(big->isVisible());
    ASSERT_FALSE(tasks.isEmpty());
    EXPECT_EQ(tasks.last().first, QueryOutputSize);
    // Row -1 says nothing is selected, and the last task sent must carry it or the size shown
    // would belong to a removed film.
    EXPECT_EQ(tasks.last().second.toInt(), -1);
}

TEST_F(MediaCenterTest, TextsOfTheOutputStrip)
{
    // Under an hour the text has no hours part: 3,599 seconds are 59 × 60 + 59.
    center.setTotalRemainTime(3599);
    EXPECT_EQ(center.findChild<QLabel*>("lblRemainingTime")->text(), "Available\t59:59");
    center.setTotalRemainTime(90000);
    EXPECT_EQ(center.findChild<QLabel*>("lblRemainingTime")->text(), "Available\t01:00:00");
    center.setTotalOutputProgress(0);
    EXPECT_EQ(center.findChild<QLabel*>("lblTotalProgress")->text(), "Total Progress\t0 %");
    center.setBytesOutputNeed(0);
    EXPECT_EQ(center.findChild<QLabel*>("lblOutputCapacity")->text(), "");
    // Path and free space share one label. A GB here is 1,073,741,824 bytes, so 56,156,646,195
    // bytes read as 52.3 GB.
    center.setOutputPath("/Users/a/Movies");
    center.setBytesAvailable(56156646195LL);
    EXPECT_EQ(center.findChild<QLabel*>("lblAvailableSpace")->text(), "/Users/a/Movies: Available Space [52.3 GB]");
}

TEST_F(MediaCenterTest, FreeSpaceOfALongFolderStaysInSight)
{
    const QString folder = "/tmp/app_postediting_window_tests-phzWPW/home/Videos/Brevant Nova/edit/of/a/long/folder";
    center.setOutputPath(folder);
    center.setBytesAvailable(56156646195LL);
    auto* line = center.findChild<QLabel*>("lblAvailableSpace");
    // Text too long for the line is shortened inside the path, so both the start of the folder and
    // the free space remain readable.
    EXPECT_TRUE(line->text().endsWith("folder: Available Space [52.3 GB]")) << line->text().toStdString();
    EXPECT_TRUE(line->text().startsWith("/tmp/")) << line->text().toStdString();
    // Applies the style's font now; measuring before that could use another font than the one
    // drawn.
    line->ensurePolished();
    EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()), line->width()) << line->text().toStdString();
    // The line's underscores and descenders are inside its box.
    EXPECT_LE(QFontMetrics(line->font()).height(), line->height());
    // The tooltip keeps the whole text that the line had to shorten.
    EXPECT_EQ(line->toolTip().toStdString(), (folder + ": Available Space [52.3 GB]").toStdString());
}

TEST_F(MediaCenterTest, MergeBoxAndCustomProfileAnswers)
{
    center.findChild<QCheckBox*>("cbMergeFiles")->click();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks.last().first, SetMergeOutput);
    EXPECT_TRUE(tasks.last().second.toBool());
    tasks.clear();
    // The box is already ticked by the click; setting it again from the program must not send a
    // task back.
    center.setMergedOutput(true);
    EXPECT_TRUE(tasks.isEmpty());
    // The answer to the custom profile dialog is passed on as a new SetProfile task with the same
    // number, which makes the controller select it.
    center.taskDidDone(EditCustomProfile, 3);
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks.last().first, SetProfile);
    EXPECT_EQ(tasks.last().second.toInt(), 3);
}

TEST_F(MediaCenterTest, BusyModeSwapsRunAndStop)
{
    center.createListItem(media("/x/a.mp4"), false);
    center.hideBigAddMedia();
    // While busy, Stop takes the place of Run and no film can be added; going back to Idle undoes
    // both.
    center.setWorkingStatus(PostEditing::Busy);
    EXPECT_FALSE(center.findChild<QPushButton*>("btnRun")->isVisible());
    EXPECT_TRUE(center.findChild<QPushButton*>("btnStop")->isVisible());
    EXPECT_FALSE(center.findChild<QPushButton*>("btnAddMedia")->isEnabled());
    center.findChild<QPushButton*>("btnStop")->click();
    EXPECT_EQ(tasks.last().first, StopOutput);
    center.setWorkingStatus(PostEditing::Idle);
    EXPECT_TRUE(center.findChild<QPushButton*>("btnRun")->isVisible());
    EXPECT_TRUE(center.findChild<QPushButton*>("btnAddMedia")->isEnabled());
}
