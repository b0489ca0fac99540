/*
 * Runs the graph's capture-device checks against a private PulseAudio server and against made-up
 * device names. The audio test takes a format, rate and channel count from the scanned device
 * itself, then spoils one of them at a time. The video test steers the check through the static
 * platform version and puts that back at the end. Refusals are confirmed by the return value and
 * mostly by the engine log too.
 */
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"
#include "PulseTestServer.h"

#include "core/system/OperatingSystemVersion.h"
#include "device/KivGstAudioDevice.h"
#include "device/KivGstDeviceMonitor.h"

#include <gtest/gtest.h>

using ZuririVEV::AppleUtility::OperatingSystemVersion;

TEST(KivGstBaseGraphChecksTest, AudioDeviceMustOfferFormatRateAndChannels)
{
    if (!PulseTestServer::PrivateServer::canRun())
        GTEST_SKIP() << "no PulseAudio";
    // A sound server of the test's own with one input, there before the engine looks for devices:
    // the device list takes the server that answers when it is made.
    PulseTestServer::PrivateServer server;
    ASSERT_TRUE(server.start());
    KivTestEngine::start();
    // Dropping the instance makes the next instance() call build a new device list, now that the
    // private server answers.
    KivGstDeviceMonitor::destroyInstance();
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    ASSERT_TRUE(monitor->scan());
    ASSERT_GT(monitor->audioDeviceSize(), 0);
    const KivGstAudioDevice device = monitor->audioDevice(0);
    ASSERT_FALSE(device.getSupportedFormat().isEmpty());
    const AUDIO_FORMAT format = device.getSupportedFormat().first();
    // An empty list gives -1, the value the check accepts further down for a rate or channel count
    // left open.
    const int rate = device.getSupportedSampleRate(format).value(0, -1);
    const int channels = device.getSupportedChannel(rate, format).value(0, -1);
    KivTestCaptureGraph graph;

    EXPECT_TRUE(graph.checkAudioCaptureDeviceParam(device.getPath(), rate, format, channels));
    EXPECT_TRUE(graph.checkAudioCaptureDeviceParam(device.getPath(), -1, format, -1));
    // 7 is no rate the device offers, so the call fails although format and path are right.
    EXPECT_FALSE(graph.checkAudioCaptureDeviceParam(device.getPath(), 7, format, -1));
    EXPECT_TRUE(KivTestEngine::logText().contains("sample rate is not supported"));
    EXPECT_FALSE(graph.checkAudioCaptureDeviceParam(device.getPath(), rate, format, 99));
    EXPECT_TRUE(KivTestEngine::logText().contains("channel is not supported"));
    EXPECT_FALSE(graph.checkAudioCaptureDeviceParam("no such device", rate, format, channels));
}

// Current platform releases answer for the device themselves.
TEST(KivGstBaseGraphChecksTest, VideoDeviceCheckIsSkippedOnCurrentReleases)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    // The version is shared by the whole process, so it is saved here and restored last. The
    // checks between are EXPECTs, which carry on after a failure and let the restore run.
    const int major = OperatingSystemVersion::mMajor;
    OperatingSystemVersion::mMajor = -1;
    EXPECT_TRUE(graph.checkVideoCaptureDeviceParam("any", QSize(1, 1), VIDEO_FORMAT_NV12,
                                                   KivGstFrameRate(1, 1)));
    EXPECT_TRUE(KivTestEngine::logText().contains("Fix me by new method in the future."));
    OperatingSystemVersion::mMajor = 12;
    EXPECT_FALSE(graph.checkVideoCaptureDeviceParam("no such device", QSize(1, 1), VIDEO_FORMAT_NV12,
                                                    KivGstFrameRate(1, 1)));
    OperatingSystemVersion::mMajor = major;
}
