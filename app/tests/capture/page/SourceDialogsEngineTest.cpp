// The source dialogs the user's way: the real capture page form and engine in multiple mode, on
// an X server of the test's own with openbox, whose window list the window capture reads.
#include "KivTestWindow.h"
#include "capture/CapturePageFixture.h"
#include "capture/dialogs/DialogAddCapture.h"
#include "capture/dialogs/DialogAddVideo.h"
#include "capture/dialogs/DialogEditCapture.h"
#include "capture/SourcesTestPage.h"
#include "media/RecordSettingManager.h"
#include "models/PlaybackListManager.h"
#include "support/ShownPicture.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// Points on the canvas are given in this size throughout. It has to equal the sense_resolution
// that SetUp stores, since canvasPixel and framePixel scale by it.
const QSize kCanvas(1280, 720);
// Set only for the child process. It is what stops the child from starting a further child when it
// runs the same test.
constexpr char kPrivateDisplayVariable[] = "KIV_TEST_PRIVATE_DISPLAY";

bool onPrivateDisplay()
{
    return !qEnvironmentVariableIsEmpty(kPrivateDisplayVariable);
}

// The temporary folder the program was started with, before a test home named "Brevant Nova-..."
// took its place.
const QString kStartTemporaryFolder = QDir::tempPath();

// Runs the filtered tests again in a child on an X server of its own with openbox, so that the
// window list is real and no other test's windows are rearranged.
void runOnPrivateDisplay(const QString& filter)
{
    // xvfb-run keeps its authority file in TMPDIR and cannot take a folder name with a space: the
    // child's scratch goes to a folder of its own in the temporary folder the program started with.
    ASSERT_FALSE(kStartTemporaryFolder.contains(QLatin1Char(' ')))
        << "xvfb-run cannot keep its files in " << kStartTemporaryFolder.toStdString();
    // Declared before the process, so that the folder is removed only after the process object is
    // gone. Qt replaces the XXXXXX with characters that make the name unique.
    QTemporaryDir scratch(kStartTemporaryFolder + QLatin1Char('/') + QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                          + QStringLiteral("-XXXXXX"));
    ASSERT_TRUE(scratch.isValid()) << scratch.errorString().toStdString();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kPrivateDisplayVariable), QStringLiteral("1"));
    // The child reads its own kStartTemporaryFolder from this, and SetUp checks there that it is
    // not the shared folder.
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    child.setProcessEnvironment(environment);
    // The child's test output goes straight to this program's output, so a failure in the child
    // can be read in the parent's log.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // sh takes the two arguments after the script as $0 and $1, here the test program and the
    // filter. The second of sleep gives openbox time to take over the display. The exit code is
    // saved before openbox is stopped, as otherwise the shell would return the result of the kill
    // or the wait instead of the tests' own.
    const QString script = QStringLiteral("openbox --sm-disable & wm=$!; sleep 1; \"$0\" --gtest_filter=\"$1\"; "
                                          "rc=$?; kill $wm; wait $wm; exit $rc");
    // Each run searches for a free display from a number of its own, so that it never takes the
    // number of a server that is still going away.
    static int runs = 0;
    // Process 12345 starts its search at 200 + 45 = 245 for the first run and at 265 for the
    // second. With -a, xvfb-run goes upwards from that number until it finds a free one.
    const int firstDisplay = 200 + int(QCoreApplication::applicationPid() % 300) + 20 * runs++;
    // The screen is 1920 wide so that the 1300 wide main window and the magenta window fit side by
    // side. With -noreset the server keeps its state when its last client leaves, for instance
    // between two short-lived programs.
    child.start(QStringLiteral("xvfb-run"),
                {QStringLiteral("-a"), QStringLiteral("-n"), QString::number(firstDisplay), QStringLiteral("-s"), QStringLiteral("-screen 0 1920x1080x24 -noreset"),
                 QStringLiteral("sh"), QStringLiteral("-c"), script, QCoreApplication::applicationFilePath(), filter});
    const bool ended = child.waitForFinished(150000);
    // The process is ended and waited for before the assertion below, because a failed ASSERT
    // returns at once and would destroy a QProcess that is still running.
    if (!ended) {
        child.kill();
        child.waitForFinished(5000);
    }
    ASSERT_TRUE(ended) << "the child on its own display did not end in 150 s";
    EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0);
    // xvfb-run and the child's tests remove what they made there.
    EXPECT_EQ(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// Tests ask this in the parent and again in the child, before they look at the private display.
// Platforms other than xcb, such as offscreen, have no window list or real screen to grab, so they
// are skipped.
bool canRunOnPrivateDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

// The limits are wide because scaling and lossy encoding shift colours. Pure #ff00ff passes with
// room to spare, while white fails on its green part and black on its red.
bool isMagenta(const QColor& color)
{
    return color.red() > 180 && color.green() < 90 && color.blue() > 180;
}

bool isGreen(const QColor& color)
{
    return color.red() < 90 && color.green() > 150 && color.blue() < 90;
}

// A 3 s film of one colour with a tone, H.264 and AAC in MP4.
bool makeFilm(const QString& path, const QString& colour)
{
    // 30 frames a second for 3 s make 90 frames. The colour is passed in ffmpeg's own notation,
    // such as 0x00ff00.
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-f", "lavfi", "-i", QStringLiteral("color=c=%1:s=320x240:r=30:d=3").arg(colour),
                  "-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                  "-c:a", "aac", "-shortest", "-y", path});
    // The wait is also false when ffmpeg could not be started or took over a minute, so the exit
    // code is read only once the process has ended.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

// The codec names of a file's streams, as ffprobe reads them.
QStringList codecsOf(const QString& file)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "stream=codec_name", "-of",
                                            "default=noprint_wrappers=1:nokey=1", file});
    if (!probe.waitForFinished(30000))
        return {};
    QStringList codecs = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Sorted, so that a comparison does not depend on which stream the file lists first: aac
    // always comes before h264.
    codecs.sort();
    return codecs;
}

