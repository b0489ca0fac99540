#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"

#include <QElapsedTimer>
#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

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
        EXPECT_NE(graph.mAudioMixer, nullptr);
        EXPECT_NE(graph.mVideoTee, nullptr);
        EXPECT_NE(graph.mAudioTee, nullptr);
        EXPECT_TRUE(KivTestEngine::waitFor([&] { return graph.mFrameCount > 3; }));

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

TEST(KivGstBaseGraphLifecycleTest, DestroyingTakesHalfASecond)
{
    KivTestEngine::start();
    auto* graph = new KivTestCaptureGraph;
    ASSERT_TRUE(graph->runGraph());
    QElapsedTimer timer;
    timer.start();
    delete graph;
    EXPECT_GE(timer.elapsed(), 500);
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

// The leaks tracer must be set before GStreamer starts, so this test starts the engine itself.
TEST(KivGstBaseGraphLifecycleTest, NoObjectOutlivesTheGraph)
{
    setenv("GST_TRACERS", "leaks", 1);
    KivTestEngine::start();
    GstTracer* leaks = nullptr;
    GList* tracers = gst_tracing_get_active_tracers();
    for (GList* item = tracers; item; item = item->next) {
        if (g_str_equal(G_OBJECT_TYPE_NAME(item->data), "GstLeaksTracer"))
            leaks = GST_TRACER(gst_object_ref(item->data));
    }
    g_list_free_full(tracers, gst_object_unref);
    ASSERT_NE(leaks, nullptr);

    // A first run creates what GStreamer keeps for the whole process (classes, clock, pools).
    const auto runOnce = [] {
        KivTestCaptureGraph graph;
        ASSERT_TRUE(graph.runGraph());
        EXPECT_TRUE(KivTestEngine::waitFor([&] { return graph.mFrameCount > 3; }));
    };
    runOnce();
    g_signal_emit_by_name(leaks, "activity-start-tracking");
    runOnce();
    GstStructure* checkpoint = nullptr;
    g_signal_emit_by_name(leaks, "activity-get-checkpoint", &checkpoint);
    ASSERT_NE(checkpoint, nullptr);
    // Addresses are reused: an object is alive when it was created more often than removed.
    QHash<QString, int> net;
    QHash<QString, QString> typeOf;
    const GValue* created = gst_structure_get_value(checkpoint, "objects-created-list");
    for (guint i = 0; i < gst_value_list_get_size(created); ++i) {
        const GstStructure* object = gst_value_get_structure(gst_value_list_get_value(created, i));
        const QString address = QString::fromUtf8(gst_structure_get_string(object, "address"));
        ++net[address];
        typeOf[address] = QString::fromUtf8(gst_structure_get_string(object, "type-name"));
    }
    const GValue* removed = gst_structure_get_value(checkpoint, "objects-removed-list");
    for (guint i = 0; i < gst_value_list_get_size(removed); ++i) {
        const GstStructure* object = gst_value_get_structure(gst_value_list_get_value(removed, i));
        --net[QString::fromUtf8(gst_structure_get_string(object, "address"))];
    }
    QStringList alive;
    for (auto it = net.cbegin(); it != net.cend(); ++it) {
        if (it.value() > 0)
            alive << typeOf.value(it.key());
    }
    EXPECT_GT(gst_value_list_get_size(created), 10u);
    EXPECT_TRUE(alive.isEmpty()) << alive.join(", ").toStdString();
    gst_structure_free(checkpoint);
    g_signal_emit_by_name(leaks, "activity-stop-tracking");
    gst_object_unref(leaks);
}
