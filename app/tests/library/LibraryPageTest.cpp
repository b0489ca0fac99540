/*
 * Tests the library page, its dialogs and its list model against real files and a real settings
 * file. The fixture's addFile writes a file and its entry, and bind() then builds a page over the
 * two loaded forms and refreshes it, so entries added later show only after another refresh. The
 * list manager is shared by the whole process and takes its time from the fixture's clock, which
 * lets tests date their entries. Dialogs open inside the page's handlers, so their answers are
 * armed before the handler is called. Facts about the files are read in the background, and tests
 * that depend on them wait for factsRead().
 */
#include "library/DialogFileRemove.h"
#include "library/DialogFileRenameAndCategory.h"
#include "library/LibraryFileFacts.h"
#include "library/LibraryListModel.h"
#include "library/LibraryRowDelegate.h"
#include "library/LibraryThumbnails.h"
#include "library/SharePage.h"
#include "media/RecordSettingManager.h"
#include "models/PlaybackListManager.h"
#include "settings/DialogAddVideoCategory.h"
#include "support/AppTestEnvironment.h"
#include "support/CutTexts.h"
#include "support/FakeDesktop.h"
#include "support/InEachLanguage.h"
#include "support/KeepScreenshot.h"
#include "support/NoDesktopPlayer.h"
#include "support/PictureGrey.h"
#include "support/TestFilms.h"
#include "support/WhenShown.h"
#include "ui/KivMessageDialog.h"
#include "ui/KivUiLoader.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "KivTestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A fixed time, so the shown date can be compared as text: 2026/05/01  09:08:07. Hour, minute and
// second differ, so swapped fields would show.
const QDateTime kPageNow(QDate(2026, 5, 1), QTime(9, 8, 7));

// Arm it before calling the handler that opens the dialog, as the handler may block until act has
// closed it.
template <typename T>
void whenModal(std::function<void(T*)> act)
{
    WhenShown::modal<T>(std::move(act));
}

// Stands for post-editing: it reports the files of an output run as the real controller does.
class FakePostEditing : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void insertVideoInfo(PostEditingVideoInfo info);
    void endInsertVideoInfo();
};

// Receives what the page asks the desktop to open.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    QStringList files;
public Q_SLOTS:
    // This has to be a slot, because QDesktopServices::setUrlHandler calls it by its name.
    void open(const QUrl& url) { files << url.toLocalFile(); }
};

// Takes the names the new-category dialog hands over.
struct CategoryNames : VideoCategoryTarget {
    QStringList received;
    void addNewVideoCategory(QString name) override { received << name; }
};

// The library page over its two real forms, in a private settings home.
class LibraryPage : public testing::Test {
protected:
    // Declared first, so the private environment exists before the list manager is fetched and
    // outlasts the page and its widgets.
    AppTestEnvironment env;
    PlaybackListManager* list = PlaybackListManager::getInstance();
    // The clock reads this member at each call, so a test dates its next entries by assigning to
    // it before addFile.
    QDateTime now = kPageNow;
    QString records;
    QWidget root;
    // Declared after root, so the page is destroyed before the widgets it is bound to.
    std::unique_ptr<SharePage> page;

    void SetUp() override
    {
        list->setClock([this] { return now; });
        records = env.root() + "/records/";
        QDir().mkpath(records);
        list->createPlaybckListFile();
        RecordSettingManager::getInstance()->createRecordSettingFile();
        auto* layout = new QVBoxLayout(&root);
        KivUiLoader loader;
        layout->addWidget(loader.loadForm(":/ui/LeftbarShare.ui", &root));
        // Both forms hang under one root, so child() finds a widget by name in either of them.
        layout->addWidget(loader.loadForm(":/ui/PageShare.ui", &root));
        root.resize(1200, 800);
    }
    // The list manager outlives the fixture, and the clock set in SetUp captures this; left in
    // place it would read a destroyed object.
    void TearDown() override { list->setClock({}); }

    void bind()
    {
        // A repeated call replaces the page with a new one over the same widgets, which the tests
        // below use as a restart.
        page = std::make_unique<SharePage>();
        page->bindPage(&root);
        page->setBar(&root);
        page->refreshPlaybackList();
    }

    QString addFile(const QString& name, const QString& category, const QString& codec = "H.264",
                    const QString& format = "mp4")
    {
        // The file is as large as its entry says: a refresh lists a file by its size on the disk.
        AppTestEnvironment::writeFile(records + name + "." + format, QByteArray(2500000, 'x'));
        // The 59 is the length in seconds and shows as 00:00:59; the 2500000 bytes match the file
        // written above and show as 2.50 MB.
        const QString key =
            list->insertNewFileInfo({name, format, "1280x720", "8.0 Mbps", "30", 59, 2500000, category, records});
        // The inserted info has no field for the codec, so it is added to the entry by hand.
        QSettings(list->filePath(), QSettings::IniFormat).setValue(key + "/VideoCodec", codec);
        return key;
    }