// A frame from the middle of a recording, decoded by ffmpeg.
QImage frameOf(const QString& file, const QString& folder)
{
    // The picture lies beside the recording, so the caller has to list the recordings by their
    // extensions.
    const QString picture = folder + QStringLiteral("/frame.png");
    QProcess ffmpeg;
    // A second before the end (or the first frame of a shorter file): a loaded machine starts a
    // recording's picture late, and a seek past its end makes no picture and no error.
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-sseof", "-1", "-i", file, "-frames:v", "1", "-y", picture});
    // A failure is reported as a null image, which the caller has to check before it reads pixels.
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0)
        return {};
    return QImage(picture);
}

// The recording may have another size than the canvas. In a 1920x1080 frame the canvas point
// (1000, 555) is read at (1500, 832). The frame must not be null.
QColor framePixel(const QImage& frame, QPoint canvasPoint)
{
    return frame.pixelColor(canvasPoint.x() * frame.width() / kCanvas.width(),
                            canvasPoint.y() * frame.height() / kCanvas.height());
}

// Picks the film in the film dialog's file chooser, as a user does.
void chooseFilm(DialogAddVideo* dialog, const QString& film)
{
    // The handler has to be in place before the click at the end, which opens the modal chooser.
    whenModal<QFileDialog>([film](QFileDialog* chooser) {
        // This is the name of the line edit inside Qt's own file dialog; a native system chooser
        // has no such child.
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(film);
        QTest::keyClick(name, Qt::Key_Return);
        // A chooser that did not accept the name is closed here, so that the test fails at a later
        // check and does not hang in an open dialog.
        if (chooser->isVisible())
            chooser->reject();
    });
    dialog->findChild<QPushButton*>(QStringLiteral("btnOpenVideo"))->click();
}

