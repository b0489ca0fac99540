// The screen capture dialog and the canvas's screen shares on a Wayland session: the desktop's
// picker through the tests' ScreenCast portal on a private bus, the monitor a PipeWire stream node.
#include "../SourceDialogsFixture.h"

#include "PipeWireTestDesktop.h"
#include "capture/dialogs/DialogAddCapture.h"
#include "capture/dialogs/DialogEditCapture.h"
#include "capture/parts/preview/ScreenShareLoss.h"
#include "capture/parts/scene/CaptureScene.h"
#include "capture/parts/scene/SourceWarning.h"
#include "media/ScreenShares.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>

namespace {

// The size does three jobs: the test screen is made with it, the portal is told it, and the
// records are checked against it. It differs from the 1024 by 768 X11 screen used further down, so
// a width tells which road a source came by.
const QSize kMonitor(320, 240);

// The desktop and its screen node are costly to start, so they are static and shared by the suite,
// while the portal belongs to a single test: the test starts it with the switches it needs and
// TearDown stops it. The tests then drive a dialog or ScreenShares and read back what the portal
// logged through linesOf.
class ScreenCastDialogTest : public SourceDialogsTest {
protected:
    static void SetUpTestSuite()
    {
        // Returning here leaves sDesktop null, sStarted false and sNode 0. SetUp asks canRun again
        // and skips before it touches the null pointer.
        if (!PipeWireTestDesktop::canRun())
            return;
        sDesktop = std::make_unique<PipeWireTestDesktop>(QList<PipeWireTestDesktop::Sine>{});
        sStarted = sDesktop->start();
        sNode = sStarted ? sDesktop->startScreen(kMonitor.width(), kMonitor.height()) : 0;
        // The variable is set for the whole process, so TearDownTestSuite has to remove it, or
        // suites run later would also take themselves for Wayland clients.
        qputenv("WAYLAND_DISPLAY", "kiv-test-wayland");
    }

    static void TearDownTestSuite()
    {
        qunsetenv("WAYLAND_DISPLAY");
        sDesktop.reset();
    }

    void SetUp() override
    {
        if (!PipeWireTestDesktop::canRun())
            GTEST_SKIP() << "no Wayland desktop to share: " << PipeWireTestDesktop::missingPiece().toStdString();
        // A node of 0 stands for a screen that could not be started, so both values are needed
        // before a portal can share it.
        ASSERT_TRUE(sStarted && sNode != 0) << sDesktop->failure().toStdString();
        // This program is a client of that desktop, as the application is of its own; the test
        // environment has just put the user's bus out of reach.
        qputenv("DBUS_SESSION_BUS_ADDRESS", sDesktop->busAddress().toUtf8());
        SourceDialogsTest::SetUp();
    }

    void TearDown() override
    {
        // TearDown runs after a skipped SetUp as well, when there may be no desktop. Stopping the
        // portal here matters for the exact line counts: a test that expects one "Start picker"
        // must not meet an earlier test's portal.
        if (sDesktop)
            sDesktop->stopPortal();
        SourceDialogsTest::TearDown();
    }

    // It returns void because the ASSERT macros need that. With no switches the portal grants what
    // is asked; the tests pass switches to make it cancel, refuse a token or offer fewer source
    // types.
    void startPortal(const QStringList& switches = {})
    {
        ASSERT_TRUE(sDesktop->startPortal(sNode, kMonitor.width(), kMonitor.height(), switches))
            << sDesktop->failure().toStdString();
    }

    // Counts the log lines that contain the text anywhere, with case respected. A short text
    // matches more than a long one: "SelectSources" counts requests of every type, "SelectSources
    // types=1 " just those for type 1.
    static int linesOf(const QString& text) { return int(sDesktop->portalLines().filter(text).size()); }

    // A missing label, a hidden one and an empty one all give an empty string. isVisibleTo is used
    // because the dialogs are never shown here, and isVisible would be false for each child of a
    // hidden window.
    static QString shareLine(QWidget& dialog)
    {
        auto* line = child<QLabel>(dialog, "labelDesktopShare");
        return line && line->isVisibleTo(&dialog) ? line->text() : QString();
    }