    // Gives null when no widget of that type and name exists, so a wrong name ends in a null
    // pointer at the caller.
    template <typename T>
    T* child(const char* name) { return root.findChild<T*>(name); }
    QListView* rows() { return child<QListView>("listWidgetVideoList"); }
    int rowCount() { return rows()->model()->rowCount(); }
    int currentRow() { return rows()->currentIndex().row(); }
    QString rowText(int row, int column)
    {
        return rows()->model()->index(row, 0).data(LibraryListModel::textRole(column)).toString();
    }
    QString rowName(int row) { return rowText(row, LibraryListModel::NameColumn); }
    // Moves the view's current row and also calls the page's handler, so the details are updated
    // without a real click.
    void select(int row)
    {
        rows()->setCurrentIndex(rows()->model()->index(row, 0));
        page->onListViewSelected(rows()->model()->index(row, 0));
    }
    // The files' facts are read in the background after a refresh.
    bool factsRead() { return QTest::qWaitFor([this] { return !page->fileFacts()->busy(); }, 60000); }
    // Without a date this finds the category's own item, with one the day below it, written as in
    // "2026/04/30". It gives null when there is no such item, which tests use to check that a
    // category or day is missing or present.
    QTreeWidgetItem* treeItem(const QString& category, const QString& date = QString())
    {
        QTreeWidget* tree = child<QTreeWidget>("treeWidgetVideoCategory");
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = tree->topLevelItem(i);
            if (item->text(0) != category)
                continue;
            if (date.isEmpty())
                return item;
            for (int j = 0; j < item->childCount(); ++j) {
                if (item->child(j)->text(0) == date)
                    return item->child(j);
            }
        }
        return nullptr;
    }
};

} // namespace

TEST_F(LibraryPage, RowsAndDetailsShowTheSelectedEntry)
{
    addFile("Clip", "B");
    addFile("Shot", "A", "", "png");
    // The last key is taken to be Shot's, so these two lines have to stay right after its addFile.
    // With frame rate and bitrate emptied, the details shrink to the resolution alone.
    QSettings(list->filePath(), QSettings::IniFormat).setValue(list->getPlaybackListKey().last() + "/Fps", "");
    QSettings(list->filePath(), QSettings::IniFormat).setValue(list->getPlaybackListKey().last() + "/VideoBitrate", "");
    addFile("Hevc", "A", "H.265");
    // Differs from the entry before only in the case of the codec's letter. The edit button is off
    // for "H.265" but on for "h.265", so the table pins a comparison that minds case.
    addFile("Lower", "A", "h.265");
    bind();
    ASSERT_EQ(rowCount(), 4);
    QTreeWidget* tree = child<QTreeWidget>("treeWidgetVideoCategory");
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    // B was added first, yet A leads the tree.
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "A");

    const struct {
        const char* name;
        const char* details;
        bool editable;
    } cases[] = {{"Clip", "1280x720@30p, 8.0 Mbps H.264", true},
                 {"Shot", "1280x720", false},
                 {"Hevc", "1280x720@30p, 8.0 Mbps H.265", false},
                 {"Lower", "1280x720@30p, 8.0 Mbps h.265", true}};
    for (const auto& c : cases) {
        // The row is searched by name, so the case does not depend on the order in which the list
        // sorts entries of the same time.
        int row = 0;
        while (row < rowCount() && rowName(row) != c.name)
            ++row;
        ASSERT_LT(row, rowCount()) << c.name;
        select(row);
        EXPECT_EQ(child<QLabel>("labelVideoName")->text(), c.name);
        EXPECT_EQ(child<QLabel>("labelVideoResFpsBitrate")->text(), c.details) << c.name;
        EXPECT_EQ(child<QLabel>("labelVideoSize")->text(), "2.50 MB");
        EXPECT_EQ(child<QLabel>("labelVideoDate")->text(), "2026/05/01  09:08:07");
        EXPECT_EQ(child<QPushButton>("btnFileEdit")->isEnabled(), c.editable) << c.name;
        EXPECT_TRUE(child<QPushButton>("btnFileDelete")->isEnabled());
    }
}

TEST_F(LibraryPage, AnEmptyListShowsNoDetailsAndDisablesTheFileButtons)
{
    bind();
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(child<QLabel>("labelVideoName")->text().isEmpty());
    for (const char* button : {"btnFileEdit", "btnFileRename", "btnFileReCategory", "btnFileDelete"})
        EXPECT_FALSE(child<QPushButton>(button)->isEnabled()) << button;
}

