/*
 * Runs the capture page's source edits, deletions, layering, film controls and device resets
 * against a fake media graph that logs requests as text lines. A test seeds the scene with
 * setSources, performs an action, then compares the log, the page's records and the scene read
 * back from the settings. Removals and creations are confirmed by signals: tests that need them
 * start a GraphReporter, which polls the log and emits success, while tests without one can show
 * what happens when no confirmation comes. The camera has to be registered before the page is
 * made, and the reporter goes before the page.
 */
#include "../SourcesTestPage.h"

#include "capture/devices/dialogs/DialogAddDevice.h"
#include "capture/devices/DevicePlugHandling.h"
#include "capture/parts/scene/SourceMenus.h"
#include "capture/parts/scene/SourceListActions.h"

#include "models/AVSourceController.h"
#include "support/AppTestEnvironment.h"
#include "support/FakeMediaGraph.h"

#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// Answers the page's engine requests as the graph would: each removal and each creation is
// reported successful from the event loop, creations with the ids the fake handed out.
class GraphReporter : public QObject {
public:
    // Starts polling at once, every 20 ms while an event loop runs, including one in which the
    // page waits for its answer. Calls logged before the reporter existed are answered too,
    // because m_seen starts at 0.
    explicit GraphReporter(FakeMediaGraph* graph)
        : m_graph(graph)
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &GraphReporter::report);
        m_timer.start();
    }

private:
    void report()
    {
        // The page may delete its graph while the timer still runs; the QPointer is null then.
        if (!m_graph)
            return;
        // The size is read again on each pass, because a slot that handles one of these signals
        // may log further calls.
        for (; m_seen < m_graph->calls.size(); ++m_seen) {
            // The first word is the method and the second its id: "removeSourceFromGraphAsync 5"
            // is answered with a successful removal of source 5.
            const QStringList words = m_graph->calls.at(m_seen).split(QLatin1Char(' '));
            if (words.first() == QLatin1String("removeSourceFromGraphAsync"))
                Q_EMIT m_graph->removeSourceStatus(REMOVE_SOURCE_STATUS_SUCCESS, words.at(1).toInt());
            else if (words.first().startsWith(QLatin1String("create")) && words.first().endsWith(QLatin1String("Async")))
                Q_EMIT m_graph->createSourceStatus(SOURCE_STATUS_SUCCESS, m_created++);
        }
    }

    QPointer<FakeMediaGraph> m_graph;
    QTimer m_timer;
    int m_seen = 0;
    // The first creation is reported with id 0, the next with 1. This is why the tests expect
    // srcId 0 on a source that was recreated.
    int m_created = 0;
};

// Offers two sizes, so that an edit from 640x480 to 1280x720 asks for something the device can
// deliver.
GstDevice* camera()
{
    return KivTestDeviceProvider::makeDevice(
        QStringLiteral("Desk cam"), QStringLiteral("Video/Source"),
        QStringLiteral("video/x-raw, format=YUY2, width=640, height=480, framerate=30/1; "
                       "video/x-raw, format=YUY2, width=1280, height=720, framerate=30/1"),
        QStringLiteral("p, device.vendor.id=(string)046d, device.product.id=(string)0825, device.uid=(string)u1, "
                       "device.device-index=(int)1, device.locationId=(string)01100000, device.uniqueid=(string)CAM"));
}

class GraphSourcesTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestDeviceProvider::prepare();
        KivTestDeviceProvider::clear();
        KivTestDeviceProvider::add(camera());
        KivTestDeviceProvider::start();
        KivGstDeviceMonitor::destroyInstance();
        page = std::make_unique<SourcesTestPage>();
        page->recordEdits = false;
        auto factory = std::make_unique<FakeMediaGraphFactory>();
        // The raw pointer is taken before ownership moves to the page. It stays usable for as long
        // as the page keeps the factory.
        graphs = factory.get();
        page->setGraphFactory(std::move(factory));
        // Bounds the wait for a removal that nobody confirms to half a second; the tests without a
        // reporter rely on it.
        page->setGraphDeletionTimeout(500);
        ASSERT_TRUE(page->startPreviewEmpty(QSize(1920, 1080), KivGstFrameRate(30, 1)));
        // The factory has a graph to hand out only after the preview has started.
        graph = graphs->last();
        page->changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, false);
        list = page->widget<QListWidget>("listAVSource");
    }
    void TearDown() override
    {
        // Stopped first, so that no timer tick sends signals into a page that is being taken down.
        reporter.reset();
        page->destroyDeviceMonitor();
    }
    // Empty while no camera is listed. Tests that need a real device assert on this first, as a
    // source with an empty device id would fail for another reason.
    QString cameraId()
    {
        const QList<QString> ids = page->getVideoDeviceIdList();
        return ids.isEmpty() ? QString() : ids.first();
    }
    // Matches the camera's 640x480 mode. Tests ask for a recreation by changing the size in the
    // returned copy.
    AVSource captureSource(int id)
    {
        AVSource source = makeSource(AVSource::VIDEO_DEVICE, id, 1, "cam");
        source.deviceId = cameraId();
        source.deviceSourceFormat = VIDEO_FORMAT_YUY2;
        source.deviceSourceWidth = 640;
        source.deviceSourceHeight = 480;
        source.deviceSourceFpsN = 30;
        source.deviceSourceFpsD = 1;
        return source;
    }
    int creations() const
    {
        int n = 0;
        // Only the first word is tested for the ending, since arguments may follow it:
        // "createFilmSourceAsync b.mp4" counts although the line itself does not end in Async.
        // Each match adds 1.
        for (const QString& call : graph->calls)
            n += call.startsWith(QLatin1String("create")) && call.section(' ', 0, 0).endsWith("Async");
        return n;
    }
    QList<AVSource> savedScene() const
    {
        // A new controller reads the stored scene, so the result shows what was saved and not what
        // the page holds in memory.
        return AVSourceController().loadAVSources(true, QStringLiteral("multiple_default"));
    }

    AppTestEnvironment environment;
    std::unique_ptr<SourcesTestPage> page;
    FakeMediaGraphFactory* graphs = nullptr;
    // The graph made in SetUp, borrowed from the page. A test that deletes it has to ask the
    // factory's last() from then on.
    FakeMediaGraph* graph = nullptr;
    QListWidget* list = nullptr;
    std::unique_ptr<GraphReporter> reporter;
};

TEST_F(GraphSourcesTest, ATextChangeIsAppliedInPlace)
{
    AVSource text = makeSource(AVSource::TEXT, 4, 1, "caption");
    page->setSources({text});
    text.text = QStringLiteral("changed");
    text.textColor = 0xFFFF0000;

    page->editAVSource(text);

    // A text change needs no new engine source: one parameter call, no removal and no creation,
    // and the source keeps its id 4.
    EXPECT_EQ(graph->count("setTextParam"), 1);
    EXPECT_EQ(graph->count("removeSourceFromGraphAsync"), 0);
    EXPECT_EQ(creations(), 0);
    EXPECT_EQ(page->getAVSources().at(0).text, QStringLiteral("changed"));
    ASSERT_EQ(savedScene().size(), 1);
    EXPECT_EQ(savedScene().at(0).text, QStringLiteral("changed"));
    EXPECT_EQ(page->currentVideoSource().srcId, 4);
}

TEST_F(GraphSourcesTest, AnEditOfASourceTheSceneDoesNotHoldReplacesNoRecord)
{
    // Records made in each of the coming milliseconds: an empty stand-in for the missing record
    // would carry the creation time of one of them.
    QList<AVSource> scene;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (int i = 0; i < 300; ++i) {
        AVSource record = makeSource(AVSource::TEXT, i, 1, QStringLiteral("kept %1").arg(i));
        record.createdTime = now + i;
        scene.append(record);
    }
    page->setSources(scene);
    // Its id -1 matches none of the ids 0 to 299 in the scene.
    AVSource stranger = makeSource(AVSource::TEXT, -1, 1, "stranger");

    page->editAVSource(stranger);

    const QList<AVSource> sources = page->getAVSources();
    // An unchanged count shows that the stranger was not added either, and the titles show that no
    // record was overwritten or moved.
    ASSERT_EQ(sources.size(), 300);
    for (int i = 0; i < sources.size(); ++i)
        EXPECT_EQ(sources.at(i).title, QStringLiteral("kept %1").arg(i));
}

