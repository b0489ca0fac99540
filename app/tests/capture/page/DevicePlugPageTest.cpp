/*
 * Runs the capture page against a fake device provider and fake media graphs to check what happens
 * when capture devices come, go, are busy or become free. Tests add devices to the provider, call
 * startPage(), which builds the page with its widgets and responders, and then change the devices
 * or the page's state. Much of the work happens in timers and queued events, so results are
 * awaited with waitForPage(), which keeps the event loop running. The provider, the engine and the
 * device monitor are shared by the process and are therefore reset between starts.
 */
#include "capture/devices/DeviceChangeIntake.h"
#include "capture/devices/CaptureDeviceList.h"
#include "capture/devices/DevicePlugHandling.h"
#include "capture/page/MainPage.h"
#include "capture/MainPageTestAccess.h"
#include "models/AVSourceController.h"
#include "devices/QtLogCapture.h"
#include "foundation/SettingsGroupName.h"
#include "support/AppTestEnvironment.h"
#include "support/FakeEngineResponder.h"
#include "support/FakeMediaGraph.h"
#include "support/TestCaptureDevices.h"
#include "FakeUvcDevice.h"
#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kPlugCaps = QStringLiteral("video/x-raw, format=YUY2, width=1920, height=1080, framerate=30/1");

// The capture page with the devices' availability given by the test; it notes when each
// availability report reached it.
class PlugTestPage : public MainPage {
public:
    // Ids the page is told are in use. Both overrides below read it at each call, so clearing it
    // in the middle of a test frees the device for the next check.
    QStringList busy;
    // Milliseconds since the page was built, one entry per report; the difference between two
    // entries is the interval between checks.
    QList<qint64> availabilityReports;
    QElapsedTimer clock;

    PlugTestPage() { clock.start(); }
    bool isDeviceAvailable(KivGstDevice::TYPE, QString id, bool) override { return !busy.contains(id); }
    bool probeDeviceAvailable(KIV_CHECKED_DEVICE_TYPE, const QString& id) override { return !busy.contains(id); }
    void onDeviceAvailable(CheckedDeviceInfo device) override
    {
        // Noted before the real handling runs, so a report that the page puts off is counted too.
        availabilityReports.append(clock.elapsed());
        MainPage::onDeviceAvailable(device);
    }
};

// Answers the newest fake graph's source removals as the engine does.
class RemovalResponder : public QObject {
public:
    // The factory is only borrowed and belongs to the page, so this object has to be destroyed
    // before the page is.
    explicit RemovalResponder(FakeMediaGraphFactory* factory) : mFactory(factory)
    {
        connect(&mTimer, &QTimer::timeout, this, [this] { answer(); });
        mTimer.start(20);
    }

private:
    void answer()
    {
        // Null until the page has built its first graph.
        FakeMediaGraph* graph = mFactory->last();
        if (!graph)
            return;
        // Counted, not compared: a new graph may take the address of the one deleted before it.
        if (mFactory->graphs.size() != mGraphs) {
            mGraphs = mFactory->graphs.size();
            // A new graph starts with its own list of calls, so reading starts at its beginning
            // again.
            mSeen = 0;
        }
        // mSeen survives between timer ticks, so each call is answered once. The size is read anew
        // at every step, so calls added by slots during the emit are handled in the same pass.
        for (; mSeen < graph->calls.size(); ++mSeen) {
            const QString call = graph->calls[mSeen];
            // The recorded text is the call's name followed by its arguments:
            // "removeSourceFromGraphAsync 7" reports success for source 7. The blank at the end of
            // the prefix keeps out calls whose names merely begin the same way.
            if (call.startsWith(QLatin1String("removeSourceFromGraphAsync ")))
                Q_EMIT graph->removeSourceStatus(REMOVE_SOURCE_STATUS_SUCCESS, call.section(' ', 1, 1).toInt());
        }
    }
    FakeMediaGraphFactory* mFactory;
    QTimer mTimer;
    qsizetype mGraphs = 0;
    int mSeen = 0;
};

