/*
 * Checks how the add and edit dialogs for screen capture list screens and windows, and what they
 * hand to a fake page. The tests script the listings through graphs, open a dialog with
 * setAVSource, and let the event loop run before reading any list, since the listings are queued.
 * They then drive the child widgets by object name and compare the records the page collected in
 * adds and edits. Adding hands over a record on OK, while editing applies changes as they are made
 * and sends the stored values back on cancel.
 */
#include "../SourceDialogsFixture.h"

#include "capture/dialogs/DialogAddCapture.h"
#include "capture/dialogs/DialogEditCapture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTranslator>

namespace {

// The size is the same for every entry, so windows with equal owner and title differ by handle
// alone.
KivGstWindow window(const QString& owner, const QString& title, quint64 handle)
{
    KivGstWindow entry;
    entry.owner = owner;
    entry.name = title;
    entry.handle = handle;
    entry.width = 800;
    entry.height = 600;
    return entry;
}

KivGstScreen screen(int id, int width, int height)
{
    KivGstScreen entry;
    entry.id = id;
    // The name is the id as text, so a label reading "1" tells which screen is chosen.
    entry.name = QString::number(id);
    entry.width = width;
    entry.height = height;
    return entry;
}

// Lets the queued window and screen listings run.
void letListingsRun()
{
    // More than one pass, so that work queued by an event handled in the first pass still gets its
    // turn.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

TEST_F(SourceDialogsTest, AddingAScreenCaptureIsTitledAsAnAdd)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    // Installed before the dialog is built, so texts looked up during construction are already
    // English. The load is asserted first, so a failed load returns with nothing installed.
    QCoreApplication::installTranslator(&english);
    DialogAddCapture dialog;
    dialog.setAVSource(page.get(), AVSource());
    EXPECT_EQ(child<QLabel>(dialog, "textTitlebar")->text().toStdString(), "Add screen capture");
    // Other tests here expect raw keys such as LAB_SOURCE_SCREEN, which a translator left
    // installed could replace.
    QCoreApplication::removeTranslator(&english);
}

TEST_F(SourceDialogsTest, EditingAScreenCaptureNamesNoWebcam)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    DialogEditCapture dialog;
    dialog.setAVSource(placedSource(AVSource::SCREEN_CAPTURE, 9, {0, 0, 1920, 1080}), page.get(), QSize(1920, 1080));
    dialog.show();
    QStringList shown;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // Labels hidden within the dialog are skipped, so text on a part that is not displayed
        // does not count.
        if (label->isVisibleTo(&dialog))
            shown << label->text();
    }
    EXPECT_FALSE(shown.join(QLatin1Char('|')).contains(QStringLiteral("Webcam"))) << shown.join(QLatin1Char('|')).toStdString();
    QCoreApplication::removeTranslator(&english);
}

TEST_F(SourceDialogsTest, AddCaptureStepsScreensListsWindowsAndAddsTheChosenOne)
{
    graphs->screens = {screen(0, 1920, 1080), screen(1, 1280, 1024)};
    graphs->windows = {window(QStringLiteral("Editor"), QStringLiteral("notes.txt"), 11),
                       window(QStringLiteral("Clock"), QString(), 12)};
    // This title is already taken, so the dialog has to suggest "Desktop Capture 2".
    AVSource desktop = makeSource(AVSource::SCREEN_CAPTURE, 3, 0, QStringLiteral("Desktop Capture"));
    page->setSources({desktop});
    DialogAddCapture dialog;
    dialog.setAVSource(page.get(), AVSource());
    letListingsRun();

    EXPECT_EQ(child<QLineEdit>(dialog, "edCaptureName")->text(), QStringLiteral("Desktop Capture 2"));
    QStringList names;
    auto* label = child<QLabel>(dialog, "labelFullSelectName");
    names << label->text();
    // Two clicks over two screens go from "0" to "1" and back to "0", which shows that stepping
    // wraps around.
    for (int i = 0; i < 2; ++i) {
        child<QPushButton>(dialog, "btnFullSelectWindow")->click();
        names << label->text();
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}));
    auto* rows = child<QComboBox>(dialog, "cbAppSelectAppWindow");
    ASSERT_EQ(rows->count(), 2);
    // Owner and title are joined with " - ". With an empty title the owner stands alone, without a
    // dangling separator.
    EXPECT_EQ(rows->itemText(0), QStringLiteral("Editor - notes.txt"));
    EXPECT_EQ(rows->itemText(1), QStringLiteral("Clock"));

    child<QComboBox>(dialog, "cbCaptureMode")->setCurrentIndex(1);
    rows->setCurrentIndex(1);
    child<QPushButton>(dialog, "btnOk")->click();
    ASSERT_EQ(page->adds.size(), 1);
    EXPECT_EQ(page->adds.at(0).type, int(AVSource::SCREEN_CAPTURE));
    EXPECT_EQ(page->adds.at(0).screenCaptureMode, int(AVSource::CAPTURE_WINDOW));
    EXPECT_EQ(page->adds.at(0).screenCaptureOwner, QStringLiteral("Clock"));
    EXPECT_EQ(page->adds.at(0).title, QStringLiteral("Desktop Capture 2"));
    EXPECT_TRUE(page->edits.isEmpty());
}

