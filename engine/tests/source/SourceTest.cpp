/*
 * Builds sources in a real GStreamer pipeline and checks which branch the base class puts behind
 * them: a tee with a fake sink, a tee with a queue into the decode stage, or neither. A live test
 * pattern stands in for the device, and buffer probes count what reaches a sink, since a branch
 * can be linked and still not flow. Consumers are linked to the tee first and only then announced
 * with addSourceSink; on leaving they are unlinked first and then reported with removeSourceSink.
 */
#include "source/Source.h"

#include "KivTestEngine.h"
#include "KivTestHeldStart.h"
#include "PipelineTest.h"
#include "core/helpers/GraphHelper.h"

#include <gst/gst.h>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// A live test pattern as raw output; the decode stage hands its input on unchanged.
class PatternSource : public Source {
public:
    // The id is fixed at 7, which the last test reads back.
    PatternSource(SOURCE_TYPE type, bool multipleOutput, bool decode)
        : Source(7, type, multipleOutput, decode)
    {
    }

    // Set before createGraph: the build then fails before this class has added an element to the
    // pipeline.
    bool failCreate = false;
    int decodeCalls = 0;

protected:
    bool onCreateGraph(GstElement** out) override
    {
        if (failCreate)
            return false;
        mSourceElement = GraphHelper::addElementToPipeline(mPipeline, "videotestsrc", nullptr);
        // A live source gives no buffers while paused, which the test of a consumer leaving early
        // relies on.
        g_object_set(mSourceElement, "is-live", TRUE, nullptr);
        *out = mSourceElement;
        return true;
    }

    bool onDecodeSource(GstElement* input) override
    {
        ++decodeCalls;
        // Output equals input, so getDecodeOutputElement shows a test the very element the decode
        // stage was given.
        mDecodeOutputElement = input;
        return true;
    }
};

// Runs on a streaming thread while the test thread reads the counter, hence the atomic. The OK
// result lets the buffer go on, so counting does not alter the flow.
GstPadProbeReturn countBuffer(GstPad*, GstPadProbeInfo*, gpointer data)
{
    ++*static_cast<std::atomic<int>*>(data);
    return GST_PAD_PROBE_OK;
}

void countBuffersOf(GstElement* element, std::atomic<int>* counter)
{
    GstPad* pad = gst_element_get_static_pad(element, "sink");
    // The element keeps its pad, so the probe stays in place after the reference taken here is
    // released.
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, countBuffer, counter, nullptr);
    gst_object_unref(pad);
}

// Looks at the direct children of the pipeline only, and compares the factory's name because an
// element's own name says nothing certain about its kind.
int countFakeSinks(GstElement* pipeline)
{
    int count = 0;
    GstIterator* it = gst_bin_iterate_elements(GST_BIN(pipeline));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        GstElementFactory* factory = gst_element_get_factory(GST_ELEMENT(g_value_get_object(&item)));
        if (factory && g_str_equal(GST_OBJECT_NAME(factory), "fakesink"))
            ++count;
        // Drops the reference to the element that the iterator put in the value, before the next
        // one is stored.
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    return count;
}

// The encoder stand-in: a queue and a fakesink on a request pad of the source tee.
struct Consumer {
    GstElement* queue = nullptr;
    GstElement* sink = nullptr;
    // A reference held from attach to detach, which gives the pad back to the tee before dropping
    // it.
    GstPad* teePad = nullptr;
    std::atomic<int> buffers{0};

    void attach(GstElement* pipeline, GstElement* tee)
    {
        queue = gst_element_factory_make("queue", nullptr);
        sink = gst_element_factory_make("fakesink", nullptr);
        gst_bin_add_many(GST_BIN(pipeline), queue, sink, nullptr);
        gst_element_link(queue, sink);
        countBuffersOf(sink, &buffers);
        // Playing, the sink first, before the tee reaches them: a frame pushed into an element
        // not yet started is refused as flushing, and that stops the live source for good.
        gst_element_sync_state_with_parent(sink);
        gst_element_sync_state_with_parent(queue);
        teePad = gst_element_request_pad_simple(tee, "src_%u");
        GstPad* queuePad = gst_element_get_static_pad(queue, "sink");
        gst_pad_link(teePad, queuePad);
        gst_object_unref(queuePad);
    }

    void detach(GstElement* pipeline, GstElement* tee)
    {
        // The tee's side goes first, so by the time the queue and sink are removed the tee has no
        // link left to push into.
        GstPad* queuePad = gst_element_get_static_pad(queue, "sink");
        gst_pad_unlink(teePad, queuePad);
        gst_object_unref(queuePad);
        gst_element_release_request_pad(tee, teePad);
        gst_object_unref(teePad);
        GraphHelper::removeElement(pipeline, &queue);
        GraphHelper::removeElement(pipeline, &sink);
    }
};

