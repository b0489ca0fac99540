/*
 * Sends snapshot requests to a small live pipeline and checks the reported statuses, the files
 * written and the log text. The fixture builds the pipeline but leaves it stopped, so a test
 * chooses with setState whether frames flow before a request, after it or not at all. Outcomes
 * come through a callback that appends to one list, and tests wait for that list to reach a
 * length. That nothing more is reported is checked by waiting out a fixed time and reading the
 * list again.
 */
#include "KivTestEngine.h"

#include "graph/parts/outputs/KivGstGraphSnapshots.h"

#include <QImage>
#include <QList>
#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A live 160x120 test pattern into a fake sink, whose sink pad is the frame pad.
class GraphSnapshotsTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        // A live source paces itself at 30 frames a second although the sink does not sync, and it
        // gives no frames until the pipeline is playing.
        mPipeline.reset(gst_parse_launch(
            "videotestsrc is-live=true ! video/x-raw,format=RGBA,width=160,height=120,framerate=30/1 "
            "! fakesink name=sink sync=false",
            nullptr));
        ASSERT_TRUE(mPipeline);
        KivGst::Handle<GstElement> sink(gst_bin_get_by_name(GST_BIN(mPipeline.get()), "sink"));
        mPad.reset(gst_element_get_static_pad(sink.get(), "sink"));
        mSnapshots = std::make_unique<KivGstGraphSnapshots>(
            [this](SNAPSHOT_STATUS status) { mStatuses << status; });
    }
    void TearDown() override
    {
        // Going to NULL ends the streaming threads first, so no frame can reach the part while it
        // is destroyed. The reset must also happen here: members die in reverse order, so the
        // status list would otherwise go before the part whose callback writes to it.
        gst_element_set_state(mPipeline.get(), GST_STATE_NULL);
        mSnapshots.reset();
    }
    void setState(GstState state) { gst_element_set_state(mPipeline.get(), state); }
    bool waitForStatuses(int count, int timeoutMs = 5000)
    {
        // An extra report also satisfies this wait, so tests that need an exact count compare the
        // size afterwards.
        return KivTestEngine::waitFor([&] { return mStatuses.size() >= count; }, timeoutMs);
    }

    KivGst::Handle<GstElement> mPipeline;
    KivGst::Handle<GstPad> mPad;
    std::unique_ptr<KivGstGraphSnapshots> mSnapshots;
    QList<SNAPSHOT_STATUS> mStatuses;
    QTemporaryDir mFolder;
};

} // namespace

TEST_F(GraphSnapshotsTest, NextFrameIsSavedInTheRequestedFormat)
{
    struct Case {
        IMAGE_FORMAT format;
        const char* file;
        const char* reads;
    };
    const Case cases[] = {{IMAGE_FORMAT_PNG, "frame.png", "png"}, {IMAGE_FORMAT_JPEG, "frame.jpg", "jpeg"}};
    setState(GST_STATE_PLAYING);
    int expected = 0;
    for (const Case& c : cases) {
        const QString path = mFolder.filePath(c.file);
        ASSERT_TRUE(mSnapshots->request(mPad.get(), c.format, path, VIDEO_OUTPUT_OPENGL)) << c.file;
        ASSERT_TRUE(waitForStatuses(++expected)) << c.file;
        EXPECT_EQ(mStatuses.last(), SNAPSHOT_STATUS_SUCCESS) << c.file;
        // An unreadable or missing file gives a null image of size 0x0, so the size check covers
        // that too.
        const QImage image(path, c.reads);
        EXPECT_EQ(image.size(), QSize(160, 120)) << c.file;
    }
    KivTestEngine::waitFor([] { return false; }, 300);
    EXPECT_EQ(mStatuses.size(), 2); // one outcome per request
}

