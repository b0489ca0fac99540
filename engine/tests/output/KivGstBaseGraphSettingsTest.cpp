/*
 * Checks values and defaults of the base graph that can be read without running a pipeline. The
 * first two cases call static functions; the other two start the engine and build a capture graph
 * that is never run. Where a setter is tested, the evidence is the text it leaves in the engine
 * log.
 */
#include "../graph/KivTestCaptureGraph.h"
#include "KivTestEngine.h"

#include <gtest/gtest.h>

using Rotate = KivGstOverlayParam::SOURCE_ROTATE;
using Flip = KivGstOverlayParam::SOURCE_FLIP;

TEST(KivGstBaseGraphSettingsTest, TransformationValuesFollowTheRotationAndFlipTable)
{
    // Rows are rotations and columns are flips. Column 0 repeats the rotation number, and apart
    // from the 4 and 5 in row 0 the rest equals 1997 + 4 * rotate + flip: rotate 2 with flip 3
    // gives 1997 + 8 + 3 = 2008.
    const unsigned int expected[4][4] = {
        {0, 4, 5, 2000}, {1, 2002, 2003, 2004}, {2, 2006, 2007, 2008}, {3, 2010, 2011, 2012}};
    for (int rotate = 0; rotate < 4; ++rotate) {
        for (int flip = 0; flip < 4; ++flip)
            EXPECT_EQ(KivGstBaseGraph::getTransformationValue(Rotate(rotate), Flip(flip)),
                      expected[rotate][flip]) << rotate << " " << flip;
    }
    // Values outside the table fall back to no rotation and no flip, each on its own: an unknown
    // flip with rotation 2 still yields 2, the first column of that row.
    EXPECT_EQ(KivGstBaseGraph::getTransformationValue(Rotate(7), Flip(-1)), 0u);
    EXPECT_EQ(KivGstBaseGraph::getTransformationValue(Rotate(2), Flip(9)), 2u);
}

TEST(KivGstBaseGraphSettingsTest, OnlyCompressedVideoPassesThrough)
{
    EXPECT_TRUE(KivGstBaseGraph::isPassThroughSupported(VIDEO_FORMAT_H264));
    EXPECT_TRUE(KivGstBaseGraph::isPassThroughSupported(VIDEO_FORMAT_H265));
    EXPECT_FALSE(KivGstBaseGraph::isPassThroughSupported(VIDEO_FORMAT_MJPG));
    EXPECT_FALSE(KivGstBaseGraph::isPassThroughSupported(VIDEO_FORMAT_MPEGTS));
    EXPECT_FALSE(KivGstBaseGraph::isPassThroughSupported(VIDEO_FORMAT_NV12));
}

TEST(KivGstBaseGraphSettingsTest, FaceDetectionPerformanceRangeNeedsNoSource)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    // None of the expected results is -1, so an output the call leaves unwritten shows up as a
    // failure.
    int minimum = -1;
    int maximum = -1;
    int defaultValue = -1;
    int step = -1;
    ASSERT_TRUE(graph.getFaceDetectionPerformanceSetting(minimum, maximum, defaultValue, step));
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 100);
    EXPECT_EQ(defaultValue, 25);
    EXPECT_EQ(step, 1);
}

TEST(KivGstBaseGraphSettingsTest, MixerFrameRateBecomesTheImageFrameRate)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    ZuririVEV::Graph::KivGstVideoMixerParam param;
    param.frameRate.setFrameRate(60, 1);
    graph.setVideoMixerOutputProperty(param);
    static_cast<KivGstBaseGraph&>(graph).setVideoOutput(VIDEO_OUTPUT_VULKAN);
    graph.setAudioInput(AUDIO_INPUT_PULSE);
    const QString log = KivTestEngine::logText();
    // The rate is given as the fraction 60/1 and logged as a decimal with two digits.
    EXPECT_TRUE(log.contains("framerate: 60.00"));
    EXPECT_TRUE(log.contains("video output 1"));
    EXPECT_TRUE(log.contains("audio input 1"));
}