// Runs the page in a real window with the engine behind it. The order of the members matters: the
// engine and the settings folder come before the page, and state refers to the page, so it follows
// it. They are destroyed in reverse. The members are built in the parent process too, but only the
// child on its private display goes through the whole of SetUp.
class SourceDialogsEngine : public testing::Test {
protected:
    const QString engineLog = KivTestEngine::start();
    AppTestEnvironment env;
    QMainWindow window;
    Ui_mainWindow ui;
    PageUnderTest page;
    MainPageTestAccess state{page};
    QWidget magenta;

    void SetUp() override
    {
        // The parent only starts the child, so it needs neither a shown window nor a running
        // preview.
        if (!onPrivateDisplay())
            return;
        ASSERT_NE(kStartTemporaryFolder.toStdString(), "/tmp") << "the child's scratch would go to the shared folder";
        qputenv("BREVANT_NOVA_TEST_ANSWERS", "faq=accept");
        TestAccounts::use({});
        ASSERT_TRUE(ui.setupUi(&window));
        window.resize(1300, 950);
        window.move(0, 0);
        window.show();
        // windowHandle() is null until the window has been shown, and a grab of the screen is of
        // use only once the window is exposed.
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return window.windowHandle()->isExposed(); }));
        page.setRootLayout(window.centralWidget());
        // The mode and the canvas settings have to stand before changeState takes the page to its
        // preview.
        state.mode() = PREVIEW_MODE_MULTIPLE;
        setCommon("sense_resolution", "1280x720");
        setCommon("sense_framerate", "30");
        setCommon("is_first_run", false);
        page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, false);
    }

    // The settings object lives for this one statement. Its destructor writes the value to the
    // file, so a reader that opens the file afterwards finds it.
    void setCommon(const char* key, const QVariant& value)
    {
        QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue(key, value);
    }

    // Gives null for an unknown name. Callers use the result directly, so the names have to match
    // the form's object names.
    template <typename T = QWidget>
    T* child(const char* name)
    {
        return window.centralWidget()->findChild<T*>(QLatin1String(name));
    }

    // A window of one colour beside the main window, listed by the window manager.
    void showMagentaWindow()
    {
        // addWindowCapture looks for this title in the dialog's rows, and the tests compare it
        // with the name stored in the source.
        magenta.setWindowTitle(QStringLiteral("kiv magenta"));
        magenta.setStyleSheet(QStringLiteral("background-color: #ff00ff;"));
        magenta.setAttribute(Qt::WA_StyledBackground);
        // Spans x 1400 to 1879: to the right of the main window and inside the 1920 wide screen,
        // so that neither window covers the other.
        magenta.setGeometry(1400, 200, 480, 360);
        magenta.show();
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return magenta.windowHandle()->isExposed(); }));
        // An exposed window is not yet a listed one. The window manager updates its list in its
        // own time, so the list is asked again for up to 10 s.
        const bool listed = KivTestEngine::waitFor(
            [&] {
                const QList<KivGstWindow> windows = page.getWindowApplicationList();
                return std::any_of(windows.cbegin(), windows.cend(), [](const KivGstWindow& w) {
                    return w.name == QLatin1String("kiv magenta");
                });
            },
            10000);
        ASSERT_TRUE(listed) << "the window manager never listed the magenta window";
    }

    QWidget* preview() { return window.centralWidget()->findChild<QWidget*>("widgetVideo"); }

    // Reads the pixels from the screen instead of having the widget draw itself, so that a picture
    // put into the native window from outside Qt's painting is included. Pending events are
    // handled first, so that outstanding repaints can happen.
    QImage grabPreview()
    {
        QCoreApplication::processEvents();
        return preview()->screen()->grabWindow(preview()->winId()).toImage();
    }

    // The canvas keeps its shape and is centred in the preview, with bars on two sides where the
    // shapes differ. In an 800x600 grab the scale is 0.625 and the bars above and below are 75
    // high, so the canvas point (1000, 555) is read at (625, 421).
    static QColor canvasPixel(const QImage& shot, QPoint canvasPoint)
    {
        const double scale = std::min(double(shot.width()) / kCanvas.width(), double(shot.height()) / kCanvas.height());
        const double left = (shot.width() - kCanvas.width() * scale) / 2;
        const double top = (shot.height() - kCanvas.height() * scale) / 2;
        return shot.pixelColor(int(left + canvasPoint.x() * scale), int(top + canvasPoint.y() * scale));
    }

    // Waits until the preview shows the colour test at the canvas point; keeps the last grab.
    bool previewShows(QPoint canvasPoint, bool (*colour)(const QColor&), QImage& shot)
    {
        // Every try takes a fresh grab, since the source may appear late. After a timeout shot
        // holds the last one, which the failure message can save.
        return KivTestEngine::waitFor(
            [&] {
                shot = grabPreview();
                return !shot.isNull() && colour(canvasPixel(shot, canvasPoint));
            },
            15000);
    }

    // The process id in the name keeps runs at the same time from overwriting each other's
    // pictures. Where the call stands in an assertion's message, it runs only if that assertion
    // fails.
    static QString keepShot(const QImage& shot, const char* name)
    {
        const QString folder = qEnvironmentVariable("KIV_TEST_SHOTS", QDir::tempPath());
        const QString file = QDir(folder).filePath(
            QStringLiteral("source-dialogs-%1-%2.png").arg(QLatin1String(name)).arg(QCoreApplication::applicationPid()));
        return shot.save(file) ? file : QStringLiteral("(not saved)");
    }

    // Returns a copy of the first source of the type, so it keeps its values while the page goes
    // on changing the list. Without a match it is a default source, and callers have to check a
    // field that tells the two apart.
    AVSource sourceOfType(int type)
    {
        for (const AVSource& source : state.sources()) {
            if (source.type == type)
                return source;
        }
        return AVSource();
    }

    void addWindowCapture();
    void addFilm(const QString& film);
    void recordThreeSeconds(const QString& folder);
};