TEST_F(LibraryPage, TheSelectionFollowsTheNameAcrossARefreshAndARename)
{
    addFile("First", "A");
    addFile("Second", "A");
    addFile("Third", "A");
    bind();
    int row = 0;
    while (rowName(row) != "Second")
        ++row;
    select(row);
    // The refresh rebuilds the rows; the selection has to be found again by the entry's name.
    page->refreshPlaybackList();
    EXPECT_EQ(rowName(currentRow()), "Second");

    whenModal<DialogFileRenameAndCategory>([](DialogFileRenameAndCategory* dialog) {
        dialog->findChild<QLineEdit*>()->setText("Match 1");
        dialog->findChild<QPushButton*>("btnOk")->click();
    });
    page->onBtnFileRenameClick();
    // After a rename the selection follows the new name, and the file on the disk has moved with
    // it.
    EXPECT_EQ(rowName(currentRow()), "Match 1");
    EXPECT_TRUE(QFile::exists(records + "Match 1.mp4"));
    EXPECT_FALSE(QFile::exists(records + "Second.mp4"));

    // A taken name is refused and said so; file and entry stay.
    bool told = false;
    // "First" is the name of another file in the same folder, so the page has to refuse it.
    whenModal<DialogFileRenameAndCategory>([](DialogFileRenameAndCategory* dialog) {
        dialog->findChild<QLineEdit*>()->setText("First");
        dialog->findChild<QPushButton*>("btnOk")->click();
    });
    // The refusal opens within the same handler call, so its answer has to be arranged beforehand
    // too. The timer arms it 300 ms later, from the event loop the dialogs run.
    QTimer::singleShot(300, [&] {
        whenModal<KivMessageDialog>([&](KivMessageDialog* message) {
            told = true;
            message->accept();
        });
    });
    page->onBtnFileRenameClick();
    EXPECT_TRUE(told);
    EXPECT_TRUE(QFile::exists(records + "Match 1.mp4"));
    EXPECT_EQ(rowName(currentRow()), "Match 1");
}

// Return in the field confirms the name as OK does, for a rename and a category alike.
TEST_F(LibraryPage, ReturnInTheFieldConfirmsTheRenameAndTheCategory)
{
    addFile("Match1", "A");
    bind();
    select(0);
    const auto typeThenReturn = [](const char* text) {
        whenModal<DialogFileRenameAndCategory>([text](DialogFileRenameAndCategory* dialog) {
            auto* field = dialog->findChild<QLineEdit*>("edFileRenameCategory");
            // The field opens filled with the present name; selecting it all makes the typed text
            // replace it instead of adding to it.
            field->selectAll();
            QTest::keyClicks(field, text);
            // The timer that follows has the dialog as its context, so it does not fire once
            // Return has closed and destroyed the dialog.
            QTest::keyClick(field, Qt::Key_Return);
            // Return did nothing: the test closes the dialog, and the checks below fail.
            QTimer::singleShot(500, dialog, &QDialog::reject);
        });
    };
    typeThenReturn("Match 2");
    page->onBtnFileRenameClick();
    EXPECT_TRUE(QFile::exists(records + "Match 2.mp4"));
    EXPECT_EQ(rowName(currentRow()), "Match 2");
    // The same dialog class serves both handlers; here its text becomes the entry's category.
    typeThenReturn("B");
    page->onBtnFileReCategoryClick();
    const QStringList keys = list->getPlaybackListKey();
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(list->entry(keys[0]).value("Category").toString(), "B");
}

TEST_F(LibraryPage, DeletingTheLastEntryOfAChosenDayReturnsToAllEntries)
{
    // One day before kPageNow is 2026/04/30, which gives the tree a day of its own holding just
    // this entry.
    now = kPageNow.addDays(-1);
    addFile("Old", "A");
    now = kPageNow;
    addFile("New", "A");
    bind();
    QTreeWidgetItem* day = treeItem("A", "2026/04/30");
    ASSERT_NE(day, nullptr);
    page->onLeftBarTreeClicked(day, 0);
    ASSERT_EQ(rowCount(), 1);
    // Taken while the day is chosen; the title has to read the same after the page has fallen back
    // to all entries.
    const QString title = child<QLabel>("labelCategoryTitleBar")->text();

    whenModal<DialogFileRemove>([](DialogFileRemove* dialog) { dialog->findChild<QPushButton*>("btnOk")->click(); });
    // Deleting Old empties the chosen day. Without the return to all entries the list would be
    // blank although New is still there.
    page->onBtnFileDeleteClick();
    EXPECT_FALSE(QFile::exists(records + "Old.mp4"));
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(rowName(0), "New");
    EXPECT_EQ(child<QLabel>("labelCategoryTitleBar")->text(), title);

    // The chosen day comes back as soon as it has an entry again.
    now = kPageNow.addDays(-1);
    addFile("Again", "A");
    page->refreshPlaybackList();
    // One row and not two: the page kept the chosen day through the fallback and filters by it
    // again, leaving New out.
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(rowName(0), "Again");
}