TEST_F(GraphSourcesTest, ACaptureSourcesNewResolutionRecreatesItAtTheSameIndex)
{
    ASSERT_FALSE(cameraId().isEmpty());
    AVSource capture = captureSource(5);
    // The capture is second, behind a text, so a recreation that appended to the front or lost the
    // place would show at index 1.
    page->setSources({makeSource(AVSource::TEXT, 4, 1, "caption"), capture});
    reporter = std::make_unique<GraphReporter>(graph);
    capture.deviceSourceWidth = 1280;
    capture.deviceSourceHeight = 720;

    // Returns only after the removal and the creation have been confirmed, so the results can be
    // checked straight away.
    page->editAVSource(capture);

    EXPECT_EQ(graph->callsNamed("removeSourceFromGraphAsync"), QStringList({"removeSourceFromGraphAsync 5"}));
    const QStringList created = graph->callsNamed("createVideoCaptureDeviceAsync");
    ASSERT_EQ(created.size(), 1);
    EXPECT_TRUE(created.at(0).contains(QStringLiteral("1280x720"))) << created.at(0).toStdString();
    ASSERT_EQ(page->getAVSources().size(), 2);
    EXPECT_EQ(page->getAVSources().at(1).srcId, 0);
    EXPECT_EQ(page->getAVSources().at(1).deviceSourceWidth, 1280);
    // The edit writes the new engine id back into the caller's record as well; with the old 5 a
    // further edit would address a source that is gone.
    EXPECT_EQ(capture.srcId, 0);
    EXPECT_EQ(page->getCurrentUiState(), KIV_UI_STATE_PREVIEW);
}

TEST_F(GraphSourcesTest, AFilmsNewFileIsRecreatedThenGetsItsPlayMode)
{
    // Two films on the disk: a film is made only from a file that is there.
    const QTemporaryDir films;
    // Opening for writing creates an empty file, and the temporary closes it. The fake graph needs
    // no real film content.
    for (const char* name : {"a.mp4", "b.mp4"})
        QFile(films.filePath(name)).open(QIODevice::WriteOnly);
    AVSource film = makeSource(AVSource::FILM, 3, 1, "clip");
    film.filePath = films.filePath("a.mp4");
    page->setSources({film});
    reporter = std::make_unique<GraphReporter>(graph);
    film.filePath = films.filePath("b.mp4");
    film.playbackMode = 0;

    page->editAVSource(film);

    const QStringList calls = graph->calls;
    // Gives the position of the first call that starts with the name, or -1 when there is none, so
    // positions can be compared as an order in time.
    const auto at = [&calls](const char* name) {
        for (int i = 0; i < calls.size(); ++i) {
            if (calls.at(i).startsWith(QLatin1String(name)))
                return i;
        }
        return -1;
    };
    // Checked first, because a missing removal would give -1 and let the next comparison pass.
    ASSERT_GE(at("removeSourceFromGraphAsync 3"), 0);
    ASSERT_GT(at(qPrintable("createFilmSourceAsync " + film.filePath)), at("removeSourceFromGraphAsync 3"));
    // The play mode is set on the new source's id, which exists only after the creation.
    EXPECT_GT(at("setFilmPlayMode 0 0"), at("createFilmSourceAsync"));
    EXPECT_EQ(page->getAVSources().at(0).srcId, 0);
    EXPECT_EQ(page->getAVSources().at(0).filePath, film.filePath);
}