// Runs the event loop until the condition holds or the time is up. With a condition that is never
// true it serves as a plain wait that still delivers events.
bool waitForPage(const std::function<bool()>& done, int ms = 10000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more after the loop, so a condition met by the last batch of events still counts.
    return done();
}

// Calling this again with the same name, index and uid describes the same card, which the test
// that unplugs it and plugs it back in relies on.
GstDevice* card(const QString& name, int index, const QString& uid)
{
    return TestCaptureDevices::camera(name, 0x2B6E, 0x00A6, index, kPlugCaps, uid);
}

class DevicePlugPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestDeviceProvider::prepare();
        // The provider's devices outlive a test, so those of the one before are removed.
        KivTestDeviceProvider::clear();
    }
    // Not part of SetUp, so a test can plug in its devices before the page first looks for them.
    void startPage()
    {
        // The temporary QSettings is destroyed at the end of this statement, which writes the
        // value out before the page is built.
        QSettings(environment.settingsFile("common_setting"), QSettings::NativeFormat).setValue("is_first_run", false);
        KivTestEngine::start();
        KivTestDeviceProvider::start();
        // Drops a monitor left over from an earlier start, so the new page does not work with its
        // old devices.
        KivGstDeviceMonitor::destroyInstance();
        page = std::make_unique<PlugTestPage>();
        auto factory = std::make_unique<FakeMediaGraphFactory>();
        // Taken before the factory moves into the page, which owns it from then on.
        graphs = factory.get();
        page->setGraphFactory(std::move(factory));
        page->devicePlug().setWaitLimits(1000, 3000);
        page->deviceChanges().setIntervals({100, 300});
        responder = std::make_unique<FakeEngineResponder>(graphs);
        removals = std::make_unique<RemovalResponder>(graphs);
        root = std::make_unique<QWidget>();
        (new QListWidget(root.get()))->setObjectName(QStringLiteral("listDevice1"));
        (new QListWidget(root.get()))->setObjectName(QStringLiteral("listAVSource"));
        (new QPushButton(root.get()))->setObjectName(QStringLiteral("btnFullscreen"));
        (new QLabel(root.get()))->setObjectName(QStringLiteral("labelNoDeviceDesc"));
        // Comes after the named widgets are in place, since the page fills the lists under this
        // root.
        page->setRootLayout(root.get());
    }
    void TearDown() override
    {
        // Both responders point into the factory that the page owns, so they go first. The page
        // itself is missing if a test never called startPage().
        removals.reset();
        responder.reset();
        if (page)
            page->destroyDeviceMonitor();
    }
    // Returns an empty id when no listed device has the name, which the tests also use to see that
    // an unplugged device has left the list.
    QString videoId(const QString& name)
    {
        for (const QString& id : page->getVideoDeviceIdList()) {
            if (page->getVideoDeviceById(id).name == name)
                return id;
        }
        return {};
    }
    AVSource deviceSource(const QString& id)
    {
        AVSource source;
        source.type = AVSource::VIDEO_DEVICE;
        source.deviceId = id;
        // Read from the page's own device list, so the device has to be listed before its source
        // is built.
        source.masterDeviceId = page->getVideoDeviceById(id).masterId;
        source.title = id;
        source.zOrder = 1;
        // The creation time identifies the source's row in listItemId(), since the engine's id
        // changes when a device comes back.
        source.createdTime = 4242;
        source.deviceSourceFormat = VIDEO_FORMAT_YUY2;
        source.deviceSourceFpsN = 30;
        source.deviceSourceFpsD = 1;
        return source;
    }
    // Finds a row by creation time and returns the engine id stored with it: the item's data holds
    // the id first and the time second. A result of -1 means the row is there without an engine
    // source, while -100 means there is no such row.
    int listItemId(qint64 created)
    {
        auto* list = root->findChild<QListWidget*>(QStringLiteral("listAVSource"));
        for (int row = 0; row < list->count(); ++row) {
            const QStringList identity = list->item(row)->data(Qt::UserRole).toStringList();
            if (identity.value(1).toLongLong() == created)
                return identity.value(0).toInt();
        }
        return -100;
    }

    // Declared first and so destroyed last: the settings files it provides outlast the page.
    AppTestEnvironment environment;
    std::unique_ptr<PlugTestPage> page;
    // Borrowed from the page and invalid once the page is gone.
    FakeMediaGraphFactory* graphs = nullptr;
    std::unique_ptr<FakeEngineResponder> responder;
    std::unique_ptr<RemovalResponder> removals;
    std::unique_ptr<QWidget> root;
};