TEST_F(LibraryPage, APostEditingRunOfThreeFilesAddsThreeEntriesWithOneRefresh)
{
    bind();
    FakePostEditing postEditing;
    page->attachPostEditing(&postEditing);
    // The count is taken after bind(), which refreshes once itself.
    const int refreshes = page->refreshCount();
    for (const char* name : {"Cut 1", "Cut 2", "Cut 3"}) {
        AppTestEnvironment::writeFile(records + name + ".mp4", "data");
        Q_EMIT postEditing.insertVideoInfo({name, "mp4", "1366x768", "6000", "30", 10, 4000, "Post Editing", records});
    }
    // The three files are entered without a refresh each; only the closing signal brings the rows
    // up to date, in one go.
    EXPECT_EQ(page->refreshCount(), refreshes);
    Q_EMIT postEditing.endInsertVideoInfo();
    EXPECT_EQ(page->refreshCount(), refreshes + 1);
    EXPECT_EQ(rowCount(), 3);
    EXPECT_NE(treeItem("Post Editing"), nullptr);
}

// Another reader of the recordings list (the clip editor's file picker) reads it while the library
// shows it: each row still shows its own entry's details.
TEST_F(LibraryPage, TheRowsKeepTheirEntriesWhileAnotherReaderReadsTheList)
{
    addFile("First", "A");
    // A minute later than First, so the two entries have a definite order.
    now = now.addSecs(60);
    addFile("Second", "A");
    bind();
    ASSERT_EQ(rowCount(), 2);

    // The new entry is a day older than both shown ones, and the page is not refreshed. The other
    // reader now gets three entries while the view has two rows, so a page that looked up details
    // by row number in the shared list could show the wrong entry.
    now = kPageNow.addDays(-1);
    addFile("Earlier", "A");
    ASSERT_EQ(list->getAllVideoInfo()->size(), 3);
    for (int row = 0; row < rowCount(); ++row) {
        select(row);
        EXPECT_EQ(child<QLabel>("labelVideoName")->text(), rowName(row)) << "row " << row;
    }
}

TEST_F(LibraryPage, ADoubleClickAsksTheDesktopToOpenTheFile)
{
    addFile("Clip", "A");
    bind();
    // With a default player set, the page goes on to open the file instead of telling the user
    // that there is none.
    const FakeDesktop desktop(env.root() + "/desktop", "player.desktop");
    OpenedFiles opened;
    // Sends every opening of a file URL to the slot, so no real program starts. It has to be unset
    // again before opened goes out of scope.
    QDesktopServices::setUrlHandler("file", &opened, "open");
    page->onListViewDoubleClicked(rows()->model()->index(0, 0));
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(opened.files, QStringList{records + "Clip.mp4"});
}

TEST_F(LibraryPage, TwoRecordingsShowTheirValuesUnderTheirHeadingsInOneFont)
{
    addFile("First", "A");
    addFile("Second", "A");
    bind();
    root.show();
    // Positions are compared below, so the layout has to have been applied by showing the window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    QApplication::processEvents();
    keepScreenshot(root.grab().toImage(), "library-list");
    ASSERT_EQ(rowCount(), 2);
    const char* headings[] = {"labelHeaderName", "labelHeaderDate", "labelHeaderType", "labelHeaderSize",
                              "labelHeaderDuration"};
    QList<int> pixelSizes;
    for (int row = 0; row < 2; ++row) {
        const QRect rowRect = rows()->visualRect(rows()->model()->index(row, 0));
        ASSERT_TRUE(rowRect.isValid()) << row;
        for (int column = 0; column < 5; ++column) {
            auto* heading = child<QLabel>(headings[column]);
            // Heading and value live in different widgets; both left edges are mapped to root
            // before they are compared, with 6 pixels of play.
            const int headingLeft = heading->mapTo(&root, QPoint(0, 0)).x();
            const QRect cell = LibraryRowDelegate::columnRect(rowRect, column);
            const int valueLeft = rows()->viewport()->mapTo(&root, cell.topLeft()).x();
            EXPECT_NEAR(valueLeft, headingLeft, 6) << headings[column] << " row " << row;
            EXPECT_FALSE(rowText(row, column).isEmpty()) << headings[column] << " row " << row;
            pixelSizes.append(QFontInfo(LibraryRowDelegate::rowFont(rows()->font())).pixelSize());
        }
    }
    EXPECT_EQ(currentRow(), 0);
    // All sizes are equal when the first one occurs as often as there are entries. Row 0 is the
    // selected one, so it is compared with an unselected row.
    EXPECT_EQ(pixelSizes.count(pixelSizes.first()), pixelSizes.size()) << "the selected row's font differs";
}