TEST_F(GraphSourcesTest, AnAudioRecordsEditIsKeptButNotSaved)
{
    AVSource audio = makeSource(AVSource::AUDIO_DEVICE, 2, -1, "mic");
    page->setSources({audio});
    audio.volume = 30;

    page->editAVSource(audio);

    EXPECT_EQ(page->getAVSources().at(0).volume, 30);
    // The page's record takes the new volume, but the edit of an audio record alone does not write
    // the scene.
    EXPECT_TRUE(savedScene().isEmpty());
    EXPECT_EQ(creations(), 0);
}

TEST_F(GraphSourcesTest, DeletingACaptureSourceMutesOnlyItsAudioWithoutAMuteOfItsOwn)
{
    AVSource capture = captureSource(3);
    AVSource own = makeSource(AVSource::AUDIO_DEVICE, 1, -1, "own");
    own.deviceId = capture.deviceId;
    // -1 marks an audio record without a mute setting of its own, so it follows the capture
    // source. The 0 of the other record is a setting of its own and has to survive the deletion.
    own.isMute = -1;
    AVSource kept = makeSource(AVSource::AUDIO_DEVICE, 2, -1, "kept");
    kept.deviceId = capture.deviceId;
    kept.isMute = 0;
    page->setSources({own, kept, capture});
    reporter = std::make_unique<GraphReporter>(graph);
    // The list leaves out audio records, so row 0 is the capture although it is third in the
    // scene.
    page->selectRow(0);

    page->deleteCurrentVideoSource();

    EXPECT_EQ(graph->callsNamed("removeSourceFromGraphAsync"), QStringList({"removeSourceFromGraphAsync 3"}));
    // Only source 1 is muted. Both audio records stay in the scene and are saved, while the list
    // becomes empty.
    EXPECT_EQ(graph->callsNamed("setMute"), QStringList({"setMute 1 0 true"}));
    ASSERT_EQ(page->getAVSources().size(), 2);
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(savedScene().size(), 2);
}

