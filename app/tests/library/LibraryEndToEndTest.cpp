/*
 * Follows one recording through the whole application window: two sources are put on the canvas,
 * recorded, stopped, and the resulting file is then found, renamed, refused for playing and
 * deleted on the library page. The steps build on each other, since the list key, the file path
 * and the view found in one step are used in the next. Menus and dialogs are answered by callbacks
 * that are set up before the action that opens them. Results are checked in three places: the
 * view, the recordings list and the disk.
 */
#include "capture/page/MainPage.h"
#include "capture/MainPageTestAccess.h"
#include "library/DialogFileRemove.h"
#include "library/DialogFileRenameAndCategory.h"
#include "media/KivMediaGraph.h"
#include "models/PlaybackListManager.h"
#include "support/AppTestEnvironment.h"
#include "support/FakeDesktop.h"
#include "support/NoDesktopPlayer.h"
#include "ui/KivMessageDialog.h"
#include "window/MainWindow.h"

#include "KivTestEngine.h"
#include "support/WhenShown.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include "library/LibraryListModel.h"
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Call this before the step that opens the widget: a menu or modal dialog runs its own event loop,
// so the opening call may not return until act has closed it.
void whenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> act)
{
    WhenShown::widget(std::move(find), std::move(act));
}

QWidget* modal() { return QApplication::activeModalWidget(); }
QWidget* popup() { return QApplication::activePopupWidget(); }

