// The library page the user's way: the real main window on a private X server with openbox, a
// library of many recordings, the page's tab clicked, the list scrolled to its end with the wheel
// and a recording opened with a double click, all by the pointer of xdotool.
#include "library/LibraryListModel.h"
#include "library/LibraryThumbnails.h"
#include "models/PlaybackListManager.h"
#include "window/MainWindow.h"

#include "KivTestEngine.h"
#include "support/AppTestEnvironment.h"
#include "support/FakeDesktop.h"
#include "support/FakeEngineWindow.h"
#include "support/KeepScreenshot.h"
#include "support/TestFilms.h"
#include "support/XdoTool.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// An upper bound, not a pause: each wait returns as soon as its condition holds, so the full 20
// seconds pass only when a step fails.
constexpr int kWaitMs = 20000;
// Stays below 1000 because the names are padded to three digits. With "Match 1000" in the list,
// order by name would no longer be order by number, and row numbers would stop matching the
// indexes of the expected recordings.
constexpr int kRecordings = 300;

// Receives what the page asks the desktop to open.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    // Local paths in the order they were asked for; a second request for the same file would show
    // as a second element.
    QStringList files;
public Q_SLOTS:
    // Found by its name through the meta-object when set as a URL handler, so it has to stay a
    // slot with this name and a single QUrl parameter.
    void open(const QUrl& url) { files << url.toLocalFile(); }
};

struct Recording {
    QString name;
    QString size;
    QString length;
};

// Films of three lengths under many names, listed as the record panel lists them when they stop,
// the list sorted by name.
QList<Recording> makeLibrary(const QString& records)
{
    // Element i is what row i of the page should show. An empty result means a film or a copy
    // could not be made, which the caller notices by the size.
    QList<Recording> made;
    const double seconds[] = {1.0, 2.0, 3.0};
    // Only three films are made; the recordings are copies of them, which keeps 300 real files
    // cheap.
    for (int kind = 0; kind < 3; ++kind) {
        if (!makeTestFilm(records + QString("source-%1.mp4").arg(kind), seconds[kind]))
            return {};
    }
    // Written out at the latest when this object is destroyed on return, so the entries are on
    // disk before the window is opened.
    QSettings list(PlaybackListManager::filePath(), QSettings::IniFormat);
    list.setValue("CurrentOrderByFile", 1);
    list.setValue("CurrentOrderByIncrDecr", 0);
    for (int i = 0; i < kRecordings; ++i) {
        const int kind = i % 3;
        // For i = 7 the name is "Match 007" and the kind is 7 % 3 = 1, the two second film. The
        // expected length goes through the same converter as the listed one.
        const Recording recording{QString("Match %1").arg(i, 3, 10, QLatin1Char('0')), QString(),
                                  PlaybackListManager::convertVideoLenght(int(seconds[kind]))};
        const QString file = records + recording.name + ".mp4";
        // QFile::copy never overwrites, so a file already there under one of these names makes the
        // library fail.
        if (!QFile::copy(records + QString("source-%1.mp4").arg(kind), file))
            return {};
        // Taken from the copy itself, so the listed size is that of the real file and not a
        // made-up text.
        const QString size = PlaybackListManager::convertVideoSize(QFileInfo(file).size());
        // The number in the group name grows with i, so no two recordings share a group and
        // overwrite each other's keys.
        list.beginGroup(QString("VideoListGroup_%1").arg(1700000000 + i));
        const QList<std::pair<QString, QString>> values = {
            {"Path", records}, {"Date", "2026/05/01"}, {"DateTime", "09:08:07"}, {"Name", recording.name},
            {"Format", "mp4"}, {"Resolution", "160x120"}, {"Size", size}, {"Length", recording.length},
            {"VideoBitrate", "1.0 Mbps"}, {"Fps", "50"}, {"Category", "Game"}, {"VideoCodec", "H.264"}};
        for (const auto& [key, value] : values)
            list.setValue(key, value);
        list.endGroup();
        made.append({recording.name, size, recording.length});
    }
    return made;
}

QString shown(QListView* rows, int row, int column)
{
    // The model hands out its columns as roles of a single-column list, so the index always has
    // column 0 and the wanted column picks the role.
    return rows->model()->index(row, 0).data(LibraryListModel::textRole(column)).toString();
}

// The rows the view has in sight, by their row numbers.
QList<int> rowsInView(QListView* rows)
{
    // Row numbers come out ascending, so first() is the topmost row in sight. A row cut off by the
    // edge of the viewport counts too, as touching it is enough.
    QList<int> inView;
    for (int row = 0; row < rows->model()->rowCount(); ++row) {
        if (rows->viewport()->rect().intersects(rows->visualRect(rows->model()->index(row, 0))))
            inView.append(row);
    }
    return inView;
}

} // namespace

