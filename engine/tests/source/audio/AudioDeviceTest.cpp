#include "device/audio/AudioDevice.h"

#include "KivTestEngine.h"
#include "PulseTestServer.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

constexpr unsigned int kNoDevice = 987654;

class AudioDeviceTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        if (!PulseTestServer::available())
            GTEST_SKIP() << "no PulseAudio server";
        mMonitorIndex = PulseTestServer::sourceIndex(QStringLiteral("kiv_test_sink.monitor"));
        ASSERT_GE(mMonitorIndex, 0);
    }

    AudioDevice monitorSource() const
    {
        return AudioDevice(AudioDevice::DEVICE_TYPE_INPUT, static_cast<unsigned int>(mMonitorIndex));
    }

    int mMonitorIndex = -1;
};

int countBytes(void* data, void*, unsigned int bytes)
{
    *static_cast<std::atomic<unsigned int>*>(data) += bytes;
    return 0;
}

int countCalls(unsigned int, void* data)
{
    ++*static_cast<std::atomic<int>*>(data);
    return 0;
}

} // namespace

TEST_F(AudioDeviceTest, ReadsNamesAndTheStreamFormatOfASource)
{
    const AudioDevice device = monitorSource();
    EXPECT_EQ(device.getDeviceUID(), QStringLiteral("kiv_test_sink.monitor"));
    EXPECT_FALSE(device.getDeviceName().isEmpty());
    EXPECT_EQ(device.getStreamId(), 1u);

    AudioStreamBasicDescription format;
    ASSERT_EQ(device.getStreamFormat(&format), 0);
    EXPECT_GT(format.mSampleRate, 0.0);
    EXPECT_EQ(format.mChannelsPerFrame, 2u);

    AudioStreamRangedDescription* formats = nullptr;
    int count = 0;
    ASSERT_EQ(device.getAvailableStreamFormat(&formats, count), 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(formats[0].mFormat.mSampleRate, format.mSampleRate);
    EXPECT_EQ(formats[0].mSampleRateRange.mMaximum, format.mSampleRate);
    delete[] formats;

    int alive = 0;
    ASSERT_EQ(device.isAlive(alive), 0);
    EXPECT_EQ(alive, 1);
}

TEST_F(AudioDeviceTest, AnIdWithoutDeviceFailsAndHandsOutNothing)
{
    const AudioDevice device(AudioDevice::DEVICE_TYPE_INPUT, kNoDevice);
    EXPECT_TRUE(device.getDeviceName().isEmpty());
    EXPECT_TRUE(device.getDeviceUID().isEmpty());
    EXPECT_EQ(device.getStreamId(), 0u);

    AudioStreamRangedDescription* formats = nullptr;
    int count = -7;
    EXPECT_EQ(device.getAvailableStreamFormat(&formats, count), -1);
    EXPECT_EQ(formats, nullptr);
    EXPECT_EQ(count, -7);

    AudioStreamBasicDescription format;
    EXPECT_EQ(device.getStreamFormat(&format), -1);
    int alive = -1;
    EXPECT_EQ(device.isAlive(alive), 0);
    EXPECT_EQ(alive, 0);
}

TEST_F(AudioDeviceTest, SetStreamFormatTakesOnlyTheFormatTheDeviceRuns)
{
    AudioDevice device = monitorSource();
    AudioStreamBasicDescription format;
    ASSERT_EQ(device.getStreamFormat(&format), 0);
    EXPECT_EQ(device.setStreamFormat(&format), 0);
    format.mSampleRate = 96000;
    EXPECT_EQ(device.setStreamFormat(&format), -1);
}

TEST_F(AudioDeviceTest, UnitOperationsWithoutAUnitDoNothing)
{
    AudioDevice device = monitorSource();
    EXPECT_EQ(device.closeDevice(), -1);
    EXPECT_EQ(device.start(), 0);
    EXPECT_EQ(device.stop(), 0);
    AudioStreamBasicDescription format;
    EXPECT_EQ(device.setFormat(&format, AudioDevice::UNIT_SCOPE_OUTPUT), 0);
    EXPECT_EQ(device.getFormat(&format, AudioDevice::UNIT_SCOPE_OUTPUT), 0);
    EXPECT_EQ(device.setFrameSize(256), 0);
    EXPECT_EQ(device.getFrameSize(), 0u);
    EXPECT_EQ(device.getUnit(), nullptr);
}

TEST_F(AudioDeviceTest, OpenedUnitClosesOnceAndIsNotCopied)
{
    AudioDevice device = monitorSource();
    ASSERT_EQ(device.openDevice(), 0);
    ASSERT_NE(device.getUnit(), nullptr);

    const AudioDevice copy(device);
    EXPECT_EQ(copy.getUnit(), nullptr);
    EXPECT_EQ(copy.getId(), device.getId());

    EXPECT_EQ(device.closeDevice(), 0);
    EXPECT_EQ(device.closeDevice(), -1);
}

TEST_F(AudioDeviceTest, StartedInputUnitHandsCapturedBytesToTheRenderCallback)
{
    // Something must play into the null sink for its monitor to run.
    AudioDevice sink(AudioDevice::DEVICE_TYPE_OUTPUT,
                     static_cast<unsigned int>(PulseTestServer::sinkIndex(QStringLiteral("kiv_test_sink"))));
    ASSERT_EQ(sink.openDevice(), 0);
    std::atomic<unsigned int> played{0};
    sink.setRenderCallback(countBytes, &played);
    ASSERT_EQ(sink.start(), 0);

    AudioDevice device = monitorSource();
    ASSERT_EQ(device.openDevice(), 0);
    device.setFrameSize(441);
    std::atomic<unsigned int> captured{0};
    ASSERT_EQ(device.setRenderCallback(countBytes, &captured), 0);
    ASSERT_EQ(device.start(), 0);

    EXPECT_TRUE(KivTestEngine::waitFor([&] { return captured > 0 && played > 0; }, 3000));
    EXPECT_EQ(device.stop(), 0);
    EXPECT_EQ(device.closeDevice(), 0);
    EXPECT_EQ(sink.closeDevice(), 0);
}

TEST_F(AudioDeviceTest, MuteOfASinkIsSetAndRead)
{
    PulseTestServer::NullSink extra(QStringLiteral("kiv_mute_sink"));
    ASSERT_TRUE(extra.isLoaded());
    AudioDevice sink(AudioDevice::DEVICE_TYPE_OUTPUT,
                     static_cast<unsigned int>(PulseTestServer::sinkIndex(extra.name())));
    // The server remembers a sink's mute by name, so both directions are set and read.
    bool mute = true;
    ASSERT_EQ(sink.setMute(false), 0);
    ASSERT_EQ(sink.getMute(mute), 0);
    EXPECT_FALSE(mute);
    ASSERT_EQ(sink.setMute(true), 0);
    ASSERT_EQ(sink.getMute(mute), 0);
    EXPECT_TRUE(mute);
    EXPECT_EQ(sink.setMute(false), 0);
}

TEST_F(AudioDeviceTest, AliveListenerHearsTheDeviceGo)
{
    auto extra = std::make_unique<PulseTestServer::NullSink>(QStringLiteral("kiv_alive_sink"));
    ASSERT_TRUE(extra->isLoaded());
    AudioDevice sink(AudioDevice::DEVICE_TYPE_OUTPUT,
                     static_cast<unsigned int>(PulseTestServer::sinkIndex(extra->name())));
    std::atomic<int> calls{0};
    ASSERT_EQ(sink.addListener(countCalls, &calls), 0);

    extra.reset();

    EXPECT_TRUE(KivTestEngine::waitFor([&] { return calls > 0; }, 3000));
    EXPECT_EQ(sink.removeListener(countCalls, &calls), 0);
    EXPECT_EQ(sink.removeListener(countCalls, &calls), -1);
}
