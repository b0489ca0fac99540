/*
 * Runs whole mode switches of the capture page with simulated devices and a fake engine, then
 * compares the graph's calls, the page's sources, the message over the preview and the settings
 * file. A test adds its devices first, then calls startPage, then writes the settings and saved
 * scenes it needs, and only then switches the mode. A responder answers for the engine, so a
 * switch has reached its final state when changePreviewMode returns. The test that removes the
 * responder sees the switch end by its timeout instead. Page and test share one settings file,
 * through which saved scenes and the remembered device pass.
 */
#include "capture/page/MainPage.h"
#include "window/MainWindow.h"
#include "models/AVSourceController.h"

#include "devices/QtLogCapture.h"
#include "support/AppTestEnvironment.h"
#include "support/FakeEngineResponder.h"
#include "support/FakeMediaGraph.h"
#include "support/TestCaptureDevices.h"

#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// These caps offer YUY2 at 30/1, the same format and rate that deviceSource writes into a saved
// source.
const QString kCaps = QStringLiteral("video/x-raw, format=YUY2, width=1920, height=1080, framerate=30/1");

// The capture page with the devices' availability given by the test.
class PageUnderTest : public MainPage {
public:
    using KivMediaController::m_pendingAvSources;

    // Ids listed here are answered as not available. The list asked keeps repeats, so its count
    // tells how often a device was tried.
    QStringList busy;
    QStringList asked;
    QStringList watched;

    // Notes every question, but puts an id in watched only when the device is busy and the caller
    // wants it checked further. A free device asked about with keepChecking therefore appears in
    // asked alone.
    bool isDeviceAvailable(KivGstDevice::TYPE, QString id, bool keepChecking) override
    {
        asked.append(id);
        if (keepChecking && busy.contains(id))
            watched.append(id);
        return !busy.contains(id);
    }
};

class ModeSwitchTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The provider is used through static calls and keeps its devices beyond one test, so
        // those of an earlier test are cleared before new ones are added.
        KivTestDeviceProvider::prepare();
        KivTestDeviceProvider::clear();
    }
    // Call it after the devices are added. The old monitor instance is destroyed after the
    // provider has started and before the page is made, so the page does not work with a monitor
    // left from an earlier test.
    void startPage(bool firstRun)
    {
        KivTestEngine::start();
        KivTestDeviceProvider::start();
        KivGstDeviceMonitor::destroyInstance();
        common().setValue("is_first_run", firstRun);
        page = std::make_unique<PageUnderTest>();
        auto factory = std::make_unique<FakeMediaGraphFactory>();
        // The page takes over the factory on the next line, so the plain pointer is kept first; it
        // is valid only as long as the page lives.
        graphs = factory.get();
        page->setGraphFactory(std::move(factory));
        responder = std::make_unique<FakeEngineResponder>(graphs);
        buildForm();
    }
    void TearDown() override
    {
        // The responder works on the factory the page owns, so it goes before the page does.
        responder.reset();
        // The page is null when a test ended before startPage.
        if (page)
            page->destroyDeviceMonitor();
    }
    // The few form widgets the switch touches.
    void buildForm()
    {
        // The root owns the widgets made below; they are reached by object name, so the names must
        // match those the lookups use.
        root = std::make_unique<QWidget>();
        (new QListWidget(root.get()))->setObjectName(QStringLiteral("listDevice1"));
        (new QPushButton(root.get()))->setObjectName(QStringLiteral("btnFullscreen"));
        (new QLabel(root.get()))->setObjectName(QStringLiteral("labelNoDeviceDesc"));
        page->setRootLayout(root.get());
    }
    // The title and text of the message over the preview.
    QString message() { return root->findChild<QLabel*>(QStringLiteral("labelNoDeviceDesc"))->text(); }
    // Opens the file anew on each call. QSettings objects on one file within a process share their
    // contents, so a value set through one temporary is seen by the next one and by the page.
    QSettings common() { return QSettings(environment.settingsFile("common_setting"), QSettings::NativeFormat); }
    // Gives the id of the first device with this name, or an empty string when the page lists
    // none.
    QString videoId(const QString& name)
    {
        for (const QString& id : page->getVideoDeviceIdList()) {
            if (page->getVideoDeviceById(id).name == name)
                return id;
        }
        return {};
    }
    QList<AVSource> savedScene(const char* name)
    {
        // The first argument is true only for the multiple scene, so the name alone selects how
        // the scene is loaded.
        return AVSourceController(environment.settingsFile("common_setting"))
            .loadAVSources(QLatin1String(name) == QLatin1String("multiple_default"), QLatin1String(name));
    }
    void saveScene(const char* name, const QList<AVSource>& sources)
    {
        AVSourceController(environment.settingsFile("common_setting")).saveAVSourcesByName(QLatin1String(name), sources);
    }
    // The id doubles as the title, so a failed check names the device. No engine id is set: a
    // saved source has yet to be created.
    static AVSource deviceSource(const QString& id, int zOrder)
    {
        AVSource source;
        source.type = AVSource::VIDEO_DEVICE;
        source.deviceId = id;
        source.title = id;
        source.zOrder = zOrder;
        source.deviceSourceFormat = VIDEO_FORMAT_YUY2;
        source.deviceSourceFpsN = 30;
        source.deviceSourceFpsD = 1;
        return source;
    }
    // The device paths of the capture sources the graph was asked for, in order.
    static QStringList capturePaths(FakeMediaGraph* graph)
    {
        QStringList paths;
        // The second word of a recorded call is the device path, so a call
        // "createVideoCaptureDeviceAsync P ..." yields P.
        for (const QString& call : graph->callsNamed(QStringLiteral("createVideoCaptureDeviceAsync")))
            paths.append(call.section(QLatin1Char(' '), 1, 1));
        return paths;
    }

    // Declared first and so destroyed last: the settings files stay in place until the page and
    // the responder are gone.
    AppTestEnvironment environment;
    std::unique_ptr<PageUnderTest> page;
    FakeMediaGraphFactory* graphs = nullptr;
    std::unique_ptr<FakeEngineResponder> responder;
    std::unique_ptr<QWidget> root;
};

} // namespace

