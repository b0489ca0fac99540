/*
 * Checks how MultipleOutputSource spreads a stream over a tee and keeps it flowing into a
 * fake-sink branch until a real consumer is announced. TwoOutputSource feeds it live test patterns
 * in onCreateGraph() and keeps the output pads it gets back, and consume() hangs counting sinks on
 * those pads. The other tests cover a source that does not decode, refused media types and the
 * handling of pad references.
 */
#include "source/media/MultipleOutputSource.h"

#include "../PipelineTest.h"
#include "core/helpers/GraphHelper.h"

#include <gst/gst.h>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Live video and audio test patterns, each put on a tee of the base with its fake-sink branch.
class TwoOutputSource : public MultipleOutputSource {
public:
    // The decode flag decides whether output pads are handed out; with false, videoOut stays null.
    explicit TwoOutputSource(bool decode) : MultipleOutputSource(3, SOURCE_TYPE_FILM, false, decode) {}

    GstPad* videoOut = nullptr;
    GstPad* audioOut = nullptr;

    ~TwoOutputSource() override
    {
        // The pads handed out carry a reference that this class has to release; an output that was
        // never filled is null.
        for (GstPad* pad : {videoOut, audioOut})
            if (pad)
                gst_object_unref(pad);
    }

protected:
    bool onCreateGraph(GstElement**) override
    {
        // The audio output is not tried when the video output fails.
        return addOutput("videotestsrc", KIV_MEDIA_TYPE_VIDEO, &videoOut)
            && addOutput("audiotestsrc", KIV_MEDIA_TYPE_AUDIO, &audioOut);
    }

private:
    bool addOutput(const char* factory, KIV_MEDIA_TYPE type, GstPad** out)
    {
        GstElement* source = GraphHelper::addElementToPipeline(mPipeline, factory, nullptr);
        g_object_set(source, "is-live", TRUE, nullptr);
        GstPad* pad = gst_element_get_static_pad(source, "src");
        const bool connected = connectToSourceTee(mPipeline, type, pad, out);
        // Drops only the reference taken by the lookup; the element keeps its own pad.
        gst_object_unref(pad);
        return connected;
    }
};

GstPadProbeReturn countBuffer(GstPad*, GstPadProbeInfo*, gpointer data)
{
    ++*static_cast<std::atomic<int>*>(data);
    return GST_PAD_PROBE_OK;
}

// A consumer on an output pad: a fakesink that counts what it gets.
GstElement* consume(GstElement* pipeline, GstPad* out, std::atomic<int>* buffers)
{
    GstElement* sink = GraphHelper::addElementToPipeline(pipeline, "fakesink", nullptr);
    GstPad* sinkPad = gst_element_get_static_pad(sink, "sink");
    // The probe sits on the sink's side of this link, so it counts what really comes through the
    // output pad.
    gst_pad_link(out, sinkPad);
    gst_pad_add_probe(sinkPad, GST_PAD_PROBE_TYPE_BUFFER, countBuffer, buffers, nullptr);
    gst_object_unref(sinkPad);
    return sink;
}

using MultipleOutputSourceTest = PipelineTest;

TEST_F(MultipleOutputSourceTest, UnconsumedOutputsFlowUntilAConsumerComes)
{
    TwoOutputSource source(true);
    ASSERT_TRUE(source.createGraph(mPipeline));
    ASSERT_NE(source.getVideoFakeQueue(), nullptr);
    ASSERT_NE(source.getAudioFakeQueue(), nullptr);
    ASSERT_NE(source.videoOut, nullptr);
    ASSERT_NE(source.audioOut, nullptr);
    std::atomic<int> video{0};
    std::atomic<int> audio{0};
    consume(mPipeline, source.videoOut, &video);
    consume(mPipeline, source.audioOut, &audio);
    ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return video > 3 && audio > 3; }));

    // Announcing a consumer makes the fake branches superfluous. Their removal may finish later
    // than the call, so the test waits for both queues to become null.
    EXPECT_TRUE(source.addSourceSink());
    EXPECT_TRUE(KivTestEngine::waitFor(
        [&] { return !source.getVideoFakeQueue() && !source.getAudioFakeQueue(); }));
    // The flow must go on after the fake branch has gone, so only buffers beyond this count
    // matter.
    const int before = video;
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return video > before + 3; }));

    EXPECT_TRUE(source.removeGraph(mPipeline));
    EXPECT_EQ(source.getVideoSourceTeeElement(), nullptr);
    EXPECT_EQ(source.getAudioSourceTeeElement(), nullptr);
    // Removing a graph that is already removed succeeds as well.
    EXPECT_TRUE(source.removeGraph(mPipeline));
}

TEST_F(MultipleOutputSourceTest, ANonDecodingSourceHandsOutNoExtraQueue)
{
    TwoOutputSource source(false);
    // The tee is still built for a source that does not decode; only the extra output is left out.
    ASSERT_TRUE(source.createGraph(mPipeline));
    EXPECT_NE(source.getVideoSourceTeeElement(), nullptr);
    EXPECT_EQ(source.videoOut, nullptr);
    EXPECT_TRUE(source.syncSourceWithGraph());
}

TEST_F(MultipleOutputSourceTest, AnUnknownMediaTypeIsRefused)
{
    TwoOutputSource source(true);
    GstElement* element = GraphHelper::addElementToPipeline(mPipeline, "videotestsrc", nullptr);
    GstPad* pad = gst_element_get_static_pad(element, "src");
    // Starts as null to show that the refused call hands out no pad.
    GstPad* out = nullptr;
    EXPECT_FALSE(source.connectToSourceTee(mPipeline, KIV_MEDIA_TYPE_NONE, pad, &out));
    EXPECT_EQ(out, nullptr);
    EXPECT_FALSE(source.removeFakeSinkBinByType(KIV_MEDIA_TYPE(3)));
    gst_object_unref(pad);
}

TEST_F(MultipleOutputSourceTest, ASinkWithoutFakeBranchesIsCountedAndReportedFalse)
{
    TwoOutputSource source(true);
    // False here means that there was no fake branch to remove, as createGraph() was never called.
    EXPECT_FALSE(source.addSourceSink());
    EXPECT_FALSE(source.removeSourceSink());
}

TEST_F(MultipleOutputSourceTest, SettingTheLastElementAgainReleasesTheFirstPad)
{
    TwoOutputSource source(true);
    GstElement* first = GraphHelper::addElementToPipeline(mPipeline, "queue", nullptr);
    GstElement* second = GraphHelper::addElementToPipeline(mPipeline, "queue", nullptr);
    source.setAudioSourceLastElement(first);
    GstPad* firstPad = source.getAudioSourceLastSrcPad();
    // Taken while the source holds the pad, so replacing the last element must lower the count by
    // exactly one. The test does not start the pipeline, so no streaming thread takes references
    // meanwhile.
    const int heldRefs = GST_OBJECT_REFCOUNT_VALUE(firstPad);
    source.setAudioSourceLastElement(second);
    EXPECT_EQ(GST_OBJECT_REFCOUNT_VALUE(firstPad), heldRefs - 1);
    EXPECT_EQ(source.getAudioSourceLastElement(), second);
    EXPECT_EQ(GST_OBJECT_PARENT(source.getAudioSourceLastSrcPad()), GST_OBJECT(second));
    source.setVideoSourceLastElement(first);
    // An element has one static source pad, so the video side gets the same pad object that the
    // audio side held before.
    EXPECT_EQ(source.getVideoSourceLastSrcPad(), firstPad);
}

} // namespace
