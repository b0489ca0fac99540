#include "KivTestEngine.h"
#include "../KivTestSources.h"

#include "graph/parts/KivGstGraphAudioMixer.h"
#include "graph/parts/sources/KivGstGraphSources.h"
#include "graph/parts/KivGstGraphSyncCalls.h"

#include <QObject>
#include <QRecursiveMutex>

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace {
// A graph as the part sees it: an empty pipeline, and a variant whose detachment answers as told.
struct SourcesPartHost final : KivGstGraphSources::Host {
    enum class Detach { Refused, CompletesNow, CompletesLater };

    GstElement* pipe = gst_pipeline_new("sources-part");
    bool running = false;
    Detach detach = Detach::CompletesNow;
    REMOVE_SOURCE_STATUS outcome = REMOVE_SOURCE_STATUS_SUCCESS;
    QObject receiver;
    QList<QPair<int, int>> added;
    QList<QPair<int, int>> removed;
    int rtspDeletions = 0;
    // The completion of a detachment that completes later.
    std::function<void()> pending;

    ~SourcesPartHost() override
    {
        gst_element_set_state(pipe, GST_STATE_NULL);
        gst_object_unref(pipe);
    }

    GstElement* pipeline() const override { return pipe; }
    bool isRunning() const override { return running; }
    QObject* context() override { return &receiver; }
    KivGstDeviceMonitor* deviceMonitor() const override { return nullptr; }
    bool onAddSourceToGraph(bool, int) override { return false; }
    bool addDynamicSource(int, bool) override { return true; }
    bool removeDynamicSource(int id, KivGstGraphSources::RemoveSourceCallback callback, void* data) override
    {
        if (detach == Detach::Refused)
            return false;
        if (detach == Detach::CompletesNow)
            callback(outcome, id, data);
        else
            pending = [=, this] { callback(outcome, id, data); };
        return true;
    }
    void prepareFilm(Source*, bool) override {}
    void onDisconnectMixer(int, KIV_MEDIA_TYPE, GstPad*) override {}
    bool isMixerConnected(int) override { return false; }
    bool startDeferredPipeline() override { return true; }
    void deleteRtspServers() override { ++rtspDeletions; }
    void addSourceStatus(ADD_SOURCE_STATUS status, int id) override { added << qMakePair(int(status), id); }
    void removeSourceStatus(REMOVE_SOURCE_STATUS status, int id) override { removed << qMakePair(int(status), id); }
    void clientStatus(int, SERVER_SOURCE_CLIENT_STATUS) override {}
    void mediaReady(int) override {}
};

// A film's decoding worker: when the film is deleted, it reports readiness into the table, and
// the deletion waits for it, as a film's deletion joins its start worker. The wait is bounded, so
// that a deletion that holds the table fails the test instead of hanging it.
struct ReadinessWorker {
    explicit ReadinessWorker(KivGstSourceTable& sources) : table(sources) {}

    void start(Source* film)
    {
        thread = std::thread([this, film] {
            {
                std::unique_lock<std::mutex> hold(lock);
                changed.wait_for(hold, std::chrono::seconds(30), [this] { return deleting; });
            }
            const bool attached = table.attach(film);
            std::lock_guard<std::mutex> hold(lock);
            attachedFilm = attached;
            changed.notify_all();
        });
    }
    // The film's deletion: the report must come while it waits.
    void onFilmDeleted()
    {
        std::unique_lock<std::mutex> hold(lock);
        deleting = true;
        changed.notify_all();
        reportedDuringDeletion
            = changed.wait_for(hold, std::chrono::seconds(10), [this] { return attachedFilm.has_value(); });
    }

    KivGstSourceTable& table;
    std::thread thread;
    std::mutex lock;
    std::condition_variable changed;
    bool deleting = false;
    bool reportedDuringDeletion = false;
    std::optional<bool> attachedFilm;
};

class FilmJoiningItsWorker : public KivTestToneSource {
public:
    FilmJoiningItsWorker(int id, ReadinessWorker& worker) : KivTestToneSource(id, SOURCE_TYPE_FILM), mWorker(worker)
    {
        mWorker.start(this);
    }
    ~FilmJoiningItsWorker() override { mWorker.onFilmDeleted(); }

private:
    ReadinessWorker& mWorker;
};

class KivGstGraphSourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        auto owned = std::make_unique<SourcesPartHost>();
        host = owned.get();
        sources = std::make_unique<KivGstGraphSources>(std::move(owned), graphChange, syncCalls, mixer);
        syncCalls.setTimeout(2000);
    }

    void TearDown() override
    {
        sources->deleteAll();
        sources->deleteWebrtcSources();
    }

    // An attached tone, as a variant's running graph would hold it.
    int attachedTone(SOURCE_TYPE kind = SOURCE_TYPE_AUDIO_CAPTURE)
    {
        auto* tone = new KivTestToneSource(nextId++, kind);
        sources->add(kind, tone);
        sources->attach(tone);
        return tone->getId();
    }

    QRecursiveMutex graphChange;
    KivGstGraphSyncCalls syncCalls;
    KivGstGraphAudioMixer mixer{[](int) { return nullptr; }};
    SourcesPartHost* host = nullptr;
    std::unique_ptr<KivGstGraphSources> sources;
    int nextId = 1;
};
} // namespace

