#include "source/media/UriDecodePipeline.h"

#include "FilmFixture.h"
#include "core/handles/KivMainLoopDrain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// What the decode pipeline handed over: the streams it announced and the frames per kind.
struct Receiver {
    std::mutex mutex;
    std::vector<KIV_MEDIA_TYPE> streams;
    bool refuse = false;
    std::atomic<int> videoFrames{0};
    std::atomic<int> audioFrames{0};
    // How long the first video frame is held, as a machine too busy to take it at once would.
    int firstFrameDelayMs = 0;
    // A later video frame held as long, once the pipeline plays.
    int heldFrame = -1;
    int heldFrameMs = 0;
    // Each sound buffer's time in the media, and each video frame's lateness, in order.
    std::vector<GstClockTime> soundTimes;
    std::vector<GstClockTime> frameLateness;
    std::optional<bool> ready;
    int readyCount = 0;
    int ends = 0;

    static bool onNewMedia(KIV_MEDIA_TYPE type, GstCaps*, void* data)
    {
        auto* self = static_cast<Receiver*>(data);
        std::lock_guard lock(self->mutex);
        self->streams.push_back(type);
        return !self->refuse;
    }

    static void onFrame(KIV_MEDIA_TYPE type, GstBuffer* buffer, GstClockTime lateness, void* data)
    {
        auto* self = static_cast<Receiver*>(data);
        {
            std::lock_guard lock(self->mutex);
            if (type == KIV_MEDIA_TYPE_AUDIO)
                self->soundTimes.push_back(GST_BUFFER_PTS(buffer));
            else
                self->frameLateness.push_back(lateness);
        }
        if (type == KIV_MEDIA_TYPE_VIDEO && self->videoFrames == 0)
            QThread::msleep(self->firstFrameDelayMs);
        if (type == KIV_MEDIA_TYPE_VIDEO && self->videoFrames == self->heldFrame)
            QThread::msleep(self->heldFrameMs);
        ++(type == KIV_MEDIA_TYPE_VIDEO ? self->videoFrames : self->audioFrames);
    }

    size_t streamCount()
    {
        std::lock_guard lock(mutex);
        return streams.size();
    }

    void attach(UriDecodePipeline& pipeline)
    {
        pipeline.setCallback(onNewMedia, onFrame, this);
        QObject::connect(&pipeline, &UriDecodePipeline::ready, &pipeline, [this](bool ok) {
            ready = ok;
            ++readyCount;
        });
        QObject::connect(&pipeline, &UriDecodePipeline::end, &pipeline, [this] { ++ends; });
    }
};

using UriDecodePipelineTest = FilmFixture;

TEST_F(UriDecodePipelineTest, StartsPausedOnTheFirstFrameThenPlaysAndSeeks)
{
    UriDecodePipeline pipeline(QUrl::fromLocalFile(sFilm));
    Receiver receiver;
    receiver.attach(pipeline);
    EXPECT_EQ(pipeline.getDuration(), 0);
    ASSERT_TRUE(pipeline.createPipeline());
    ASSERT_TRUE(pipeline.runPipeline(false));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return receiver.ready.has_value(); }));
    EXPECT_TRUE(*receiver.ready);
    EXPECT_EQ(receiver.streamCount(), 2u);
    EXPECT_NEAR(pipeline.getDuration(), 1000, 100);
    EXPECT_GE(receiver.videoFrames, 1);
    const int pausedFrames = receiver.videoFrames;
    QThread::msleep(200);
    EXPECT_EQ(receiver.videoFrames, pausedFrames);

    ASSERT_TRUE(pipeline.resume());
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return receiver.videoFrames > pausedFrames + 5; }));
    EXPECT_GT(receiver.audioFrames, 0);
    ASSERT_TRUE(pipeline.pause());
    EXPECT_TRUE(pipeline.seek(600));
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return pipeline.getPosition() >= 550; }));

    const QString png = folder() + QStringLiteral("/last.png");
    // The seek flushed the last frame; the one it prerolls at 600 ms takes its place.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return pipeline.saveLastSampleToImage(IMAGE_FORMAT_PNG, png); }));
    EXPECT_EQ(QImage(png).size(), QSize(320, 240));
    const int before = receiver.videoFrames;
    pipeline.flushLastSample();
    EXPECT_EQ(receiver.videoFrames, before + 1);
    EXPECT_EQ(receiver.readyCount, 1);
}

