#include "../KivTestCompletion.h"
#include "../KivElementChangeTestAccess.h"
#include "KivTestEngine.h"

#include "graph/parts/KivGstGraphElementChanges.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {
using Completion = KivTestCompletion;

// The element the named element's src pad feeds; the pipeline keeps it.
GstElement* nextOf(GstElement* pipeline, const char* name)
{
    GstElement* element = gst_bin_get_by_name(GST_BIN(pipeline), name);
    GstPad* src = gst_element_get_static_pad(element, "src");
    GstElement* next = KivGstGraphElementChanges::nextElementBySrcPad(src);
    gst_object_unref(src);
    gst_object_unref(element);
    if (next)
        gst_object_unref(next);
    return next;
}

// A pipeline of its own: "up" feeds "down" at the given state.
class ElementChangesTest : public testing::Test {
protected:
    void SetUp() override { KivTestEngine::start(); }
    void TearDown() override
    {
        if (pipeline) {
            gst_element_set_state(pipeline, GST_STATE_NULL);
            gst_object_unref(pipeline);
        }
        if (up)
            gst_object_unref(up);
    }
    void launch(const char* description, GstState state)
    {
        pipeline = gst_parse_launch(description, nullptr);
        ASSERT_NE(pipeline, nullptr);
        gst_element_set_state(pipeline, state);
        // Only a pausing pipeline prerolls; a playing one without data never completes its change.
        if (state == GST_STATE_PAUSED)
            gst_element_get_state(pipeline, nullptr, nullptr, 5 * GST_SECOND);
        up = gst_bin_get_by_name(GST_BIN(pipeline), "up");
    }

    GstElement* pipeline = nullptr;
    GstElement* up = nullptr;
};
} // namespace

// A flowing branch: the requester's turn goes to the change and comes back exactly once.
TEST_F(ElementChangesTest, TurnHandedToTheChangeComesBackOnce)
{
    launch("videotestsrc is-live=true ! identity name=up ! fakesink", GST_STATE_PLAYING);
    KivGstGraphElementChanges changes;

    KivElementChangeTurn turn = changes.takeTurn();
    ASSERT_TRUE(turn.held());
    changes.insert(std::move(turn), up, gst_element_factory_make("identity", "effect"), pipeline);

    KivElementChangeTurn next = KivElementChangeTurn::tryTake(KivElementChangeTestAccess::turn(changes), 5000);
    ASSERT_TRUE(next.held());
    EXPECT_EQ(KivElementChangeTestAccess::turn(changes).available(), 0);
    EXPECT_STREQ(GST_OBJECT_NAME(nextOf(pipeline, "up")), "effect");
    next.release();
    EXPECT_EQ(KivElementChangeTestAccess::turn(changes).available(), 1);
}

// Each kind of change on a still branch, and what "up" feeds afterwards.
TEST_F(ElementChangesTest, ChangesOnAStillBranch)
{
    struct Case {
        const char* what;
        bool live;       // through the idle probe rather than directly
        bool replacing;  // the "middle" element leaves; with a replacement or without
        bool withReplacement;
        const char* expectedNext;
    };
    const Case cases[] = {
        {"live insert", true, false, false, "entering"},
        {"live replace", true, true, true, "entering"},
        {"live removal", true, true, false, "down"},
        {"direct insert", false, false, false, "entering"},
        {"direct removal", false, true, false, "down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        launch("appsrc ! identity name=up ! identity name=middle ! identity name=down ! fakesink",
               GST_STATE_PLAYING);
        KivGstGraphElementChanges changes;
        GstElement* middle = gst_bin_get_by_name(GST_BIN(pipeline), "middle");
        GstElement* entering = c.withReplacement || !c.replacing
                                   ? gst_element_factory_make("identity", "entering")
                                   : nullptr;
        Completion completion;
        if (!c.replacing && c.live)
            changes.insert(KivElementChangeTurn(), middle, entering, pipeline, Completion::record, &completion);
        else if (!c.replacing)
            KivGstGraphElementChanges::insertDirectly(up, entering, pipeline, Completion::record,
                                                      &completion);
        else if (c.live)
            changes.replace(KivElementChangeTurn(), middle, entering, pipeline, Completion::record, &completion);
        else
            KivGstGraphElementChanges::removeDirectly(middle, pipeline, Completion::record,
                                                      &completion);
        EXPECT_TRUE(completion.waitForCall());
        EXPECT_EQ(completion.calls, 1);
        EXPECT_TRUE(completion.done);
        const char* feeds = c.live && !c.replacing ? "middle" : "up";
        GstElement* next = nextOf(pipeline, feeds);
        ASSERT_NE(next, nullptr);
        EXPECT_STREQ(GST_OBJECT_NAME(next), c.expectedNext);
        EXPECT_EQ(KivElementChangeTestAccess::turn(changes).available(), 1);
        gst_object_unref(middle);
        TearDown();
        pipeline = nullptr;
        up = nullptr;
    }
}

