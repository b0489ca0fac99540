/*
 * Inserts, replaces and removes elements in GStreamer branches that are flowing, blocked, idle or
 * not started, and checks the links, the callbacks and the element change lock. The fixture runs a
 * whole test graph and counts what reaches its video tee, while the separate tests build a bare
 * pipeline and use an idle graph object only for its change methods. A change ends by calling a
 * completion, by giving back the lock, or both, and tests wait for one of these before they look
 * at the links. Changes that build on each other must be waited for in turn.
 */
#include "../KivTestCaptureGraph.h"
#include "../KivTestCompletion.h"
#include "KivTestEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {
using Completion = KivTestCompletion;

// Counts buffers and end-of-stream events that reach a pad.
struct PadWatch {
    // The probe counts on a streaming thread while the test reads from its own, hence the atomics.
    std::atomic<int> buffers{0};
    std::atomic<int> eos{0};

    static GstPadProbeReturn onItem(GstPad*, GstPadProbeInfo* info, gpointer data)
    {
        auto* watch = static_cast<PadWatch*>(data);
        // The probe is installed for buffers and downstream events only, so whatever is not a
        // buffer holds an event and the event macro in the other branch is valid.
        if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER)
            ++watch->buffers;
        else if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_EOS)
            ++watch->eos;
        return GST_PAD_PROBE_OK;
    }
    void attach(GstElement* element, const char* padName)
    {
        GstPad* pad = gst_element_get_static_pad(element, padName);
        gst_pad_add_probe(pad, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                          onItem, this, nullptr);
        gst_object_unref(pad);
    }
};

// Finds the element linked to the named pad, or null when the pad has no peer. The pointer is
// returned without a reference: it holds only while the pipeline keeps the element, and callers
// must not unref it.
GstElement* neighbour(GstElement* element, const char* padName)
{
    GstPad* pad = gst_element_get_static_pad(element, padName);
    GstPad* peer = gst_pad_get_peer(pad);
    gst_object_unref(pad);
    if (!peer)
        return nullptr;
    GstElement* parent = gst_pad_get_parent_element(peer);
    gst_object_unref(peer);
    gst_object_unref(parent); // the pipeline keeps it
    return parent;
}

// Waits up to one second for a state change in progress, so an element that is still catching up
// with its pipeline is not read too early.
GstState currentStateOf(GstElement* element)
{
    GstState state = GST_STATE_VOID_PENDING;
    gst_element_get_state(element, &state, nullptr, GST_SECOND);
    return state;
}

// A running test graph whose video branch passes "before" and "after" into the video tee.
class FlowingBranch : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        graph = std::make_unique<KivTestCaptureGraph>();
        ASSERT_TRUE(graph->runGraph());
        // These two references are given back in TearDown. They keep the neighbours valid for the
        // pointer comparisons whatever happens to the links between them.
        before = graph->element("before");
        after = graph->element("after");
        // The tee comes after both neighbours, so a buffer counted here has passed the place where
        // the tests change the branch.
        downstream.attach(graph->mVideoTee, "sink");
        // Waiting for a third buffer makes sure that the changes meet a branch with data really
        // moving through it.
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return downstream.buffers > 2; }));
    }
    void TearDown() override
    {
        gst_object_unref(before);
        gst_object_unref(after);
    }
    // Asks for at least four new buffers: with 10 seen, it waits for 14. One alone could have been
    // past the changed place already.
    bool keepsFlowing()
    {
        const int seen = downstream.buffers;
        return KivTestEngine::waitFor([&] { return downstream.buffers > seen + 3; });
    }

    std::unique_ptr<KivTestCaptureGraph> graph;
    GstElement* before = nullptr;
    GstElement* after = nullptr;
    PadWatch downstream;
};
} // namespace

TEST_F(FlowingBranch, InsertReplaceAndRemoveWithoutStoppingTheBranch)
{
    GstElement* effect = gst_element_factory_make("identity", "effect");
    Completion inserted;
    graph->insertElement(before, effect, graph->getPipeline(), Completion::record, &inserted);
    ASSERT_TRUE(inserted.waitForCall());
    EXPECT_TRUE(inserted.done);
    EXPECT_EQ(inserted.calls, 1);
    EXPECT_EQ(neighbour(before, "src"), effect);
    EXPECT_EQ(neighbour(effect, "src"), after);
    EXPECT_EQ(currentStateOf(effect), GST_STATE_PLAYING);
    EXPECT_TRUE(keepsFlowing());

    GstElement* replacement = gst_element_factory_make("videoflip", "flip");
    Completion replaced;
    graph->replaceElement(effect, replacement, graph->getPipeline(), Completion::record, &replaced);
    ASSERT_TRUE(replaced.waitForCall());
    EXPECT_TRUE(replaced.done);
    EXPECT_EQ(neighbour(before, "src"), replacement);
    EXPECT_EQ(neighbour(replacement, "src"), after);
    EXPECT_TRUE(keepsFlowing());

    Completion removed;
    // A null replacement means removal: the neighbours on both sides are then linked to each
    // other.
    graph->replaceElement(replacement, nullptr, graph->getPipeline(), Completion::record, &removed);
    ASSERT_TRUE(removed.waitForCall());
    EXPECT_TRUE(removed.done);
    EXPECT_EQ(neighbour(before, "src"), after);
    EXPECT_TRUE(keepsFlowing());
    // Counted over all three changes. An end-of-stream event that got through to the tee would end
    // the stream for what follows it, even if the links looked right.
    EXPECT_EQ(downstream.eos, 0);
}