TEST(LibrarySidebar, EveryTextIsWholeInEnglishGermanAndJapanese)
{
    inEachLanguage([](const QString& language) {
        // The form is loaded anew for each language, so its texts are set in that language.
        QWidget root;
        auto* layout = new QVBoxLayout(&root);
        layout->addWidget(KivUiLoader().loadForm(QStringLiteral(":/ui/LeftbarShare.ui"), &root));
        root.resize(220, 800);
        root.show();
        // A failing ASSERT here leaves the lambda only, not the test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
        keepScreenshot(root.grab().toImage(), QStringLiteral("library-sidebar-") + language);
        // Comparing the joined texts with an empty string makes a failure print the very texts
        // that are cut.
        EXPECT_EQ(cutTexts(&root).join(" | ").toStdString(), "") << language.toStdString();
    });
}

TEST_F(LibraryPage, PlayWithoutADesktopPlayerTellsTheUser)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    addFile("Clip", "A");
    bind();
    // Stays empty if no message appears, and the comparison at the end then fails.
    QString told;
    {
        const NoDesktopPlayer noPlayer(env.root() + "/no-programs");
        whenModal<KivMessageDialog>([&told](KivMessageDialog* dialog) {
            told = dialog->findChild<QLabel*>("labelDescription")->text();
            dialog->findChild<QPushButton*>("btnOk")->click();
        });
        // The handler opens the message itself, so the answer is armed above. The block ends right
        // after it and with it the state without a player.
        page->onPopMenuPlayback();
    }
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(told.toStdString(), "No program is set to play this file. Choose a default video player in your system's settings.");
}

// A recording's context menu opens dark on the dark page, in each language.
TEST_F(LibraryPage, TheContextMenuIsDark)
{
    addFile("Clip", "A");
    bind();
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    select(0);
    inEachLanguage([&](const QString& language) {
        // Starts at white, so a menu that never shows fails the check instead of passing it.
        int grey = 255;
        WhenShown::popup([&](QMenu* menu) {
            QTest::qWait(100); // the menu paints a moment after it shows
            const QImage shown = menu->grab().toImage();
            keepScreenshot(shown, QStringLiteral("library-menu-") + language);
            grey = meanGrey(shown);
            // Closing the menu lets the handler return; the grey value is read only after that.
            menu->close();
        });
        page->onShowContextMenu(rows()->visualRect(rows()->model()->index(0, 0)).center());
        EXPECT_LT(grey, 96) << language.toStdString();
    });
}

TEST(NewCategoryDialog, OkFollowsTheTextAndHandsItOverAsTyped)
{
    // Lives outside the block, so the names remain after the dialog and their receiver are gone.
    QStringList received;
    {
        DialogAddVideoCategory dialog;
        auto* ok = dialog.findChild<QPushButton*>("btnOk");
        auto* edit = dialog.findChild<QLineEdit*>("lineEditCategory");
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_EQ(dialog.size(), QSize(526, 166));
        edit->setText("a");
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_EQ(ok->styleSheet(), "color:#DBDBDB; font-size:14pt;");
        edit->setText("");
        EXPECT_FALSE(ok->isEnabled());
        // Three blanks count as text: OK is enabled and the name arrives untrimmed.
        edit->setText("   ");
        CategoryNames names;
        dialog.setMainPage(&names);
        ok->click();
        received = names.received;
        EXPECT_EQ(received, QStringList{"   "});
    }
    // This dialog is given no target; OK still has to close it.
    DialogAddVideoCategory alone;
    alone.show();
    alone.findChild<QLineEdit*>("lineEditCategory")->setText("x");
    alone.findChild<QPushButton*>("btnOk")->click();
    EXPECT_FALSE(alone.isVisible());
    EXPECT_EQ(received.size(), 1);
}