    // A saved scene's screen record, as it loads at the next start.
    static AVSource savedShare(const QString& token)
    {
        // No screenShareKey is set, as no share is running for a record just loaded. The token
        // alone lets ScreenShares start one.
        AVSource record;
        record.type = AVSource::SCREEN_CAPTURE;
        record.title = QStringLiteral("Desktop");
        record.screenCaptureRestoreToken = token;
        record.screenCaptureFullWidth = kMonitor.width();
        record.screenCaptureFullHeight = kMonitor.height();
        return record;
    }

    static std::unique_ptr<PipeWireTestDesktop> sDesktop;
    static bool sStarted;
    static quint32 sNode;
};

std::unique_ptr<PipeWireTestDesktop> ScreenCastDialogTest::sDesktop;
bool ScreenCastDialogTest::sStarted = false;
quint32 ScreenCastDialogTest::sNode = 0;

// Lets the dialogs' queued listing work run before a test reads the lists. Several passes are made
// because an event handled in one may queue another.
void letListingsRun()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST_F(ScreenCastDialogTest, TheDesktopsPickerChoosesTheScreenAndItsShareIsAdded)
{
    // With no X11 screens to list, an enabled OK button can't be owed to a listed screen; it has
    // to come from the portal.
    graphs->screens = {};
    startPortal();
    DialogAddCapture dialog;
    dialog.setAVSource(page.get(), AVSource());
    letListingsRun();
    EXPECT_FALSE(child<QPushButton>(dialog, "btnFullSelectWindow")->isVisibleTo(&dialog));
    auto* ok = child<QPushButton>(dialog, "btnOk");
    ASSERT_TRUE(ok->isEnabled());

    // The whole exchange with the picker takes place inside click(), so the added source can be
    // checked at once, without waiting.
    ok->click();

    ASSERT_EQ(page->adds.size(), 1);
    const AVSource& added = page->adds.at(0);
    EXPECT_EQ(added.type, int(AVSource::SCREEN_CAPTURE));
    // A key other than 0 ties the record to a running share. Sources taken from the X11 lists keep
    // 0, as later tests check.
    EXPECT_NE(added.screenShareKey, 0);
    EXPECT_FALSE(added.screenCaptureRestoreToken.isEmpty());
    EXPECT_EQ(QSize(added.screenCaptureFullWidth, added.screenCaptureFullHeight), kMonitor);
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(linesOf("Start picker"), 1);
    // In the portal's interface the types are bits: 1 is a monitor, 2 a window. The blank at the
    // end keeps the text from also matching a longer number such as 10.
    EXPECT_EQ(linesOf("SelectSources types=1 "), 1);
    KivGstScreen screen;
    // screenOf may write a new token into the record it is given, so it gets a copy and not the
    // const reference.
    AVSource record = added;
    ASSERT_TRUE(ScreenShares::instance().screenOf(record, screen));
    EXPECT_TRUE(screen.isShared());
    EXPECT_TRUE(screen.pipeWireRemote.isValid());
    EXPECT_EQ(screen.pipeWireNode, sNode);
    // ScreenShares is a single instance that outlives the dialog and the page, so each test gives
    // back its share or the next one would find it still open.
    ScreenShares::instance().release(record);
}

TEST_F(ScreenCastDialogTest, AWindowIsAskedOfThePickerAsAWindow)
{
    startPortal();
    DialogAddCapture dialog;
    dialog.setAVSource(page.get(), AVSource());
    // The enum value is used as the combo box index, so the order of the entries has to follow the
    // enum.
    child<QComboBox>(dialog, "cbCaptureMode")->setCurrentIndex(AVSource::CAPTURE_WINDOW);
    child<QPushButton>(dialog, "btnOk")->click();
    ASSERT_EQ(page->adds.size(), 1);
    EXPECT_EQ(linesOf("SelectSources types=2 "), 1);
    ScreenShares::instance().release(page->adds.at(0));
}

TEST_F(ScreenCastDialogTest, ACancelledPickerAddsNothingAndSaysSo)
{
    startPortal({"--cancel"});
    DialogAddCapture dialog;
    dialog.setAVSource(page.get(), AVSource());
    child<QPushButton>(dialog, "btnOk")->click();

    EXPECT_TRUE(page->adds.isEmpty());
    EXPECT_NE(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(shareLine(dialog), ScreenShares::cancelledText());
    // The text must fit the label as one line, hence the check for line breaks.
    EXPECT_EQ(shareLine(dialog).count(QLatin1Char('\n')), 0);
}

// Without a portal the X11 road stays: the lists of Xwayland's screens and windows, and a line
// that tells what Wayland capture needs.
TEST_F(ScreenCastDialogTest, WithoutAPortalTheX11ListsStayAndTheLineSaysWhatIsNeeded)
{
    KivGstScreen xwayland;
    xwayland.name = QStringLiteral("0");
    xwayland.width = 1024;
    xwayland.height = 768;
    graphs->screens = {xwayland};
    DialogAddCapture dialog;
    dialog.setAVSource(page.get(), AVSource());
    letListingsRun();

    EXPECT_TRUE(shareLine(dialog).contains(QLatin1String("xdg-desktop-portal"))) << shareLine(dialog).toStdString();
    EXPECT_TRUE(child<QPushButton>(dialog, "btnFullSelectWindow")->isVisibleTo(&dialog));
    EXPECT_EQ(child<QLabel>(dialog, "labelFullSelectName")->text(), QStringLiteral("0"));
    child<QPushButton>(dialog, "btnOk")->click();
    ASSERT_EQ(page->adds.size(), 1);
    // Key 0 and a width of 1024, not the 320 of kMonitor, show that the listed X11 screen was
    // taken.
    EXPECT_EQ(page->adds.at(0).screenShareKey, 0);
    EXPECT_EQ(page->adds.at(0).screenCaptureFullWidth, 1024);
}

// A saved scene's share starts again with its token, without the picker, and keeps the new token.
TEST_F(ScreenCastDialogTest, ASavedShareStartsAgainWithItsTokenWithoutThePicker)
{
    startPortal();
    AVSource record = savedShare(QStringLiteral("kiv-test-token-77"));
    KivGstScreen screen;
    ASSERT_TRUE(ScreenShares::instance().screenOf(record, screen));

    EXPECT_EQ(linesOf("Start restored"), 1);
    EXPECT_EQ(linesOf("Start picker"), 0);
    EXPECT_EQ(screen.pipeWireNode, sNode);
    // The restart writes the token it was handed over the one it used, so the caller's record must
    // be kept for the next start.
    EXPECT_NE(record.screenCaptureRestoreToken, QStringLiteral("kiv-test-token-77"));
    EXPECT_TRUE(record.screenCaptureRestoreToken.startsWith(QLatin1String("kiv-test-token-")));
    EXPECT_FALSE(ScreenShares::instance().isEnded(record));
    ScreenShares::instance().release(record);
}

// A token the desktop refuses asks the picker once more; a picker then cancelled leaves the
// source in place, marked as gone.
TEST_F(ScreenCastDialogTest, ARefusedTokenAsksThePickerOnceMore)
{
    startPortal({"--refuse-token"});
    AVSource record = savedShare(QStringLiteral("kiv-test-token-1"));
    KivGstScreen screen;
    ASSERT_TRUE(ScreenShares::instance().screenOf(record, screen));
    // One call to screenOf makes two starts: the first is refused with the token, the second goes
    // to the picker.
    EXPECT_EQ(linesOf("Start refused"), 1);
    EXPECT_EQ(linesOf("Start picker"), 1);
    EXPECT_TRUE(record.screenCaptureRestoreToken.startsWith(QLatin1String("kiv-test-token-")));
    ScreenShares::instance().release(record);

    startPortal({"--refuse-token", "--cancel"});
    AVSource refused = savedShare(QStringLiteral("kiv-test-token-1"));
    KivGstScreen none;
    EXPECT_FALSE(ScreenShares::instance().screenOf(refused, none));
    EXPECT_EQ(linesOf("Start cancelled"), 1);
    // The failed start leaves the saved token untouched in the record.
    EXPECT_EQ(refused.screenCaptureRestoreToken, QStringLiteral("kiv-test-token-1"));
    EXPECT_TRUE(ScreenShares::instance().isEnded(refused));
    EXPECT_FALSE(SourceWarning::unavailableText(refused).isEmpty());
}

// The desktop ending a share marks its source as a gone device is marked.
TEST_F(ScreenCastDialogTest, TheDesktopEndingAShareMarksItsSource)
{
    startPortal();
    AVSource record;
    record.type = AVSource::SCREEN_CAPTURE;
    ASSERT_EQ(ScreenShares::instance().pick(record).status, KivScreenCastShare::Started);
    EXPECT_FALSE(ScreenShares::instance().isEnded(record));
    // 0 can mean "no signal yet" because a running share never has that key.
    int ended = 0;
    QObject::connect(&ScreenShares::instance(), &ScreenShares::shareEnded, page.get(), [&ended](int key) { ended = key; });

    ASSERT_TRUE(sDesktop->closeShares());
    // The end of the share arrives over the bus, so events are run in slices of up to 50 ms until
    // it does. After ten seconds the loop gives up and the checks below fail instead of hanging.
    QDeadlineTimer deadline(10000);
    while (ended == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    EXPECT_EQ(ended, record.screenShareKey);
    EXPECT_TRUE(ScreenShares::instance().isEnded(record));
    EXPECT_FALSE(SourceWarning::unavailableText(record).isEmpty());
    KivGstScreen screen;
    // A share that has ended is not quietly started again by screenOf; it takes a new pick.
    EXPECT_FALSE(ScreenShares::instance().screenOf(record, screen));
    ScreenShares::instance().release(record);
}

// Choosing a source whose share ended again asks the desktop's picker, and the source, in its
// place, takes the new share.
TEST_F(ScreenCastDialogTest, EditingASourceWhoseShareEndedAsksThePickerAgain)
{
    startPortal();
    AVSource record = placedSource(AVSource::SCREEN_CAPTURE, 9, {100, 100, 320, 240});
    ASSERT_EQ(ScreenShares::instance().pick(record).status, KivScreenCastShare::Started);
    const int endedKey = record.screenShareKey;
    ASSERT_TRUE(sDesktop->closeShares());
    QDeadlineTimer deadline(10000);
    while (!ScreenShares::instance().isEnded(record) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The dialog must open on a share already known to be ended, or it would meet a running one
    // and the picker need not be asked.
    ASSERT_TRUE(ScreenShares::instance().isEnded(record));

    DialogEditCapture dialog;
    dialog.setAVSource(record, page.get(), QSize(1920, 1080));
    EXPECT_FALSE(child<QPushButton>(dialog, "btnFullSelectWindow")->isVisibleTo(&dialog));
    child<QPushButton>(dialog, "btnOk")->click();

    // The first picker line is from the pick above, the second from the dialog's OK.
    EXPECT_EQ(linesOf("Start picker"), 2);
    ASSERT_FALSE(page->edits.isEmpty());
    const AVSource& edited = page->edits.last();
    EXPECT_NE(edited.screenShareKey, endedKey);
    EXPECT_FALSE(ScreenShares::instance().isEnded(edited));
    EXPECT_EQ(QRect(edited.x, edited.y, edited.width, edited.height), QRect(100, 100, 320, 240));
    ScreenShares::instance().release(edited);
}

// A source taken off the canvas ends its share: the desktop stops sharing what nothing shows.
TEST_F(ScreenCastDialogTest, DeletingASharedSourceEndsItsShare)
{
    startPortal();
    AVSource record = makeSource(AVSource::SCREEN_CAPTURE, -1, 1, QStringLiteral("Desktop"));
    ASSERT_EQ(ScreenShares::instance().pick(record).status, KivScreenCastShare::Started);
    page->setSources({record});
    page->selectRow(0);

    page->deleteCurrentVideoSource();

    EXPECT_TRUE(page->getAVSources().isEmpty());
    EXPECT_EQ(linesOf("Close"), 1);
    KivGstScreen screen;
    AVSource forgotten = record;
    // With the token gone screenOf can't start the share afresh, so its false shows that the old
    // key is no longer known.
    forgotten.screenCaptureRestoreToken.clear();
    EXPECT_FALSE(ScreenShares::instance().screenOf(forgotten, screen));
}

// A picker without windows is never asked for one: the window mode lists the X windows of
// XWayland's clients, a line says why, and the window taken is one of them, not a shared monitor.
TEST_F(ScreenCastDialogTest, APickerWithoutWindowsLeavesTheXWaylandWindowsAndSaysWhy)
{
    KivGstWindow terminal;
    terminal.owner = QStringLiteral("xterm");
    terminal.name = QStringLiteral("xterm");
    terminal.handle = 21;
    terminal.width = 640;
    terminal.height = 480;
    graphs->windows = {terminal};
    // Source types 1 offers monitors alone, without the window bit 2.
    startPortal({"--source-types", "1"});
    DialogAddCapture dialog;
    dialog.setAVSource(page.get(), AVSource());
    letListingsRun();
    // In screen mode the picker can do all that is asked, so the line stays empty until the mode
    // changes.
    EXPECT_EQ(shareLine(dialog), QString());

    child<QComboBox>(dialog, "cbCaptureMode")->setCurrentIndex(AVSource::CAPTURE_WINDOW);
    letListingsRun();
    EXPECT_EQ(shareLine(dialog), ScreenShares::noPickerWindowsText());
    auto* windows = child<QComboBox>(dialog, "cbAppSelectAppWindow");
    EXPECT_TRUE(windows->isVisibleTo(&dialog));
    ASSERT_EQ(windows->count(), 1);
    child<QPushButton>(dialog, "btnOk")->click();

    ASSERT_EQ(page->adds.size(), 1);
    const AVSource& added = page->adds.at(0);
    EXPECT_EQ(added.screenCaptureMode, int(AVSource::CAPTURE_WINDOW));
    EXPECT_EQ(added.screenCaptureOwner, QStringLiteral("xterm"));
    EXPECT_EQ(added.screenShareKey, 0);
    EXPECT_FALSE(ScreenShares::isShared(added));
    EXPECT_EQ(linesOf("SelectSources"), 0);

    // The screen is still the picker's.
    DialogAddCapture screen;
    screen.setAVSource(page.get(), AVSource());
    child<QPushButton>(screen, "btnOk")->click();
    ASSERT_EQ(page->adds.size(), 2);
    EXPECT_EQ(linesOf("SelectSources types=1 "), 1);
    ScreenShares::instance().release(page->adds.at(1));
}

// The engine's word that a share's stream stopped, with no Closed from the desktop, ends the
// share: its source is marked, the status bar names it, and the desktop's session is closed.
TEST_F(ScreenCastDialogTest, AShareWhoseStreamStoppedIsEndedAndNamed)
{
    startPortal();
    AVSource record = placedSource(AVSource::SCREEN_CAPTURE, 9, {100, 100, 320, 240});
    record.title = QStringLiteral("Desktop");
    ASSERT_EQ(ScreenShares::instance().pick(record).status, KivScreenCastShare::Started);
    AVSource other = makeSource(AVSource::IMAGE, 4, 1, QStringLiteral("Logo"));
    CaptureScene scene{nullptr, [] { return nullptr; }};
    scene.assign({other, record});
    ScreenShareLoss loss(scene);
    int ended = 0;
    QObject::connect(&ScreenShares::instance(), &ScreenShares::shareEnded, page.get(), [&ended](int key) { ended = key; });
    EXPECT_EQ(loss.notice(), QString());

    // Source 4 is an image without a share. Its loss must leave the share of source 9 running.
    loss.onLost(4);
    EXPECT_FALSE(ScreenShares::instance().isEnded(record));
    loss.onLost(9);

    // The signal has come by the time onLost returns, so no events are run first. Closing the
    // desktop's session goes over the bus and is waited for below.
    EXPECT_EQ(ended, record.screenShareKey);
    EXPECT_TRUE(ScreenShares::instance().isEnded(record));
    EXPECT_FALSE(SourceWarning::unavailableText(record).isEmpty());
    EXPECT_TRUE(loss.notice().contains(QStringLiteral("Desktop"))) << loss.notice().toStdString();
    QDeadlineTimer deadline(10000);
    while (linesOf("Close") == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(linesOf("Close"), 1);
    ScreenShares::instance().release(record);
}