TEST_F(UriDecodePipelineTest, ASlowFirstFrameDelaysReadinessInsteadOfFailingIt)
{
    UriDecodePipeline pipeline(QUrl::fromLocalFile(sFilm));
    Receiver receiver;
    receiver.firstFrameDelayMs = 6500;
    receiver.attach(pipeline);
    ASSERT_TRUE(pipeline.createPipeline());
    ASSERT_TRUE(pipeline.runPipeline(false));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return receiver.ready.has_value(); }, 60000));
    EXPECT_TRUE(*receiver.ready);
    EXPECT_GE(receiver.videoFrames, 1);
    EXPECT_NEAR(pipeline.getDuration(), 1000, 100);
}

TEST_F(UriDecodePipelineTest, PlayingToTheEndReportsTheEndOnce)
{
    UriDecodePipeline pipeline(QUrl::fromLocalFile(sFilm));
    Receiver receiver;
    receiver.attach(pipeline);
    ASSERT_TRUE(pipeline.createPipeline());
    ASSERT_TRUE(pipeline.runPipeline(true));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return receiver.ends == 1; }));
    EXPECT_EQ(receiver.ready, std::optional<bool>(true));
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.ends, 1);
    EXPECT_GE(receiver.videoFrames, 25);
}

TEST_F(UriDecodePipelineTest, RepeatPlaysFromTheStartWithoutASecondReadyOrAnEnd)
{
    UriDecodePipeline pipeline(QUrl::fromLocalFile(sVideoOnly));
    Receiver receiver;
    receiver.attach(pipeline);
    pipeline.enableRepeat(true);
    ASSERT_TRUE(pipeline.createPipeline());
    ASSERT_TRUE(pipeline.runPipeline(true));
    // The rebuilt pipeline announces its stream again.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return receiver.streamCount() >= 2; }));
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return receiver.videoFrames > 35; }));
    EXPECT_EQ(receiver.readyCount, 1);
    EXPECT_EQ(receiver.ends, 0);
}

// Held to a few of the machine's processors, as a process may be, every thread of the process
// and those it starts from then on; the set it had before comes back at the end.
class FewProcessors {
public:
    explicit FewProcessors(int count)
    {
        sched_getaffinity(0, sizeof mBefore, &mBefore);
        CPU_ZERO(&mFew);
        for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < count; ++cpu)
            if (CPU_ISSET(cpu, &mBefore) && ++kept)
                CPU_SET(cpu, &mFew);
        applyToAll(mFew);
    }
    ~FewProcessors() { applyToAll(mBefore); }

private:
    static void applyToAll(const cpu_set_t& set)
    {
        for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries))
            sched_setaffinity(pid_t(task.toInt()), sizeof set, &set);
    }

    cpu_set_t mBefore;
    cpu_set_t mFew;
};

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// A film's decoder runs as many threads as the processors the process may use, not one for each
// of the machine's: each of them holds a frame of its own, and a repeated film builds them all
// again at every play.
TEST_F(UriDecodePipelineTest, AFilmsDecoderRunsNoMoreThreadsThanTheProcessorsItMayUse)
{
    FewProcessors two(2);
    const int before = threadCount();
    UriDecodePipeline pipeline(QUrl::fromLocalFile(sVideoOnly));
    Receiver receiver;
    receiver.attach(pipeline);
    ASSERT_TRUE(pipeline.createPipeline());
    ASSERT_TRUE(pipeline.runPipeline(false));
    ASSERT_TRUE(waitForFilm([&] { return receiver.ready.has_value(); }));
    ASSERT_TRUE(*receiver.ready);
    // Besides the decoder's, the demuxer's, the queue's and the start's threads.
    EXPECT_LE(threadCount() - before, 2 + 4) << "machine processors: " << sysconf(_SC_NPROCESSORS_CONF);
}

