/*
 * Plays a generated two-second film through real graphs and checks how it is created, controlled,
 * ended and removed. The suite writes one good film and one file that fails probing to a temporary
 * folder, and the tests share both. A film is created, attached to a graph by its id and then
 * controlled by that id, before or while the graph runs. Reports from the graph land in lists, and
 * the tests poll these, the film's state or frame counters, because many results arrive after the
 * call that caused them.
 */
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"
#include "KivTestMediaGraphs.h"
#include "media/TestFilms.h"
#include "HiddenFactory.h"

#include "source/media/FilmSource.h"

#include <QList>
#include <QPair>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace KivTestMediaGraphs;

namespace {

// What a graph reported about its sources and their films, in order.
struct GraphReports : SourceReports {
    // Ids are kept in order of arrival and never merged, so comparing a list with a single id also
    // proves that the signal came just once.
    QList<int> played;
    QList<int> paused;
    QList<QPair<int, int>> stopped;

    explicit GraphReports(KivGstBaseGraph* graph) : SourceReports(graph)
    {
        // A direct connection appends to the list inside the emit, on whichever thread emits. A
        // status sent during a control call is therefore in its list when the call returns, with
        // no event loop needed.
        auto direct = Qt::DirectConnection;
        QObject::connect(graph, &KivGstBaseGraph::playFilmSourceStatus, graph,
                         [this](PLAY_FILM_SOURCE_STATUS, int id) { played << id; }, direct);
        QObject::connect(graph, &KivGstBaseGraph::pauseFilmSourceStatus, graph,
                         [this](PAUSE_FILM_SOURCE_STATUS, int id) { paused << id; }, direct);
        QObject::connect(graph, &KivGstBaseGraph::stopFilmSourceStatus, graph,
                         [this](STOP_FILM_SOURCE_STATUS s, int id) { stopped << qMakePair(int(s), id); },
                         direct);
    }
};

class FilmGraphTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        KivTestEngine::start();
        sFolder = std::make_unique<QTemporaryDir>();
        // The positions used in the tests are chosen against these 2000 ms: 1500 is well inside
        // the film and 1800 is 200 ms before its end.
        sFilm = TestFilms::make(sFolder->path(), QStringLiteral("film.mp4"), TestFilms::Kind::Mp4H264Aac, 2000);
        sGarbage = TestFilms::makeGarbage(sFolder->path(), QStringLiteral("broken.mp4"));
    }
    // Dropping the folder object deletes the folder and its files; the two path strings stay set
    // but lead nowhere afterwards.
    static void TearDownTestSuite() { sFolder.reset(); }
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with an empty
    // film path.
    void SetUp() override { ASSERT_FALSE(sFilm.isEmpty()); }

    static inline std::unique_ptr<QTemporaryDir> sFolder;
    static inline QString sFilm;
    static inline QString sGarbage;
};

} // namespace