TEST_F(LibraryPage, FileDialogsHandOverTheFieldAsTypedAndRemoveAfterClosing)
{
    // Titles and labels are compared in English below.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    addFile("Match1", "A");
    bind();
    select(0);

    // Unchanged name: the page gets "Match1" and the file stays where it is, without a message.
    QString title;
    QString field;
    whenModal<DialogFileRenameAndCategory>([&](DialogFileRenameAndCategory* dialog) {
        title = dialog->findChild<QLabel*>("labelTitle")->text();
        field = dialog->findChild<QLineEdit*>("edFileRenameCategory")->text();
        dialog->findChild<QPushButton*>("btnOk")->click();
    });
    page->onBtnFileRenameClick();
    // One dialog class shows two titles; the title tells which mode the handler opened it in.
    EXPECT_EQ(title, "Rename");
    EXPECT_EQ(field, "Match1");
    EXPECT_TRUE(QFile::exists(records + "Match1.mp4"));
    EXPECT_EQ(rowName(currentRow()), "Match1");

    // The category mode stores the text as category and never renames.
    whenModal<DialogFileRenameAndCategory>([&](DialogFileRenameAndCategory* dialog) {
        title = dialog->findChild<QLabel*>("labelTitle")->text();
        dialog->findChild<QLineEdit*>()->setText("B b");
        dialog->findChild<QPushButton*>("btnOk")->click();
    });
    page->onBtnFileReCategoryClick();
    EXPECT_EQ(title, "Edit Game Category");
    EXPECT_TRUE(QFile::exists(records + "Match1.mp4"));
    const QStringList keys = list->getPlaybackListKey();
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(list->entry(keys[0]).value("Category").toString(), "B b");
    EXPECT_EQ(list->entry(keys[0]).value("Name").toString(), "Match1");

    // Cancel and the close button delete nothing; OK deletes only after the dialog is hidden.
    for (const char* button : {"btnCancel", "btnCloseDialog"}) {
        whenModal<DialogFileRemove>([button](DialogFileRemove* dialog) { dialog->findChild<QPushButton*>(button)->click(); });
        page->onBtnFileDeleteClick();
        EXPECT_TRUE(QFile::exists(records + "Match1.mp4")) << button;
    }
    QStringList shown;
    // Starts as true, so the check also fails if the model reports neither a removal nor a reset.
    bool visibleWhenDeleted = true;
    whenModal<DialogFileRemove>([&](DialogFileRemove* dialog) {
        for (const char* name : {"labelFileName", "labelFileFormat", "labelFileSize", "labelFileLength", "textWarningMessage_4"})
            shown << dialog->findChild<QLabel*>(name)->text();
        // The dialog's pictures are in the resources: the video frame, and the close button's image.
        EXPECT_FALSE(dialog->findChild<QLabel*>("label_2")->pixmap().isNull());
        auto* close = dialog->findChild<QPushButton*>("btnCloseDialog");
        EXPECT_TRUE(close->text().isEmpty());
        EXPECT_TRUE(close->styleSheet().contains("component_btn_window_close_n.png"));
        const auto note = [&visibleWhenDeleted, dialog] { visibleWhenDeleted = dialog->isVisible(); };
        // The page may drop the single row or reset the whole model, so both signals are watched.
        // With the dialog as context the connections end with it, before the captured locals do.
        QObject::connect(rows()->model(), &QAbstractItemModel::rowsAboutToBeRemoved, dialog, note);
        QObject::connect(rows()->model(), &QAbstractItemModel::modelAboutToBeReset, dialog, note);
        dialog->findChild<QPushButton*>("btnOk")->click();
    });
    page->onBtnFileDeleteClick();
    // The labels are stored in the order of the loop above: 0 is the name, 1 the format and 4 the
    // last label. Size and length are collected but only counted.
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0], "Match1");
    EXPECT_EQ(shown[1], "mp4");
    EXPECT_EQ(shown[4], "File Type: ");
    EXPECT_FALSE(visibleWhenDeleted) << "the dialog is hidden before the page deletes the file";
    EXPECT_FALSE(QFile::exists(records + "Match1.mp4"));
    QCoreApplication::removeTranslator(&english);
}

#include "LibraryPageTest.moc"