TEST_F(DevicePlugPageTest, ACanvasDeviceGoesAndComesBackWhileRecordingGoesOn)
{
    KivTestDeviceProvider::add(card(QStringLiteral("RT62 card"), 1, QStringLiteral("CARD")));
    startPage();
    const QString cardId = videoId(QStringLiteral("RT62 card"));
    ASSERT_FALSE(cardId.isEmpty());
    // The scene is saved under the name the multiple mode loads, so changing the mode below brings
    // the card onto the canvas.
    AVSourceController(environment.settingsFile("common_setting"))
        .saveAVSourcesByName(QStringLiteral("multiple_default"), {deviceSource(cardId)});
    page->changePreviewMode(PREVIEW_MODE_MULTIPLE);
    MainPageTestAccess state(*page);
    // The engine answers later, and only then does the source carry an id of 0 or above.
    ASSERT_TRUE(waitForPage([&] { return !state.sources().isEmpty() && state.sources().first().srcId >= 0; }));
    const int firstId = state.sources().first().srcId;
    // Recording is only marked in the page's state, enough to see whether the device handling
    // touches it.
    state.recording() = true;
    state.current() = KIV_UI_STATE_RECORD;
    FakeMediaGraph* graph = graphs->last();

    KivTestDeviceProvider::remove(QStringLiteral("RT62 card"));
    // Unplugging keeps the source in the scene and only takes its engine id away, so there is
    // something to restore later.
    ASSERT_TRUE(waitForPage([&] { return state.sources().first().srcId == -1; }));
    EXPECT_EQ(graph->count(QStringLiteral("removeSourceFromGraphAsync")), 1);
    EXPECT_EQ(state.sources().size(), 1);
    EXPECT_TRUE(state.recording());
    // The graph must be the same one, as a rebuilt graph would have ended the recording.
    EXPECT_EQ(graphs->last(), graph);
    EXPECT_EQ(listItemId(4242), -1);

    KivTestDeviceProvider::add(card(QStringLiteral("RT62 card"), 1, QStringLiteral("CARD")));
    ASSERT_TRUE(waitForPage([&] { return state.sources().first().srcId >= 0; }));
    const int newId = state.sources().first().srcId;
    // The returned card is made as a new engine source, so the list row has to take over the new
    // id.
    EXPECT_NE(newId, firstId);
    EXPECT_EQ(listItemId(4242), newId);
    EXPECT_TRUE(state.recording());
    EXPECT_EQ(graphs->last(), graph);
}

