#include "capture/CapturePageFixture.h"
#include "capture/parts/preview/CaptureAccountPage.h"
#include "capture/parts/scene/CaptureScene.h"
#include "capture/CaptureSceneTestAccess.h"
#include "capture/ScriptedEngine.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "devices/QtLogCapture.h"
#include "models/AVSourceController.h"

#include <QImage>
#include <QTest>

#include <optional>

namespace {

const QSize kCanvas(1280, 720);

class CaptureSceneOfThePage : public CapturePageTest {
protected:
    void SetUp() override
    {
        CapturePageTest::SetUp();
        wire();
        state.mode() = PREVIEW_MODE_MULTIPLE;
        setCommon("sense_resolution", "1280x720");
        setCommon("sense_framerate", "30");
    }

    AVSource text(const char* words)
    {
        AVSource source = record(AVSource::TEXT);
        source.text = words;
        source.title = QLatin1String(words);
        return source;
    }

    // The texts of the multiple scene as the scene file holds them.
    QStringList savedTexts()
    {
        QStringList texts;
        const AVSourceController file(env.settingsFile("common_setting"));
        for (const AVSource& source : file.loadAVSources(true, QStringLiteral("multiple_default")))
            texts << source.text;
        return texts;
    }

    QStringList sceneTexts()
    {
        QStringList texts;
        for (const AVSource& source : state.sources())
            texts << source.text;
        return texts;
    }
};

} // namespace

// The user's drag of a text on the preview: the release sends the whole new placement to the graph
// once, and the graph is never asked where the source was.
TEST_F(CaptureSceneOfThePage, ATextMovedWithThePointerReachesTheGraphInOnePlacementWithoutReadBack)
{
    ScriptedEngine engine(graphs, {});
    ASSERT_TRUE(page.addAVSourceToMultipleMode(text("moved")));
    FakeMediaGraph* canvas = graphs->last();
    canvas->calls.clear();

    // Half the canvas: a surface pixel is two canvas pixels.
    WidgetVideo* video = page.getVideoWidget();
    video->resize(kCanvas / 2);
    QTest::mousePress(video, Qt::LeftButton, Qt::NoModifier, QPoint(200, 140));
    QTest::mouseMove(video, QPoint(300, 200));
    QTest::mouseMove(video, QPoint(470, 270));
    QTest::mouseRelease(video, Qt::LeftButton, Qt::NoModifier, QPoint(470, 270));

    const int id = state.sources()[0].srcId;
    EXPECT_EQ(canvas->callsNamed("setOverlayInfo"),
              QStringList({QStringLiteral("setOverlayInfo %1 640,360,640x360 z=1 alpha=1 rotate=0 flip=0 crop=0,0,0,0")
                               .arg(id)}));
    EXPECT_EQ(canvas->count("getOverlayInfo"), 0);
    EXPECT_EQ(QRect(state.sources()[0].x, state.sources()[0].y, state.sources()[0].width, state.sources()[0].height),
              QRect(640, 360, 640, 360));
    const AVSourceController file(env.settingsFile("common_setting"));
    const QList<AVSource> saved = file.loadAVSources(true, QStringLiteral("multiple_default"));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(QPoint(saved[0].x, saved[0].y), QPoint(640, 360));
}

// One add of each placed kind: its first placement reaches the graph once, when the graph reported
// the source, and the graph is never asked where the source was.
TEST_F(CaptureSceneOfThePage, AnAddedSourceIsPlacedOnceWithoutReadBack)
{
    AVSource words = text("placed");
    QImage red(64, 36, QImage::Format_RGB32);
    red.fill(Qt::red);
    AVSource picture = record(AVSource::IMAGE);
    picture.filePath = env.root() + QStringLiteral("/a.png");
    ASSERT_TRUE(red.save(picture.filePath));
    picture.transparency = 25;
    AVSource screen = record(AVSource::SCREEN_CAPTURE);
    screen.screenCaptureFullId = 1;
    screen.screenCaptureFullName = QStringLiteral("1");
    screen.transparency = 25;
    const struct {
        const char* name;
        AVSource source;
        const char* sent;
    } cases[] = {
        {"text", words, "100,100,640x360 z=1 alpha=1 rotate=0 flip=0 crop=0,0,0,0"},
        // Each new source lies above the ones before it.
        {"image", picture, "100,100,640x360 z=2 alpha=0.75 rotate=0 flip=0 crop=0,0,0,0"},
        {"screen", screen, "100,100,640x360 z=3 alpha=0.75 rotate=0 flip=0 crop=0,0,0,0"},
    };
    ScriptedEngine engine(graphs, {});
    for (const auto& c : cases) {
        const qsizetype before = graphs->last() ? graphs->last()->calls.size() : 0;
        ASSERT_TRUE(page.addAVSourceToMultipleMode(c.source)) << c.name;
        deliver(100);
        const QStringList calls = graphs->last()->calls.mid(before);
        const int id = state.sources().last().srcId;
        EXPECT_EQ(calls.filter(QRegularExpression("^setOverlayInfo ")).join(" | ").toStdString(),
                  QStringLiteral("setOverlayInfo %1 %2").arg(id).arg(c.sent).toStdString())
            << c.name;
        EXPECT_TRUE(calls.filter(QRegularExpression("^getOverlayInfo ")).isEmpty()) << c.name;
    }
}