void SourceDialogsEngine::addWindowCapture()
{
    // Shared with the handler, which may still run after a failed assertion has left this
    // function; a reference to a local would dangle then.
    auto done = std::make_shared<bool>(false);
    whenModal<DialogAddCapture>([done](DialogAddCapture* dialog) {
        auto* rows = dialog->findChild<QComboBox*>(QStringLiteral("cbAppSelectAppWindow"));
        // The rows may be filled only after the dialog has opened, so picking one has to wait for
        // the first.
        KivTestEngine::waitFor([rows] { return rows->count() > 0; }, 5000);
        dialog->findChild<QComboBox*>(QStringLiteral("cbCaptureMode"))->setCurrentIndex(AVSource::CAPTURE_WINDOW);
        for (int row = 0; row < rows->count(); ++row) {
            // Only the end of the row's text is compared, as something else stands before the
            // title. If no row matches, the current one stays and the caller's check of the
            // source's name fails.
            if (rows->itemText(row).endsWith(QLatin1String(" - kiv magenta")))
                rows->setCurrentIndex(row);
        }
        dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        // OK may leave the dialog open if it refuses the input. Closing it lets the test reach its
        // checks.
        if (dialog->isVisible())
            dialog->reject();
        *done = true;
    });
    // click() does nothing on a disabled button, and without this check the wait below would run
    // its full minute.
    ASSERT_TRUE(child<QPushButton>("btnAddCapture")->isEnabled());
    // The page takes its buttons' clicks queued.
    child<QPushButton>("btnAddCapture")->click();
    ASSERT_TRUE(KivTestEngine::waitFor([done] { return *done; }, 60000));
    // The condition can never hold, so this waits the full 200 ms. The handler sets done while the
    // dialog is still being closed, and the page adds the source only after that.
    KivTestEngine::waitFor([] { return false; }, 200);
}