TEST_F(DevicePlugPageTest, SingleModeMovesOnToTheFirstFreeCaptureDevice)
{
    KivTestDeviceProvider::add(card(QStringLiteral("shown"), 1, QStringLiteral("A")));
    KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("LB25 busy"), 0x0D5B, 0x2A47, 2, kPlugCaps));
    KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("LB24 free"), 0x0D5B, 0x2A46, 3, kPlugCaps));
    startPage();
    const QString shown = videoId(QStringLiteral("shown"));
    // Set only now because the ids are known once the page has listed its devices. The busy camera
    // has the lower index, so it has to be passed over to reach the free one.
    page->busy = {videoId(QStringLiteral("LB25 busy"))};
    MainPageTestAccess state(*page);
    state.mode() = PREVIEW_MODE_SINGLE;
    state.currentSource().deviceId = shown;
    state.currentSource().type = AVSource::VIDEO_DEVICE;
    KivTestDeviceProvider::remove(QStringLiteral("shown"));
    // The handler looks for a replacement among the listed devices, so the unplugged one has to be
    // gone from the list before it is called.
    ASSERT_TRUE(waitForPage([&] { return videoId(QStringLiteral("shown")).isEmpty(); }));

    page->devicePlug().onVideoDeviceUnplugged(shown, true);

    EXPECT_EQ(page->currentDeviceId(), videoId(QStringLiteral("LB24 free")));
}

TEST_F(DevicePlugPageTest, SingleModeWithOnlyAMakerWebcamLeftShowsTheDeviceMissing)
{
    KivTestDeviceProvider::add(card(QStringLiteral("shown"), 1, QStringLiteral("A")));
    KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("SC72 cam"), 0x0D5B, 0x9183, 2, kPlugCaps));
    startPage();
    const QString shown = videoId(QStringLiteral("shown"));
    MainPageTestAccess state(*page);
    state.mode() = PREVIEW_MODE_SINGLE;
    state.currentSource().deviceId = shown;
    KivTestDeviceProvider::remove(QStringLiteral("shown"));
    ASSERT_TRUE(waitForPage([&] { return videoId(QStringLiteral("shown")).isEmpty(); }));

    page->devicePlug().onVideoDeviceUnplugged(shown, true);

    // The webcam is still plugged in but is not taken as a replacement, so the page reports a
    // missing device and holds no device id.
    EXPECT_EQ(page->getCurrentUiState(), KIV_UI_STATE_DEVICE_MISSING);
    EXPECT_TRUE(page->currentDeviceId().isEmpty());
}

TEST_F(DevicePlugPageTest, TheDeviceListShowsOnlyTheMakersCaptureDevices)
{
    KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("RD48"), 0x0D5B, 0x68C9, 1, kPlugCaps));
    KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("SC72 cam"), 0x0D5B, 0x9183, 2, kPlugCaps));
    KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("Other"), 0x046D, 0x0825, 3, kPlugCaps));
    startPage();
    auto* list = root->findChild<QListWidget*>(QStringLiteral("listDevice1"));
    // Of three cameras only one gets a row: the webcam and the camera with a different first
    // number are left out.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Grabix Go Plus"));
    // The row's text is a product title rather than the camera's name, so the id in the item's
    // data shows which device it stands for.
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toString(), videoId(QStringLiteral("RD48")));
}