// Two sources made before the graph answers for either, as a scene whose reports come late: each
// gets its own first placement when the graph reports it made, and none goes out before.
TEST_F(CaptureSceneOfThePage, EachSourceIsPlacedWhenTheGraphReportsItEvenWhenTheReportComesLate)
{
    ScriptedEngine engine(graphs, {});
    ASSERT_TRUE(page.addAVSourceToMultipleMode(text("running")));
    FakeMediaGraph* canvas = graphs->last();
    engine.silent = true;
    canvas->calls.clear();
    AVSource early = text("early");
    early.x = 10;
    early.zOrder = 2;
    AVSource late = text("late");
    late.x = 300;
    late.zOrder = 3;
    ASSERT_TRUE(page.createSource(&early));
    state.sources() << early;
    ASSERT_TRUE(page.createSource(&late));
    state.sources() << late;
    deliver(100);
    EXPECT_EQ(canvas->count("setOverlayInfo"), 0) << "placed before the graph reported the source";

    Q_EMIT canvas->createSourceStatus(SOURCE_STATUS_SUCCESS, early.srcId);
    deliver(100);
    EXPECT_EQ(canvas->callsNamed("setOverlayInfo"),
              QStringList({QStringLiteral("setOverlayInfo %1 10,100,640x360 z=2 alpha=1 rotate=0 flip=0 crop=0,0,0,0")
                               .arg(early.srcId)}));
    Q_EMIT canvas->createSourceStatus(SOURCE_STATUS_SUCCESS, late.srcId);
    deliver(100);
    EXPECT_EQ(canvas->callsNamed("setOverlayInfo"),
              QStringList({QStringLiteral("setOverlayInfo %1 10,100,640x360 z=2 alpha=1 rotate=0 flip=0 crop=0,0,0,0")
                               .arg(early.srcId),
                           QStringLiteral("setOverlayInfo %1 300,100,640x360 z=3 alpha=1 rotate=0 flip=0 crop=0,0,0,0")
                               .arg(late.srcId)}));
}

// A source asking for more than the canvas is placed no larger than the canvas; its record keeps
// the size it asked for.
TEST_F(CaptureSceneOfThePage, AFirstPlacementIsNoLargerThanTheCanvas)
{
    ScriptedEngine engine(graphs, {});
    AVSource wide = text("wide");
    wide.x = 0;
    wide.y = 0;
    wide.width = 4000;
    wide.height = 3000;
    QtLogCapture log;
    ASSERT_TRUE(page.addAVSourceToMultipleMode(wide));
    EXPECT_TRUE(log.has(QtCriticalMsg, "source's width is over canvas"));
    EXPECT_TRUE(log.has(QtCriticalMsg, "source's height is over canvas"));
    const int id = state.sources().last().srcId;
    EXPECT_EQ(graphs->last()->callsNamed("setOverlayInfo"),
              QStringList({QStringLiteral("setOverlayInfo %1 0,0,1280x720 z=1 alpha=1 rotate=0 flip=0 crop=0,0,0,0")
                               .arg(id)}));
    EXPECT_EQ(QSize(state.sources().last().width, state.sources().last().height), QSize(4000, 3000));
}