namespace {
// Holds "up"'s first item inside the element (its sink stream taken) until released.
struct BusyFeeder {
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
    std::atomic<int> delivered{0};

    static void onUpHandoff(GstElement*, GstBuffer*, gpointer data)
    {
        auto* feeder = static_cast<BusyFeeder*>(data);
        std::unique_lock<std::mutex> locker(feeder->lock);
        if (feeder->entered)
            return;
        feeder->entered = true;
        feeder->changed.notify_all();
        feeder->changed.wait_for(locker, std::chrono::seconds(10), [feeder] { return feeder->released; });
    }
    static void onSinkHandoff(GstElement*, GstBuffer*, GstPad*, gpointer data)
    {
        ++static_cast<BusyFeeder*>(data)->delivered;
    }
    bool waitUntilEntered()
    {
        std::unique_lock<std::mutex> locker(lock);
        return changed.wait_for(locker, std::chrono::seconds(10), [this] { return entered; });
    }
    void release()
    {
        std::lock_guard<std::mutex> locker(lock);
        released = true;
        changed.notify_all();
    }
};

struct ThreadCompletion : Completion {
    std::atomic<GThread*> thread{nullptr};
    static void record(bool done, void* data)
    {
        auto* completion = static_cast<ThreadCompletion*>(data);
        completion->thread = g_thread_self();
        Completion::record(done, static_cast<Completion*>(completion));
    }
};
} // namespace

// Nothing is pushed through "up"'s pad while "up" handles an item, yet "up" may negotiate against
// that pad meanwhile: a change asked for then is made only when the item leaves "up", on its
// streaming thread, and the branch keeps flowing.
TEST_F(ElementChangesTest, ChangesWaitForTheFeedingElementToHandOnItsItem)
{
    for (const bool removal : {false, true}) {
        SCOPED_TRACE(removal ? "removal" : "insertion");
        launch("videotestsrc is-live=true ! identity name=up signal-handoffs=true ! identity name=middle ! "
               "fakesink name=sink signal-handoffs=true",
               GST_STATE_NULL);
        BusyFeeder feeder;
        GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
        GstElement* middle = gst_bin_get_by_name(GST_BIN(pipeline), "middle");
        g_signal_connect(up, "handoff", G_CALLBACK(BusyFeeder::onUpHandoff), &feeder);
        g_signal_connect(sink, "handoff", G_CALLBACK(BusyFeeder::onSinkHandoff), &feeder);
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
        ASSERT_TRUE(feeder.waitUntilEntered());

        KivGstGraphElementChanges changes;
        ThreadCompletion completion;
        if (removal)
            changes.replace(KivElementChangeTurn(), middle, nullptr, pipeline, ThreadCompletion::record, &completion);
        else
            changes.insert(KivElementChangeTurn(), up, gst_element_factory_make("identity", "entering"), pipeline,
                           ThreadCompletion::record, &completion);
        EXPECT_FALSE(completion.waitForCall(300)) << "changed while the item was still inside \"up\"";
        feeder.release();
        ASSERT_TRUE(completion.waitForCall());
        EXPECT_TRUE(completion.done);
        EXPECT_NE(completion.thread.load(), g_thread_self());
        EXPECT_STREQ(GST_OBJECT_NAME(nextOf(pipeline, "up")), removal ? "sink" : "entering");
        const int delivered = feeder.delivered;
        EXPECT_TRUE(KivTestEngine::waitFor([&] { return feeder.delivered > delivered + 5; }, 5000));
        EXPECT_EQ(KivElementChangeTestAccess::turn(changes).available(), 1);
        gst_object_unref(middle);
        gst_object_unref(sink);
        TearDown();
        pipeline = nullptr;
        up = nullptr;
    }
}

