#include "KivTestBufferCount.h"
#include "KivTestEngine.h"

#include "core/handles/KivGstHandle.h"
#include "output/encoder/LeakyQueueDrops.h"

#include <QDeadlineTimer>

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// A live source of so many frames into a queue that drops its oldest past a few, and a consumer
// that takes each frame for as long as it is told; the counts at the queue's two sides.
struct LeakyRun {
    LeakyRun(int frames, int fps, int queueSize, int consumerSleepUs)
    {
        const QByteArray description = QByteArray("videotestsrc is-live=true num-buffers=") + QByteArray::number(frames)
                                       + " ! video/x-raw,width=16,height=16,framerate=" + QByteArray::number(fps)
                                       + "/1 ! queue name=leaky leaky=2 max-size-bytes=0 max-size-time=0 max-size-buffers="
                                       + QByteArray::number(queueSize) + " ! identity name=consumer sleep-time="
                                       + QByteArray::number(consumerSleepUs) + " ! fakesink sync=false";
        pipeline = KivGst::adopt(gst_parse_launch(description.constData(), nullptr));
        queue = KivGst::adopt(gst_bin_get_by_name(GST_BIN(pipeline.get()), "leaky"));
        consumer = KivGst::adopt(gst_bin_get_by_name(GST_BIN(pipeline.get()), "consumer"));
        drops = std::make_unique<LeakyQueueDrops>(queue.get());
        offered = std::make_unique<KivTestBufferCount>(queue.get(), "sink");
        taken = std::make_unique<KivTestBufferCount>(consumer.get(), "src");
        bus = KivGst::adopt(gst_element_get_bus(pipeline.get()));
    }
    ~LeakyRun()
    {
        if (pipeline)
            gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    }
    bool play() { return gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE; }
    // True once the end reached the sink; waits no longer than the time given.
    bool ended(GstClockTime wait)
    {
        KivGst::Handle<GstMessage> message = KivGst::adopt(
            gst_bus_timed_pop_filtered(bus.get(), wait, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
        return message && GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_EOS;
    }

    KivGst::Handle<GstElement> pipeline;
    KivGst::Handle<GstElement> queue;
    KivGst::Handle<GstElement> consumer;
    KivGst::Handle<GstBus> bus;
    std::unique_ptr<LeakyQueueDrops> drops;
    std::unique_ptr<KivTestBufferCount> offered;
    std::unique_ptr<KivTestBufferCount> taken;
};

struct Case {
    const char* name;
    int consumerSleepUs;
    bool drops;
};

class LeakyQueueDropsTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { KivTestEngine::start(); }
};

// At the stream's end every frame offered either came out or was dropped.
TEST_P(LeakyQueueDropsTest, CountsWhatTheQueueThrewAway)
{
    const Case& which = GetParam();
    LeakyRun run(40, 50, 3, which.consumerSleepUs);
    ASSERT_TRUE(run.pipeline);
    ASSERT_TRUE(run.play());
    ASSERT_TRUE(run.ended(60 * GST_SECOND));
    const quint64 dropped = run.drops->dropped();
    EXPECT_EQ(dropped > 0, which.drops) << dropped;
    EXPECT_EQ(run.offered->count(), 40);
    EXPECT_EQ(quint64(run.taken->count()) + dropped, quint64(run.offered->count()));
}

INSTANTIATE_TEST_SUITE_P(Consumers, LeakyQueueDropsTest,
                         testing::Values(Case{"SlowerThanTheSource", 60000, true},
                                         Case{"FasterThanTheSource", 0, false}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Read over and over while frames rush in and out, as a recording's end reads it: a drop once
// counted stays counted, no frame on its way through is taken for a drop, and at the end the
// count is every frame that never came out.
TEST(LeakyQueueDropsWhileFlowingTest, NeverGoesBackAndEndsAtWhatTheQueueThrewAway)
{
    KivTestEngine::start();
    LeakyRun run(3000, 1000, 2, 1500);
    ASSERT_TRUE(run.pipeline);
    ASSERT_TRUE(run.play());
    quint64 most = 0;
    int backwards = 0;
    int reads = 0;
    bool ended = false;
    const QDeadlineTimer bound(60000);
    while (!ended) {
        for (int i = 0; i < 1000; ++i, ++reads) {
            const quint64 now = run.drops->dropped();
            backwards += now < most;
            most = std::max(most, now);
        }
        ended = run.ended(0);
        ASSERT_FALSE(bound.hasExpired()) << "the stream did not end";
    }
    const quint64 dropped = run.drops->dropped();
    EXPECT_EQ(backwards, 0) << "the count went back " << backwards << " times in " << reads << " reads";
    EXPECT_GT(dropped, 0u);
    EXPECT_GE(dropped, most);
    EXPECT_EQ(quint64(run.taken->count()) + dropped, quint64(run.offered->count()));
}

} // namespace