TEST_F(FlowingBranch, RequestWithoutCallbackReleasesTheLockOnce)
{
    // The test takes the turn itself and moves it into the call, so from then on the change is
    // responsible for giving it back. Without a callback the lock is the only sign that it has
    // finished.
    KivElementChangeTurn turn = KivElementChangeTurn::tryTake(graph->mElementChangeLock);
    ASSERT_TRUE(turn.held());
    graph->insertElement(std::move(turn), before, gst_element_factory_make("identity", nullptr),
                         graph->getPipeline());
    // The second take waits for the change to complete.
    EXPECT_TRUE(graph->mElementChangeLock.tryAcquire(1, 5000));
    // Zero proves a single release: had the change released twice, the acquire above would have
    // taken one and left one.
    EXPECT_EQ(graph->mElementChangeLock.available(), 0);
    graph->mElementChangeLock.release();
    EXPECT_EQ(graph->mElementChangeLock.available(), 1);
}

TEST_F(FlowingBranch, InsertThatCannotLinkReportsFailureAndKeepsTheBranch)
{
    Completion inserted;
    // An audio converter cannot link to raw video, so the insertion fails. The failure must be
    // reported and the old link must be in place again, with buffers flowing.
    graph->insertElement(before, gst_element_factory_make("audioconvert", nullptr),
                        graph->getPipeline(), Completion::record, &inserted);
    ASSERT_TRUE(inserted.waitForCall());
    EXPECT_FALSE(inserted.done);
    EXPECT_EQ(neighbour(before, "src"), after);
    EXPECT_TRUE(keepsFlowing());
}

// Neighbours whose templates do not match are joined pad to pad, without checks.
TEST(KivGstLiveElementChangeTest, RemovalFallsBackToAPadLink)
{
    KivTestEngine::start();
    // This graph is not run. The change methods take the pipeline as an argument, so they can work
    // on the bare one built here.
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None, false);
    GstElement* pipeline = gst_pipeline_new(nullptr);
    GstElement* up = gst_element_factory_make("audioconvert", nullptr);
    GstElement* middle = gst_element_factory_make("identity", nullptr);
    GstElement* down = gst_element_factory_make("videoconvert", nullptr);
    gst_bin_add_many(GST_BIN(pipeline), up, middle, down, nullptr);
    ASSERT_TRUE(gst_element_link(up, middle));
    GstPad* middleSrc = gst_element_get_static_pad(middle, "src");
    GstPad* downSink = gst_element_get_static_pad(down, "sink");
    // The identity element passes caps queries on to the audio converter, so a checked link to the
    // video converter would be refused. Skipping the checks builds the mismatch that the removal
    // has to cope with.
    ASSERT_EQ(gst_pad_link_full(middleSrc, downSink, GST_PAD_LINK_CHECK_NOTHING), GST_PAD_LINK_OK);
    gst_object_unref(middleSrc);
    gst_object_unref(downSink);
    // The pipeline owns the elements once they are added, so the test takes references of its own
    // for the two it looks at after the removal.
    gst_object_ref(up);
    gst_object_ref(down);

    Completion removed;
    graph.removeElementDirectly(middle, pipeline, Completion::record, &removed);
    // The direct variant has called the completion by the time it returns, so there is nothing to
    // wait for.
    EXPECT_TRUE(removed.done);
    EXPECT_EQ(neighbour(up, "src"), down);

    gst_object_unref(up);
    gst_object_unref(down);
    gst_object_unref(pipeline);
}