TEST_F(GraphSnapshotsTest, OneRequestAtATimeAndNoneWithoutAFramePad)
{
    EXPECT_FALSE(mSnapshots->request(nullptr, IMAGE_FORMAT_PNG, mFolder.filePath("a.png"), VIDEO_OUTPUT_OPENGL));
    EXPECT_TRUE(KivTestEngine::logText().contains("no video output to take a snapshot of"));
    // The pipeline is still stopped, so no frame can end this request and the next one is sure to
    // meet it pending.
    ASSERT_TRUE(mSnapshots->request(mPad.get(), IMAGE_FORMAT_PNG, mFolder.filePath("b.png"), VIDEO_OUTPUT_OPENGL));
    EXPECT_FALSE(mSnapshots->request(mPad.get(), IMAGE_FORMAT_PNG, mFolder.filePath("c.png"), VIDEO_OUTPUT_OPENGL));
    EXPECT_TRUE(KivTestEngine::logText().contains("snapshot is ongoing, try it later"));
    // Refusals are told by the return value alone; the pending request has no outcome yet.
    EXPECT_TRUE(mStatuses.isEmpty());
}

// A frame that never comes fails the request once; the next request is taken and saved.
TEST_F(GraphSnapshotsTest, MissingFrameTimesOutAndFreesTheRequest)
{
    mSnapshots->setTimeout(200);
    ASSERT_TRUE(mSnapshots->request(mPad.get(), IMAGE_FORMAT_PNG, mFolder.filePath("never.png"), VIDEO_OUTPUT_OPENGL));
    ASSERT_TRUE(waitForStatuses(1, 3000));
    EXPECT_EQ(mStatuses.last(), SNAPSHOT_STATUS_FAILURE);
    EXPECT_TRUE(KivTestEngine::logText().contains("no frame arrived for the snapshot within 200 ms"));

    setState(GST_STATE_PLAYING);
    const QString path = mFolder.filePath("later.png");
    ASSERT_TRUE(mSnapshots->request(mPad.get(), IMAGE_FORMAT_PNG, path, VIDEO_OUTPUT_OPENGL));
    ASSERT_TRUE(waitForStatuses(2));
    EXPECT_EQ(mStatuses.last(), SNAPSHOT_STATUS_SUCCESS);
    EXPECT_TRUE(QFile::exists(path));
    // 400 ms is twice the timeout, so the second request's timer has run out as well by the time
    // the count is read.
    KivTestEngine::waitFor([] { return false; }, 400);
    EXPECT_EQ(mStatuses.size(), 2); // the first request's timer found nothing left to fail
}

TEST_F(GraphSnapshotsTest, ReleasedRequestTakesNoFrameAndReportsNothing)
{
    mSnapshots->setTimeout(200);
    const QString path = mFolder.filePath("released.png");
    ASSERT_TRUE(mSnapshots->request(mPad.get(), IMAGE_FORMAT_PNG, path, VIDEO_OUTPUT_OPENGL));
    mSnapshots->release();
    setState(GST_STATE_PLAYING);
    // Three times the 200 ms timeout, with frames flowing: both a late frame and a late timer
    // would show up here.
    KivTestEngine::waitFor([] { return false; }, 600);
    EXPECT_TRUE(mStatuses.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(mSnapshots->request(mPad.get(), IMAGE_FORMAT_PNG, path, VIDEO_OUTPUT_OPENGL));
}

// Steps still queued on the main loop when the owner goes away must not reach it.
TEST_F(GraphSnapshotsTest, QueuedStepsOfADetachedPartDoNothing)
{
    mSnapshots->setTimeout(200);
    ASSERT_TRUE(mSnapshots->request(mPad.get(), IMAGE_FORMAT_PNG, mFolder.filePath("gone.png"), VIDEO_OUTPUT_OPENGL));
    mSnapshots->detach();
    mSnapshots.reset();
    KivTestEngine::waitFor([] { return false; }, 600);
    EXPECT_TRUE(mStatuses.isEmpty());
}

TEST_F(GraphSnapshotsTest, AFrameThatCannotBeWrittenFails)
{
    setState(GST_STATE_PLAYING);
    // The path is not checked when the request is taken. It is accepted, and the missing folder
    // shows only as a failure status once a frame has come.
    ASSERT_TRUE(mSnapshots->request(mPad.get(), IMAGE_FORMAT_PNG, QStringLiteral("/nonexistent/dir/x.png"),
                                    VIDEO_OUTPUT_OPENGL));
    ASSERT_TRUE(waitForStatuses(1));
    EXPECT_EQ(mStatuses.last(), SNAPSHOT_STATUS_FAILURE);
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to save image"));
}