TEST_F(ModeSwitchTest, TheFirstMultipleSwitchBuildsTheDefaultSceneOfTheFirstMakerDevice)
{
    KivTestDeviceProvider::add(
        TestCaptureDevices::camera(QStringLiteral("RT62 card"), 0x2B6E, 0x00A6, 1, kCaps, QStringLiteral("CARD")));
    // This input carries the same two numbers and the same CARD string as the video card, unlike
    // the built-in microphone below.
    KivTestDeviceProvider::add(TestCaptureDevices::microphone(QStringLiteral("RT62 audio"), 1, 0x2B6E, 0x00A6, QStringLiteral("CARD")));
    KivTestDeviceProvider::add(TestCaptureDevices::microphone(QStringLiteral("Built-in mic"), 2, 0x8086, 0x0001, QStringLiteral("MIC"), true));
    startPage(true);
    const QString card = videoId(QStringLiteral("RT62 card"));
    ASSERT_FALSE(card.isEmpty());

    page->changePreviewMode(PREVIEW_MODE_MULTIPLE);

    ASSERT_NE(graphs->last(), nullptr);
    EXPECT_TRUE(graphs->journal.first().startsWith(QLatin1String("canvas 1920x1080")));
    EXPECT_EQ(graphs->last()->count(QStringLiteral("createVideoCaptureDeviceAsync")), 1);
    EXPECT_EQ(graphs->last()->count(QStringLiteral("createAudioCaptureDeviceAsync")), 2);
    EXPECT_EQ(graphs->last()->count(QStringLiteral("runGraph")), 1);
    ASSERT_EQ(page->getAVSources().size(), 3);
    const AVSource& video = page->getAVSources()[0];
    EXPECT_EQ(video.deviceId, card);
    // The one video source fills the whole canvas the graph was made with.
    EXPECT_EQ(QRect(video.x, video.y, video.width, video.height), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(video.zOrder, 1);
    for (int i = 1; i < 3; ++i) {
        const AVSource& audio = page->getAVSources()[i];
        EXPECT_EQ(audio.type, AVSource::AUDIO_DEVICE);
        EXPECT_FALSE(audio.isAutomaticAdd);
        // The expected subtype follows the page's own classification of the device, so the check
        // is that source and page agree.
        const bool external = page->isExternalAudioDevice(audio.deviceId);
        EXPECT_EQ(audio.audioSubtype, external ? AVSource::AUDIO_SUBTYPE_EXTERNAL : AVSource::AUDIO_SUBTYPE_INTERNAL);
    }
    EXPECT_EQ(page->getAVSources()[1].title, QStringLiteral("RT62 audio"));
    EXPECT_EQ(page->getAVSources()[2].title, QStringLiteral("Built-in mic"));
    // The switch saves the video source alone before the run; the run's handler saves the whole scene after it.
    const QList<AVSource> saved = savedScene("multiple_default");
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved.first().deviceId, card);
    EXPECT_EQ(saved.first().type, AVSource::VIDEO_DEVICE);
    // A switch whose graph ran clears the flag; the last test shows it staying set when the graph
    // never runs.
    EXPECT_FALSE(common().value("is_first_run").toBool());
    EXPECT_EQ(common().value("display_mode").toInt(), 1);
    EXPECT_EQ(page->getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    EXPECT_EQ(page->getPreviewMode(), PREVIEW_MODE_MULTIPLE);
}

TEST_F(ModeSwitchTest, ASavedSceneSetsAsideWhatCannotBeCreatedAndStartsWithTheLowestDevice)
{
    for (int i = 1; i <= 3; ++i)
        KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("LB25 %1").arg(i), 0x0D5B, 0x2A47, i, kCaps));
    startPage(false);
    const QString busyCam = videoId(QStringLiteral("LB25 1"));
    const QString laterCam = videoId(QStringLiteral("LB25 2"));
    const QString firstCam = videoId(QStringLiteral("LB25 3"));
    page->busy = {busyCam};
    AVSource missingImage;
    missingImage.type = AVSource::IMAGE;
    // No such file is ever written under the test's own root, so the image cannot be found.
    missingImage.filePath = environment.root() + QStringLiteral("/gone.png");
    missingImage.zOrder = 2;
    // The list is out of zOrder: sorted it reads firstCam 1, image 2, laterCam 3, busyCam 4. With
    // the image and the busy camera set aside, firstCam and then laterCam remain to be created.
    saveScene("multiple_default",
              {missingImage, deviceSource(busyCam, 4), deviceSource(laterCam, 3), deviceSource(firstCam, 1)});

    page->changePreviewMode(PREVIEW_MODE_MULTIPLE);

    FakeMediaGraph* graph = graphs->last();
    ASSERT_NE(graph, nullptr);
    const QString first = page->getVideoDeviceById(firstCam).getPath();
    const QString later = page->getVideoDeviceById(laterCam).getPath();
    EXPECT_EQ(capturePaths(graph), (QStringList{first, later}));
    const int lastCreation = int(graph->calls.lastIndexOf(graph->callsNamed("createVideoCaptureDeviceAsync").last()));
    // Besides the order this covers a graph that was never run, because indexOf then gives -1.
    EXPECT_GT(int(graph->calls.indexOf(QStringLiteral("runGraph"))), lastCreation);
    // What was set aside stays in the scene as a record; only its negative srcId tells it from the
    // created ones.
    EXPECT_EQ(page->getAVSources().size(), 4);
    EXPECT_EQ(page->watched, QStringList{busyCam});
    for (const AVSource& source : page->getAVSources()) {
        const bool setAside = source.type == AVSource::IMAGE || source.deviceId == busyCam;
        EXPECT_EQ(source.srcId < 0, setAside) << source.title.toStdString();
    }
    EXPECT_EQ(page->getCurrentUiState(), KIV_UI_STATE_PREVIEW);

    // The mode already shown: nothing is written, no graph is made.
    common().setValue("display_mode", 7);
    const int made = int(graphs->graphs.size());
    page->changePreviewMode(PREVIEW_MODE_MULTIPLE);
    // A real switch to this mode writes 1, as the first test shows, so the 7 still being there
    // means that nothing was written.
    EXPECT_EQ(common().value("display_mode").toInt(), 7);
    EXPECT_EQ(int(graphs->graphs.size()), made);
}