// A film played from its first frame hands each sound over once: the sound prerolled while the
// film waits to play is not handed over besides the same sound played. A frame that comes late,
// behind one its receiver held, says how late it comes, so that the receiver can stamp it with
// the time it was due.
TEST_F(UriDecodePipelineTest, EachSoundComesOnceAndALateFrameSaysHowLate)
{
    UriDecodePipeline pipeline(QUrl::fromLocalFile(sFilm));
    Receiver receiver;
    // Well after the frames the paused pipeline handed over before it played.
    receiver.heldFrame = 10;
    receiver.heldFrameMs = 200;
    receiver.attach(pipeline);
    ASSERT_TRUE(pipeline.createPipeline());
    ASSERT_TRUE(pipeline.runPipeline(true));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return receiver.ends == 1; }));
    std::lock_guard lock(receiver.mutex);
    ASSERT_GE(receiver.soundTimes.size(), 10u);
    std::vector<GstClockTime> sorted = receiver.soundTimes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a sound buffer came twice";
    // The held frame came 200 ms late to its receiver, so the frame after it, due a frame
    // (40 ms at the most) later, comes at least 160 ms after its time.
    ASSERT_GT(receiver.frameLateness.size(), size_t(receiver.heldFrame + 1));
    EXPECT_GE(receiver.frameLateness[receiver.heldFrame + 1], 160 * GST_MSECOND)
        << testing::PrintToString(receiver.frameLateness);
}

// A short film played again and again, deleted at any moment, also while the end of one play
// builds the next: nothing of it keeps playing once it is gone.
TEST_F(UriDecodePipelineTest, ARepeatedFilmDeletedWhileItStartsAgainLeavesNothingPlaying)
{
    const QString shortFilm = TestFilms::make(folder(), QStringLiteral("short.mp4"), TestFilms::Kind::Mp4VideoOnly, 100);
    ASSERT_FALSE(shortFilm.isEmpty());
    for (int round = 0; round < 40; ++round) {
        auto pipeline = std::make_unique<UriDecodePipeline>(QUrl::fromLocalFile(shortFilm));
        Receiver receiver;
        receiver.attach(*pipeline);
        pipeline->enableRepeat(true);
        ASSERT_TRUE(pipeline->createPipeline());
        ASSERT_TRUE(pipeline->runPipeline(true));
        // Played again at least once, then deleted a little later each round.
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return receiver.streamCount() >= 2; }));
        QThread::msleep(round * 3 % 120);
        pipeline.reset();
    }
    EXPECT_EQ(openOn(shortFilm), 0) << "a pipeline still plays the film";
}

// Keeps the engine's main loop in one callback until let go, as a message handled there for long
// would, within a bound of its own.
class MainLoopHold {
public:
    MainLoopHold()
    {
        g_idle_add_full(G_PRIORITY_HIGH, hold, new std::shared_ptr<State>(mState),
                        [](gpointer data) { delete static_cast<std::shared_ptr<State>*>(data); });
    }
    ~MainLoopHold() { letGo(); }

    bool waitHeld()
    {
        std::unique_lock lock(mState->mutex);
        return mState->changed.wait_for(lock, std::chrono::seconds(30), [&] { return mState->held; });
    }
    void letGo()
    {
        std::lock_guard lock(mState->mutex);
        mState->free = true;
        mState->changed.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool held = false;
        bool free = false;
    };
    static gboolean hold(gpointer data)
    {
        State& state = **static_cast<std::shared_ptr<State>*>(data);
        std::unique_lock lock(state.mutex);
        state.held = true;
        state.changed.notify_all();
        state.changed.wait_for(lock, std::chrono::seconds(60), [&] { return state.free; });
        return G_SOURCE_REMOVE;
    }
    std::shared_ptr<State> mState = std::make_shared<State>();
};

