#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"

#include "core/display/KivGstRenderer.h"
#include "device/KivDeviceDetector.h"
#include "device/KivGstDeviceMonitor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <utility>

namespace {
struct RunStatusCounter {
    QList<int> statuses;
    explicit RunStatusCounter(KivGstBaseGraph* graph)
    {
        QObject::connect(graph, &KivGstBaseGraph::runGraphStatus, graph,
                         [this](RUN_GRAPH_STATUS status) { statuses << status; },
                         Qt::DirectConnection);
    }
};

void onFinalized(gpointer flag, GObject*)
{
    *static_cast<bool*>(flag) = true;
}

GstState stateOf(GstElement* element)
{
    GstState state = GST_STATE_VOID_PENDING;
    gst_element_get_state(element, &state, nullptr, 5 * GST_SECOND);
    return state;
}
} // namespace

TEST(KivGstBaseGraphLifecycleTest, FreshGraphHasNoPipeline)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    EXPECT_FALSE(graph.isGraphRunning());
    EXPECT_EQ(graph.getPipeline(), nullptr);
    EXPECT_EQ(graph.getType(), GRAPH_TYPE_SIMPLE);
}

TEST(KivGstBaseGraphLifecycleTest, TestSourceWithAudioPlaysAndTearsDown)
{
    KivTestEngine::start();
    bool pipelineFinalized = false;
    {
        KivTestCaptureGraph graph;
        RunStatusCounter run(&graph);
        ASSERT_TRUE(graph.runGraph());
        EXPECT_EQ(run.statuses, QList<int>{RUN_GRAPH_STATUS_SUCCESS});
        EXPECT_TRUE(graph.isGraphRunning());
        GstElement* pipeline = graph.getPipeline();
        ASSERT_NE(pipeline, nullptr);
        EXPECT_EQ(stateOf(pipeline), GST_STATE_PLAYING);
        EXPECT_NE(graph.mAudioMixer.element(), nullptr);
        EXPECT_NE(graph.mVideoTee, nullptr);
        EXPECT_NE(graph.mAudioTee, nullptr);
        EXPECT_TRUE(KivTestEngine::waitFor([&] { return graph.preview().frameCount() > 3; }));

        // A second run changes nothing and reports nothing.
        EXPECT_TRUE(graph.runGraph());
        EXPECT_EQ(run.statuses.size(), 1);

        EXPECT_EQ(GST_OBJECT_REFCOUNT_VALUE(pipeline), 1);
        g_object_weak_ref(G_OBJECT(pipeline), onFinalized, &pipelineFinalized);
        graph.stopGraph();
        EXPECT_EQ(graph.getPipeline(), nullptr);
        EXPECT_TRUE(pipelineFinalized);
        graph.stopGraph();
    }
    EXPECT_TRUE(pipelineFinalized);
}

TEST(KivGstBaseGraphLifecycleTest, VideoThatNeverPrerollsFailsAfterFourSeconds)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::Stalled);
    RunStatusCounter run(&graph);
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(graph.runGraph());
    const qint64 elapsed = timer.elapsed();
    EXPECT_GE(elapsed, 3900);
    EXPECT_LT(elapsed, 6000);
    EXPECT_EQ(run.statuses, QList<int>{RUN_GRAPH_STATUS_FAILURE});
    EXPECT_FALSE(graph.isGraphRunning());
    EXPECT_EQ(stateOf(graph.getPipeline()), GST_STATE_NULL);
    EXPECT_TRUE(KivTestEngine::logText().contains("Failed to run graph."));
}

// Destroying a running graph lets the callbacks queued on the engine's loop before it run first.
TEST(KivGstBaseGraphLifecycleTest, DestroyingRunsTheCallbacksQueuedBeforeIt)
{
    KivTestEngine::start();
    auto* graph = new KivTestCaptureGraph;
    ASSERT_TRUE(graph->runGraph());
    std::atomic<bool> ran{false};
    g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer data) {
            static_cast<std::atomic<bool>*>(data)->store(true);
            return gboolean(G_SOURCE_REMOVE);
        },
        &ran, nullptr);
    delete graph;
    EXPECT_TRUE(ran);
}

TEST(KivGstBaseGraphLifecycleTest, PreviewSettings)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    EXPECT_TRUE(graph.setPreviewResolution(QSize(640, 360)));
    EXPECT_FALSE(graph.setPreviewResolution(QSize(0, 360)));
    EXPECT_FALSE(graph.setPreviewResolution(QSize(640, -1)));
    EXPECT_TRUE(graph.setPreviewLatency(120));
    ASSERT_TRUE(graph.runGraph());
    EXPECT_FALSE(graph.setPreviewLatency(50));
}

TEST(KivGstBaseGraphLifecycleTest, NullRendererIsRefused)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    EXPECT_FALSE(graph.runGraph(nullptr));
    EXPECT_TRUE(KivTestEngine::logText().contains("Renderer is null."));
    EXPECT_FALSE(graph.isGraphRunning());
}

namespace {
struct OtherRenderer : KivGstRenderer {
    OtherRenderer() : KivGstRenderer(TYPE(1)) {}
    void setVisible(bool) override {}
    QSize getSize() override { return {}; }
};
} // namespace

TEST(KivGstBaseGraphLifecycleTest, RendererOfAnotherKindIsRefused)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    OtherRenderer renderer;
    EXPECT_FALSE(graph.runGraph(&renderer));
    EXPECT_TRUE(KivTestEngine::logText().contains("unknown renderer type 1"));
    EXPECT_EQ(graph.getPipeline(), nullptr);
}

