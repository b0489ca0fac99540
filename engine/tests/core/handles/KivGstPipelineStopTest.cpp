#include "KivTestEngine.h"

#include "core/handles/KivGstPipelineStop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Stops the pipeline on a thread of its own; true when that returned within the bound.
bool stopsWithin(GstElement* pipeline, int timeoutMs)
{
    std::atomic<bool> done{false};
    std::thread stopper([&] {
        KivGst::stopPipeline(pipeline);
        done = true;
    });
    const bool stopped = KivTestEngine::waitFor([&] { return done.load(); }, timeoutMs);
    if (stopped)
        stopper.join();
    else
        stopper.detach(); // a hung stop cannot be joined; the test has failed anyway
    return stopped;
}

GstPadProbeReturn holdCb(GstPad*, GstPadProbeInfo*, gpointer)
{
    return GST_PAD_PROBE_OK;
}

} // namespace

// Streaming threads held downstream (a sink waiting in preroll, a blocked pad, a full queue behind
// a paused sink) are released by the stop instead of holding it, and the pipeline reaches NULL.
TEST(KivGstPipelineStopTest, ThreadsHeldDownstreamDoNotHoldTheStop)
{
    KivTestEngine::start();
    const struct {
        const char* description;
        GstState state;
        bool blockMiddle;
    } cases[] = {
        {"videotestsrc ! queue ! fakesink", GST_STATE_PAUSED, false},
        {"videotestsrc is-live=true ! identity name=middle ! queue ! fakesink", GST_STATE_PLAYING, true},
        {"videotestsrc ! queue max-size-buffers=1 ! identity ! queue max-size-buffers=1 ! fakesink",
         GST_STATE_PAUSED, false},
        {"videotestsrc ! tee name=t ! queue ! fakesink t. ! queue max-size-buffers=1 ! fakesink",
         GST_STATE_PAUSED, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        GError* error = nullptr;
        GstElement* pipeline = gst_parse_launch(c.description, &error);
        ASSERT_EQ(error, nullptr);
        gst_element_set_state(pipeline, c.state);
        gst_element_get_state(pipeline, nullptr, nullptr, 5 * GST_SECOND);
        if (c.blockMiddle) {
            GstElement* middle = gst_bin_get_by_name(GST_BIN(pipeline), "middle");
            GstPad* src = gst_element_get_static_pad(middle, "src");
            gst_pad_add_probe(src, GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM, holdCb, nullptr, nullptr);
            gst_object_unref(src);
            gst_object_unref(middle);
        }
        KivTestEngine::waitFor([] { return false; }, 200);
        ASSERT_TRUE(stopsWithin(pipeline, 10000));
        GstState state = GST_STATE_VOID_PENDING;
        gst_element_get_state(pipeline, &state, nullptr, 0);
        EXPECT_EQ(state, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }
}