namespace {
void countHandoff(GstElement*, GstBuffer*, GstPad*, gpointer count)
{
    ++*static_cast<std::atomic<int>*>(count);
}
} // namespace

// A change made at once while a queue pushes into the changed place: "middle" holds each item
// longer than a frame lasts, so the queue always has the next item ready as one leaves "middle".
// Stopped or unlinked under that push, the branch would answer "flushing" or "not linked" and
// the queue would stop it for good.
TEST_F(ElementChangesTest, DirectChangesKeepAFlowingBranchFlowing)
{
    const struct {
        const char* what;
        bool removal;
        const char* expectedNext;
    } cases[] = {
        {"direct insert", false, "entering"},
        {"direct removal", true, "sink"},
    };
    for (const auto& c : cases) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(testing::Message() << c.what << ", round " << round);
            launch("videotestsrc is-live=true ! video/x-raw,width=64,height=48,framerate=30/1 ! "
                   "queue name=up ! identity name=middle sleep-time=50000 ! fakesink name=sink signal-handoffs=true",
                   GST_STATE_NULL);
            std::atomic<int> delivered{0};
            GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
            GstElement* middle = gst_bin_get_by_name(GST_BIN(pipeline), "middle");
            g_signal_connect(sink, "handoff", G_CALLBACK(countHandoff), &delivered);
            gst_element_set_state(pipeline, GST_STATE_PLAYING);
            ASSERT_TRUE(KivTestEngine::waitFor([&] { return delivered > 2; }, 5000));

            Completion completion;
            if (c.removal)
                KivGstGraphElementChanges::removeDirectly(middle, pipeline, Completion::record, &completion);
            else
                KivGstGraphElementChanges::insertDirectly(up, gst_element_factory_make("identity", "entering"),
                                                          pipeline, Completion::record, &completion);
            EXPECT_EQ(completion.calls, 1) << "not made at once";
            EXPECT_TRUE(completion.done);
            EXPECT_STREQ(GST_OBJECT_NAME(nextOf(pipeline, "up")), c.expectedNext);
            const int before = delivered;
            EXPECT_TRUE(KivTestEngine::waitFor([&] { return delivered > before + 5; }, 5000))
                << "the branch stopped after the change";
            gst_object_unref(middle);
            gst_object_unref(sink);
            TearDown();
            pipeline = nullptr;
            up = nullptr;
        }
    }
}

// A prerolled sink holds the streaming thread: the timeout gives the turn back and reports.
TEST_F(ElementChangesTest, BlockedBranchTimesOutAndGivesTheTurnBack)
{
    launch("videotestsrc ! identity name=up ! fakesink", GST_STATE_PAUSED);
    KivGstGraphElementChanges changes;
    changes.setTimeout(200);

    Completion failed;
    changes.insert(KivElementChangeTurn(), up, gst_element_factory_make("identity", nullptr), pipeline, Completion::record,
                   &failed);
    ASSERT_TRUE(failed.waitForCall());
    EXPECT_FALSE(failed.done);
    EXPECT_TRUE(KivTestEngine::logText().contains("the branch did not become idle in 200 ms"));

    changes.insert(changes.takeTurn(), up, gst_element_factory_make("identity", nullptr), pipeline);
    KivElementChangeTurn turn = KivElementChangeTurn::tryTake(KivElementChangeTestAccess::turn(changes), 5000);
    EXPECT_TRUE(turn.held());
}

// A part that goes away first: its pending change neither calls back nor gives a turn back.
TEST_F(ElementChangesTest, PendingChangeOutlivesItsPart)
{
    launch("videotestsrc ! identity name=up ! fakesink", GST_STATE_PAUSED);
    Completion completion;
    {
        KivGstGraphElementChanges changes;
        changes.setTimeout(100);
        changes.insert(KivElementChangeTurn(), up, gst_element_factory_make("identity", nullptr), pipeline,
                       Completion::record, &completion);
        changes.insert(changes.takeTurn(), up, gst_element_factory_make("identity", nullptr), pipeline);
    }
    // The timer fires after the part is gone.
    EXPECT_FALSE(KivTestEngine::waitFor([&] { return completion.calls > 0; }, 600));
}