void SourceDialogsEngine::addFilm(const QString& film)
{
    auto done = std::make_shared<bool>(false);
    whenModal<DialogAddVideo>([film, done](DialogAddVideo* dialog) {
        chooseFilm(dialog, film);
        // The film takes x 760 to 1240 and y 420 to 690, inside the 1280x720 canvas. The test that
        // checks the picture relies on these numbers.
        dialog->findChild<QSlider*>(QStringLiteral("sliderWidth"))->setValue(480);
        dialog->findChild<QSlider*>(QStringLiteral("sliderHeight"))->setValue(270);
        dialog->findChild<QSlider*>(QStringLiteral("sliderX"))->setValue(760);
        dialog->findChild<QSlider*>(QStringLiteral("sliderY"))->setValue(420);
        dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        if (dialog->isVisible())
            dialog->reject();
        *done = true;
    });
    ASSERT_TRUE(child<QPushButton>("btnAddFilm")->isEnabled());
    child<QPushButton>("btnAddFilm")->click();
    ASSERT_TRUE(KivTestEngine::waitFor([done] { return *done; }, 60000));
    KivTestEngine::waitFor([] { return false; }, 200);
}

// Makes one recording of the current canvas in the folder. The path, the settings for the device
// and the chosen device id are set up before addRecord, and the function returns only after the
// recording's sink is gone, so that the caller can read the file.
void SourceDialogsEngine::recordThreeSeconds(const QString& folder)
{
    PlaybackListManager::getInstance()->updateCurrentRecordPath(folder + "/");
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->createRecordSettingFile();
    store->createRecordInfoByDevice("DeviceMulti", KivGstDevice::PRODUCT_NONE);
    store->updateCurrentDeviceId("DeviceMulti");
    store->updateRecordQualitySelectedIndex(2);
    // Handed to addRecord to be filled in; the sink id is then needed to end the recording.
    int encoderId = -1;
    int sinkId = -1;
    ASSERT_FALSE(page.addRecord(encoderId, sinkId, {}, {}, KivGstVideoDevice()).isEmpty())
        << KivTestEngine::logText().right(4000).toStdString();
    KivTestEngine::waitFor([] { return false; }, 3000);
    // The spy has to exist before deleteSink is called, or it could miss a signal sent early.
    QSignalSpy deleted(state.graph(), &KivMediaGraph::deleteSinkStatus);
    ASSERT_TRUE(state.graph()->deleteSink(sinkId));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !deleted.isEmpty(); }, 20000));
}

} // namespace

