#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"

#include <gtest/gtest.h>

namespace {
// Posts an end of stream as a sink bin with "message-forward" would, from an element whose
// parent bin carries the given name.
void postForwardedEos(GstBus* bus, const char* binName)
{
    GstElement* bin = gst_bin_new(binName);
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    gst_bin_add(GST_BIN(bin), sink);
    GstMessage* eos = gst_message_new_eos(GST_OBJECT(sink));
    GstStructure* structure = gst_structure_new("GstBinForwarded", "message", GST_TYPE_MESSAGE, eos,
                                                nullptr);
    gst_message_unref(eos);
    gst_bus_post(bus, gst_message_new_element(GST_OBJECT(bin), structure));
    gst_object_unref(gst_object_ref_sink(bin));
}
} // namespace

TEST(KivGstBaseGraphBusTest, SinkIdsComeFromTheBinName)
{
    const struct {
        const char* name;
        int id;
    } table[] = {
        {"kivsink__7", 7},
        {"kivsink__7__backup", 7},
        {"kivsink__x", 0},
        {"kivsink__", 0},
        {"kivsink__12", 12},
    };
    for (const auto& row : table)
        EXPECT_EQ(KivTestCaptureGraph::sinkIdFromBinName(row.name), row.id) << row.name;
}

TEST(KivGstBaseGraphBusTest, ForwardedEndOfStreamStopsTheNamedSink)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    ASSERT_TRUE(graph.runGraph());
    postForwardedEos(graph.mBus, "kivsink__7");
    postForwardedEos(graph.mBus, "kivsink__9__more");
    postForwardedEos(graph.mBus, "somebin__3");
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return graph.stoppedSinks.size() >= 2; }));
    // The unrelated bin is ignored; give it its chance to arrive.
    KivTestEngine::waitFor([] { return false; }, 200);
    EXPECT_EQ(graph.stoppedSinks, (QList<int>{7, 9}));
}

// Teardown waits for a bus message that is being handled, however long it takes.
TEST(KivGstBaseGraphBusTest, StopWaitsForTheBusCallback)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    graph.sinkStopDelayMs = 1500;
    ASSERT_TRUE(graph.runGraph());
    postForwardedEos(graph.mBus, "kivsink__4");
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return graph.handlingSinkStop.load(); }));
    graph.stopGraph();
    EXPECT_FALSE(graph.handlingSinkStop);
    EXPECT_EQ(graph.stoppedSinks, QList<int>{4});
}

TEST(KivGstBaseGraphBusTest, MessagesAfterStopAreNotHandled)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    ASSERT_TRUE(graph.runGraph());
    GstBus* bus = GST_BUS(gst_object_ref(graph.mBus));
    graph.stopGraph();
    postForwardedEos(bus, "kivsink__5");
    KivTestEngine::waitFor([] { return false; }, 200);
    EXPECT_TRUE(graph.stoppedSinks.isEmpty());
    gst_object_unref(bus);
}