// The snow pattern of the bandwidth test and of the performance test is no record: the scene
// places it at once over the given size from the canvas's corner, as large as asked, holds that
// placement as sent, and the graph's later report of the source does not move it.
TEST_F(CaptureSceneOfThePage, TheSnowPatternIsPlacedByTheSceneOverTheWholeSizeAsked)
{
    ScriptedEngine engine(graphs, {});
    ASSERT_TRUE(page.addAVSourceToMultipleMode(text("running")));
    FakeMediaGraph* canvas = graphs->last();
    CaptureAccountPage accounts(page);
    const struct {
        const char* name;
        std::function<int()> add;
        QSize size;
    } cases[] = {
        {"the canvas's own size", [this] { return page.addSnowVideoTestSource(page.getMiltiplePreviewResolution()); }, kCanvas},
        {"the bandwidth test's pattern", [&accounts] { return accounts.addSnowVideoTestSource(); }, QSize(1920, 1080)},
    };
    for (const auto& c : cases) {
        const qsizetype before = canvas->calls.size();
        const int id = c.add();
        ASSERT_GE(id, 0) << c.name;
        deliver(100);
        const QStringList calls = canvas->calls.mid(before);
        ASSERT_TRUE(calls.contains(QStringLiteral("addSourceToGraphAsync %1").arg(id)))
            << c.name << ": the graph reported the source";
        EXPECT_EQ(calls.filter(QRegularExpression("^setOverlayInfo ")),
                  QStringList({QStringLiteral("setOverlayInfo %1 0,0,%2x%3 z=0 alpha=1 rotate=0 flip=0 crop=0,0,0,0")
                                   .arg(id)
                                   .arg(c.size.width())
                                   .arg(c.size.height())}))
            << c.name;
        const QHash<int, KivGstOverlayParam>& held = CaptureSceneTestAccess::placements(page.scene());
        ASSERT_TRUE(held.contains(id)) << c.name << ": the scene did not place it";
        EXPECT_EQ(QRect(held[id].x, held[id].y, held[id].width, held[id].height),
                  QRect(QPoint(0, 0), c.size)) << c.name;
        EXPECT_EQ(sceneTexts(), QStringList({"running"})) << c.name;
        EXPECT_TRUE(page.removeSnowVideoTestSource(id)) << c.name;
    }
}

// A refused add and an add the graph never answers: the scene, its file and the graph agree that
// the source is not there. One the graph never answered for is taken out of the graph too.
TEST_F(CaptureSceneOfThePage, AFailedAddLeavesTheSceneItsFileAndTheGraphAgreeing)
{
    const struct {
        const char* name;
        QList<int> statuses;
        bool silent;
        bool removedFromGraph;
    } cases[] = {
        {"refused", {0, 1}, false, false},
        {"never answered", {0}, true, true},
    };
    for (const auto& c : cases) {
        // The idle page of the case before is back in multiple mode, where the canvas has its size.
        state.mode() = PREVIEW_MODE_MULTIPLE;
        state.sources().clear();
        ScriptedEngine engine(graphs, c.statuses);
        ASSERT_TRUE(page.addAVSourceToMultipleMode(text("kept"))) << c.name;
        FakeMediaGraph* canvas = graphs->last();
        engine.silent = c.silent;
        ASSERT_FALSE(page.addAVSourceToMultipleMode(text("failed"))) << c.name;
        const QStringList created = canvas->callsNamed("createTextSourceAsync");
        ASSERT_FALSE(created.isEmpty());
        const int failedId = canvas->calls.filter(QRegularExpression("^create\\w+Async")).size() - 1;

        EXPECT_EQ(sceneTexts(), QStringList({"kept"})) << c.name;
        EXPECT_EQ(savedTexts(), QStringList({"kept"})) << c.name;
        EXPECT_EQ(canvas->callsNamed("removeSourceFromGraphAsync").contains(
                      QStringLiteral("removeSourceFromGraphAsync %1").arg(failedId)),
                  c.removedFromGraph)
            << c.name;
        EXPECT_EQ(page.currentVideoSource().text, "kept") << c.name;
        EXPECT_NE(page.getCurrentUiState(), KIV_UI_STATE_CHANGING) << c.name;
        page.change2IdleMode();
    }
}

// The first source of a new canvas fails after the running canvas already saved the scene: the
// file is written again without it.
TEST_F(CaptureSceneOfThePage, AFailedFirstSourceIsNotLeftInTheSceneFile)
{
    ScriptedEngine engine(graphs, {1});
    ASSERT_FALSE(page.addAVSourceToMultipleMode(text("refused")));
    deliver(100);
    EXPECT_TRUE(state.sources().isEmpty());
    EXPECT_TRUE(savedTexts().isEmpty());
}