TEST_F(SourceDialogsTest, AddCaptureOnAFullScreenTakesTheSteppedScreen)
{
    graphs->screens = {screen(0, 1920, 1080), screen(1, 1280, 1024)};
    // With the title in lower case no numbered name is suggested, unlike "Desktop Capture" in the
    // test before. The label key appears because no translator is installed.
    page->setSources({makeSource(AVSource::SCREEN_CAPTURE, 3, 0, QStringLiteral("desktop capture"))});
    DialogAddCapture dialog;
    dialog.setAVSource(page.get(), AVSource());
    letListingsRun();
    EXPECT_EQ(child<QLineEdit>(dialog, "edCaptureName")->text(), QStringLiteral("LAB_SOURCE_SCREEN"));
    child<QPushButton>(dialog, "btnFullSelectWindow")->click();
    // The page records an add even when it refuses it. That is why adds holds two entries at the
    // end and the accepted one is at index 1.
    page->acceptAdds = false;
    child<QPushButton>(dialog, "btnOk")->click();
    EXPECT_NE(dialog.result(), int(QDialog::Accepted));
    page->acceptAdds = true;
    child<QPushButton>(dialog, "btnOk")->click();

    ASSERT_EQ(page->adds.size(), 2);
    EXPECT_EQ(page->adds.at(1).screenCaptureMode, int(AVSource::CAPTURE_FULL_SCREEN));
    // One step from screen 0 leads to screen 1, whose width is 1280.
    EXPECT_EQ(page->adds.at(1).screenCaptureFullName, QStringLiteral("1"));
    EXPECT_EQ(page->adds.at(1).screenCaptureFullWidth, 1280);
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

TEST_F(SourceDialogsTest, AddCaptureWithNothingListedCannotBeConfirmed)
{
    DialogAddCapture dialog;
    dialog.setAVSource(page.get(), AVSource());
    letListingsRun();
    auto* ok = child<QPushButton>(dialog, "btnOk");
    EXPECT_FALSE(ok->isEnabled());
    // Stepping through an empty screen list must leave the label empty and cause no failure.
    child<QPushButton>(dialog, "btnFullSelectWindow")->click();
    EXPECT_TRUE(child<QLabel>(dialog, "labelFullSelectName")->text().isEmpty());
    child<QComboBox>(dialog, "cbCaptureMode")->setCurrentIndex(1);
    EXPECT_FALSE(ok->isEnabled());
    // click() does nothing on a disabled button, so no add may reach the page by this path either.
    QMetaObject::invokeMethod(ok, "click");
    child<QPushButton>(dialog, "btnAppUpdateList")->click();

    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(page->adds.isEmpty());
}

// A window source that also carries a screen name, "1". The tests use it to see that values of the
// unused mode survive editing.
AVSource storedWindowSource()
{
    AVSource source = placedSource(AVSource::SCREEN_CAPTURE, 9, {100, 100, 640, 360});
    source.screenCaptureMode = AVSource::CAPTURE_WINDOW;
    source.screenCaptureOwner = QStringLiteral("Editor");
    source.screenCaptureName = QStringLiteral("notes.txt");
    source.screenCaptureFullName = QStringLiteral("1");
    source.title = QStringLiteral("Notes");
    return source;
}

TEST_F(SourceDialogsTest, EditCaptureChoosesTheLaterMatchAndCancelRetargetsUnderTheLiveId)
{
    // Rows 1 and 2 share owner and title and differ only in handle, 13 and 14. The dialog is
    // expected to select row 2, the later match.
    graphs->windows = {window(QStringLiteral("Clock"), QString(), 12),
                       window(QStringLiteral("Editor"), QStringLiteral("notes.txt"), 13),
                       window(QStringLiteral("Editor"), QStringLiteral("notes.txt"), 14)};
    graphs->screens = {screen(0, 1920, 1080)};
    const AVSource stored = storedWindowSource();
    page->targets[9] = QStringLiteral("|Editor|notes.txt|1");
    DialogEditCapture dialog;
    dialog.setAVSource(stored, page.get(), QSize(1920, 1080));
    // Opening must not touch the running source, even before the listings have arrived.
    EXPECT_TRUE(page->edits.isEmpty());
    letListingsRun();

    auto* rows = child<QComboBox>(dialog, "cbAppSelectAppWindow");
    EXPECT_EQ(rows->currentIndex(), 2);
    // The stored screen name stays on the label although the listing offers only screen "0".
    EXPECT_EQ(child<QLabel>(dialog, "labelFullSelectName")->text(), QStringLiteral("1"));
    rows->setCurrentIndex(0);
    ASSERT_FALSE(page->edits.isEmpty());
    EXPECT_EQ(page->edits.last().screenCaptureOwner, QStringLiteral("Clock"));
    // Retargeting gives the source a new id, so 9 is no longer the one to address. Later changes,
    // including the cancel, have to use the id from the latest edit.
    const int liveId = page->edits.last().srcId;
    EXPECT_NE(liveId, 9);
    // Moves y from 100 to 300, so cancelling has a position to restore as well as a window.
    child<QSlider>(dialog, "sliderY")->setValue(300);
    child<QPushButton>(dialog, "btnCancel")->click();

    const AVSource restored = page->edits.last();
    EXPECT_EQ(page->handedIds.last(), liveId);
    EXPECT_EQ(restored.screenCaptureOwner, QStringLiteral("Editor"));
    EXPECT_EQ(restored.screenCaptureName, QStringLiteral("notes.txt"));
    EXPECT_EQ(restored.y, 100);
}

TEST_F(SourceDialogsTest, EditCaptureWithNoWindowListedKeepsTheTargetAndCancelStays)
{
    DialogEditCapture dialog;
    dialog.setAVSource(storedWindowSource(), page.get(), QSize(1920, 1080));
    letListingsRun();

    EXPECT_FALSE(child<QPushButton>(dialog, "btnOk")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(dialog, "btnCancel")->isEnabled());
    child<QPushButton>(dialog, "btnAppUpdateList")->click();
    child<QComboBox>(dialog, "cbCaptureMode")->setCurrentIndex(0);
    // The single edit comes from the mode change. Refreshing to an empty window list must not
    // apply anything.
    ASSERT_EQ(page->edits.size(), 1);
    // No screen listed either: the source turns to the record of no screen, never a listed one.
    EXPECT_EQ(page->edits.at(0).screenCaptureMode, int(AVSource::CAPTURE_FULL_SCREEN));
    EXPECT_EQ(page->edits.at(0).screenCaptureFullWidth, -1);
    child<QComboBox>(dialog, "cbCaptureMode")->setCurrentIndex(1);
    // Going back to window mode with no window listed applies nothing, so the count stays at one.
    EXPECT_EQ(page->edits.size(), 1);
}

TEST_F(SourceDialogsTest, EditCaptureOkTakesTheNameAndAppliesOnce)
{
    graphs->windows = {window(QStringLiteral("Editor"), QStringLiteral("notes.txt"), 13)};
    DialogEditCapture dialog;
    dialog.setAVSource(storedWindowSource(), page.get(), QSize(1920, 1080));
    letListingsRun();
    // Selecting the stored window when the listing arrives is not a change by the user and must
    // not be applied.
    EXPECT_TRUE(page->edits.isEmpty());
    child<QLineEdit>(dialog, "edCaptureName")->setText(QStringLiteral("Renamed"));
    child<QPushButton>(dialog, "btnOk")->click();

    // One edit in total: setting the name alone applies nothing, and OK sends the new title in a
    // single call.
    ASSERT_EQ(page->edits.size(), 1);
    EXPECT_EQ(page->edits.at(0).title, QStringLiteral("Renamed"));
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

} // namespace