// A pipeline with nothing to preroll reaches playing at once; the start does not wait.
TEST(KivGstBaseGraphLifecycleTest, SynchronousStartReportsAtOnce)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None, false);
    RunStatusCounter run(&graph);
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(graph.runGraph());
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(run.statuses, QList<int>{RUN_GRAPH_STATUS_SUCCESS});
    EXPECT_TRUE(graph.isGraphRunning());
}

// Objects the leaks tracer saw created and not yet removed, gathered over its checkpoints.
// Addresses are reused, within one checkpoint too: an object of a type at an address is alive
// when it was created there more often than removed.
class LiveObjects {
public:
    explicit LiveObjects(GstTracer* tracer) : mTracer(tracer) {}

    void checkpoint()
    {
        GstStructure* checkpoint = nullptr;
        g_signal_emit_by_name(mTracer, "activity-get-checkpoint", &checkpoint);
        if (!checkpoint)
            return;
        count(gst_structure_get_value(checkpoint, "objects-created-list"), 1);
        count(gst_structure_get_value(checkpoint, "objects-removed-list"), -1);
        gst_structure_free(checkpoint);
    }
    QStringList alive() const
    {
        QStringList types;
        for (auto it = mNet.cbegin(); it != mNet.cend(); ++it) {
            if (it.value() > 0)
                types << it.key().second;
        }
        return types;
    }
    int created = 0;

private:
    void count(const GValue* list, int step)
    {
        for (guint i = 0; list && i < gst_value_list_get_size(list); ++i) {
            const GstStructure* object = gst_value_get_structure(gst_value_list_get_value(list, i));
            const QString address = QString::fromUtf8(gst_structure_get_string(object, "address"));
            const QString type = QString::fromUtf8(gst_structure_get_string(object, "type-name"));
            mNet[{address, type}] += step;
            if (step > 0)
                ++created;
        }
    }

    GstTracer* mTracer;
    QHash<std::pair<QString, QString>, int> mNet;
};

GstTracer* activeLeaksTracer()
{
    GstTracer* leaks = nullptr;
    GList* tracers = gst_tracing_get_active_tracers();
    for (GList* item = tracers; item; item = item->next) {
        if (g_str_equal(G_OBJECT_TYPE_NAME(item->data), "GstLeaksTracer"))
            leaks = GST_TRACER(gst_object_ref(item->data));
    }
    g_list_free_full(tracers, gst_object_unref);
    return leaks;
}

// Capture devices that come or go beside the test (sources of another test on the shared sound
// server, say) make the device providers and the device monitor create objects of their own: a
// rescan starts every provider again, and the Vulkan provider probes a new instance each time.
// While it lives, the hot-plug callbacks only count the changes; the monitor's come back after.
class DeviceChangeCounter {
public:
    DeviceChangeCounter() { KivDeviceDetector::initDeviceHotPlug(count, count, &mChanges); }
    ~DeviceChangeCounter()
    {
        KivDeviceDetector::initDeviceHotPlug(KivGstDeviceMonitor::deviceAddedCallback,
                                             KivGstDeviceMonitor::deviceRemovedCallback,
                                             KivGstDeviceMonitor::instance());
    }
    DeviceChangeCounter(const DeviceChangeCounter&) = delete;
    DeviceChangeCounter& operator=(const DeviceChangeCounter&) = delete;

    // Notifications are delivered on the main thread: those already posted are taken in first.
    int changes()
    {
        QCoreApplication::processEvents();
        return mChanges;
    }

private:
    static void count(void* changes) { ++*static_cast<int*>(changes); }

    int mChanges = 0;
};

// The leaks tracer must be set before GStreamer starts, so this test starts the engine itself.
TEST(KivGstBaseGraphLifecycleTest, NoObjectOutlivesTheGraph)
{
    setenv("GST_TRACERS", "leaks", 1);
    KivTestEngine::start();
    GstTracer* leaks = activeLeaksTracer();
    ASSERT_NE(leaks, nullptr);

    DeviceChangeCounter devices;
    // A first run creates what GStreamer keeps for the whole process (classes, clock, pools).
    const auto runOnce = [] {
        KivTestCaptureGraph graph;
        ASSERT_TRUE(graph.runGraph());
        EXPECT_TRUE(KivTestEngine::waitFor([&] { return graph.preview().frameCount() > 3; }));
    };
    runOnce();
    // A run during which a capture device came or went says nothing about the graph: it is run again.
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int changesBefore = devices.changes();
        g_signal_emit_by_name(leaks, "activity-start-tracking");
        runOnce();
        // Streaming threads of a busy machine may drop their last references a little later.
        LiveObjects objects(leaks);
        KivTestEngine::waitFor([&] {
            objects.checkpoint();
            return objects.alive().isEmpty();
        }, 2000);
        g_signal_emit_by_name(leaks, "activity-stop-tracking");
        if (devices.changes() != changesBefore)
            continue;
        EXPECT_GT(objects.created, 10);
        EXPECT_TRUE(objects.alive().isEmpty()) << objects.alive().join(", ").toStdString();
        gst_object_unref(leaks);
        return;
    }
    gst_object_unref(leaks);
    GTEST_SKIP() << "capture devices came or went during each of " << kAttempts << " runs";
}