// Follows two sources through the whole program: from their dialogs to the preview, then into a
// recorded file, and last through a live edit that is cancelled. The parent process only starts
// the child; everything after the early return runs in the child on its own display.
TEST_F(SourceDialogsEngine, AWindowAndAFilmAddedWithTheirDialogsAreShownRecordedAndEditedLive)
{
    if (!canRunOnPrivateDisplay())
        GTEST_SKIP() << "needs an X server, xvfb-run, openbox and ffmpeg";
    if (!onPrivateDisplay()) {
        // The pattern has to match this test's name, since it alone selects what the child runs.
        runOnPrivateDisplay(QStringLiteral("SourceDialogsEngine.AWindowAndAFilm*"));
        return;
    }
    showMagentaWindow();
    addWindowCapture();
    // Kept to the end of the test as the place that Cancel has to bring back.
    const AVSource capture = sourceOfType(AVSource::SCREEN_CAPTURE);
    ASSERT_EQ(capture.type, int(AVSource::SCREEN_CAPTURE)) << KivTestEngine::logText().right(4000).toStdString();
    EXPECT_EQ(capture.screenCaptureName, QStringLiteral("kiv magenta"));
    // The middle is far from the edges, so rounding in the scaling cannot move the checked pixel
    // off the source.
    const QPoint captureMiddle(capture.x + capture.width / 2, capture.y + capture.height / 2);
    QImage shot;
    ASSERT_TRUE(previewShows(captureMiddle, isMagenta, shot))
        << "the window never showed at its place; grab kept in " << keepShot(shot, "window").toStdString();

    QTemporaryDir folder;
    const QString film = folder.filePath(QStringLiteral("green.mp4"));
    ASSERT_TRUE(makeFilm(film, QStringLiteral("0x00ff00")));
    addFilm(film);
    const AVSource added = sourceOfType(AVSource::FILM);
    ASSERT_EQ(added.filePath, film) << KivTestEngine::logText().right(4000).toStdString();
    EXPECT_EQ(QRect(added.x, added.y, added.width, added.height), QRect(760, 420, 480, 270));
    // The middle of the place set in addFilm: 760 + 480 / 2 and 420 + 270 / 2.
    const QPoint filmMiddle(1000, 555);
    ASSERT_TRUE(previewShows(filmMiddle, isGreen, shot))
        << "the film never showed at its place; grab kept in " << keepShot(shot, "film").toStdString();

    // A folder apart from the film's, whose MP4 would otherwise be counted as a second recording.
    QTemporaryDir records;
    recordThreeSeconds(records.path());
    const QStringList files = QDir(records.path()).entryList({"*.mp4", "*.mov", "*.mkv"}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << records.path().toStdString();
    const QString recording = records.filePath(files.first());
    EXPECT_EQ(codecsOf(recording), (QStringList{QStringLiteral("aac"), QStringLiteral("h264")}));
    const QImage frame = frameOf(recording, records.path());
    ASSERT_FALSE(frame.isNull()) << "ffmpeg could not decode the recording";
    // Both colours are read from the same frame, so the two sources were recorded together and at
    // the places the preview showed.
    EXPECT_TRUE(isMagenta(framePixel(frame, captureMiddle))) << framePixel(frame, captureMiddle).name().toStdString();
    EXPECT_TRUE(isGreen(framePixel(frame, filmMiddle))) << framePixel(frame, filmMiddle).name().toStdString();

    // Editing the window source: a drag of its left edge shows at once, Cancel puts it back.
    auto* list = child<QListWidget>("listAVSource");
    const AVSource live = sourceOfType(AVSource::SCREEN_CAPTURE);
    // The widget's order differs from that of the sources, so the row is looked up by the source's
    // id and creation time.
    const int row = page.findListIdxBySrcId(live.srcId, live.createdTime);
    ASSERT_GE(row, 0);
    QListWidgetItem* item = list->item(row);
    // A row outside the visible part could not be clicked. visualItemRect counts from the
    // viewport, which is why the click goes there and not to the list itself.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    // Filled in by the handler while the dialog is open, because Cancel undoes the very values
    // that are to be checked. The -1 stays if the handler never gets that far.
    int movedX = -1;
    int movedInEngine = -1;
    bool edited = false;
    QImage movedShot;
    whenModal<DialogEditCapture>([&](DialogEditCapture* dialog) {
        auto* slider = dialog->findChild<QSlider*>(QStringLiteral("sliderX"));
        // The drag starts on the handle, where the source's left edge stands.
        const int handle = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), slider->value(),
                                                           slider->width());
        // The press has to land on the handle itself, since a press on the groove beside it is not
        // the start of a drag. The moves then go on in steps of 20 pixels up to the middle of the
        // slider, with the button held.
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(handle + 2, slider->height() / 2));
        for (int x = handle + 2; x <= slider->width() / 2; x += 20)
            QTest::mouseMove(slider, QPoint(x, slider->height() / 2));
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, slider->height() / 2));
        KivTestEngine::waitFor([] { return false; }, 500);
        movedX = sourceOfType(AVSource::SCREEN_CAPTURE).x;
        // Asks the engine as well as the page, as the page's list could change without the engine
        // having moved the picture.
        movedInEngine = state.graph()->getOverlayInfo(sourceOfType(AVSource::SCREEN_CAPTURE).srcId).x;
        // The result is not checked here. The call gives the picture time to move and leaves a
        // grab in movedShot, which is saved further down.
        previewShows(QPoint(movedX + capture.width / 2, captureMiddle.y()), isMagenta, movedShot);
        dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        edited = true;
    });
    child<QPushButton>("btnEditPipSBar")->click();
    ASSERT_TRUE(KivTestEngine::waitFor([&edited] { return edited; }, 60000));
    KivTestEngine::waitFor([] { return false; }, 200);
    EXPECT_GT(movedX, capture.x + 100) << "the drag did not move the source on the canvas";
    // Compared with the page's value rather than a fixed number, because the place that the drag
    // ends at depends on the slider's width on screen.
    EXPECT_EQ(movedInEngine, movedX) << "the drag did not reach the engine at once";
    keepShot(movedShot, "moved");
    const AVSource restored = sourceOfType(AVSource::SCREEN_CAPTURE);
    EXPECT_EQ(restored.x, capture.x);
    EXPECT_EQ(restored.screenCaptureName, QStringLiteral("kiv magenta"));
    ASSERT_NE(state.graph(), nullptr);
    // Cancel has to undo the move in both places: in the page's list and in the running engine.
    EXPECT_EQ(state.graph()->getOverlayInfo(restored.srcId).x, capture.x) << "the engine kept the dragged place";
    KivTestEngine::waitFor([] { return false; }, 1000);
    keepShot(grabPreview(), "restored");
    // The preview is stopped while the window and the page still exist, before the fixture takes
    // them down.
    ASSERT_TRUE(page.stopPreview());
}

