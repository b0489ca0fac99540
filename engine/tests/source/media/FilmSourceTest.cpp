/*
 * Plays short films through a film source into a running pipeline and checks its states, signals,
 * frame flow, snapshots and removal. FilmGraph is the receiving side: its media callback gives
 * each stream a queue and a sink, and a pad probe counts the buffers that arrive. Streaming
 * threads raise these counters while the test thread drives the film, so the tests wait on
 * counters and recorded signals instead of expecting results at once.
 */
#include "source/media/FilmSource.h"

#include "FilmFixture.h"
#include "core/helpers/GraphHelper.h"

#include <QImage>
#include <QThread>

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// A running graph pipeline whose media callback puts each film output on a counting fakesink.
class FilmGraph {
public:
    // The pipeline plays while it is still empty, so elements added later have to be brought to
    // its state one by one, as onMedia does.
    FilmGraph() : pipeline(gst_pipeline_new(nullptr))
    {
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
    }

    ~FilmGraph()
    {
        // Going to NULL ends the streaming threads, so no probe can touch the counters once they
        // are destroyed.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }

    GstElement* pipeline;
    std::atomic<int> video{0};
    std::atomic<int> audio{0};
    std::atomic<int> linked{0};

    void attach(FilmSource& film)
    {
        // The film keeps a pointer to this object for its callback and signal handlers, so the
        // graph has to outlive the film.
        film.setMediaCallback(onMedia, this);
        QObject::connect(&film, &FilmSource::filmReady, &film,
                         [this](int, ADD_FILM_SOURCE_STATUS status) { ready.push_back(status); });
        QObject::connect(&film, &FilmSource::filmStopped, &film,
                         [this](int, STOP_FILM_SOURCE_STATUS status) { stopped.push_back(status); });
        QObject::connect(&film, &FilmSource::filmEnd, &film, [this](int) { ++ends; });
    }

    // These need no atomics: the film is the context object of the connections, so Qt runs the
    // handlers in the film's thread, which is the test's.
    std::vector<ADD_FILM_SOURCE_STATUS> ready;
    std::vector<STOP_FILM_SOURCE_STATUS> stopped;
    int ends = 0;

    // Frames counted after the call keep coming.
    bool flows(std::atomic<int>& counter, int frames = 5)
    {
        // Counting from the present value keeps a stalled stream from passing on old frames: with
        // the counter at 12 and 5 frames asked for, the wait ends at 17.
        const int start = counter;
        return waitForFilm([&] { return counter >= start + frames; });
    }

private:
    static GstPadProbeReturn count(GstPad*, GstPadProbeInfo*, gpointer data)
    {
        ++*static_cast<std::atomic<int>*>(data);
        // OK passes the buffer on and keeps the probe in place for the next one.
        return GST_PAD_PROBE_OK;
    }

    static bool onMedia(KIV_MEDIA_TYPE type, GstPad* pad, void* data, GstPad**, MultipleOutputSource*)
    {
        auto* self = static_cast<FilmGraph*>(data);
        // The queue gives each stream its own thread, so one sink that waits does not hold up the
        // other stream.
        GstElement* queue = GraphHelper::addElementToPipeline(self->pipeline, "queue", nullptr);
        GstElement* sink = GraphHelper::addElementToPipeline(self->pipeline, "fakesink", nullptr);
        if (!GraphHelper::connect(pad, queue) || !gst_element_link(queue, sink))
            return false;
        GstPad* sinkPad = gst_element_get_static_pad(sink, "sink");
        // The probe goes on before the elements start, so the very first frame is counted too. A
        // film held on its first frame may bring no other.
        gst_pad_add_probe(sinkPad, GST_PAD_PROBE_TYPE_BUFFER, count,
                          type == KIV_MEDIA_TYPE_VIDEO ? &self->video : &self->audio, nullptr);
        gst_object_unref(sinkPad);
        gst_element_sync_state_with_parent(queue);
        gst_element_sync_state_with_parent(sink);
        // Raised last, so it counts only the streams that were linked completely.
        ++self->linked;
        return true;
    }
};

class FilmSourceTest : public FilmFixture {
protected:
    // A film of the graph, built in and ready (or failed) before the test goes on.
    std::unique_ptr<FilmSource> buildFilm(const QString& path, bool autoPlay,
                                          FILM_PLAY_MODE mode = FILM_PLAY_MODE_ONCE)
    {
        auto film = std::make_unique<FilmSource>(4);
        // Attached before the graph is created, so no early report is missed.
        graph.attach(*film);
        film->setFilmPath(path);
        film->setAutoPlay(autoPlay);
        film->setFilmPlayMode(mode);
        film->setAudioMonitor(QStringLiteral("default"), false);
        film->createGraph(graph.pipeline);
        // A failure report ends this wait as well, so a test that needs success has to check it.
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(waitForFilm([&] { return !graph.ready.empty(); }));
        return film;
    }

