/*
 * Checks the device records on their own, with no monitor, provider or engine running. Modes and
 * formats go in through importProperties(), which appends as given; the getSupported queries then
 * filter that list and drop repeats. The remaining tests fix the defaults of a new record, how
 * capture modes compare, what the availability check answers without hardware, and what a move
 * leaves behind in the source.
 */
#include "device/KivGstAudioDevice.h"
#include "device/KivGstVideoDevice.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

KivGstVideoProperty videoMode(VIDEO_FORMAT format, int width, int height, QList<KivGstFrameRate> rates)
{
    // Fields are set one by one on a default property, whose size would otherwise stay at -1 by
    // -1.
    KivGstVideoProperty property;
    property.format = format;
    property.size = QSize(width, height);
    property.frameRates = rates;
    return property;
}

KivGstAudioProperty audioEntry(AUDIO_FORMAT format, int rate, QList<int> channels)
{
    return KivGstAudioProperty{format, rate, channels};
}

} // namespace

TEST(DeviceRecordTest, NewRecordsStartEmpty)
{
    KivGstVideoDevice video;
    // -1 marks an id that is not known.
    EXPECT_EQ(video.vid, -1);
    EXPECT_EQ(video.pid, -1);
    EXPECT_EQ(video.product, KivGstDevice::PRODUCT_NONE);
    EXPECT_EQ(video.type, KivGstDevice::TYPE_VIDEO_SOURCE);
    EXPECT_FALSE(video.builtIn);
    EXPECT_FALSE(video.isVirtual);
    EXPECT_TRUE(video.id.isEmpty());
    EXPECT_EQ(video.getFrameRateMode(), 0);
    EXPECT_TRUE(video.properties.isEmpty());

    KivGstVideoProperty mode;
    // The same as a default QSize, which Qt treats as invalid, so an unset mode cannot pass for a
    // real size.
    EXPECT_EQ(mode.size, QSize(-1, -1));

    KivGstAudioDevice audio;
    EXPECT_FALSE(audio.isDesktopAudio());
    EXPECT_FALSE(audio.supportToDetectSourceSinal());
}

TEST(DeviceRecordTest, VideoQueriesListDistinctValuesInOrder)
{
    KivGstVideoDevice device;
    // The list repeats MJPG three times and 1920x1080 MJPG twice, with YUY2 in between, to show
    // both the dropping of repeats and the order of first appearance.
    device.importProperties({
        videoMode(VIDEO_FORMAT_MJPG, 1920, 1080, {{30, 1}}),
        videoMode(VIDEO_FORMAT_YUY2, 640, 480, {{30, 1}}),
        videoMode(VIDEO_FORMAT_MJPG, 1280, 720, {{60, 1}}),
        videoMode(VIDEO_FORMAT_MJPG, 1920, 1080, {{25, 1}, {24, 1}}),
    });

    EXPECT_EQ(device.getSupportedFormat(), (QList<VIDEO_FORMAT>{VIDEO_FORMAT_MJPG, VIDEO_FORMAT_YUY2}));
    EXPECT_EQ(device.getSupportedResolution(VIDEO_FORMAT_MJPG), (QList<QSize>{{1920, 1080}, {1280, 720}}));
    EXPECT_TRUE(device.getSupportedResolution(VIDEO_FORMAT_NV12).isEmpty());
    // The last matching mode wins.
    EXPECT_EQ(device.getSupportedFrameRate({1920, 1080}, VIDEO_FORMAT_MJPG),
              (QList<KivGstFrameRate>{{25, 1}, {24, 1}}));
    // Size and format each occur in the list, but never in one mode, so nothing matches.
    EXPECT_TRUE(device.getSupportedFrameRate({1920, 1080}, VIDEO_FORMAT_YUY2).isEmpty());
}

TEST(DeviceRecordTest, ImportAppendsWithoutRemovingDuplicates)
{
    KivGstVideoDevice device;
    const KivGstVideoProperty mode = videoMode(VIDEO_FORMAT_NV12, 640, 480, {{30, 1}});
    device.importProperties({mode});
    device.importProperties({mode});
    // Repeats are dropped when querying, not when importing. Importing a device's modes again
    // therefore needs a fresh record, or the list grows.
    EXPECT_EQ(device.properties.size(), 2);
}

