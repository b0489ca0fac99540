#include "KivTestBufferCount.h"
#include "KivTestEngine.h"
#include "OutputTestRig.h"

#include "output/encoder/profiles/AtencAacEncodingProfile.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace ZuririVEV::Encoder;

namespace {

KivGstEncodingProfile videoOnlyProfile()
{
    SoftwareH264EncodingProfile video;
    video.setResolution(QSize(320, 240));
    video.setFrameRate(KivGstFrameRate(30, 1));
    KivGstEncodingProfile profile;
    profile.addVideoProfile(&video);
    return profile;
}

int childCount(GstElement* bin)
{
    return int(GST_BIN_NUMCHILDREN(GST_BIN(bin)));
}

} // namespace

TEST(EncoderTest, BuildsOnceAndOnlyWhatIsWanted)
{
    KivTestEngine::start();
    OutputTestGraph graph(QSize(320, 240), 30);
    KivGstEncoder encoder(3, videoOnlyProfile());
    EXPECT_EQ(encoder.getId(), 3);
    EXPECT_EQ(encoder.getVideoEncoderType(), VIDEO_ENCODER_SOFTWARE_H264);
    EXPECT_EQ(encoder.getAudioEncoderType(), -1);
    EXPECT_FALSE(encoder.createGraph(nullptr, VIDEO_FORMAT_I420, false, false, nullptr, false,
                                     graph.pipeline(), true));
    EXPECT_EQ(encoder.getState(), KivGstEncoder::STATE_NO_BINS);

    ASSERT_TRUE(encoder.createGraph(nullptr, VIDEO_FORMAT_I420, true, false, nullptr, false,
                                    graph.pipeline(), true));
    const int children = childCount(graph.pipeline());
    EXPECT_TRUE(encoder.createGraph(nullptr, VIDEO_FORMAT_I420, true, false, nullptr, false,
                                    graph.pipeline(), true));
    EXPECT_EQ(childCount(graph.pipeline()), children);
    EXPECT_TRUE(encoder.isReady());
    EXPECT_EQ(encoder.getTeeSrcPad(KIV_MEDIA_TYPE_AUDIO), nullptr);
    EXPECT_EQ(encoder.getInputFormat(KIV_MEDIA_TYPE_VIDEO), nullptr);
    GstPad* video = encoder.getTeeSrcPad(KIV_MEDIA_TYPE_VIDEO);
    EXPECT_NE(video, nullptr);
    gst_object_unref(video);
}

// The profiles an encoder hands out are its own: a caller that keeps one reads the encoder's,
// not one of a copy that is already gone (the graph reads them on a streaming thread, where a
// freed copy's memory is soon another's).
TEST(EncoderTest, TheProfilesItHandsOutAreItsOwn)
{
    KivGstEncoder encoder(1, videoOnlyProfile());
    const VideoEncodingProfile* video = encoder.getEncodeProfile().getVideoProfile(0);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video, encoder.getEncodeProfile().getVideoProfile(0));
    EXPECT_EQ(video->getEncoder(), VIDEO_ENCODER_SOFTWARE_H264);
}

// An audio chain that cannot be built takes the video chain built just before it away again.
TEST(EncoderTest, FailedAudioChainLeavesNothingBehind)
{
    KivTestEngine::start();
    OutputTestGraph graph(QSize(320, 240), 30);
    KivGstEncodingProfile profile = videoOnlyProfile();
    AtencAacEncodingProfile platformAac; // no such encoder element on this system
    profile.addAudioProfile(&platformAac);
    KivGstEncoder encoder(2, profile);
    const int children = childCount(graph.pipeline());
    EXPECT_FALSE(encoder.createGraph(nullptr, VIDEO_FORMAT_I420, true, true, nullptr, false,
                                     graph.pipeline(), true));
    EXPECT_EQ(encoder.getState(), KivGstEncoder::STATE_NO_BINS);
    EXPECT_EQ(childCount(graph.pipeline()), children);
    EXPECT_EQ(encoder.getVideoSinkPad(), nullptr);
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to create audio encoder ataacenc"));
}