    void TearDown() override
    {
        // Runs after a failed assertion too, so the film leaves the pipeline before the graph is
        // destroyed.
        if (mFilm)
            mFilm->removeGraph(graph.pipeline);
    }

    // Declared before mFilm and therefore destroyed after it, as the film points into the graph.
    FilmGraph graph;
    std::unique_ptr<FilmSource> mFilm;
};

TEST_F(FilmSourceTest, AnAutoPlayedFilmFeedsBothOutputsWithItsAudioChain)
{
    struct Case {
        QString path;
        bool interleaveBin;
    };
    // Both films feed two outputs, but only the one with AAC sound gets an interleave bin.
    for (const Case& c : {Case{sFilm, true}, Case{sMkv, false}}) {
        SCOPED_TRACE(c.path.toStdString());
        FilmGraph local;
        auto film = std::make_unique<FilmSource>(4);
        local.attach(*film);
        film->setFilmPath(c.path);
        ASSERT_TRUE(film->createGraph(local.pipeline));
        // Read before any wait: createGraph returns while the film is still starting, and the
        // ready signal comes later.
        EXPECT_EQ(film->getFilmState(), FILM_STATE_STARTING);
        ASSERT_TRUE(waitForFilm([&] { return !local.ready.empty(); }));
        EXPECT_EQ(local.ready, std::vector{ADD_FILM_SOURCE_STATUS_SUCCESS});
        EXPECT_EQ(film->getFilmState(), FILM_STATE_PLAYING);
        EXPECT_EQ(local.linked, 2);
        EXPECT_NEAR(film->getDuration(), 1000, 100);
        EXPECT_TRUE(local.flows(local.video));
        EXPECT_TRUE(local.flows(local.audio));
        EXPECT_EQ(film->getInterleaveBin() != nullptr, c.interleaveBin);
        ASSERT_NE(film->getLevelElement(), nullptr);
        // The name is made of the prefix and the film's id, 4 here.
        EXPECT_STREQ(GST_OBJECT_NAME(film->getLevelElement()), "level_4");
        EXPECT_TRUE(film->removeGraph(local.pipeline));
        EXPECT_EQ(film->getVideoAppSrc(), nullptr);
    }
}

TEST_F(FilmSourceTest, PauseHoldsTheFilmAndPlayGoesOn)
{
    mFilm = buildFilm(sFilm, true);
    ASSERT_TRUE(graph.flows(graph.video));
    ASSERT_TRUE(mFilm->pause());
    EXPECT_EQ(mFilm->getFilmState(), FILM_STATE_PAUSED);
    // Frames already on their way may still arrive after the pause. They get 150 ms to drain, and
    // the check after the next 200 ms allows for one more.
    QThread::msleep(150);
    const int held = graph.video;
    QThread::msleep(200);
    EXPECT_LE(graph.video, held + 1);
    const qint64 position = mFilm->getPosition();
    EXPECT_GT(position, 0);
    ASSERT_TRUE(mFilm->play());
    EXPECT_EQ(mFilm->getFilmState(), FILM_STATE_PLAYING);
    EXPECT_TRUE(graph.flows(graph.video));
}

TEST_F(FilmSourceTest, PlayingOnceEndsReleasesThePipelineAndPlaysAgainFromTheStart)
{
    mFilm = buildFilm(sFilm, true);
    ASSERT_TRUE(waitForFilm([&] { return graph.ends == 1; }));
    EXPECT_EQ(mFilm->getFilmState(), FILM_STATE_STOPPED);
    EXPECT_EQ(mFilm->getPosition(), 0);
    // With the film played out there is nothing to seek in or take a picture of, so both calls
    // must refuse.
    EXPECT_FALSE(mFilm->seek(100));
    EXPECT_FALSE(mFilm->takeSnapshot(IMAGE_FORMAT_PNG, folder() + QStringLiteral("/end.png")));
    ASSERT_TRUE(mFilm->play());
    EXPECT_EQ(mFilm->getFilmState(), FILM_STATE_PLAYING);
    EXPECT_TRUE(graph.flows(graph.video));
    // The film lasts about 1000 ms, so a position below 900 shows that it began anew instead of
    // going on from its end.
    EXPECT_LT(mFilm->getPosition(), 900);
}

TEST_F(FilmSourceTest, ARepeatedFilmNeverEnds)
{
    mFilm = buildFilm(sFilm, true, FILM_PLAY_MODE_REPEAT);
    // At three frames in 100 ms, the rate of the short film below, one play of this film gives
    // about 30 frames, so 45 need a second play.
    EXPECT_TRUE(graph.flows(graph.video, 45));
    EXPECT_EQ(graph.ends, 0);
    // A repeat goes on using the outputs it has; the media callback is not called again.
    EXPECT_EQ(graph.linked, 2);
}

TEST_F(FilmSourceTest, OnceThenFirstFrameEndsPausedOnTheFirstFrame)
{
    mFilm = buildFilm(sFilm, true, FILM_PLAY_MODE_ONCE_THEN_FIRST_FRAME);
    ASSERT_TRUE(waitForFilm([&] { return graph.ends == 1; }));
    EXPECT_EQ(mFilm->getFilmState(), FILM_STATE_STOPPED);
    // The end can be reported before the film is back on its first frame, so position and snapshot
    // are polled. Unlike a film played once, this one can still give a picture when stopped.
    EXPECT_TRUE(waitForFilm([&] { return mFilm->getPosition() == 0; }));
    EXPECT_TRUE(waitForFilm(
        [&] { return mFilm->takeSnapshot(IMAGE_FORMAT_PNG, folder() + QStringLiteral("/first.png")); }));
}

TEST_F(FilmSourceTest, StoppingAtTheFirstFrameReportsOnceTheFrameIsThere)
{
    mFilm = buildFilm(sFilm, true);
    ASSERT_TRUE(graph.flows(graph.video));
    ASSERT_TRUE(mFilm->stop(true));
    // stop(true) returns before it is done: the state is in between and no report has come until
    // the first frame is there.
    EXPECT_EQ(mFilm->getFilmState(), FILM_STATE_STOPPING);
    EXPECT_TRUE(graph.stopped.empty());
    ASSERT_TRUE(waitForFilm([&] { return !graph.stopped.empty(); }));
    EXPECT_EQ(graph.stopped, std::vector{STOP_FILM_SOURCE_STATUS_SUCCESS});
    EXPECT_EQ(mFilm->getFilmState(), FILM_STATE_STOPPED);
    const QString png = folder() + QStringLiteral("/stopped.png");
    ASSERT_TRUE(mFilm->takeSnapshot(IMAGE_FORMAT_PNG, png));
    EXPECT_EQ(QImage(png).size(), QSize(320, 240));

    // A full stop from the held first frame reports again without a wait. Repeating it is accepted
    // but adds no report, so the count goes 1, 2, 2.
    ASSERT_TRUE(mFilm->stop(false));
    EXPECT_EQ(graph.stopped.size(), 2u);
    EXPECT_EQ(mFilm->getFilmState(), FILM_STATE_STOPPED);
    EXPECT_TRUE(mFilm->stop(false));
    EXPECT_EQ(graph.stopped.size(), 2u);
}

TEST_F(FilmSourceTest, AFilmBuiltWithoutAutoPlayWaitsOnItsFirstFrame)
{
    mFilm = buildFilm(sFilm, false);
    EXPECT_EQ(graph.ready, std::vector{ADD_FILM_SOURCE_STATUS_SUCCESS});
    EXPECT_EQ(mFilm->getFilmState(), FILM_STATE_STOPPED);
    // Ready but stopped, the film has already delivered its first frame to the output.
    EXPECT_GE(graph.video, 1);
    ASSERT_TRUE(mFilm->play());
    EXPECT_TRUE(graph.flows(graph.video));
}

TEST_F(FilmSourceTest, AnUnplayableFileReportsFailureInsteadOfPlaying)
{
    for (const QString& path : {sGarbage, folder() + QStringLiteral("/missing.mp4")}) {
        SCOPED_TRACE(path.toStdString());
        FilmGraph local;
        FilmSource film(5);
        local.attach(film);
        film.setFilmPath(path);
        // The result is not checked here, as the failure is expected through the ready signal.
        film.createGraph(local.pipeline);
        ASSERT_TRUE(waitForFilm([&] { return !local.ready.empty(); }));
        EXPECT_EQ(local.ready, std::vector{ADD_FILM_SOURCE_STATUS_FAILURE});
        EXPECT_EQ(film.getFilmState(), FILM_STATE_STOPPED);
        EXPECT_EQ(local.linked, 0);
        // Removal must also succeed for a film that never linked an output.
        EXPECT_TRUE(film.removeGraph(local.pipeline));
    }
}

TEST_F(FilmSourceTest, ReconnectingTheMonitorAlwaysCompletes)
{
    struct Case {
        QString path;
        bool rebuilt;
    };
    // Without sound there is no monitor to rebuild, so the call returns false, yet the completion
    // signal still has to come.
    for (const Case& c : {Case{sVideoOnly, false}, Case{sFilm, true}}) {
        SCOPED_TRACE(c.path.toStdString());
        FilmGraph local;
        FilmSource film(6);
        local.attach(film);
        film.setFilmPath(c.path);
        // Rebuilding the monitor may outlast the short film on a loaded machine; the sound must go on.
        film.setFilmPlayMode(FILM_PLAY_MODE_REPEAT);
        film.createGraph(local.pipeline);
        ASSERT_TRUE(waitForFilm([&] { return !local.ready.empty(); }));
        int completed = 0;
        // Only a signal with this film's id, 6, is counted; a wrong id would let the wait run out.
        QObject::connect(&film, &FilmSource::reconnectAudioMonitorCompleted, &film,
                         [&](int id) { completed += id == 6; });
        EXPECT_EQ(film.reconnectAudioMonitor(), c.rebuilt);
        EXPECT_TRUE(waitForFilm([&] { return completed == 1; }));
        if (c.rebuilt) {
            EXPECT_TRUE(local.flows(local.audio));
        }
        film.removeGraph(local.pipeline);
    }
}

// The end of a repeated film builds its next play on the engine's main loop. A film deleted at any
// moment, also while that runs, takes every play with it: once its graph is gone too, as a stopped
// canvas goes, nothing pushes into the inputs it had there, and nothing plays the file any more.
TEST_F(FilmSourceTest, AShortRepeatedFilmDeletedAtAnyMomentLeavesNothingPlaying)
{
    const QString shortFilm = TestFilms::make(folder(), QStringLiteral("short.mp4"), TestFilms::Kind::Mp4H264Aac, 100);
    ASSERT_FALSE(shortFilm.isEmpty());
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        // Both are on the heap so that the test can choose the moment and order of their end:
        // first the film, without removeGraph, then its graph.
        auto local = std::make_unique<FilmGraph>();
        auto film = std::make_unique<FilmSource>(7);
        local->attach(*film);
        film->setFilmPath(shortFilm);
        film->setFilmPlayMode(FILM_PLAY_MODE_REPEAT);
        film->setAudioMonitor(QStringLiteral("default"), false);
        film->createGraph(local->pipeline);
        ASSERT_TRUE(waitForFilm([&] { return !local->ready.empty(); }));
        // A play of the short film is three frames: this many come from its plays again.
        ASSERT_TRUE(local->flows(local->video, 6));
        // The pauses run 0, 7, 14 up to 105 ms and wrap to 2 ms in round 16 (112 % 110), so the
        // deletions fall at different points of a 100 ms play.
        QThread::msleep(round * 7 % 110);
        film.reset();
        local.reset();
    }
    // A play that survived its film would keep the file open. The count is polled, since the last
    // one may still be closing.
    EXPECT_TRUE(waitForFilm([&] { return openOn(shortFilm) == 0; })) << "a pipeline still plays the film";
    EXPECT_FALSE(KivTestEngine::logText().contains(QStringLiteral("did not remove the bus watch in time")));
}

} // namespace