// What the variant's detachment answers decides the synchronous call, and the turn is free after each.
TEST_F(KivGstGraphSourcesTest, SyncRemovalFollowsTheVariantsAnswer)
{
    const struct {
        SourcesPartHost::Detach detach;
        REMOVE_SOURCE_STATUS outcome;
        bool removed;
        bool stillAttached;
    } cases[] = {
        {SourcesPartHost::Detach::CompletesNow, REMOVE_SOURCE_STATUS_SUCCESS, true, false},
        {SourcesPartHost::Detach::CompletesNow, REMOVE_SOURCE_STATUS_FAILURE, false, false},
        {SourcesPartHost::Detach::Refused, REMOVE_SOURCE_STATUS_SUCCESS, false, true},
    };
    host->running = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.detach) * 10 + int(c.outcome));
        const int id = attachedTone();
        host->detach = c.detach;
        host->outcome = c.outcome;
        EXPECT_EQ(sources->removeSync(id), c.removed);
        EXPECT_EQ(sources->attached(id) != nullptr, c.stillAttached);
        EXPECT_EQ(syncCalls.available(), 1);
    }
    EXPECT_TRUE(host->removed.isEmpty());
}

// An asynchronous removal is reported once, when its detachment completes, with its outcome.
TEST_F(KivGstGraphSourcesTest, AsyncRemovalIsReportedOnceWhenItCompletes)
{
    host->running = true;
    host->detach = SourcesPartHost::Detach::CompletesLater;
    host->outcome = REMOVE_SOURCE_STATUS_FAILURE;
    const int id = attachedTone();
    EXPECT_TRUE(sources->removeAsync(id));
    EXPECT_EQ(sources->attached(id), nullptr);
    EXPECT_TRUE(host->removed.isEmpty());
    host->pending();
    EXPECT_EQ(host->removed, (QList<QPair<int, int>>{{REMOVE_SOURCE_STATUS_FAILURE, id}}));
}

// A reconnection that cannot start gives its hold back: the next request is answered at once.
TEST_F(KivGstGraphSourcesTest, RefusedReconnectionsDoNotHoldTheNextOne)
{
    const int server = attachedTone(SOURCE_TYPE_SERVER);
    const int tone = attachedTone();
    host->running = true;
    host->detach = SourcesPartHost::Detach::Refused;
    auto answers = std::async(std::launch::async, [&] {
        return QList<bool>{sources->reconnectServerSource(server), sources->reconnectServerSource(server),
                           sources->reconnectServerSource(tone), sources->reconnectServerSource(99)};
    });
    ASSERT_EQ(answers.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // Only a server source is rebuilt; another kind has nothing to reconnect.
    EXPECT_EQ(answers.get(), (QList<bool>{false, false, true, false}));
    host->running = false;
    EXPECT_FALSE(sources->reconnectServerSource(server));
}

// Deleting takes every source that does not outlive a stop, the RTSP servers once, and the
// attachments and pending media with them.
TEST_F(KivGstGraphSourcesTest, DeletingKeepsOnlyTheKindsThatOutliveAStop)
{
    attachedTone();
    const int webrtc = attachedTone(SOURCE_TYPE_WEBRTC);
    sources->deleteAll();
    EXPECT_EQ(host->rtspDeletions, 1);
    EXPECT_TRUE(sources->attachedSources().isEmpty());
    EXPECT_EQ(sources->count(KivGstSourceTable::kAllKinds), 1);
    EXPECT_NE(sources->find(webrtc, SOURCE_TYPE_WEBRTC, false), nullptr);
    sources->deleteWebrtcSources();
    EXPECT_EQ(sources->count(KivGstSourceTable::kAllKinds), 0);
}

// A film whose deletion waits for its worker's readiness report: the report reaches the table
// during the deletion and attaches nothing, as the film is no longer among the created sources.
TEST_F(KivGstGraphSourcesTest, DeletionLetsAReadinessReportReachTheTable)
{
    ReadinessWorker worker(*sources);
    sources->add(SOURCE_TYPE_FILM, new FilmJoiningItsWorker(nextId++, worker));
    sources->deleteAll();
    worker.thread.join();
    EXPECT_TRUE(worker.reportedDuringDeletion);
    EXPECT_EQ(worker.attachedFilm, std::optional<bool>(false));
    EXPECT_TRUE(sources->attachedSources().isEmpty());
    EXPECT_TRUE(KivTestEngine::logText().contains("is no longer among the created sources"));
}

// Only a created source is attached: one taken out of the table, or never filed, is refused.
TEST_F(KivGstGraphSourcesTest, OnlyCreatedSourcesAreAttached)
{
    auto* tone = new KivTestToneSource(nextId++);
    KivTestToneSource stranger(nextId++);
    sources->add(SOURCE_TYPE_AUDIO_CAPTURE, tone);
    EXPECT_TRUE(sources->attach(tone));
    sources->detach(tone);
    EXPECT_EQ(sources->find(tone->getId(), SOURCE_TYPE_AUDIO_CAPTURE, true), tone);
    EXPECT_FALSE(sources->attach(tone));
    EXPECT_FALSE(sources->attach(&stranger));
    EXPECT_TRUE(sources->attachedSources().isEmpty());
    delete tone;
}