TEST_F(GraphSourcesTest, ARecordWithoutEngineSourceIsRemovedWithoutAnEngineCall)
{
    // With id -1 there is nothing in the graph to remove and no confirmation to wait for. No
    // reporter runs here, and the time limit catches a long wait for an answer that cannot come.
    page->setSources({makeSource(AVSource::IMAGE, -1, 1, "logo")});
    page->selectRow(0);
    QElapsedTimer clock;
    clock.start();

    page->deleteCurrentVideoSource();

    EXPECT_TRUE(page->getAVSources().isEmpty());
    EXPECT_EQ(graph->count("removeSourceFromGraphAsync"), 0);
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(GraphSourcesTest, AnUnconfirmedRemovalKeepsTheRecord)
{
    page->setSources({makeSource(AVSource::IMAGE, 6, 1, "logo")});
    page->selectRow(0);

    // Without a reporter the wait ends at the 500 ms timeout. The record stays with its id 6,
    // because the graph may still hold the source.
    page->deleteCurrentVideoSource();

    EXPECT_EQ(graph->count("removeSourceFromGraphAsync"), 1);
    ASSERT_EQ(page->getAVSources().size(), 1);
    EXPECT_EQ(page->getAVSources().at(0).srcId, 6);
}

TEST_F(GraphSourcesTest, UpSwapsTheZOrdersInTheGraph)
{
    page->setSources({makeSource(AVSource::TEXT, 1, 1, "S1"), makeSource(AVSource::TEXT, 2, 2, "S2"),
                      makeSource(AVSource::TEXT, 3, 3, "S3")});
    page->selectRow(1);

    // Raising S2 exchanges its order 2 with the 3 of its upper neighbour S3. Both overlays have to
    // be sent, or two sources would share one order.
    page->sourceList().raise();

    EXPECT_EQ(graph->overlays.value(2).zOrder, 3);
    EXPECT_EQ(graph->overlays.value(3).zOrder, 2);
}

TEST_F(GraphSourcesTest, FilmEntriesFollowTheFilmState)
{
    page->setSources({makeSource(AVSource::FILM, 3, 1, "clip")});
    page->selectRow(0);
    const struct {
        FILM_STATE state;
        bool readable;
        QStringList entries;
    } cases[] = {
        {FILM_STATE_PLAYING, true, {"LAB_TIP_PAUSE_PLAYBACK", "LAB_TIP_STOP_PLAYBACK"}},
        {FILM_STATE_PAUSED, true, {"LAB_TIP_START_PLAYBACK", "LAB_TIP_STOP_PLAYBACK"}},
        {FILM_STATE_STOPPED, true, {"LAB_TIP_START_PLAYBACK"}},
        {FILM_STATE_PLAYING, false, {}},
    };
    for (const auto& c : cases) {
        graph->filmState = c.state;
        // With false the state query itself fails. The last case keeps the film playing and still
        // expects no entries, so an unreadable state must not be taken for a real one.
        graph->answer("getFilmState", c.readable);
        QStringList film;
        // Built anew for each case, since the entries depend on the film's state at that moment.
        // They are told apart by object name, which does not depend on the displayed text.
        const std::unique_ptr<QMenu> menu = page->sourceMenus().build(false);
        for (QAction* action : menu->actions()) {
            if (action->objectName().contains(QLatin1String("PLAYBACK")))
                film << action->objectName();
        }
        EXPECT_EQ(film, c.entries) << int(c.state) << c.readable;
    }
}

TEST_F(GraphSourcesTest, PauseAndStopReachTheGraphOnlyInTheirStates)
{
    page->setSources({makeSource(AVSource::FILM, 3, 1, "clip")});
    page->selectRow(0);
    // Of the four commands two may pass: pause while playing and play while stopped. Playing a
    // running film and stopping a stopped one must not reach the graph.
    graph->filmState = FILM_STATE_PLAYING;
    page->sourceMenus().pause();
    page->sourceMenus().play();
    graph->filmState = FILM_STATE_STOPPED;
    page->sourceMenus().stop();
    page->sourceMenus().play();

    EXPECT_EQ(graph->callsNamed("pauseFilm"), QStringList({"pauseFilm 3"}));
    EXPECT_EQ(graph->callsNamed("playFilm"), QStringList({"playFilm 3"}));
    EXPECT_EQ(graph->count("stopFilm"), 0);
}

TEST_F(GraphSourcesTest, CancelCropKeepsTheRectangleOnTheCanvas)
{
    AVSource image = makeSource(AVSource::IMAGE, 2, 1, "logo");
    // The rectangle ends at 1500 + 640 = 2140, beyond the 1920 wide canvas. Resetting the crop
    // moves it left to 1920 - 640 = 1280 and keeps its width; the scene, the current source and
    // the saved record all have to agree.
    image.x = 1500;
    image.width = 640;
    image.cropLeft = 20;
    page->setSources({image});
    page->selectRow(0);

    page->sourceMenus().resetCrop();

    const AVSource after = page->getAVSources().at(0);
    EXPECT_EQ(after.cropLeft, 0);
    EXPECT_EQ(after.x, 1280);
    EXPECT_EQ(after.width, 640);
    EXPECT_EQ(page->currentVideoSource().x, 1280);
    ASSERT_EQ(savedScene().size(), 1);
    EXPECT_EQ(savedScene().at(0).x, 1280);
}

// The device dialog's background tab reaches the engine's source while editing, and Cancel takes it back.
TEST_F(GraphSourcesTest, AKeyColourChosenInTheDeviceDialogReachesTheEngineUntilCancel)
{
    ASSERT_FALSE(cameraId().isEmpty());
    AVSource capture = captureSource(5);
    page->setSources({capture});
    page->selectRow(0);
    DialogAddDevice dialog;
    dialog.setAVSource(capture, page.get(), false, QSize(1920, 1080));
    // Searches the log backwards for the latest keying call. The text matches both the enabling
    // and the disabling call, and the result is empty when there was neither.
    const auto lastKeying = [this] {
        for (qsizetype i = graph->calls.size() - 1; i >= 0; --i)
            if (graph->calls.at(i).contains(QLatin1String("RemoveBackground")))
                return graph->calls.at(i);
        return QString();
    };

    // Each choice takes effect at once, without the dialog being accepted. The keying type comes
    // first, then the colour at index 2, which reaches the graph as #0000ff.
    dialog.findChild<QComboBox*>("cbKeyingType")->setCurrentIndex(1);
    dialog.findChild<QComboBox*>("cbBackgroundColor")->setCurrentIndex(2);
    EXPECT_TRUE(lastKeying().startsWith(QLatin1String("enableRemoveBackground 5 #0000ff"))) << lastKeying().toStdString();
    ASSERT_EQ(page->getAVSources().size(), 1);
    EXPECT_TRUE(page->getAVSources().at(0).isKeyingEffects) << "the scene holds the keyed source";

    // Cancel has to undo the change in three places: the engine's source, the page's record and
    // the saved scene.
    dialog.findChild<QPushButton*>("btnCancel")->click();
    EXPECT_EQ(lastKeying(), QStringLiteral("disableRemoveBackground 5"));
    EXPECT_FALSE(page->getAVSources().at(0).isKeyingEffects);
    ASSERT_EQ(savedScene().size(), 1);
    EXPECT_FALSE(savedScene().at(0).isKeyingEffects);
    // Override cursors are a stack shared by the whole application. Emptying it keeps one left
    // here from reaching later tests.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

TEST_F(GraphSourcesTest, ResetOfADeviceThatStillHasItsSourceCreatesItOnce)
{
    ASSERT_FALSE(cameraId().isEmpty());
    AVSource capture = captureSource(5);
    page->setSources({capture});
    reporter = std::make_unique<GraphReporter>(graph);

    // The record still has its engine source 5, so the reset has to remove that one before
    // creating the new one, and do each just once.
    page->devicePlug().resetDeviceSource(capture);

    EXPECT_EQ(graph->count("removeSourceFromGraphAsync"), 1);
    EXPECT_EQ(graph->count("createVideoCaptureDeviceAsync"), 1);
    ASSERT_EQ(page->getAVSources().size(), 1);
    EXPECT_EQ(page->getAVSources().at(0).srcId, 0);
    EXPECT_EQ(page->getCurrentUiState(), KIV_UI_STATE_PREVIEW);
}

TEST_F(GraphSourcesTest, AnEditWhoseDeletionIsNotConfirmedCreatesNoSecondSource)
{
    ASSERT_FALSE(cameraId().isEmpty());
    AVSource capture = captureSource(5);
    page->setSources({capture});
    capture.deviceSourceWidth = 1280;
    capture.deviceSourceHeight = 720;

    // No reporter runs, so the removal times out. The page then creates nothing, since the old
    // source may still hold the device. The record keeps the wanted 1280 width but loses its id,
    // and the page returns to the preview state.
    page->editAVSource(capture);

    EXPECT_EQ(graph->count("removeSourceFromGraphAsync"), 1);
    EXPECT_EQ(graph->count("createVideoCaptureDeviceAsync"), 0);
    ASSERT_EQ(page->getAVSources().size(), 1);
    EXPECT_EQ(page->getAVSources().at(0).srcId, -1);
    EXPECT_EQ(page->getAVSources().at(0).deviceSourceWidth, 1280);
    EXPECT_EQ(page->getCurrentUiState(), KIV_UI_STATE_PREVIEW);
}

TEST_F(GraphSourcesTest, AResetWhoseDeviceOffersNothingLeavesTheChangingState)
{
    AVSource capture = captureSource(5);
    // This id belongs to no listed device, so there is no format to create a source from. The
    // reset still has to bring the page back to the preview state.
    capture.deviceId = QStringLiteral("gone");
    page->setSources({capture});

    page->devicePlug().resetDeviceSource(capture);

    EXPECT_EQ(creations(), 0);
    EXPECT_EQ(page->getCurrentUiState(), KIV_UI_STATE_PREVIEW);
}

TEST_F(GraphSourcesTest, RemovingAnAudioInputDetachesItAndReturnsToTheState)
{
    page->setSources({makeSource(AVSource::AUDIO_DEVICE, 4, -1, "mic"), makeSource(AVSource::TEXT, 5, 1, "T")});
    reporter = std::make_unique<GraphReporter>(graph);

    // The argument is a separately made record, not the one in the scene, so the page has to find
    // its own entry from it. The text source stays and the scene is saved without the microphone.
    EXPECT_TRUE(page->removeAudioSource(makeSource(AVSource::AUDIO_DEVICE, 4, -1, "mic")));

    EXPECT_EQ(graph->callsNamed("removeSourceFromGraphAsync"), QStringList({"removeSourceFromGraphAsync 4"}));
    ASSERT_EQ(page->getAVSources().size(), 1);
    EXPECT_EQ(page->getAVSources().at(0).title, QStringLiteral("T"));
    EXPECT_EQ(page->getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    EXPECT_EQ(savedScene().size(), 1);
}

TEST_F(GraphSourcesTest, PlacementIsStoredBeforeTheGraphAndNullIsRefused)
{
    ASSERT_FALSE(cameraId().isEmpty());
    AVSource capture = captureSource(5);
    page->setSources({capture});
    capture.x = 300;
    capture.transparency = 25;

    EXPECT_TRUE(page->setOverlay(&capture));
    // A null source is refused with false, and the checks below show that the placement stored
    // just before is still there.
    EXPECT_FALSE(page->setOverlay(nullptr));

    ASSERT_EQ(savedScene().size(), 1);
    EXPECT_EQ(savedScene().at(0).x, 300);
    EXPECT_EQ(page->currentVideoSource().x, 300);
    // Transparency is a percentage while the graph takes opacity: 25 becomes 1 - 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(graph->overlays.value(5).alpha, 0.75);
}

TEST_F(GraphSourcesTest, AnEditWithoutGraphStartsTheCanvasWithTheAudioDevicesInTheScene)
{
    // From here the pointer taken in SetUp no longer refers to a graph, so this test asks the
    // factory.
    page->deleteGraph();
    ASSERT_EQ(graphs->last(), nullptr);
    KivTestDeviceProvider::add(KivTestDeviceProvider::makeDevice(
        QStringLiteral("Desk mic"), QStringLiteral("Audio/Source"),
        QStringLiteral("audio/x-raw, format=S16LE, rate=48000, channels=2"),
        QStringLiteral("p, transport=(guint64)1970496032, uid=(string)E:V:M:MIC:1, device.class=(string)sound, "
                       "alsa.card=(string)3, alsa.device=(string)0"),
        QStringLiteral("pulsesrc"), QStringLiteral("3")));
    // The microphone is added while the monitor already runs, so it appears only after its
    // notification. Editing earlier would start the canvas without an audio device.
    ASSERT_TRUE(KivTestEngine::waitFor([this] { return !page->getAudioDeviceIdList().isEmpty(); }, 10000));
    // The canvas graph runs as soon as it is made.
    QTimer running;
    // The graph is made during editAVSource, so the flag cannot be set beforehand. The timer
    // checks for it every 20 ms, and last() is null until then.
    QObject::connect(&running, &QTimer::timeout, [this] {
        if (graphs->last())
            graphs->last()->running = true;
    });
    running.start(20);
    AVSource text = makeSource(AVSource::TEXT, -1, 1, "caption");

    page->editAVSource(text);

    ASSERT_NE(graphs->last(), nullptr);
    EXPECT_EQ(graphs->last()->count("createAudioCaptureDeviceAsync"), 1);
    const QList<AVSource> sources = page->getAVSources();
    // The scene holds the microphone alone: the edited text, which had no record there, is not
    // added.
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(sources.at(0).type, int(AVSource::AUDIO_DEVICE));
    EXPECT_EQ(sources.at(0).srcId, 0);
}

} // namespace