// An owner lets go of a repeated film while the main loop is held beyond the wait's bound: the
// pipeline is not freed under the loop, which frees it once it is free again; meanwhile nothing
// of it reaches the owner, and nothing plays the film any more.
TEST_F(UriDecodePipelineTest, APipelineLetGoWhileTheMainLoopIsHeldIsFreedThereAfterwards)
{
    auto* pipeline = new UriDecodePipeline(QUrl::fromLocalFile(sVideoOnly));
    Receiver receiver;
    receiver.attach(*pipeline);
    std::atomic<bool> freed{false};
    QObject::connect(pipeline, &QObject::destroyed, [&] { freed = true; });
    pipeline->enableRepeat(true);
    ASSERT_TRUE(pipeline->createPipeline());
    ASSERT_TRUE(pipeline->runPipeline(true));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return receiver.videoFrames > 3; }));

    MainLoopHold hold;
    ASSERT_TRUE(hold.waitHeld());
    UriDecodePipeline::release(pipeline);
    EXPECT_FALSE(freed);
    EXPECT_EQ(openOn(sVideoOnly), 0) << "the film still plays";
    const int handedOver = receiver.videoFrames;
    hold.letGo();
    EXPECT_TRUE(KivMainLoopDrain::wait(30000));
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return bool(freed); }, 30000));
    EXPECT_EQ(receiver.videoFrames, handedOver);
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("left to the main loop")));
}

TEST_F(UriDecodePipelineTest, MediaThatCannotStartReportFailureOnce)
{
    const QString missing = folder() + QStringLiteral("/missing.mp4");
    for (const QString& path : {sGarbage, missing}) {
        SCOPED_TRACE(path.toStdString());
        UriDecodePipeline pipeline(QUrl::fromLocalFile(path));
        Receiver receiver;
        receiver.attach(pipeline);
        ASSERT_TRUE(pipeline.createPipeline());
        pipeline.runPipeline(true);
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return receiver.ready.has_value(); }));
        EXPECT_FALSE(*receiver.ready);
        QCoreApplication::processEvents();
        EXPECT_EQ(receiver.readyCount, 1);
        EXPECT_EQ(pipeline.getPosition(), -1);
        EXPECT_FALSE(pipeline.seek(0));
    }
}

TEST_F(UriDecodePipelineTest, ARefusedStreamTearsThePipelineDown)
{
    auto pipeline = std::make_unique<UriDecodePipeline>(QUrl::fromLocalFile(sFilm));
    Receiver receiver;
    receiver.refuse = true;
    receiver.attach(*pipeline);
    ASSERT_TRUE(pipeline->createPipeline());
    ASSERT_TRUE(pipeline->runPipeline(true));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return receiver.ready.has_value(); }));
    EXPECT_FALSE(*receiver.ready);
    EXPECT_FALSE(pipeline->saveLastSampleToImage(IMAGE_FORMAT_PNG, folder() + QStringLiteral("/x.png")));
    pipeline.reset();
}

TEST_F(UriDecodePipelineTest, ReadinessByCallbackAndNoFlushBeforeIt)
{
    UriDecodePipeline pipeline(QUrl::fromLocalFile(sVideoOnly));
    Receiver receiver;
    pipeline.setCallback(Receiver::onNewMedia, Receiver::onFrame, &receiver);
    std::atomic<int> readyCalls{0};
    pipeline.setReadyCallback([](bool ok, void* data) {
        if (ok)
            ++*static_cast<std::atomic<int>*>(data);
    }, &readyCalls);
    ASSERT_TRUE(pipeline.createPipeline());
    pipeline.flushLastSample();
    EXPECT_EQ(receiver.videoFrames, 0);
    ASSERT_TRUE(pipeline.runPipeline(false));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return readyCalls == 1; }));
    pipeline.deletePipeline();
    EXPECT_EQ(pipeline.getPosition(), -1);
}

} // namespace
