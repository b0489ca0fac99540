/*
 * Checks the bookkeeping for a graph's sinks, encoders and RTSP servers: how ids are handed out,
 * how entries are found, and who owns them. Entries are real sink and encoder objects, but no test
 * here starts the pipeline they are given. An object belongs to the list until it is taken out,
 * and from then on the taker must delete it.
 */
#include "KivTestEngine.h"

#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "graph/parts/outputs/KivGstGraphOutputs.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/sink/KivGstRecordSink.h"
#include "output/sink/KivGstStreamSink.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class GraphOutputsTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        mPipeline = gst_pipeline_new(nullptr);
    }
    void TearDown() override
    {
        // Taking the lists hands over whatever a test left in them, so it is deleted here, while
        // the pipeline the sinks were built with still exists. A test that took an object out
        // earlier has to delete it itself.
        qDeleteAll(mOutputs.takeSinks());
        qDeleteAll(mOutputs.takeEncoders());
        gst_object_unref(mPipeline);
    }

    KivGstSink* addRecord()
    {
        KivGstRecordParam param(FILE_FORMAT_MP4, "/tmp/unused.mp4");
        auto* sink = new KivGstRecordSink(mOutputs.takeSinkId(), mPipeline, &param, nullptr);
        mOutputs.addSink(sink);
        return sink;
    }
    // The id names the sink that backs this stream up; ids start at 0, so -1 matches none.
    KivGstSink* addStream(int backupSinkId)
    {
        KivGstRtmpStreamParam param;
        param.setRtmpStream("rtmp://live.example.net/app", "key");
        auto* sink = new KivGstStreamSink(mOutputs.takeSinkId(), mPipeline, param, nullptr, backupSinkId);
        mOutputs.addSink(sink);
        return sink;
    }

    KivGstGraphOutputs mOutputs;
    GstElement* mPipeline = nullptr;
};

} // namespace

// Sinks, encoders and RTSP servers are numbered by counters of their own, from 0.
TEST_F(GraphOutputsTest, EachKindCountsItsOwnIds)
{
    EXPECT_EQ(mOutputs.takeSinkId(), 0);
    EXPECT_EQ(mOutputs.takeSinkId(), 1);
    EXPECT_EQ(mOutputs.takeEncoderId(), 0);
    EXPECT_EQ(mOutputs.takeRtspServerId(), 0);
    EXPECT_EQ(mOutputs.takeEncoderId(), 1);
    EXPECT_EQ(mOutputs.takeSinkId(), 2);
}

TEST_F(GraphOutputsTest, SinksAreFoundTakenAndMatchedToTheirStream)
{
    KivGstSink* backup = addRecord();
    // The ids are 0 for the backup, 1 for this stream and 2 for the lone one, so asking whose
    // backup sink 0 is leads to sink 1.
    KivGstSink* stream = addStream(backup->getId());
    KivGstSink* alone = addStream(-1);

    EXPECT_EQ(mOutputs.findSink(stream->getId(), false), stream);
    EXPECT_EQ(mOutputs.findStreamOfBackup(backup->getId()), stream);
    EXPECT_EQ(mOutputs.findStreamOfBackup(alone->getId()), nullptr); // a stream is no backup
    EXPECT_EQ(mOutputs.findSink(7, false), nullptr);

    // With true the sink is found and also taken out of the list, so the same lookup then fails
    // and the test deletes the sink at its end.
    EXPECT_EQ(mOutputs.findSink(backup->getId(), true), backup);
    EXPECT_EQ(mOutputs.findSink(backup->getId(), false), nullptr);
    EXPECT_EQ(mOutputs.sinks(), (QList<KivGstSink*>{stream, alone}));
    delete backup;
}

TEST_F(GraphOutputsTest, EncoderOfASinkIsTheOneThatFeedsIt)
{
    auto* first = new KivGstEncoder(mOutputs.takeEncoderId(), KivGstEncodingProfile());
    auto* second = new KivGstEncoder(mOutputs.takeEncoderId(), KivGstEncodingProfile());
    mOutputs.addEncoder(first);
    mOutputs.addEncoder(second);
    // The encoder keeps plain sink ids, so 4 needs no sink behind it for the lookup to work.
    second->addSink(4);
    EXPECT_EQ(mOutputs.encoderOfSink(4), second);
    EXPECT_EQ(mOutputs.encoderOfSink(5), nullptr);
    EXPECT_EQ(mOutputs.findEncoder(first->getId(), true), first);
    EXPECT_EQ(mOutputs.encoders(), QList<KivGstEncoder*>{second});
    delete first;
}

// A failed sink is reported once, when its removal is reported.
TEST_F(GraphOutputsTest, FailedSinksAreForgottenWhenAsked)
{
    // Failed ids are noted apart from the sinks themselves: no sink 3 was ever added. Asking for 2
    // leaves the note on 3 in place.
    mOutputs.noteFailedSink(3);
    EXPECT_FALSE(mOutputs.forgetFailedSink(2));
    EXPECT_TRUE(mOutputs.forgetFailedSink(3));
    EXPECT_FALSE(mOutputs.forgetFailedSink(3));
}

TEST_F(GraphOutputsTest, TakingAListLeavesItEmpty)
{
    addRecord();
    addRecord();
    const QList<KivGstSink*> taken = mOutputs.takeSinks();
    EXPECT_EQ(taken.size(), 2);
    EXPECT_TRUE(mOutputs.sinks().isEmpty());
    // TearDown finds the list empty after the take, so the two sinks have to be deleted here.
    qDeleteAll(taken);
    EXPECT_TRUE(mOutputs.takeRtspServers().isEmpty());
}