// The last sink of an encoder whose bins were never linked still finishes the removal, and the
// destructor returns.
TEST(EncoderTest, UnlinkedEncoderStillRemovesItself)
{
    KivTestEngine::start();
    OutputTestGraph graph(QSize(320, 240), 30);
    std::atomic<int> removed{-1};
    {
        KivGstEncoder encoder(0, videoOnlyProfile());
        QObject::connect(&encoder, &KivGstEncoder::encoderRemoved, &encoder,
                         [&](int sinkId) { removed = sinkId; }, Qt::DirectConnection);
        ASSERT_TRUE(encoder.createGraph(nullptr, VIDEO_FORMAT_I420, true, false, nullptr, false,
                                        graph.pipeline(), true));
        const int children = childCount(graph.pipeline());
        encoder.addSink(5);
        encoder.removeSink(4); // not fed by this encoder: nothing happens
        EXPECT_EQ(encoder.getState(), KivGstEncoder::STATE_READY);
        encoder.removeSink(5);
        EXPECT_TRUE(KivTestEngine::waitFor([&] { return removed == 5; }, 5000));
        EXPECT_EQ(encoder.getState(), KivGstEncoder::STATE_NO_BINS);
        EXPECT_EQ(childCount(graph.pipeline()), children - 2);
    }
    QElapsedTimer timer;
    timer.start();
    KivGstEncoder* encoder = new KivGstEncoder(1, videoOnlyProfile());
    ASSERT_TRUE(encoder->createGraph(nullptr, VIDEO_FORMAT_I420, true, false, nullptr, false,
                                     graph.pipeline(), true));
    encoder->addSink(9);
    encoder->removeSink(9);
    delete encoder; // waits for the scheduled deletion, which needs no pad
    EXPECT_LT(timer.elapsed(), 3000);
}

TEST(EncoderTest, LastOfTwoSinksRemovesTheBins)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    OutputTestRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_NE(rig.addRecord(1, FILE_FORMAT_MKV, dir.filePath("a.mkv")), nullptr);
    ASSERT_NE(rig.addRecord(2, FILE_FORMAT_MKV, dir.filePath("b.mkv")), nullptr);
    QThread::msleep(500);
    ASSERT_TRUE(rig.removeSink(1));
    EXPECT_EQ(rig.encoder().getState(), KivGstEncoder::STATE_READY);
    EXPECT_EQ(rig.encoder().getSinkCount(), 1);
    QThread::msleep(300);
    ASSERT_TRUE(rig.removeSink(2));
    EXPECT_EQ(rig.encoder().getState(), KivGstEncoder::STATE_NO_BINS);
    EXPECT_FALSE(rig.encoder().isGraphConnected());
    EXPECT_TRUE(rig.graph().errors().isEmpty());
}

// Pausing drops what comes in meanwhile and takes the paused time out of the recording.
TEST(EncoderTest, PausedTimeLeavesTheRecording)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    OutputTestRig rig;
    ASSERT_TRUE(rig.ready());
    const QString path = dir.filePath("paused.mp4");
    QElapsedTimer ran;
    ran.start();
    ASSERT_NE(rig.addRecord(1, FILE_FORMAT_MP4, path), nullptr);
    KivTestSinkCount sent(rig.graph().pipeline(), 1);
    ASSERT_TRUE(sent.waitFor(30)) << sent.count();
    rig.encoder().pause();
    QElapsedTimer paused;
    paused.start();
    EXPECT_TRUE(rig.encoder().isEncoderPaused());
    QThread::msleep(1000);
    const qint64 pausedMs = paused.elapsed();
    rig.encoder().resume();
    ASSERT_TRUE(sent.waitForMore(30)) << sent.count();
    const qint64 ranMs = ran.elapsed();
    const quint64 dropped = rig.encoder().droppedVideoFrames(1);
    ASSERT_TRUE(rig.removeSink(1));

    const ProbedMedia media = probeMedia(path, true);
    ASSERT_TRUE(media.ok);
    EXPECT_EQ(media.framePts.size(), sent.count());
    EXPECT_LT(media.duration, (ranMs - pausedMs) / 1000.0 + 0.4) << ranMs << " ms ran, " << pausedMs << " paused";
    ASSERT_GE(media.framePts.size(), 60);
    double largestGap = 0;
    for (int i = 1; i < media.framePts.size(); ++i)
        largestGap = std::max(largestGap, media.framePts[i] - media.framePts[i - 1]);
    // The paused second is gone; a busy machine's encoder queue may drop its oldest frames, only there.
    EXPECT_LE(largestGap, 2.0 / 30 + 0.001 + dropped / 30.0) << dropped << " frames dropped before the encoder";
}