// The only source of a simple graph: created without auto play, it plays all the same once the
// graph runs, and answers every film control by its state.
TEST_F(FilmGraphTest, FilmOfASimpleGraphPlaysAndIsControlledById)
{
    WatchedSimpleGraph graph;
    GraphReports reports(&graph);
    // The id comes back at once, while the result of the probing follows as a created report; the
    // source is attached only after that report. The third argument is auto-play.
    const int id = graph.createFilmSourceAsync(sFilm, FILM_PLAY_MODE_ONCE, false, kSpeakers, false);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !reports.created.isEmpty(); }));
    EXPECT_EQ(reports.created, (QList<QPair<int, int>>{{SOURCE_STATUS_SUCCESS, id}}));
    ASSERT_TRUE(graph.addSourceToGraphAsync(id));
    // The film is attached by now, so the refusal comes from the graph not running and not from an
    // unknown id.
    EXPECT_FALSE(graph.playFilm(id));
    EXPECT_TRUE(KivTestEngine::logText().contains("Graph is not running"));

    ASSERT_TRUE(graph.runGraph());
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !reports.media.isEmpty(); }));
    EXPECT_EQ(reports.media, QList<int>{id});
    EXPECT_TRUE(graph.isGraphRunning());
    std::atomic<int> frames{0};
    ASSERT_TRUE(countVideoTeeFrames(graph, &frames));
    EXPECT_TRUE(framesFlow(frames));

    FILM_STATE state = FILM_STATE_STOPPED;
    ASSERT_TRUE(graph.getFilmState(id, state));
    EXPECT_EQ(state, FILM_STATE_PLAYING);
    qint64 duration = 0;
    ASSERT_TRUE(graph.getFilmDuration(id, duration));
    // Encoded frames and audio packets rarely end exactly on the requested length, so 1900 to 2100
    // ms is accepted.
    EXPECT_NEAR(duration, 2000, 100);
    // The graph's start has already set the film playing, so Play is refused. The logged number is
    // the state the film is in: 2 while playing here, 4 when paused and 0 when stopped further
    // down.
    EXPECT_FALSE(graph.playFilm(id));
    EXPECT_TRUE(KivTestEngine::logText().contains("wrong state to play film [current state: 2]"));

    ASSERT_TRUE(graph.pauseFilm(id));
    EXPECT_EQ(reports.paused, QList<int>{id});
    ASSERT_TRUE(graph.getFilmState(id, state));
    EXPECT_EQ(state, FILM_STATE_PAUSED);
    EXPECT_FALSE(graph.pauseFilm(id));
    EXPECT_TRUE(KivTestEngine::logText().contains("wrong state to pause film [current state: 4]"));

    // The seek is made on the paused film and polled, since it may finish after the call. From
    // 1400 on it counts as arrived, which allows for landing a little before 1500.
    ASSERT_TRUE(graph.setFilmPosition(id, 1500));
    qint64 position = -1;
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return graph.getFilmPosition(id, position) && position >= 1400; }));
    EXPECT_LT(position, 2000);
    ASSERT_TRUE(graph.playFilm(id));
    // One entry only: neither the start together with the graph nor the refused calls above
    // reported a play status.
    EXPECT_EQ(reports.played, QList<int>{id});

    ASSERT_TRUE(graph.stopFilm(id, false));
    // Unlike the pause, the stop is waited for, as its report may come after stopFilm has
    // returned.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !reports.stopped.isEmpty(); }));
    EXPECT_EQ(reports.stopped, (QList<QPair<int, int>>{{STOP_FILM_SOURCE_STATUS_SUCCESS, id}}));
    ASSERT_TRUE(graph.getFilmState(id, state));
    EXPECT_EQ(state, FILM_STATE_STOPPED);
    EXPECT_FALSE(graph.stopFilm(id, false));
    EXPECT_TRUE(KivTestEngine::logText().contains("wrong state to stop film [current state: 0]"));
    graph.stopGraph();
}

// In repeat the film plays on past its end; without it the film ends and stops.
TEST_F(FilmGraphTest, PlayModeDecidesWhatTheEndOfTheFilmDoes)
{
    WatchedSimpleGraph graph;
    QList<int> ended;
    QObject::connect(&graph, &KivGstBaseGraph::filmEnd, &graph, [&](int id) { ended << id; },
                     Qt::DirectConnection);
    const int id = graph.createFilmSourceSync(sFilm, FILM_PLAY_MODE_REPEAT, true, kSpeakers, false);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(graph.addSourceToGraphSync(id));
    ASSERT_TRUE(graph.runGraph());
    FILM_STATE state = FILM_STATE_STOPPED;
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return graph.getFilmState(id, state) && state == FILM_STATE_PLAYING; }));
    ASSERT_TRUE(graph.setFilmPosition(id, 1800));
    // A condition that stays false makes this a plain wait of 700 ms. From 1800 the film passes
    // its end after about 200 ms and is then some 500 ms into its second round, so exactly one
    // repeat is crossed.
    KivTestEngine::waitFor([] { return false; }, 700);
    EXPECT_TRUE(ended.isEmpty());
    ASSERT_TRUE(graph.getFilmState(id, state));
    EXPECT_EQ(state, FILM_STATE_PLAYING);

    // The mode is changed on the playing film without a restart; the new seek brings the end near
    // again, and this time it has to be reported.
    ASSERT_TRUE(graph.setFilmPlayMode(id, FILM_PLAY_MODE_ONCE));
    ASSERT_TRUE(graph.setFilmPosition(id, 1800));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !ended.isEmpty(); }));
    EXPECT_EQ(ended, QList<int>{id});
    // Read without waiting: the film must already be stopped by the time its end has been seen.
    ASSERT_TRUE(graph.getFilmState(id, state));
    EXPECT_EQ(state, FILM_STATE_STOPPED);
    graph.stopGraph();
}

