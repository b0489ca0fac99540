/*
 * Posts messages on the graph's bus by hand and checks what the graph does with them. Messages
 * wrapped as "GstBinForwarded" stand in for those of sink bins and looping branches, so no real
 * sink has to end. Handling happens apart from the posting thread, so the tests wait on what
 * KivTestCaptureGraph records or, where nothing should happen, let a fixed time pass. Two tests
 * cover the stop of the graph, during and before the arrival of a message.
 */
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {
// Posts an end of stream as a sink bin with "message-forward" would, from an element whose
// parent bin carries the given name.
void postForwardedEos(GstBus* bus, const char* binName)
{
    GstElement* bin = gst_bin_new(binName);
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    gst_bin_add(GST_BIN(bin), sink);
    GstMessage* eos = gst_message_new_eos(GST_OBJECT(sink));
    // The structure takes its own reference to the inner message, so the local one is dropped
    // right after.
    GstStructure* structure = gst_structure_new("GstBinForwarded", "message", GST_TYPE_MESSAGE, eos,
                                                nullptr);
    gst_message_unref(eos);
    gst_bus_post(bus, gst_message_new_element(GST_OBJECT(bin), structure));
    // The posted message still holds the bin as its source, so the bin lives on until the message
    // has been handled.
    gst_object_unref(gst_object_ref_sink(bin));
}
} // namespace

// The id is the number between the "kivsink__" prefix and the next "__" or the end of the name:
// "kivsink__7__backup" gives 7. Text that is no number, or none at all, gives 0.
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
        EXPECT_EQ(KivGstGraphBus::sinkIdFromBinName(row.name), row.id) << row.name;
}

TEST(KivGstBaseGraphBusTest, ForwardedEndOfStreamStopsTheNamedSink)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    ASSERT_TRUE(graph.runGraph());
    postForwardedEos(graph.mBus.bus(), "kivsink__7");
    postForwardedEos(graph.mBus.bus(), "kivsink__9__more");
    postForwardedEos(graph.mBus.bus(), "somebin__3");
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
    // Keeps the handler busy long enough for the stop to fall in the middle of it.
    graph.sinkStopDelayMs = 1500;
    ASSERT_TRUE(graph.runGraph());
    postForwardedEos(graph.mBus.bus(), "kivsink__4");
    // The stop may come only once the handler is running; earlier, the message might not be
    // handled at all.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return graph.handlingSinkStop.load(); }));
    graph.stopGraph();
    // Read with no wait, so it holds only if stopGraph() returned after the handler had finished.
    EXPECT_FALSE(graph.handlingSinkStop);
    EXPECT_EQ(graph.stoppedSinks, QList<int>{4});
}

TEST(KivGstBaseGraphBusTest, MessagesAfterStopAreNotHandled)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    ASSERT_TRUE(graph.runGraph());
    // An own reference, so that the bus can still be posted to after the graph has stopped.
    GstBus* bus = GST_BUS(gst_object_ref(graph.mBus.bus()));
    graph.stopGraph();
    postForwardedEos(bus, "kivsink__5");
    // Waits out 200 ms, in which a message handled by mistake would show up.
    KivTestEngine::waitFor([] { return false; }, 200);
    EXPECT_TRUE(graph.stoppedSinks.isEmpty());
    gst_object_unref(bus);
}

namespace {
// Records the last seek that went upstream past a probe. The probe may run on another thread: the
// plain fields are written before the atomic counter goes up, so they may be read once the counter
// is above zero.
struct SeekWatch {
    std::atomic<int> seeks{0};
    double rate = 0.0;
    GstSeekFlags flags = GST_SEEK_FLAG_NONE;
    GstSeekType startType = GST_SEEK_TYPE_NONE;
    GstSeekType stopType = GST_SEEK_TYPE_NONE;
    // Both start at -1, since 0 is the value the test expects.
    gint64 start = -1;
    gint64 stop = -1;

    static GstPadProbeReturn onEvent(GstPad*, GstPadProbeInfo* info, gpointer data)
    {
        GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
        if (GST_EVENT_TYPE(event) != GST_EVENT_SEEK)
            return GST_PAD_PROBE_OK;
        auto* watch = static_cast<SeekWatch*>(data);
        GstFormat format = GST_FORMAT_UNDEFINED;
        gst_event_parse_seek(event, &watch->rate, &format, &watch->flags, &watch->startType,
                             &watch->start, &watch->stopType, &watch->stop);
        ++watch->seeks;
        // Dropping the seek keeps it from reaching the source and from being counted again at the
        // second probe.
        return GST_PAD_PROBE_DROP;
    }
};
} // namespace

// A looping branch whose segment is done starts it again from the beginning, without a flush.
TEST(KivGstBaseGraphBusTest, ForwardedSegmentDoneSeeksBackToTheStart)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    ASSERT_TRUE(graph.runGraph());
    GstElement* looping = graph.element("before");
    // The seek leaves through the element's sink pad or goes straight into its peer.
    GstPad* sink = gst_element_get_static_pad(looping, "sink");
    GstPad* peer = gst_pad_get_peer(sink);
    SeekWatch watch;
    const gulong sinkProbe = gst_pad_add_probe(sink, GST_PAD_PROBE_TYPE_EVENT_UPSTREAM,
                                               SeekWatch::onEvent, &watch, nullptr);
    const gulong peerProbe = gst_pad_add_probe(peer, GST_PAD_PROBE_TYPE_EVENT_UPSTREAM,
                                               SeekWatch::onEvent, &watch, nullptr);

    GstMessage* done = gst_message_new_segment_done(GST_OBJECT(looping), GST_FORMAT_TIME, 0);
    GstStructure* structure = gst_structure_new("GstBinForwarded", "message", GST_TYPE_MESSAGE, done,
                                                nullptr);
    gst_message_unref(done);
    gst_bus_post(graph.mBus.bus(), gst_message_new_element(GST_OBJECT(looping), structure));

    EXPECT_TRUE(KivTestEngine::waitFor([&] { return watch.seeks > 0; }));
    EXPECT_EQ(watch.rate, 1.0);
    // Compared for equality, so an added flush flag would fail. The segment flag makes the next
    // pass end in a segment-done message again instead of an end of stream.
    EXPECT_EQ(watch.flags, GST_SEEK_FLAG_SEGMENT);
    EXPECT_EQ(watch.startType, GST_SEEK_TYPE_SET);
    EXPECT_EQ(watch.start, 0);
    // A stop of 0 relative to the end means playing through to the very end.
    EXPECT_EQ(watch.stopType, GST_SEEK_TYPE_END);
    EXPECT_EQ(watch.stop, 0);
    // The probes point at the local watch, so they go before it does.
    gst_pad_remove_probe(sink, sinkProbe);
    gst_pad_remove_probe(peer, peerProbe);
    gst_object_unref(peer);
    gst_object_unref(sink);
    gst_object_unref(looping);
}
