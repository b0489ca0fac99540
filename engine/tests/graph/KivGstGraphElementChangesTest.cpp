#include "KivTestCompletion.h"
#include "KivTestEngine.h"

#include "graph/KivGstGraphElementChanges.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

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

    KivElementChangeTurn next = KivElementChangeTurn::tryTake(changes.lock(), 5000);
    ASSERT_TRUE(next.held());
    EXPECT_EQ(changes.lock().available(), 0);
    EXPECT_STREQ(GST_OBJECT_NAME(nextOf(pipeline, "up")), "effect");
    next.release();
    EXPECT_EQ(changes.lock().available(), 1);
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
        EXPECT_EQ(changes.lock().available(), 1);
        gst_object_unref(middle);
        TearDown();
        pipeline = nullptr;
        up = nullptr;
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
    KivElementChangeTurn turn = KivElementChangeTurn::tryTake(changes.lock(), 5000);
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
