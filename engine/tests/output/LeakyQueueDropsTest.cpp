#include "KivTestBufferCount.h"
#include "KivTestEngine.h"

#include "core/KivGstHandle.h"
#include "output/encoder/LeakyQueueDrops.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

namespace {

// A live picture source into a queue that drops its oldest past three frames, and a consumer
// that takes each frame for as long as it is told.
struct Case {
    const char* name;
    int consumerSleepUs;
    bool drops;
};

class LeakyQueueDropsTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { KivTestEngine::start(); }
};

TEST_P(LeakyQueueDropsTest, CountsWhatTheQueueThrewAway)
{
    const Case& which = GetParam();
    const QByteArray description =
        QByteArray("videotestsrc is-live=true ! video/x-raw,width=64,height=36,framerate=50/1 ! "
                   "queue name=leaky leaky=2 max-size-buffers=3 max-size-bytes=0 max-size-time=0 ! "
                   "identity name=consumer sleep-time=")
        + QByteArray::number(which.consumerSleepUs) + " ! fakesink sync=false";
    KivGst::Handle<GstElement> pipeline = KivGst::adopt(gst_parse_launch(description.constData(), nullptr));
    ASSERT_TRUE(pipeline);
    KivGst::Handle<GstElement> queue = KivGst::adopt(gst_bin_get_by_name(GST_BIN(pipeline.get()), "leaky"));
    KivGst::Handle<GstElement> consumer = KivGst::adopt(gst_bin_get_by_name(GST_BIN(pipeline.get()), "consumer"));
    LeakyQueueDrops drops(queue.get());
    KivTestBufferCount offered(queue.get(), "sink");
    KivTestBufferCount taken(consumer.get(), "src");
    ASSERT_NE(gst_element_set_state(pipeline.get(), GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    ASSERT_TRUE(taken.waitFor(25));
    gst_element_set_state(pipeline.get(), GST_STATE_PAUSED);
    // Held still: what went in either came out, waits in the queue, or was dropped.
    guint held = 0;
    g_object_get(queue.get(), "current-level-buffers", &held, nullptr);
    const quint64 dropped = drops.dropped();
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    EXPECT_EQ(dropped > 0, which.drops) << dropped;
    EXPECT_LE(quint64(taken.count()) + held + dropped, quint64(offered.count()));
    EXPECT_GE(quint64(taken.count()) + held + dropped + 1, quint64(offered.count()));
}

INSTANTIATE_TEST_SUITE_P(Consumers, LeakyQueueDropsTest,
                         testing::Values(Case{"SlowerThanTheSource", 60000, true},
                                         Case{"FasterThanTheSource", 0, false}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