// A card that encodes itself records at the size its single preview captures: every start, the
// restarts for a new input signal among them, reads the card's record quality again.
TEST_F(DevicePlugPageTest, ACardThatEncodesItselfTakesTheRecordQualityOfEachStartsSize)
{
    struct Start {
        int width, height, fpsN, fpsD;
        const char* resolution;
        const char* fps;
    };
    // The second start checks a rate that is not whole: 60000 / 1001 gives 59.94, while 30 / 1 is
    // written as "30".
    const Start starts[] = {{1920, 1080, 30, 1, "1920x1080", "30"}, {1280, 720, 60000, 1001, "1280x720", "59.94"}};
    struct Card {
        const char* name;
        int productId;
    };
    for (const Card& card : {Card{"RD48", 0x68C9}, Card{"RM22", 0x7B2E}}) {
        SCOPED_TRACE(card.name);
        // Without this the card of the pass before would still be plugged in when the next page
        // starts.
        KivTestDeviceProvider::clear();
        KivTestDeviceProvider::add(TestCaptureDevices::camera(QLatin1String(card.name), 0x0D5B, card.productId, 1, kPlugCaps));
        startPage();
        MainPageTestAccess state(*page);
        const QString id = videoId(QLatin1String(card.name));
        ASSERT_FALSE(id.isEmpty());
        state.mode() = PREVIEW_MODE_SINGLE;
        // Both sizes run on the same page, so the second start fails if the quality read at the
        // first one is kept.
        for (const Start& start : starts) {
            ASSERT_TRUE(page->startSinglePreviewByDeviceId(id, start.width, start.height, start.fpsN, start.fpsD,
                                                           VIDEO_FORMAT_YUY2, VIDEO_DECODER_SOFTWARE));
            // The two cards keep their record quality in separate places, and the product id tells
            // which one to read.
            const bool rd4x = card.productId == 0x68C9;
            const QString resolution = rd4x ? state.recordChoices().rd4xInfo().resolution
                                            : state.recordChoices().rm22Info().resolution;
            const QString fps = rd4x ? state.recordChoices().rd4xInfo().fps : state.recordChoices().rm22Info().fps;
            // As a std::string the value is compared with the expected text by content.
            EXPECT_EQ(resolution.toStdString(), start.resolution);
            EXPECT_EQ(fps.toStdString(), start.fps);
        }
        // startPage() runs again in the next pass, so the teardown is done here in the same order
        // as in TearDown().
        removals.reset();
        responder.reset();
        page->destroyDeviceMonitor();
        page.reset();
    }
}

TEST_F(DevicePlugPageTest, AReportWhileChangingIsAskedAgainAndAFreedRm22GetsItsClockSet)
{
    KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("RM22"), 0x0D5B, 0x7B2E, 1, kPlugCaps));
    startPage();
    MainPageTestAccess state(*page);
    const QString rm22 = videoId(QStringLiteral("RM22"));
    // A fixed clock makes the logged time predictable; the log writes its parts without leading
    // zeros.
    page->deviceList().useDeviceClock([] { return QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9)); });
    QtLogCapture log;
    // The report is delivered by hand in both states, so the difference in the log comes from the
    // state alone.
    state.current() = KIV_UI_STATE_CHANGING;
    page->onDeviceAvailable({KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE, rm22});
    EXPECT_TRUE(log.has(QtDebugMsg, QStringLiteral("if ui state is changing, ask again.")));
    EXPECT_FALSE(log.has(QtDebugMsg, QStringLiteral("set clock of")));

    state.current() = KIV_UI_STATE_IDLE;
    page->onDeviceAvailable({KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE, rm22});
    EXPECT_TRUE(log.has(QtDebugMsg, QStringLiteral("26/3/7 14:5:9")));
}