class SourceTest : public PipelineTest {};

} // namespace

TEST_F(SourceTest, MultipleOutputSourceWithoutConsumerFlowsIntoItsFakeSink)
{
    PatternSource source(SOURCE_TYPE_VIDEO_CAPTURE, true, false);
    ASSERT_TRUE(source.createGraph(mPipeline));
    ASSERT_NE(source.getSourceTeeElement(), nullptr);
    ASSERT_NE(source.getFakeSink(), nullptr);
    EXPECT_EQ(source.decodeCalls, 0);

    std::atomic<int> buffers{0};
    countBuffersOf(source.getFakeSink(), &buffers);
    gst_element_set_state(mPipeline, GST_STATE_PLAYING);
    // More than three buffers show a running flow, where a single one could be just the frame that
    // prerolls the sink.
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return buffers > 3; }));
}

TEST_F(SourceTest, FirstConsumerRemovesTheFakeSinkOnceAndTheLastBringsItBack)
{
    PatternSource source(SOURCE_TYPE_VIDEO_CAPTURE, true, false);
    ASSERT_TRUE(source.createGraph(mPipeline));
    gst_element_set_state(mPipeline, GST_STATE_PLAYING);
    GstElement* tee = source.getSourceTeeElement();
    // Each consumer's queue is held as it starts, while the tee goes on pushing.
    const KivTestHeldStart hold(mPipeline, "queue", GST_STATE_PLAYING);

    Consumer first, second;
    first.attach(mPipeline, tee);
    EXPECT_TRUE(source.addSourceSink());
    // The fake branch may still be there when addSourceSink returns, so the test waits for it to
    // go; otherwise the second call could still find something to remove.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return source.getFakeQueue() == nullptr; }));
    second.attach(mPipeline, tee);
    EXPECT_FALSE(source.addSourceSink()); // no fake sink left to remove
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return first.buffers > 3 && second.buffers > 3; }));
    // Both are the consumers' own sinks; a fake sink of the source still in the pipeline would
    // make three.
    EXPECT_EQ(countFakeSinks(mPipeline), 2);

    first.detach(mPipeline, tee);
    // One consumer is still attached, so success here must not bring the fake sink back; that is
    // due only after the second leaves.
    EXPECT_TRUE(source.removeSourceSink());
    EXPECT_EQ(source.getFakeSink(), nullptr);
    second.detach(mPipeline, tee);
    EXPECT_TRUE(source.removeSourceSink());
    ASSERT_NE(source.getFakeSink(), nullptr);

    std::atomic<int> buffers{0};
    countBuffersOf(source.getFakeSink(), &buffers);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return buffers > 3; }));
    EXPECT_EQ(countFakeSinks(mPipeline), 1);
    EXPECT_GE(hold.held(), 2); // both consumers' queues
}

TEST_F(SourceTest, ConsumerLeavingBeforeAnyDataKeepsOneFlowingFakeSink)
{
    PatternSource source(SOURCE_TYPE_VIDEO_CAPTURE, true, false);
    ASSERT_TRUE(source.createGraph(mPipeline));
    // A live source sends nothing but its first events while paused, so once those have passed
    // the detach cannot run yet.
    gst_element_set_state(mPipeline, GST_STATE_PAUSED);
    GstElement* tee = source.getSourceTeeElement();
    GstElement* fakeSink = source.getFakeSink();
    GstPad* fakeSinkPad = gst_element_get_static_pad(fakeSink, "sink");
    // Caps on the fake sink's pad are the sign that those first events have passed.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return gst_pad_has_current_caps(fakeSinkPad); }));
    gst_object_unref(fakeSinkPad);

    Consumer consumer;
    consumer.attach(mPipeline, tee);
    EXPECT_TRUE(source.addSourceSink());
    consumer.detach(mPipeline, tee);
    EXPECT_TRUE(source.removeSourceSink());

    // The same element as before, not a new one: the waiting detach was called off rather than run
    // and followed by a rebuild.
    EXPECT_EQ(source.getFakeSink(), fakeSink);
    std::atomic<int> buffers{0};
    countBuffersOf(fakeSink, &buffers);
    gst_element_set_state(mPipeline, GST_STATE_PLAYING);
    // Data now arrives, which is when a leftover detach would run, so the sink is checked again
    // after several buffers have passed.
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return buffers > 5; }));
    EXPECT_EQ(source.getFakeSink(), fakeSink);
    EXPECT_EQ(countFakeSinks(mPipeline), 1);
}