// The scene on its own over a recording graph: a placement goes out only when it changed, keying
// only when the key changed, and a new graph holds none of the old placements.
TEST(CaptureScene, SendsOnlyWhatChanged)
{
    KivTestEngine::start();
    AppTestEnvironment env;
    QStringList journal;
    auto graph = std::make_unique<FakeMediaGraph>(GRAPH_TYPE_PIP, kCanvas, &journal);
    KivMediaGraph* current = graph.get();
    AVSourceController file(QString{});
    CaptureScene scene(&file, [&current] { return current; });

    AVSource camera;
    camera.type = AVSource::VIDEO_DEVICE;
    camera.srcId = 4;
    camera.zOrder = 2;
    camera.isKeyingEffects = true;
    CaptureSceneTestAccess::records(scene) = {camera};

    ASSERT_TRUE(scene.sendPlacement(camera));
    ASSERT_TRUE(scene.sendPlacement(camera));
    EXPECT_EQ(graph->count("setOverlayInfo"), 1);
    EXPECT_EQ(graph->count("enableRemoveBackground"), 1);

    ASSERT_TRUE(scene.move(0, QRect(10, 20, 320, 180)));
    EXPECT_EQ(graph->callsNamed("setOverlayInfo").last(),
              "setOverlayInfo 4 10,20,320x180 z=2 alpha=1 rotate=0 flip=0 crop=0,0,0,0");
    camera = scene.sources()[0];
    camera.isKeyingEffects = false;
    ASSERT_TRUE(scene.sendPlacement(camera));
    EXPECT_EQ(graph->count("setOverlayInfo"), 2);
    EXPECT_EQ(graph->count("disableRemoveBackground"), 1);
    EXPECT_EQ(graph->count("getOverlayInfo"), 0);

    auto next = std::make_unique<FakeMediaGraph>(GRAPH_TYPE_PIP, kCanvas, &journal);
    current = next.get();
    ASSERT_TRUE(scene.sendPlacement(camera));
    EXPECT_EQ(next->count("setOverlayInfo"), 1) << "a new graph is sent the whole placement";
}

// A source the graph confirms before a record holds its id (a returned camera's record takes the
// new id after the wait; the performance test's first source is no record at all) is placed once
// its record comes, or at the confirmation when the scene was told of it; never before.
TEST(CaptureScene, ASourceConfirmedBeforeItsRecordIsPlacedWhenTheRecordComes)
{
    KivTestEngine::start();
    AppTestEnvironment env;
    auto graph = std::make_unique<FakeMediaGraph>(GRAPH_TYPE_PIP, kCanvas, nullptr);
    KivMediaGraph* current = graph.get();
    CaptureScene scene(nullptr, [&current] { return current; });
    AVSource camera;
    camera.type = AVSource::VIDEO_DEVICE;
    camera.zOrder = 2;
    scene.append(camera);

    EXPECT_FALSE(scene.placeConfirmed(7));
    EXPECT_EQ(graph->count("setOverlayInfo"), 0);
    camera.srcId = 7;
    ASSERT_TRUE(scene.replace(0, camera));
    EXPECT_EQ(graph->callsNamed("setOverlayInfo"),
              QStringList({"setOverlayInfo 7 100,100,640x360 z=2 alpha=1 rotate=0 flip=0 crop=0,0,0,0"}));
    ASSERT_TRUE(scene.replace(0, camera));
    EXPECT_EQ(graph->count("setOverlayInfo"), 1) << "placed again without a change";

    AVSource measured;
    measured.type = AVSource::IMAGE;
    measured.srcId = 8;
    measured.x = 0;
    scene.placeWhenConfirmed(measured);
    EXPECT_EQ(graph->count("setOverlayInfo"), 1) << "placed before the graph confirmed it";
    EXPECT_TRUE(scene.placeConfirmed(8));
    EXPECT_EQ(graph->callsNamed("setOverlayInfo").last(),
              "setOverlayInfo 8 0,100,640x360 z=0 alpha=1 rotate=0 flip=0 crop=0,0,0,0");
    EXPECT_TRUE(scene.sources().size() == 1) << "the outside source is no record";

    // What one graph confirmed is nothing to the next, whose ids start again.
    EXPECT_FALSE(scene.placeConfirmed(9));
    auto next = std::make_unique<FakeMediaGraph>(GRAPH_TYPE_PIP, kCanvas, nullptr);
    current = next.get();
    camera.srcId = 9;
    ASSERT_TRUE(scene.replace(0, camera));
    EXPECT_EQ(next->count("setOverlayInfo"), 0);
}