TEST_F(DevicePlugPageTest, AReportWhileChangingComesAgainAtTheNextCheckAndTheFreedRm22GetsItsClock)
{
    // The RM22's controls answer through the fake UVC transport at the box's USB location.
    FakeUvcTransportFactory transports;
    std::shared_ptr<FakeUvcDevice> box = transports.addLocation(0x01100000);
    box->videoControl = VideoControlBuilder()
                            .cameraTerminal(1, bytes({0xFF, 0xFF, 0x03}))
                            .processingUnit(2, bytes({0xFF, 0xFF}))
                            .extensionUnit(3)
                            .build();
    QByteArray settings(16, '\0');
    settings[1] = 3;
    // Byte 8 lies just behind the eight bytes that setting the clock writes, so its value has to
    // come back unchanged in the written block.
    settings[8] = 0x35;
    // Held as control 11 of extension unit 3, the one the expected requests below read and write.
    box->hold(3, 11, settings);
    KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("RM22"), 0x0D5B, 0x7B2E, 1, kPlugCaps));
    startPage();
    MainPageTestAccess state(*page);
    const QString rm22 = videoId(QStringLiteral("RM22"));
    page->deviceList().useDeviceClock([] { return QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9)); });
    page->busy = {rm22};
    // The base class is named because the page's own overload of this function hides it. The
    // device is busy, so the answer is false and the repeated check begins whose reports the page
    // receives later.
    EXPECT_FALSE(page->KivDeviceManager::isDeviceAvailable(KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE, rm22, true));
    // Empties the recorded requests, so the later calls show only what was sent after this point.
    box->take();

    // Freed while an operation runs: the first report is put off to the next check.
    page->busy.clear();
    state.current() = KIV_UI_STATE_CHANGING;
    // This report arrives while the page is changing, so it must be counted without being acted
    // on.
    ASSERT_TRUE(waitForPage([&] { return page->availabilityReports.size() == 1; }, 5000));
    state.current() = KIV_UI_STATE_IDLE;
    EXPECT_TRUE(box->take().isEmpty()) << "nothing reaches the box while the page is changing";
    ASSERT_TRUE(waitForPage([&] { return page->availabilityReports.size() == 2; }, 5000));
    // The limit is a little under the full interval to leave room for timer and clock tolerance.
    EXPECT_GE(page->availabilityReports[1] - page->availabilityReports[0], 900) << "the check's interval is 1000 ms";

    // The clock goes into the settings block: byte 0 selects it, bytes 2 to 7 hold 26-03-07 14:05:09.
    QByteArray clock = settings;
    const char written[] = {0x02, 3, 26, 3, 7, 14, 5, 9};
    for (int i = 0; i < 8; ++i)
        clock[i] = written[i];
    // The block is read first and then written back whole, which is how the bytes that are not
    // part of the clock survive.
    EXPECT_EQ(box->take(), (QList<WireRequest>{WireRequest::getCur(3, 11, 16), WireRequest::setCur(3, 11, clock)}));

    // The device's check stopped with the handled report.
    waitForPage([] { return false; }, 2500);
    EXPECT_EQ(page->availabilityReports.size(), 2);
    EXPECT_TRUE(box->take().isEmpty());
}

TEST_F(DevicePlugPageTest, HardwareButtonSettingsAreReadPerDeviceWithTheirDefaults)
{
    startPage();
    // Base64 ids may hold "/", which the settings file must not take for a group separator.
    const QString id = QStringLiteral("a/b+c=");
    {
        // Lives only in this inner block: closing it writes the values to the file before the page
        // reads them.
        QSettings settings(environment.settingsFile("common_setting"), QSettings::NativeFormat);
        // The group name comes from fromDeviceId(), so the slash in the id does not split it into
        // nested groups.
        settings.beginGroup(QStringLiteral("rd4x_hotkey_") + SettingsGroupName::fromDeviceId(id));
        settings.setValue("Rd4xHotkeyPressOnceState", true);
        settings.setValue("Rd4xHotkeyPressOnceAction", 1);
        settings.setValue("Rd4xHotkeyPressLongState", true);
        settings.endGroup();
        settings.beginGroup(QStringLiteral("rd4x_hotkey_off"));
        settings.setValue("Rd4xHotkeyPressOnceState", false);
        settings.setValue("Rd4xHotkeyPressOnceAction", 1);
    }
    EXPECT_EQ(page->getRd4xHotkeyPressOnceAction(id), 1);
    EXPECT_TRUE(page->getRd4xHotkeyPressLongAction(id));
    // "a" is the part of the id before the slash. Finding nothing under it shows that the id was
    // kept whole.
    EXPECT_EQ(page->getRd4xHotkeyPressOnceAction(QStringLiteral("a")), -1);
    // An action is stored in this group, but its state is off, so the answer is -1 rather than 1.
    EXPECT_EQ(page->getRd4xHotkeyPressOnceAction(QStringLiteral("off")), -1);
    // With nothing stored for a device, the long press counts as off.
    EXPECT_FALSE(page->getRd4xHotkeyPressLongAction(QStringLiteral("missing")));
}

} // namespace