TEST_F(ModeSwitchTest, ARememberedBusyDeviceIsOccupiedAndNoOtherIsTried)
{
    KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("LB25 a"), 0x0D5B, 0x2A47, 1, kCaps));
    KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("LB25 b"), 0x0D5B, 0x2A47, 2, kCaps));
    startPage(false);
    const QString remembered = videoId(QStringLiteral("LB25 a"));
    page->busy = {remembered};
    // The second camera is free, but the remembered id decides: the page reports this device as
    // occupied and does not fall back to the other.
    common().setValue("single_mode_device_id", remembered);
    const AVSource saved = deviceSource(remembered, 1);
    saveScene("single_default", {saved});

    page->changePreviewMode(PREVIEW_MODE_SINGLE);

    EXPECT_TRUE(message().startsWith(QStringLiteral("Device Occupied\n"))) << message().toStdString();
    EXPECT_EQ(page->getPreviewMode(), PREVIEW_MODE_SINGLE);
    EXPECT_EQ(page->getCurrentUiState(), KIV_UI_STATE_IDLE);
    // The button is made enabled by buildForm, so it is the switch that disabled it.
    EXPECT_FALSE(root->findChild<QPushButton*>(QStringLiteral("btnFullscreen"))->isEnabled());
    EXPECT_EQ(graphs->graphs.size(), 0);
    EXPECT_EQ(page->watched, QStringList{remembered});
    // The saved scene must survive a switch that could not show its device, so that it is there
    // once the device is free.
    ASSERT_EQ(savedScene("single_default").size(), 1);
    EXPECT_EQ(savedScene("single_default").first().deviceId, remembered);
}