// A prerolled sink holds the streaming thread: the branch never becomes idle.
TEST(KivGstLiveElementChangeTest, BlockedBranchGivesUpInsteadOfHoldingTheLock)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None, false);
    graph.setElementChangeTimeout(300);
    GstElement* pipeline = gst_parse_launch("videotestsrc ! identity name=up ! fakesink", nullptr);
    gst_element_set_state(pipeline, GST_STATE_PAUSED);
    // Waits until the sink holds its first buffer. From then on the streaming thread is stuck
    // inside the chain that runs through "up"; a change requested earlier might still find the pad
    // free.
    gst_element_get_state(pipeline, nullptr, nullptr, 5 * GST_SECOND);
    GstElement* up = gst_bin_get_by_name(GST_BIN(pipeline), "up");

    KivElementChangeTurn turn = KivElementChangeTurn::tryTake(graph.mElementChangeLock);
    ASSERT_TRUE(turn.held());
    graph.insertElement(std::move(turn), up, gst_element_factory_make("identity", nullptr), pipeline);
    // The lock must come back although the insertion never happened. The limit of 3000 ms is ten
    // times the 300 ms after which the change gives up.
    EXPECT_TRUE(graph.mElementChangeLock.tryAcquire(1, 3000));
    graph.mElementChangeLock.release();
    EXPECT_TRUE(KivTestEngine::logText().contains("the branch did not become idle in 300 ms"));

    Completion failed;
    // The same blocked branch again, now with a callback: giving up is reported as a failure, and
    // the first attempt has not left the lock taken.
    graph.insertElement(up, gst_element_factory_make("identity", nullptr), pipeline,
                        Completion::record, &failed);
    ASSERT_TRUE(failed.waitForCall(3000));
    EXPECT_FALSE(failed.done);

    // Elements must be in NULL before their last reference goes. This also frees the streaming
    // thread held in the sink.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(up);
    gst_object_unref(pipeline);
}

// With nothing flowing the change is made at once, on the caller's thread.
TEST(KivGstLiveElementChangeTest, IdleBranchChangesAtOnce)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None, false);
    // The appsrc is never given a buffer, so only its opening events travel down the branch.
    GstElement* pipeline = gst_parse_launch("appsrc ! identity name=up ! identity name=down ! fakesink",
                                            nullptr);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstElement* up = gst_bin_get_by_name(GST_BIN(pipeline), "up");
    GstElement* down = gst_bin_get_by_name(GST_BIN(pipeline), "down");
    // The stream's start passes through first; after it nothing flows.
    GstPad* downSrc = gst_element_get_static_pad(down, "src");
    // The stream-start event stays on the pad once it has passed, so finding it on the last
    // identity shows that it went through both. Until then the streaming thread could still be
    // busy in the pads to be changed.
    ASSERT_TRUE(KivTestEngine::waitFor([&] {
        GstEvent* start = gst_pad_get_sticky_event(downSrc, GST_EVENT_STREAM_START, 0);
        if (start)
            gst_event_unref(start);
        // Only the pointer's value is compared here; the event itself was already given back.
        return start != nullptr;
    }, 5000));
    gst_object_unref(downSrc);

    GstElement* effect = gst_element_factory_make("identity", "effect");
    Completion inserted;
    graph.insertElement(up, effect, pipeline, Completion::record, &inserted);
    // Read straight after the call, with no wait: this is the proof that the insertion completed
    // before returning.
    EXPECT_EQ(inserted.calls, 1);
    EXPECT_TRUE(inserted.done);
    EXPECT_EQ(neighbour(up, "src"), effect);

    Completion removed;
    graph.replaceElement(effect, nullptr, pipeline, Completion::record, &removed);
    // The removal is waited for, so the test claims an immediate result for the insertion only.
    ASSERT_TRUE(removed.waitForCall());
    EXPECT_TRUE(removed.done);
    EXPECT_EQ(neighbour(up, "src"), down);

    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(up);
    gst_object_unref(down);
    gst_object_unref(pipeline);
}

TEST(KivGstLiveElementChangeTest, DirectChangesOnAStillBranch)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None, false);
    // This pipeline is never started, so no streaming thread exists and the direct variants can
    // relink without blocking a pad. It also needs no step back to NULL at the end.
    GstElement* pipeline = gst_parse_launch("appsrc ! identity name=up ! identity name=down ! fakesink",
                                            nullptr);
    GstElement* up = gst_bin_get_by_name(GST_BIN(pipeline), "up");
    GstElement* down = gst_bin_get_by_name(GST_BIN(pipeline), "down");
    GstElement* effect = gst_element_factory_make("identity", "effect");

    Completion inserted;
    graph.insertElementDirectly(up, effect, pipeline, Completion::record, &inserted);
    EXPECT_EQ(inserted.calls, 1);
    EXPECT_EQ(neighbour(up, "src"), effect);
    EXPECT_EQ(neighbour(effect, "src"), down);

    Completion removed;
    graph.removeElementDirectly(effect, pipeline, Completion::record, &removed);
    EXPECT_EQ(removed.calls, 1);
    EXPECT_TRUE(removed.done);
    EXPECT_EQ(neighbour(up, "src"), down);
    // The direct changes leave the lock as they found it, with its one permit free.
    EXPECT_EQ(graph.mElementChangeLock.available(), 1);

    gst_object_unref(up);
    gst_object_unref(down);
    gst_object_unref(pipeline);
}