// A file that changed behind the list's back is listed as it is on the disk at the next refresh,
// and stays so after a restart: a size read before the file was finished takes the file's, and a
// file cut so short that it no longer reads carries the mark of a file that is not there.
TEST_F(LibraryPage, ARefreshListsChangedFilesAsTheyAreOnTheDisk)
{
    KivTestEngine::start();
    const struct {
        const char* name;
        const char* format;
        qint64 cutTo; // 0: the whole file
        // What the entry claims before the refresh; empty means the file's real size, so that
        // entry is already right.
        const char* listedSize;
        const char* size; // empty: the file's own
        // Each entry is written with 00:00:11. Finished is 2.5 s long and its size differs from
        // the entry, so it is read again and becomes 00:00:02. Unchanged is as long, but its size
        // matches, so it keeps 00:00:11. The pictures keep theirs too.
        const char* length;
        bool damaged;
    } cases[] = {{"Finished", "mp4", 0, "426 KB", "", "00:00:02", false},
                 {"Cut", "mp4", 3000, "402 KB", "3 KB", "00:00:00", true},
                 {"Unchanged", "mp4", 0, "", "", "00:00:11", false},
                 {"Shot", "png", 0, "812 KB", "", "00:00:11", false},
                 {"CutShot", "png", 40, "812 KB", "0 KB", "00:00:11", true}};
    QMap<QString, QString> keys;
    for (const auto& c : cases) {
        const QString key = addFile(c.name, "A", "H.264", c.format);
        const QString file = records + c.name + "." + c.format;
        // addFile has written filler bytes; they are replaced by a real picture or film, so that
        // only the cut files fail to read.
        if (QString(c.format) == "png") {
            QImage picture(320, 180, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            ASSERT_TRUE(picture.save(file)) << c.name;
        } else {
            ASSERT_TRUE(makeTestFilm(file, 2.5)) << c.name;
        }
        if (c.cutTo > 0) {
            // The cut comes last, on a complete file: 3000 bytes are listed as 3 KB and 40 bytes
            // as 0 KB.
            ASSERT_TRUE(QFile::resize(file, c.cutTo)) << c.name;
        }
        const QString listed = *c.listedSize ? QString(c.listedSize) : PlaybackListManager::convertVideoSize(QFileInfo(file).size());
        QSettings settings(list->filePath(), QSettings::IniFormat);
        settings.setValue(key + "/Size", listed);
        settings.setValue(key + "/Length", "00:00:11");
        keys[c.name] = key;
    }
    // The second run binds a new page over the list the first one corrected, so it shows that the
    // corrections were stored and are not undone.
    for (int run = 0; run < 2; ++run) {
        bind();
        ASSERT_TRUE(factsRead());
        ASSERT_EQ(rowCount(), int(std::size(cases)));
        if (run == 1) {
            root.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
            keepScreenshot(root.grab().toImage(), "library-changed-files");
        }
        for (int row = 0; row < rowCount(); ++row) {
            // The rows are matched to their cases by name, as the view has its own order.
            const auto* c = std::find_if(std::begin(cases), std::end(cases), [&](const auto& c) { return rowName(row) == c.name; });
            ASSERT_NE(c, std::end(cases)) << rowName(row).toStdString();
            const QString file = records + c->name + "." + c->format;
            const QString size = *c->size ? QString(c->size) : PlaybackListManager::convertVideoSize(QFileInfo(file).size());
            const QVariantMap entry = list->entry(keys[c->name]);
            EXPECT_EQ(entry.value("Size").toString(), size) << c->name << " run " << run;
            EXPECT_EQ(entry.value("Length").toString().toStdString(), c->length) << c->name << " run " << run;
            select(row);
            EXPECT_EQ(child<QLabel>("labelVideoSize")->text(), size) << c->name << " run " << run;
            const QString icon = c->damaged                         ? ":/images/component_pic_warning.png"
                                 : QString(c->format) == "png" ? ":/images/fm_icon_image_n.png"
                                                               : ":/images/fm_icon_video_n.png";
            const QIcon shown = rows()->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
            // QIcon has no comparison, so both icons are drawn at 22 pixels and compared as
            // images.
            EXPECT_EQ(shown.pixmap(22).toImage(), QIcon(icon).pixmap(22).toImage())
                << c->name << " run " << run;
        }
    }
}

namespace {

// A row as the view shows it.
struct ShownRow {
    QString name;
    QString size;
    QString length;
    // False by default, so a row below names it only when the file is damaged.
    bool damaged = false;
};

} // namespace

// The file list over its model: what the view shows after a switch to the page, and after the
// files' facts were read in the background, for lists of each kind.
TEST_F(LibraryPage, TheListShowsEachKindOfListAsItsFilesAre)
{
    KivTestEngine::start();
    // Lies in the record folder but is never entered in the list, so it adds no row; the cases
    // copy it.
    const QString film = records + "source.mp4";
    ASSERT_TRUE(makeTestFilm(film, 2.5));
    const QString filmSize = PlaybackListManager::convertVideoSize(QFileInfo(film).size());
    const auto copyFilm = [&](const QString& name) {
        // QFile::copy does not overwrite, and addFile has already put a filler file under this
        // name.
        QFile::remove(records + name + ".mp4");
        return QFile::copy(film, records + name + ".mp4");
    };
    // Each call uses a settings object of its own, whose destructor writes the change before the
    // page reads the list.
    const auto set = [&](const QString& key, const QString& name, const QVariant& value) {
        QSettings(list->filePath(), QSettings::IniFormat).setValue(key + "/" + name, value);
    };
    const auto remove = [&](const QString& key, const QString& name) {
        QSettings(list->filePath(), QSettings::IniFormat).remove(key + "/" + name);
    };
    const struct {
        const char* what;
        std::function<void()> before; // the list the page finds
        std::function<void()> after;  // done once the page shows it, before a second switch
        QList<ShownRow> rows;         // in the view's order; empty names: just the count
        int count;
    } cases[] = {
        {"empty", [] {}, {}, {}, 0},
        {"one", [&] { addFile("Only", "A"); }, {}, {{"Only", "2.50 MB", "00:00:59"}}, 1},
        {"a thousand",
         [&] {
             // One settings object for all of them: a write per entry would rewrite the list each time.
             QSettings settings(list->filePath(), QSettings::IniFormat);
             for (int i = 0; i < 1000; ++i) {
                 // Padded to four digits, so that clip-0002 sorts before clip-0010.
                 const QString name = QString("clip-%1").arg(i, 4, 10, QLatin1Char('0'));
                 // 1500 bytes are listed as 1 KB, the size written to the entry below, so size and
                 // length are expected unchanged.
                 AppTestEnvironment::writeFile(records + name + ".mp4", QByteArray(1500, 'x'));
                 settings.beginGroup(QString("VideoListGroup_%1").arg(1700000000 + i));
                 // A day each, so that the rows come in the order of their names.
                 const QString day = QDate(2020, 1, 1).addDays(i).toString("yyyy/MM/dd");
                 for (const auto& [key, value] : {std::pair<QString, QString>{"Category", "A"}, {"Date", day},
                                                  {"DateTime", "09:08:07"}, {"Format", "mp4"}, {"Length", "00:01:00"},
                                                  {"Name", name}, {"Path", records}, {"Size", "1 KB"}})
                     settings.setValue(key, value);
                 settings.endGroup();
             }
         },
         {},
         {{"clip-0000", "1 KB", "00:01:00"}, {"clip-0001", "1 KB", "00:01:00"}},
         1000},
        {"a damaged file",
         [&] {
             // The entry describes the film before it was cut: full size, two seconds and the old
             // byte count. The file now has 3000 bytes, so the page has to notice the difference
             // and read it again.
             const QString key = addFile("Cut", "A");
             ASSERT_TRUE(copyFilm("Cut"));
             ASSERT_TRUE(QFile::resize(records + "Cut.mp4", 3000));
             set(key, "Size", filmSize);
             set(key, "Length", "00:00:02");
             set(key, "FileBytes", QFileInfo(film).size());
             set(key, "FileModified", 1);
         },
         {},
         {{"Cut", "3 KB", "00:00:00", true}},
         1},
        {"an old list without sizes or lengths",
         [&] {
             // Without a stored size or length both have to come from the film: 2.5 s are listed
             // as 00:00:02.
             const QString key = addFile("Old", "A");
             ASSERT_TRUE(copyFilm("Old"));
             remove(key, "Size");
             remove(key, "Length");
         },
         {},
         {{"Old", filmSize, "00:00:02"}},
         1},
        {"a file removed outside the program",
         [&] {
             // Both files exist when the page first shows them. Gone is deleted between the two
             // refreshes, and only its row may disappear.
             addFile("Kept", "A");
             addFile("Gone", "A");
         },
         [&] { QFile::remove(records + "Gone.mp4"); },
         {{"Kept", "2.50 MB", "00:00:59"}},
         1},
        {"a rename",
         [&] { addFile("Before", "A"); },
         [&] {
             // The callback takes the new name directly, without the dialog, and acts on the
             // selected row.
             select(0);
             page->fileRenameCallback("After");
         },
         {{"After", "2.50 MB", "00:00:59"}},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Removes the entries of the case before but leaves the rest of the settings file. The
            // block ends before the next case writes, so the removal is on the disk by then.
            QSettings settings(list->filePath(), QSettings::IniFormat);
            for (const QString& key : list->getPlaybackListKey())
                settings.remove(key);
        }
        // An ASSERT inside before() leaves only that lambda; this wrapper carries its failure over
        // to the test.
        ASSERT_NO_FATAL_FAILURE(c.before());
        bind();
        root.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
        ASSERT_TRUE(factsRead());
        if (c.after) {
            c.after();
            // Files and entries were changed behind the view, so it needs a second refresh, and
            // that refresh starts a new reading of facts to wait for.
            page->refreshPlaybackList();
            ASSERT_TRUE(factsRead());
        }
        ASSERT_EQ(rowCount(), c.count);
        // Goes over the expected rows, not the shown ones: for the thousand entries just the first
        // two are compared, and the count above covers the rest.
        for (int row = 0; row < c.rows.size(); ++row) {
            const ShownRow& shown = c.rows[row];
            EXPECT_EQ(rowName(row), shown.name) << "row " << row;
            EXPECT_EQ(rowText(row, LibraryListModel::SizeColumn), shown.size) << shown.name.toStdString();
            EXPECT_EQ(rowText(row, LibraryListModel::LengthColumn), shown.length) << shown.name.toStdString();
            EXPECT_EQ(rows()->model()->index(row, 0).data(LibraryListModel::DamagedRole).toBool(), shown.damaged)
                << shown.name.toStdString();
        }
        // Every entry notes the size and time of its file once its facts were read.
        QSettings stored(list->filePath(), QSettings::IniFormat);
        for (const QString& key : list->getPlaybackListKey()) {
            stored.beginGroup(key);
            // Each film in these cases is an mp4, so the extension is fixed here.
            const QString file = stored.value("Path").toString() + stored.value("Name").toString() + ".mp4";
            EXPECT_EQ(stored.value("FileBytes").toLongLong(), QFileInfo(file).size()) << key.toStdString();
            EXPECT_EQ(stored.value("Size").toString(), PlaybackListManager::convertVideoSize(QFileInfo(file).size()))
                << key.toStdString();
            // Closes the group before the next key; otherwise the groups would nest and the next
            // values would not be found.
            stored.endGroup();
        }
        // Only the rows in view are drawn, and only they ask for their pictures.
        EXPECT_LE(page->listModel()->thumbnails()->requested(), 40);
        // Hidden again so that the next case shows the window afresh.
        root.hide();
    }
}