// The film dialog on the real page: its Image tab, opened by a click on the tab, shows the turn
// buttons as their pictures on screen, and a click on one turns the film that OK adds.
TEST_F(SourceDialogsEngine, TheFilmDialogShowsItsTurnPicturesAndTurnsTheAddedFilm)
{
    if (!canRunOnPrivateDisplay())
        GTEST_SKIP() << "needs an X server, xvfb-run, openbox and ffmpeg";
    if (!onPrivateDisplay()) {
        runOnPrivateDisplay(QStringLiteral("SourceDialogsEngine.TheFilmDialogShowsItsTurnPictures*"));
        return;
    }
    QTemporaryDir folder;
    const QString film = folder.filePath(QStringLiteral("green.mp4"));
    ASSERT_TRUE(makeFilm(film, QStringLiteral("0x00ff00")));
    QImage shown;
    QRect place;
    auto done = std::make_shared<bool>(false);
    whenModal<DialogAddVideo>([&, done](DialogAddVideo* dialog) {
        chooseFilm(dialog, film);
        QTabBar* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->tabBar();
        // Tab 1 is the second one. It is opened by a real mouse click on the tab bar, not by a
        // call that sets the index.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
        auto* turn = dialog->findChild<QPushButton*>(QStringLiteral("btnRotateRight"));
        KivTestEngine::waitFor([turn] { return turn->isVisible(); }, 10000);
        // A visible button need not have been painted on the screen yet, so the grab waits a
        // little longer.
        KivTestEngine::waitFor([] { return false; }, 300);
        // Taken before the button is clicked. The grab starts at the dialog's top left corner, so
        // the button's place mapped to the dialog can be used in it unchanged.
        shown = dialog->screen()->grabWindow(dialog->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        place = QRect(turn->mapTo(dialog, QPoint(0, 0)), turn->size());
        QTest::mouseClick(turn, Qt::LeftButton);
        dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        if (dialog->isVisible())
            dialog->reject();
        *done = true;
    });
    child<QPushButton>("btnAddFilm")->click();
    ASSERT_TRUE(KivTestEngine::waitFor([done] { return *done; }, 60000));
    KivTestEngine::waitFor([] { return false; }, 200);

    // Converted to a format with an alpha channel, so that the transparent parts of the picture
    // can be told from its ink.
    const QImage picture =
        QImage(QStringLiteral(":/images/component_btn_rotate_right_n.png")).convertToFormat(QImage::Format_ARGB32);
    // The comparison below goes point by point and has a meaning only if both pictures are equally
    // large.
    ASSERT_EQ(place.size(), picture.size()) << "the turn button is not the size of its picture";
    // Hovered by the pointer (white) or not (grey), the picture's ink is on screen where the picture has it.
    EXPECT_EQ(pointsNotShown(shown.copy(place), picture, 100), 0)
        << "the screen kept in " << keepShot(shown, "turn-buttons").toStdString();
    const AVSource added = sourceOfType(AVSource::FILM);
    ASSERT_EQ(added.filePath, film) << KivTestEngine::logText().right(4000).toStdString();
    // Any value other than the first one counts as turned; which turn it is, the test leaves open.
    EXPECT_NE(added.rotateFlip, AVSource::ROTATE_FLIP_FIRST) << "the click on the turn button did not turn the film";
    ASSERT_TRUE(page.stopPreview());
}

TEST_F(SourceDialogsEngine, TwoMonitorsAreSteppedThroughByTheAddDialog)
{
    if (!canRunOnPrivateDisplay() || QStandardPaths::findExecutable(QStringLiteral("xrandr")).isEmpty())
        GTEST_SKIP() << "needs an X server, xvfb-run, openbox and xrandr";
    if (!onPrivateDisplay()) {
        runOnPrivateDisplay(QStringLiteral("SourceDialogsEngine.TwoMonitors*"));
        return;
    }
    // The screen splits into two monitors side by side, as two displays would be listed.
    const QStringList monitors[] = {{"--setmonitor", "kivleft", "960/254x1080/286+0+0", "screen"},
                                    {"--setmonitor", "kivright", "960/254x1080/286+960+0", "none"}};
    // The geometry reads width/mm x height/mm + x + y. Two halves of 960 pixels, at x 0 and x 960,
    // fill the 1920 wide screen without overlapping.
    for (const QStringList& arguments : monitors) {
        QProcess xrandr;
        xrandr.start(QStringLiteral("xrandr"), arguments);
        ASSERT_TRUE(xrandr.waitForFinished(10000));
        ASSERT_EQ(xrandr.exitCode(), 0) << xrandr.readAllStandardError().toStdString();
    }
    QStringList names;
    bool done = false;
    whenModal<DialogAddCapture>([&names, &done](DialogAddCapture* dialog) {
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("labelFullSelectName"));
        // The label may get its text only after the dialog has opened; an empty first name would
        // spoil the list compared below.
        KivTestEngine::waitFor([label] { return !label->text().isEmpty(); }, 5000);
        names << label->text();
        // Two steps over two monitors lead back to the start, so the names are 0, 1 and 0 again.
        // This shows both the step forward and the wrap at the end, and OK then takes monitor 0.
        for (int i = 0; i < 2; ++i) {
            dialog->findChild<QPushButton*>(QStringLiteral("btnFullSelectWindow"))->click();
            names << label->text();
        }
        dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        done = true;
    });
    child<QPushButton>("btnAddCapture")->click();
    ASSERT_TRUE(KivTestEngine::waitFor([&done] { return done; }, 60000));

    EXPECT_EQ(names, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}));
    const AVSource screen = sourceOfType(AVSource::SCREEN_CAPTURE);
    EXPECT_EQ(screen.screenCaptureFullName, QStringLiteral("0"));
    // The width of one monitor; the whole screen would give 1920.
    EXPECT_EQ(screen.screenCaptureFullWidth, 960);
    if (state.graph())
        page.stopPreview();
}