TEST(LibraryX11, ManyRecordingsShowTheirNamesLengthsAndSizesToTheEndAndOneOpens)
{
    AppTestEnvironment env;
    KivTestEngine::start();
    // xdotool speaks to an X server; on another Qt platform the pointer would never reach the
    // window.
    ASSERT_TRUE(QGuiApplication::platformName() == "xcb");
    env.useReturningUser();
    const QString records = env.useRecordsFolder();
    PlaybackListManager::getInstance()->createPlaybckListFile();
    PlaybackListManager::getInstance()->updateCurrentRecordPath(records);
    const QList<Recording> library = makeLibrary(records);
    ASSERT_EQ(library.size(), kRecordings);

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<FakeEngineResponder> engine;
    ASSERT_TRUE(openOnFakeEngine(window, engine, kWaitMs));
    auto* tab = window->findChild<QPushButton*>("btn_file");
    ASSERT_NE(tab, nullptr);
    // xdotool works in screen coordinates, so the middle of the tab is mapped from the widget to
    // the screen first.
    ASSERT_TRUE(XdoTool::clickAt(tab->mapToGlobal(tab->rect().center())));
    QListView* rows = nullptr;
    // The list is looked up anew at each try, as it need not exist until the page has opened. Once
    // this passes, rows is set and its model holds the whole library.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        rows = window->findChild<QListView*>("listWidgetVideoList");
        return rows && rows->isVisible() && rows->model()->rowCount() == kRecordings;
    }, kWaitMs));
    QTest::qWait(300);
    keepScreenshot(window->screen()->grabWindow(0).toImage(), "library-many-top");

    // An ASSERT inside the lambda leaves only the lambda: the failure is recorded, but the test
    // itself goes on. The place name tells the failures at the top from those at the end.
    const auto expectRowsInView = [&](const char* where) {
        const QList<int> inView = rowsInView(rows);
        ASSERT_FALSE(inView.isEmpty()) << where;
        for (const int row : inView) {
            // The row number serves as index into the expected list, which holds only while the
            // page sorts by name in ascending order.
            EXPECT_EQ(shown(rows, row, LibraryListModel::NameColumn), library[row].name) << where << " row " << row;
            EXPECT_EQ(shown(rows, row, LibraryListModel::SizeColumn), library[row].size) << where << " row " << row;
            EXPECT_EQ(shown(rows, row, LibraryListModel::LengthColumn), library[row].length) << where << " row " << row;
        }
    };
    expectRowsInView("top");
    EXPECT_EQ(rowsInView(rows).first(), 0);

    // The wheel over the list, until its last row is in sight.
    const QPoint overList = rows->viewport()->mapToGlobal(rows->viewport()->rect().center());
    // Wheel events go to the widget under the pointer, so it has to rest on the list before any
    // turn.
    ASSERT_TRUE(XdoTool::run({"mousemove", QString::number(overList.x()), QString::number(overList.y())}));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Button 5 is one notch of the wheel downwards in X11. Each try sends 20 notches, 10 ms
        // apart, and the condition is tried again until the last row shows.
        XdoTool::run({"click", "--repeat", "20", "--delay", "10", "5"});
        return rowsInView(rows).contains(kRecordings - 1);
    }, kWaitMs));
    expectRowsInView("end");
    // The rows in view get their pictures; the rows the wheel passed by without drawing them never ask.
    auto* model = qobject_cast<LibraryListModel*>(rows->model());
    ASSERT_NE(model, nullptr);
    // A null image means that the row has no picture yet.
    const auto pictured = [&](int row) {
        return !model->index(row, 0).data(LibraryListModel::ThumbnailRole).value<QImage>().isNull();
    };
    // The topmost row in sight and the last row stand for the whole view; the topmost is worked
    // out again at each try.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictured(kRecordings - 1) && pictured(rowsInView(rows).first()); }, kWaitMs));
    // Fewer than 150 requests for 300 rows: asking for a picture of every row passed on the way
    // down would break this bound.
    EXPECT_LT(model->thumbnails()->requested(), kRecordings / 2);
    // Schedules a repaint, and the wait lets the event loop carry it out, so that the screenshot
    // has the pictures in it.
    rows->viewport()->update();
    QTest::qWait(200);
    keepScreenshot(window->screen()->grabWindow(0).toImage(), "library-many-end");

    // A double click on the last row opens its file on the desktop.
    const FakeDesktop desktop(env.root() + "/desktop", "player.desktop");
    OpenedFiles opened;
    QDesktopServices::setUrlHandler("file", &opened, "open");
    // Measured after the scrolling, since the rectangle of a row moves with the scroll position.
    const QRect last = rows->visualRect(rows->model()->index(kRecordings - 1, 0));
    const QPoint onLast = rows->viewport()->mapToGlobal(last.center());
    ASSERT_TRUE(XdoTool::run({"mousemove", QString::number(onLast.x()), QString::number(onLast.y())}));
    // Two presses of the left button 60 ms apart, close enough to count as one double click.
    ASSERT_TRUE(XdoTool::run({"click", "--repeat", "2", "--delay", "60", "1"}));
    const bool openedOne = QTest::qWaitFor([&] { return !opened.files.isEmpty(); }, kWaitMs);
    // Comes before the check of the result, which may leave the test while the handler would still
    // point at the local receiver.
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_TRUE(openedOne);
    // Compares the whole list, so a double click that opened the file twice by now would fail as
    // well.
    EXPECT_EQ(opened.files, QStringList{records + library.last().name + ".mp4"});
    EXPECT_EQ(rows->currentIndex().row(), kRecordings - 1);
    window->getMainPage().stopPreview();
}