TEST(DeviceRecordTest, CaptureModesCompareFormatSizeAndRatesInOrder)
{
    const KivGstVideoProperty mode = videoMode(VIDEO_FORMAT_NV12, 640, 480, {{30, 1}, {15, 1}});
    EXPECT_EQ(mode, videoMode(VIDEO_FORMAT_NV12, 640, 480, {{30, 1}, {15, 1}}));
    // The same rates in another order make a different mode.
    EXPECT_NE(mode, videoMode(VIDEO_FORMAT_NV12, 640, 480, {{15, 1}, {30, 1}}));
    EXPECT_NE(mode, videoMode(VIDEO_FORMAT_NV12, 640, 480, {{30, 1}}));
    EXPECT_NE(mode, videoMode(VIDEO_FORMAT_YUY2, 640, 480, {{30, 1}, {15, 1}}));
    EXPECT_NE(mode, videoMode(VIDEO_FORMAT_NV12, 640, 360, {{30, 1}, {15, 1}}));
    // 60/2 and 30/1 are the same speed, but rates compare by their two numbers and are not reduced
    // first.
    EXPECT_NE(mode, videoMode(VIDEO_FORMAT_NV12, 640, 480, {{60, 2}, {15, 1}}));
}

TEST(DeviceRecordTest, AudioQueriesListDistinctValuesInOrder)
{
    KivGstAudioDevice device;
    device.importProperties({
        audioEntry(AUDIO_FORMAT_S16LE, 48000, {2}),
        audioEntry(AUDIO_FORMAT_F32LE, 44100, {1}),
        audioEntry(AUDIO_FORMAT_S16LE, 44100, {2}),
        audioEntry(AUDIO_FORMAT_S16LE, 48000, {1, 2}),
    });

    EXPECT_EQ(device.getSupportedFormat(), (QList<AUDIO_FORMAT>{AUDIO_FORMAT_S16LE, AUDIO_FORMAT_F32LE}));
    EXPECT_EQ(device.getSupportedSampleRate(AUDIO_FORMAT_S16LE), (QList<int>{48000, 44100}));
    // The 48000 S16LE entries hold {2} and {1, 2}. The later list is returned as it stands;
    // merging in order of appearance would give {2, 1}.
    EXPECT_EQ(device.getSupportedChannel(48000, AUDIO_FORMAT_S16LE), (QList<int>{1, 2}));
    EXPECT_TRUE(device.getSupportedChannel(32000, AUDIO_FORMAT_S16LE).isEmpty());
}

TEST(DeviceRecordTest, AudioDevicesAreAlwaysAvailableAndTheBaseCannotTell)
{
    KivGstAudioDevice audio;
    bool available = false;
    // The call succeeds and overwrites the false set above, without the record being tied to a
    // device.
    EXPECT_TRUE(audio.checkDeviceAvailablibity(available));
    EXPECT_TRUE(available);

    KivGstDevice base;
    available = false;
    // The base record has no way to check: it returns false and available keeps its value.
    EXPECT_FALSE(base.checkDeviceAvailablibity(available));
    EXPECT_FALSE(available);
}

TEST(DeviceRecordTest, MovingAVideoRecordMovesItsListsAndKeepsTheBase)
{
    KivGstVideoDevice source;
    source.name = QStringLiteral("Camera");
    source.id = QStringLiteral("id-1");
    source.uid = QStringLiteral("uid-1");
    source.frameRateMode = 2;
    source.inputSources = {KivGstDevice::INPUT_SOURCE_COMPOSITE};
    source.importProperties({videoMode(VIDEO_FORMAT_YUY2, 640, 480, {{30, 1}})});

    // Reading source afterwards is intended here, because the checks below fix what the move
    // leaves in it.
    KivGstVideoDevice moved(std::move(source));

    EXPECT_EQ(moved.name, QStringLiteral("Camera"));
    EXPECT_EQ(moved.uid, QStringLiteral("uid-1"));
    EXPECT_EQ(moved.properties.size(), 1);
    EXPECT_EQ(moved.getSupportedInputSource().size(), 1);
    EXPECT_EQ(moved.getFrameRateMode(), 2);
    // The lists and uid leave the source, while name and id remain in both records. A defaulted
    // move constructor could change this split.
    EXPECT_TRUE(source.properties.isEmpty());
    EXPECT_TRUE(source.inputSources.isEmpty());
    EXPECT_TRUE(source.uid.isEmpty());
    EXPECT_EQ(source.name, QStringLiteral("Camera"));
    EXPECT_EQ(source.id, QStringLiteral("id-1"));
}