// A film joins a base graph that already runs: the synchronous attachment returns once its part
// is built, and its frames flow beside the graph's own video.
TEST_F(FilmGraphTest, FilmJoinsARunningBaseGraphSynchronously)
{
    KivTestCaptureGraph graph;
    GraphReports reports(&graph);
    ASSERT_TRUE(graph.runGraph());
    // Repeat keeps the two-second film going through the waits below, which may last up to 10
    // seconds each; played once it could stop before the later frame checks.
    const int id = graph.createFilmSourceSync(sFilm, FILM_PLAY_MODE_REPEAT, true, kSpeakers, false);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(graph.addSourceToGraphSync(id));
    EXPECT_NE(graph.getSourceFromGraph(id), nullptr);
    FILM_STATE state = FILM_STATE_STOPPED;
    // No polling here: with auto-play, the film has to be playing when the synchronous attachment
    // returns.
    ASSERT_TRUE(graph.getFilmState(id, state));
    EXPECT_EQ(state, FILM_STATE_PLAYING);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return reports.media == QList<int>{id}; }));
    EXPECT_TRUE(framesFlow(graph.mediaVideoFrames));
    EXPECT_EQ(graph.mediaAudioBranches, 1);

    // Its monitor plays to the system output, and follows it when the default output changes.
    QList<int> rebuilt;
    // The signal belongs to the decoded source class, hence the cast. Queued delivery runs the
    // slot on the graph's thread, the same one that reads the list.
    QObject::connect(dynamic_cast<FilmSource*>(graph.findFilmSource(id, false)),
                     &DecodedMediaSource::reconnectAudioMonitorCompleted, &graph,
                     [&](int source) { rebuilt << source; }, Qt::QueuedConnection);
    graph.onSystemAudioChanged();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !rebuilt.isEmpty(); }, 10000));
    EXPECT_EQ(rebuilt, QList<int>{id});
    // The completion may be seen before the element-change turn is given back, so the single
    // permit is waited for as well.
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return graph.mElementChangeLock.available() == 1; }, 10000));
    EXPECT_TRUE(framesFlow(graph.mediaVideoFrames));

    // Removal comes before deletion, because a source that is still attached is refused by
    // deleteSource.
    ASSERT_TRUE(graph.removeSourceFromGraphSync(id));
    EXPECT_TRUE(graph.deleteSource(id));
    EXPECT_EQ(graph.findFilmSource(id, false), nullptr);
    graph.stopGraph();
}

// Files that cannot be probed: the synchronous creation files nothing and still uses up its id;
// the asynchronous one reports the probing's failure.
TEST_F(FilmGraphTest, UnprobedFilmsAreRefused)
{
    KivTestCaptureGraph graph;
    GraphReports reports(&graph);
    const QString missing = sFolder->path() + QStringLiteral("/missing.mp4");
    const struct {
        QString path;
        SOURCE_STATUS status;
    } cases[] = {{sGarbage, SOURCE_STATUS_NOT_SUPPORTED}, {missing, SOURCE_STATUS_FILE_NOT_EXIST}};
    // Each case uses two ids: the broken file takes 0 and 1, the missing one 2 and 3. Since a
    // refused synchronous creation returns -1, the id it used up is known only from this count.
    int expectedId = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(graph.createFilmSourceSync(c.path, FILM_PLAY_MODE_ONCE, true, kSpeakers, false), -1)
            << qPrintable(c.path);
        EXPECT_EQ(graph.findFilmSource(expectedId++, false), nullptr);
        const int id = graph.createFilmSourceAsync(c.path, FILM_PLAY_MODE_ONCE, true, kSpeakers, false);
        EXPECT_EQ(id, expectedId++);
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return !reports.created.isEmpty(); }));
        // Taking the entry out leaves the list empty for the next case's wait. A report from the
        // synchronous creation would come first and fail the comparison by its id.
        EXPECT_EQ(reports.created.takeFirst(), qMakePair(int(c.status), id));
    }
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to parse film"));
}