namespace {

// A library of many recordings listed in one write, each with a small file of its own, as a
// list grown over years holds them: the page lists them all.
bool makeLargeLibrary(const QString& records, int count)
{
    // The list is put together as INI text in memory and written once, which spares a QSettings
    // call for each of the twelve values of every entry.
    QByteArray ini = QStringLiteral("[General]\nCurrentRecordPath=%1\nCurrentOrderByFile=0\nCurrentOrderByIncrDecr=0\n\n")
                         .arg(records)
                         .toUtf8();
    for (int i = 0; i < count; ++i) {
        const QString name = QString("clip-%1").arg(i, 5, 10, QLatin1Char('0'));
        QFile file(records + name + ".mp4");
        // The content is filler, not a film; the length and size listed below are fixed texts that
        // do not follow from it.
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(1500, 'x')) != 1500)
            return false;
        // For i = 30 this gives Category 30 % 8 = 6 and the day 1 + 30 % 28 = 3, written as 03.
        // The day stays within 01 to 28, so each date exists. Name and path are filled in by one
        // call, so a percent sign in the name is not taken for a place marker.
        ini += QString("[VideoListGroup_%1]\nCategory=Category %2\nDate=2026/01/%3\nDateTime=12:00:00\nFormat=mp4\n"
                       "Fps=30\nLength=00:01:00\nName=%4\nPath=%5\nResolution=1920x1080\nSize=2.50 MB\n"
                       "VideoBitrate=8.0 Mbps\nVideoCodec=H.264\n\n")
                   .arg(1700000000 + i)
                   .arg(i % 8)
                   .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                   .arg(name, records)
                   .toUtf8();
    }
    QFile list(PlaybackListManager::filePath());
    // A short write counts as failure, so a cut-off list is never taken for the full one.
    return list.open(QIODevice::WriteOnly | QIODevice::Truncate) && list.write(ini) == ini.size();
}

} // namespace

// The page dial turns to the library of 10,000 recordings and back by the pointer: each turn shows
// its page and stands the page's tab where the capture tab stood.
TEST(LibraryX11, TheDialTurnsToALargeLibraryAndBack)
{
    constexpr int kLarge = 10000;
    AppTestEnvironment env;
    KivTestEngine::start();
    ASSERT_TRUE(QGuiApplication::platformName() == "xcb");
    env.useReturningUser();
    const QString records = env.useRecordsFolder();
    PlaybackListManager::getInstance()->createPlaybckListFile();
    ASSERT_TRUE(makeLargeLibrary(records, kLarge));

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<FakeEngineResponder> engine;
    ASSERT_TRUE(openOnFakeEngine(window, engine, kWaitMs));
    auto* capture = window->findChild<QPushButton*>("btn_main");
    auto* library = window->findChild<QPushButton*>("btn_file");
    ASSERT_TRUE(capture && library);
    // Read before the first turn, while the capture tab is the chosen one; both turns are measured
    // against this place.
    const QPoint chosenPlace = capture->pos();
    // The exact position is compared, so a tab still on its way does not count, and the tab must
    // be enabled and its page visible too.
    const auto turnedTo = [&](QPushButton* tab, QWidget* page) {
        return tab->pos() == chosenPlace && tab->isEnabled() && page->isVisible();
    };
    QWidget* capturePage = window->findChild<QWidget*>("widgetMainControl");
    ASSERT_NE(capturePage, nullptr);
    // Without this start, finding the page hidden after the turn would prove nothing.
    ASSERT_TRUE(capturePage->isVisible());

    ASSERT_TRUE(XdoTool::clickAt(library->mapToGlobal(library->rect().center())));
    QListView* rows = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        rows = window->findChild<QListView*>("listWidgetVideoList");
        return rows && rows->isVisible() && rows->model()->rowCount() == kLarge;
    }, 60000));
    // An EXPECT, so the way back is still tried when the first turn fails.
    EXPECT_TRUE(QTest::qWaitFor([&] { return turnedTo(library, rows); }, 60000))
        << "the dial kept its place: library tab at " << library->pos().x() << "," << library->pos().y();
    EXPECT_FALSE(capturePage->isVisible());
    keepScreenshot(window->screen()->grabWindow(0).toImage(), "library-large-turned");

    // The tab's place is mapped only now, because the first turn has moved it.
    ASSERT_TRUE(XdoTool::clickAt(capture->mapToGlobal(capture->rect().center())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return turnedTo(capture, capturePage); }, 60000))
        << "the dial did not turn back: capture tab at " << capture->pos().x() << "," << capture->pos().y();
    EXPECT_FALSE(rows->isVisible());
    keepScreenshot(window->screen()->grabWindow(0).toImage(), "library-large-back");
    window->getMainPage().stopPreview();
}

#include "LibraryX11Test.moc"