// Picks the entry at position from the context menu once it shows, with the keyboard.
void chooseFromMenu(int position)
{
    whenShown(popup, [position](QWidget* widget) {
        auto* menu = qobject_cast<QMenu*>(widget);
        // The position counts from 0 over all the menu's actions. This test uses 0 for Play, 1 for
        // Rename and 3 for Delete, so a new entry in the menu shifts these numbers.
        menu->setActiveAction(menu->actions().at(position));
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// What ffprobe reads of the first video stream: codec and duration in seconds.
QString probe(const QString& file)
{
    QProcess ffprobe;
    // The output format drops section wrappers and key names, so an H.264 film gives just "h264".
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=codec_name",
                              "-of", "default=nw=1:nk=1", file});
    // Without a result within 20 s the empty string is returned, which fails the caller's
    // comparison with a codec name.
    if (!ffprobe.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed();
}

} // namespace

// The user's road: a recording of the canvas made through the capture page's media controller,
// found on the library page, renamed and deleted there.
TEST(LibraryEndToEnd, ARecordingIsListedRenamedAndDeletedFromTheLibraryPage)
{
    AppTestEnvironment env;
    KivTestEngine::start();
    env.useReturningUser();
    const QString records = env.useRecordsFolder();
    PlaybackListManager* list = PlaybackListManager::getInstance();

    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isStarting(); }, 20000));
    MainPage& page = window.getMainPage();
    if (page.getPreviewMode() != PREVIEW_MODE_MULTIPLE)
        page.changePreviewMode(PREVIEW_MODE_MULTIPLE);
    // The mode is waited for rather than assumed after the call, as the sources below are added to
    // this mode.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, 20000));

    QImage red(320, 180, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(env.root() + "/red.png"));
    AVSource image;
    image.type = AVSource::IMAGE;
    image.filePath = env.root() + "/red.png";
    image.title = "red";
    ASSERT_TRUE(page.addAVSourceToMultipleMode(image));
    AVSource text;
    text.type = AVSource::TEXT;
    text.text = "WWWW";
    text.title = "text";
    ASSERT_TRUE(page.addAVSourceToMultipleMode(text));

    // The record button's road through the media controller, then what the record panel writes.
    int encoderId = -1;
    // Receives the id of the recording's sink from addRecord; deleteSink needs it to stop the
    // recording.
    int sinkId = -1;
    const QString key = page.addRecord(encoderId, sinkId, {}, {}, KivGstVideoDevice());
    ASSERT_FALSE(key.isEmpty()) << KivTestEngine::logText().right(4000).toStdString();
    QTest::qWait(3000);
    KivMediaGraph* graph = MainPageTestAccess(page).graph();
    ASSERT_NE(graph, nullptr);
    // The spy is connected before deleteSink is called, so the signal cannot slip by before the
    // wait begins.
    QSignalSpy deleted(graph, &KivMediaGraph::deleteSinkStatus);
    ASSERT_TRUE(graph->deleteSink(sinkId));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !deleted.isEmpty(); }, 20000));
    // The length is handed over as 3 seconds, not measured, so the row can be compared with
    // exactly 00:00:03 below.
    list->updateVideoInfoLength(key, 3);
    QTest::qWait(500);
    list->updateVideoInfoSize(key);
    const QString recorded = list->getFileNameByGroupKey(key);
    ASSERT_TRUE(QFile::exists(recorded)) << recorded.toStdString();
    const QString name = QFileInfo(recorded).completeBaseName();
    // Eight digits, a dash and six digits, as in 20260501-090807.
    EXPECT_TRUE(QRegularExpression("^\\d{8}-\\d{6}$").match(name).hasMatch()) << name.toStdString();

    window.findChild<QPushButton*>("btn_file")->click();
    // The library page is built when its region first shows.
    QListView* rows = nullptr;
    // The view is looked up anew on each poll because it may not exist yet. The single row shows
    // that the list was read as well.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        rows = window.findChild<QListView*>("listWidgetVideoList");
        return rows && rows->isVisible() && rows->model()->rowCount() == 1;
    }, 10000));
    const auto cell = [rows](int column) {
        // The model has one index per row and gives the text of each column under a role of its
        // own, hence column 0 for every cell.
        return rows->model()->index(0, 0).data(LibraryListModel::textRole(column)).toString();
    };
    EXPECT_EQ(cell(LibraryListModel::NameColumn), name);
    EXPECT_EQ(cell(LibraryListModel::SizeColumn), list->entry(key).value("Size").toString());
    EXPECT_NE(cell(LibraryListModel::SizeColumn), "0 Kb");
    EXPECT_EQ(cell(LibraryListModel::LengthColumn), "00:00:03");

    // Right-click, Rename, type the new name, OK.
    chooseFromMenu(1);
    // Second of two armed steps: the menu choice above opens this dialog.
    whenShown(modal, [](QWidget* dialog) {
        QLineEdit* edit = dialog->findChild<QLineEdit*>();
        edit->clear();
        QTest::keyClicks(edit, "Match 1");
        dialog->findChild<QPushButton*>("btnOk")->click();
    });
    const QRect firstRow = rows->visualRect(rows->model()->index(0, 0));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, firstRow.center());
    // The signal is emitted directly instead of sending a right-click; the left click before it
    // has made the row current.
    Q_EMIT rows->customContextMenuRequested(firstRow.center());
    const QString renamed = records + "Match 1.mp4";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(renamed); }, 10000));
    EXPECT_FALSE(QFile::exists(recorded));
    EXPECT_EQ(probe(renamed), "h264");
    EXPECT_EQ(rows->model()->rowCount(), 1);

    // Right-click, Play, where the desktop has no program to play films, and where its opener
    // exists but no player is set for films: the user is told so.
    for (const bool opener : {false, true}) {
        QString told;
        // The message is compared by its English text, so the translation is installed for the
        // length of each pass.
        QTranslator english;
        ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
        QCoreApplication::installTranslator(&english);
        const NoDesktopPlayer noPlayer(env.root() + "/no-programs");
        std::unique_ptr<FakeDesktop> desktop;
        if (opener)
            desktop = std::make_unique<FakeDesktop>(env.root() + "/desktop", QString());
        chooseFromMenu(0);
        // Yields null until the modal widget is a message dialog, so another kind of dialog is not
        // answered by mistake.
        whenShown([] { return qobject_cast<KivMessageDialog*>(modal()); }, [&told](QWidget* dialog) {
            told = dialog->findChild<QLabel*>("labelDescription")->text();
            dialog->findChild<QPushButton*>("btnOk")->click();
        });
        Q_EMIT rows->customContextMenuRequested(firstRow.center());
        // The result is kept so that the translator is removed before a failing ASSERT can leave
        // the function.
        const bool shown = QTest::qWaitFor([&] { return !told.isEmpty(); }, 10000);
        QCoreApplication::removeTranslator(&english);
        ASSERT_TRUE(shown) << "no message after Play, opener " << opener;
        EXPECT_EQ(told.toStdString(),
                  "No program is set to play this file. Choose a default video player in your system's settings.");
    }
    EXPECT_TRUE(QFile::exists(renamed));

    // Delete, OK: the file, its row and its entry are gone.
    chooseFromMenu(3);
    whenShown([] { return qobject_cast<DialogFileRemove*>(modal()); },
              [](QWidget* dialog) { dialog->findChild<QPushButton*>("btnOk")->click(); });
    Q_EMIT rows->customContextMenuRequested(firstRow.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(renamed); }, 10000));
    EXPECT_EQ(rows->model()->rowCount(), 0);
    EXPECT_TRUE(list->getPlaybackListKey().isEmpty());
    page.stopPreview();
}