// Controls of an id that names no film: logged where the operation says so, false always.
TEST_F(FilmGraphTest, ControlsOfAnUnknownFilmFail)
{
    KivTestCaptureGraph graph;
    // The graph runs, so that the calls below fail for the unknown id and not for a stopped graph.
    ASSERT_TRUE(graph.runGraph());
    qint64 ms = 0;
    FILM_STATE state = FILM_STATE_STOPPED;
    EXPECT_FALSE(graph.playFilm(9));
    EXPECT_FALSE(graph.pauseFilm(9));
    EXPECT_FALSE(graph.stopFilm(9, true));
    EXPECT_FALSE(graph.getFilmDuration(9, ms));
    EXPECT_FALSE(graph.getFilmPosition(9, ms));
    EXPECT_FALSE(graph.setFilmPosition(9, 100));
    EXPECT_FALSE(graph.getFilmState(9, state));
    EXPECT_FALSE(graph.setFilmPlayMode(9, FILM_PLAY_MODE_REPEAT));
    EXPECT_TRUE(KivTestEngine::logText().contains("source id 9 not found"));
    graph.stopGraph();
}

// A film whose sound chain cannot be built (here: no delay element) plays its picture without
// sound, at once with auto-play and after Play without it, instead of staying black or still.
TEST_F(FilmGraphTest, AFilmWhoseSoundCannotBePlayedStillPlaysItsPicture)
{
    // Declared outside the loop, so it covers both passes and outlives both graphs.
    HiddenFactory hidden("kivaudiodelay");
    for (const bool autoPlay : {true, false}) {
        SCOPED_TRACE(autoPlay ? "auto-play" : "Play");
        KivTestCaptureGraph graph;
        ASSERT_TRUE(graph.runGraph());
        const int id = graph.createFilmSourceSync(sFilm, FILM_PLAY_MODE_REPEAT, autoPlay, kSpeakers, false);
        ASSERT_GE(id, 0);
        ASSERT_TRUE(graph.addSourceToGraphSync(id)) << KivTestEngine::logText().right(3000).toStdString();
        // In this graph a film without auto-play stays still after its attachment, unlike the only
        // film of a simple graph, and has to be started.
        if (!autoPlay) {
            ASSERT_TRUE(graph.playFilm(id));
        }
        FILM_STATE state = FILM_STATE_STOPPED;
        EXPECT_TRUE(KivTestEngine::waitFor([&] { return graph.getFilmState(id, state) && state == FILM_STATE_PLAYING; }));
        EXPECT_TRUE(framesFlow(graph.mediaVideoFrames));
        EXPECT_TRUE(KivTestEngine::logText().contains("the sound cannot be played: the media plays without sound"));
        ASSERT_TRUE(graph.removeSourceFromGraphSync(id));
        graph.stopGraph();
    }
}

// Without a sound server a film still plays its video; its audio monitor is simply absent.
TEST_F(FilmGraphTest, FilmPlaysWithoutASoundServer)
{
    QTemporaryDir nowhere;
    const QByteArray server = qgetenv("PULSE_SERVER");
    // The path lies in a new, empty folder where nothing listens, so a connection to it fails. It
    // is set before the graph exists, and the inner block destroys the graph before the old value
    // returns.
    qputenv("PULSE_SERVER", QByteArray("unix:") + nowhere.filePath("closed").toUtf8());
    {
        KivTestCaptureGraph graph;
        GraphReports reports(&graph);
        ASSERT_TRUE(graph.runGraph());
        const int id = graph.createFilmSourceSync(sFilm, FILM_PLAY_MODE_REPEAT, true, kSpeakers, true);
        ASSERT_GE(id, 0);
        ASSERT_TRUE(graph.addSourceToGraphSync(id)) << KivTestEngine::logText().right(3000).toStdString();
        EXPECT_TRUE(KivTestEngine::waitFor([&] { return reports.media == QList<int>{id}; }, 10000));
        EXPECT_TRUE(framesFlow(graph.mediaVideoFrames));
        EXPECT_TRUE(KivTestEngine::logText().contains("no sound server: the audio plays without a monitor"))
            << KivTestEngine::logText().right(4000).toStdString();
        ASSERT_TRUE(graph.removeSourceFromGraphSync(id));
        graph.stopGraph();
    }
    // qgetenv gives an empty array for an unset variable too; writing that back would leave the
    // variable set but empty, so it is removed instead.
    if (server.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", server);
}