// The scene's memory of what it sent belongs to one graph and holds only what the graph took: a
// graph made in the place of a stopped one (its ids start again at 0, at the old one's address)
// is sent everything, and a send the graph refused goes out again.
TEST(CaptureScene, RemembersOnlyWhatTheLiveGraphTook)
{
    KivTestEngine::start();
    AppTestEnvironment env;
    AVSourceController file(QString{});
    AVSource camera;
    camera.type = AVSource::VIDEO_DEVICE;
    camera.srcId = 0;
    camera.zOrder = 1;
    camera.isKeyingEffects = true;
    camera.backgroundColor = QColor(0, 177, 64);
    const std::function<bool(CaptureScene&, const AVSource&)> placing = [](CaptureScene& scene, const AVSource& r) {
        return scene.sendPlacement(r);
    };
    const std::function<bool(CaptureScene&, const AVSource&)> keying = [](CaptureScene& scene, const AVSource& r) {
        return scene.sendKeying(r);
    };
    // A source that no record stands for, as the snow pattern is placed.
    const std::function<bool(CaptureScene&, const AVSource&)> outside = [](CaptureScene& scene, const AVSource& r) {
        KivGstOverlayParam whole;
        whole.width = kCanvas.width();
        whole.height = kCanvas.height();
        return scene.placeOutside(r.srcId, whole);
    };
    const struct {
        const char* name;
        std::function<bool(CaptureScene&, const AVSource&)> send;
        const char* call;
        bool graphReplaced;
    } cases[] = {
        {"a placement to a graph in the stopped one's place", placing, "setOverlayInfo", true},
        {"a chroma key to a graph in the stopped one's place", keying, "enableRemoveBackground", true},
        {"a placement the graph refused", placing, "setOverlayInfo", false},
        {"a chroma key the graph refused", keying, "enableRemoveBackground", false},
        {"an outside placement to a graph in the stopped one's place", outside, "setOverlayInfo", true},
        {"an outside placement the graph refused", outside, "setOverlayInfo", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList journal;
        std::optional<FakeMediaGraph> slot;
        slot.emplace(GRAPH_TYPE_PIP, kCanvas, &journal);
        KivMediaGraph* const place = &*slot;
        CaptureScene scene(&file, [place] { return place; });
        CaptureSceneTestAccess::records(scene) = {camera};

        if (!c.graphReplaced)
            slot->answer(c.call, false);
        EXPECT_EQ(c.send(scene, camera), c.graphReplaced);
        ASSERT_EQ(slot->count(c.call), 1);
        if (c.graphReplaced) {
            slot.reset();
            slot.emplace(GRAPH_TYPE_PIP, kCanvas, &journal);
            ASSERT_EQ(&*slot, place);
        } else {
            slot->answer(c.call, true);
        }
        EXPECT_TRUE(c.send(scene, camera));
        EXPECT_EQ(slot->count(c.call), c.graphReplaced ? 1 : 2);
        EXPECT_TRUE(c.send(scene, camera));
        EXPECT_EQ(slot->count(c.call), c.graphReplaced ? 1 : 2) << "what the graph took is not sent again";
    }
}

// A stored scene of more sources than the store takes is refused whole: nothing of it is loaded,
// and saving the (empty) scene never writes over it.
TEST(CaptureScene, AStoredSceneAboveTheLimitIsRefusedAndLeftOnDisk)
{
    AppTestEnvironment env;
    const QString path = env.settingsFile("common_setting");
    QByteArray stored = "[General]\nav_source_version=2\n\n[pip_source_multiple_default]\n";
    for (int i = 1; i <= 1001; ++i)
        stored += QByteArray::number(i) + "\\type=3\n" + QByteArray::number(i) + "\\text=t" + QByteArray::number(i) + "\n";
    stored += "size=1001\n";
    AppTestEnvironment::writeFile(path, stored);
    AVSourceController file(path);
    CaptureScene scene(&file, [] { return nullptr; });

    scene.load(true, QStringLiteral("multiple_default"));
    EXPECT_TRUE(scene.loadRefused());
    EXPECT_TRUE(scene.sources().isEmpty());
    scene.save(QStringLiteral("multiple_default"));
    EXPECT_EQ(AppTestEnvironment::readFile(path), stored);

    // Another scene is still saved, and a scene at the limit loads whole.
    scene.load(false, QStringLiteral("single_default"));
    EXPECT_FALSE(scene.loadRefused());
    QList<AVSource> thousand;
    for (int i = 0; i < 1000; ++i) {
        AVSource text;
        text.type = AVSource::TEXT;
        text.text = QString::number(i);
        thousand.append(text);
    }
    ASSERT_TRUE(file.saveAVSourcesByName(QStringLiteral("single_default"), thousand));
    scene.load(false, QStringLiteral("single_default"));
    EXPECT_FALSE(scene.loadRefused());
    EXPECT_EQ(scene.sources().size(), 1000);
}