TEST_F(SourceTest, SourcesWithTheirOwnOutputsGetNeitherTeeNorDecodeStage)
{
    // Both flags are set for each type, so only the type can be the reason that the tee and the
    // decode stage are left out.
    for (SOURCE_TYPE type : {SOURCE_TYPE_FILM, SOURCE_TYPE_NETWORK, SOURCE_TYPE_SERVER}) {
        GstElement* pipeline = gst_pipeline_new(nullptr);
        PatternSource source(type, true, true);
        EXPECT_TRUE(source.createGraph(pipeline)) << type;
        EXPECT_EQ(source.getSourceTeeElement(), nullptr) << type;
        EXPECT_EQ(source.decodeCalls, 0) << type;
        gst_object_unref(pipeline);
    }
}

TEST_F(SourceTest, DecodeSourceWithTeeDecodesFromTheTeeQueue)
{
    PatternSource source(SOURCE_TYPE_VIDEO_CAPTURE, true, true);
    ASSERT_TRUE(source.createGraph(mPipeline));
    EXPECT_EQ(source.decodeCalls, 1);
    // The decode queue takes the tee's data, so no fake sink is needed to drain it.
    EXPECT_EQ(source.getFakeSink(), nullptr);
    GstElement* decodeInput = source.getDecodeOutputElement();
    ASSERT_NE(decodeInput, nullptr);
    EXPECT_STREQ(GST_OBJECT_NAME(gst_element_get_factory(decodeInput)), "queue");
    // The element comes with a reference, which is given back after the comparison.
    GstElement* upstream = GraphHelper::getBeforeElement(decodeInput);
    EXPECT_EQ(upstream, source.getSourceTeeElement());
    gst_object_unref(upstream);
}

TEST_F(SourceTest, FailedBuildLogsByKindOfSource)
{
    PatternSource screen(SOURCE_TYPE_SCREEN, false, true);
    screen.failCreate = true;
    EXPECT_FALSE(screen.createGraph(mPipeline));
    // This text does not contain the one expected of the camera below, so this message alone
    // cannot satisfy that later check.
    EXPECT_TRUE(KivTestEngine::logText().contains("Failed to create screen capture and will retry by itself"));

    PatternSource camera(SOURCE_TYPE_VIDEO_CAPTURE, false, true);
    camera.failCreate = true;
    EXPECT_FALSE(camera.createGraph(mPipeline));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to create graph"));
}

TEST_F(SourceTest, RemovedSourceBuildsAFreshBranch)
{
    PatternSource source(SOURCE_TYPE_VIDEO_CAPTURE, true, false);
    ASSERT_TRUE(source.createGraph(mPipeline));
    GstElement* firstTee = source.getSourceTeeElement();
    // Holding the old tee keeps its address from being reused, so the comparison with the new tee
    // below cannot match by chance.
    gst_object_ref(firstTee);
    EXPECT_TRUE(source.removeGraph(mPipeline));
    EXPECT_EQ(source.getSourceElement(), nullptr);
    EXPECT_EQ(source.getSourceTeeElement(), nullptr);
    EXPECT_EQ(source.getFakeSink(), nullptr);
    // Removal must also take the elements out of the pipeline, not just clear the source's
    // pointers.
    EXPECT_EQ(GST_BIN(mPipeline)->numchildren, 0);

    ASSERT_TRUE(source.createGraph(mPipeline));
    EXPECT_NE(source.getSourceTeeElement(), firstTee);
    gst_object_unref(firstTee);
    std::atomic<int> buffers{0};
    countBuffersOf(source.getFakeSink(), &buffers);
    gst_element_set_state(mPipeline, GST_STATE_PLAYING);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return buffers > 2; }));
}

TEST_F(SourceTest, DefaultsOfTheBase)
{
    // No graph is built here, so the answers come from the constructor's arguments and the base
    // class alone.
    PatternSource source(SOURCE_TYPE_VIDEO_TEST, false, true);
    EXPECT_EQ(source.getMediaFormat(), 0);
    EXPECT_EQ(source.getId(), 7);
    EXPECT_EQ(source.getType(), SOURCE_TYPE_VIDEO_TEST);
    EXPECT_FALSE(source.enableFreeze(true));
    EXPECT_TRUE(KivTestEngine::logText().contains("Unsupported."));
    EXPECT_EQ(source.getElementBeforeVideoMixer(), nullptr);
}