TEST_F(ModeSwitchTest, ARememberedDeviceThatIsGoneKeepsTheSavedSingleScene)
{
    KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("LB25 a"), 0x0D5B, 0x2A47, 1, kCaps));
    startPage(false);
    // No device has this id, so it counts as missing and not as busy, and the message differs from
    // that of the test above.
    common().setValue("single_mode_device_id", QStringLiteral("unplugged"));
    AVSource audio;
    audio.type = AVSource::AUDIO_DEVICE;
    audio.deviceId = QStringLiteral("some microphone");
    audio.isAutomaticAdd = false;
    saveScene("single_default", {audio});

    page->changePreviewMode(PREVIEW_MODE_SINGLE);
    EXPECT_TRUE(message().startsWith(QStringLiteral("No Device Detected\n"))) << message().toStdString();
    EXPECT_EQ(page->getCurrentUiState(), KIV_UI_STATE_IDLE);
    // Leaving single mode saves the scene of the mode left: the loaded one, not an empty list.
    page->changePreviewMode(PREVIEW_MODE_NONE);
    ASSERT_EQ(savedScene("single_default").size(), 1);
    EXPECT_EQ(savedScene("single_default").first().deviceId, QStringLiteral("some microphone"));
}

TEST_F(ModeSwitchTest, WithNothingRememberedTheFirstFreeMakerDeviceIsShownAfterOneWaitPerBusyDevice)
{
    KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("SC72 cam"), 0x0D5B, 0x9183, 1, kCaps));
    KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("LB25 busy"), 0x0D5B, 0x2A47, 2, kCaps));
    KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("LB24 free"), 0x0D5B, 0x2A46, 3, kCaps));
    startPage(false);
    const QString busyBox = videoId(QStringLiteral("LB25 busy"));
    const QString freeBox = videoId(QStringLiteral("LB24 free"));
    page->busy = {busyBox};
    QElapsedTimer clock;
    clock.start();

    page->changePreviewMode(PREVIEW_MODE_SINGLE);

    // The busy device is asked, waited for and asked once more before the next one is tried, which
    // accounts for the time and for the count of two below.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_EQ(page->asked.count(busyBox), 2);
    // The first camera is free and comes first, yet it is never asked about: it does not belong to
    // the devices the page picks by itself.
    EXPECT_EQ(page->asked.count(videoId(QStringLiteral("SC72 cam"))), 0);
    // The device that was found is remembered, so the next switch to single mode starts from it.
    EXPECT_EQ(common().value("single_mode_device_id").toString(), freeBox);
    ASSERT_NE(graphs->last(), nullptr);
    EXPECT_EQ(graphs->journal.first(), QStringLiteral("single preview=true"));
    EXPECT_EQ(capturePaths(graphs->last()), QStringList{page->getVideoDeviceById(freeBox).getPath()});
    EXPECT_EQ(page->getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    ASSERT_EQ(savedScene("single_default").size(), 1);
    EXPECT_EQ(savedScene("single_default").first().deviceId, freeBox);
}

TEST_F(ModeSwitchTest, AGraphThatNeverRunsEndsTheSwitchWithoutLockingThePage)
{
    KivTestDeviceProvider::add(TestCaptureDevices::camera(QStringLiteral("LB25 a"), 0x0D5B, 0x2A47, 1, kCaps));
    startPage(true);
    // Without the responder no report of a running graph comes, and the switch can end only by its
    // timeout.
    responder.reset();
    // The failure notice that closes the application is answered as the user would.
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "faq=accept");
    // Has to exist before the switch, since it catches only messages logged during its life.
    QtLogCapture log;

    page->changePreviewMode(PREVIEW_MODE_MULTIPLE);

    EXPECT_TRUE(log.has(QtCriticalMsg, QStringLiteral("timeout, run graph failed!!")));
    EXPECT_NE(page->getCurrentUiState(), KIV_UI_STATE_CHANGING);
    EXPECT_TRUE(common().value("is_first_run").toBool());
    EXPECT_TRUE(common().value("is_running_failed").toBool());
    // The variable belongs to the whole process, so the answer given above is overwritten here and
    // not carried into later tests.
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "");
}
