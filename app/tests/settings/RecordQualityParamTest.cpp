/*
 * Checks how the texts of a record preset turn into encoder profiles, a container format and an
 * output path. The fixture points the record path into a test environment, creates the settings
 * for one device and selects it. paramOf() then inserts a preset, selects it and asks for the
 * parameters, and expectVideo() compares the video part with a row of expected numbers. The last
 * test calls the text converters and profile factories directly, without the fixture.
 */
#include "media/RecordSettingManager.h"
#include "models/PlaybackListManager.h"
#include "output/encoder/profiles/H264EncodingProfile.h"
#include "output/encoder/profiles/H265EncodingProfile.h"
#include "support/AppTestEnvironment.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace ZuririVEV::Encoder;

namespace {

// The canvas's record settings with one preset of the test's own selected.
class RecordQuality : public testing::Test {
protected:
    // Declared before store, because members are built in this order: the environment exists
    // before the singleton is fetched. The store is shared by the whole process and not owned
    // here.
    AppTestEnvironment env;
    RecordSettingManager* store = RecordSettingManager::getInstance();

    void SetUp() override
    {
        PlaybackListManager::getInstance()->updateCurrentRecordPath(env.root() + "/records/");
        store->createRecordSettingFile();
        store->createRecordInfoByDevice("DeviceMulti", KivGstDevice::PRODUCT_NONE);
        store->updateCurrentDeviceId("DeviceMulti");
    }

    RecordQualityParam paramOf(const RecordQualityInfo& preset, VIDEO_ENCODER encoder, double displayFps = 30.0)
    {
        store->updateSelectedVideoEncoderType(encoder);
        store->insertCustomRecordQuality(preset);
        // Takes the last entry as the preset just inserted, so it relies on new presets being
        // appended to the list.
        store->updateRecordQualitySelectedIndex(store->getRecordQualityInfo().size() - 1);
        // The fixed time makes the file name predictable: 1 May 2026, 09:08:07 gives
        // 20260501-090807.
        return store->getRecordQualityParam(displayFps, QDateTime(QDate(2026, 5, 1), QTime(9, 8, 7)));
    }
};

// Bitrate is in kbit/s, so "8.0 Mbps" is 8000. The rate is a fraction, 3000/100 for 30 fps, and
// keyFrames counts frames: 30 fps over 2 seconds is 60. In the rows below h264Profile is 0 for
// baseline, 1 for MAIN and 2 for HIGH.
struct VideoExpectation {
    unsigned int bitrate;
    int rateN;
    int rateD;
    unsigned int keyFrames;
    QSize size;
    int h264Profile; // -1 for a profile without one
};

void expectVideo(const RecordQualityParam& param, const VideoExpectation& e, const char* name)
{
    // The ASSERTs end just this helper, so a loop over several rows carries on with the next one;
    // name tells which row failed.
    ASSERT_EQ(param.profile.getVideoProfileCount(), 1u) << name;
    const VideoEncodingProfile* video = param.profile.getVideoProfile(0);
    EXPECT_EQ(video->getBitrate(), e.bitrate) << name;
    EXPECT_EQ(video->getFrameRate(), KivGstFrameRate(e.rateN, e.rateD)) << name;
    EXPECT_EQ(video->getKeyFrameInterval(), e.keyFrames) << name;
    EXPECT_EQ(video->getResolution(), e.size) << name;
    EXPECT_FALSE(video->getKeepAspectRatio()) << name;
    if (e.h264Profile >= 0) {
        auto* h264 = dynamic_cast<const H264EncodingProfile*>(video);
        ASSERT_NE(h264, nullptr) << name;
        EXPECT_EQ(int(h264->getProfile()), e.h264Profile) << name;
    }
}

} // namespace

TEST_F(RecordQuality, ThePresetBecomesTheEnginesProfilesContainerAndPath)
{
    const RecordQualityParam param =
        paramOf({"mine", "mp4", "1280x720", "8.0 Mbps", "192 kbps", "HIGH", "2 seconds", "30"},
                VIDEO_ENCODER_VTENC_HARDWARE_H264);
    expectVideo(param, {8000, 3000, 100, 60, QSize(1280, 720), 2}, "HIGH 720p");
    ASSERT_EQ(param.profile.getAudioProfileCount(), 1u);
    const AudioEncodingProfile* audio = param.profile.getAudioProfile(0);
    // Audio is counted in bit/s, unlike video: "192 kbps" becomes 192000, while "8.0 Mbps" becomes
    // 8000.
    EXPECT_EQ(audio->getBitrate(), 192000);
    EXPECT_EQ(audio->getSampleRate(), 48000);
    EXPECT_EQ(audio->getChannel(), 2);
    EXPECT_EQ(param.format, FILE_FORMAT_MP4);
    EXPECT_EQ(param.outputPath, env.root() + "/records/20260501-090807.mp4");
}

TEST_F(RecordQuality, SizeRateAndEncoderFollowTheirRules)
{
    // Key frames are the rate times the seconds, rounded: 59.94 over 1 second gives 60, and the
    // variable rate uses the display's 59.94 over 2 seconds, 119.88, giving 120. With unreadable
    // texts the bitrate is 0, the size falls back to 1920x1080 and the rate to 3000/100, yet the
    // key frame interval stays 0.
    const struct {
        const char* name;
        RecordQualityInfo preset;
        VIDEO_ENCODER encoder;
        double displayFps;
        VideoExpectation video;
    } cases[] = {
        // Below 480 lines the software H.264 encoder at its baseline profile.
        {"360 lines", {"p", "mp4", "640x360", "8.0 Mbps", "192 kbps", "HIGH", "2 seconds", "30"},
         VIDEO_ENCODER_VTENC_HARDWARE_H264, 30, {8000, 3000, 100, 60, QSize(640, 360), 0}},
        {"480 lines", {"p", "mp4", "720x480", "8.0 Mbps", "192 kbps", "HIGH", "2 seconds", "30"},
         VIDEO_ENCODER_VTENC_HARDWARE_H264, 30, {8000, 3000, 100, 60, QSize(720, 480), 2}},
        {"59.94", {"p", "mp4", "1920x1080", "8.5 Mbps", "192 kbps", "MAIN", "1 seconds", "59.94"},
         VIDEO_ENCODER_VTENC_HARDWARE_H264, 30, {8500, 5994, 100, 60, QSize(1920, 1080), 1}},
        // A variable rate takes its key frames from the display's rate.
        {"VRR", {"p", "mp4", "1920x1080", "8.0 Mbps", "192 kbps", "MAIN", "2 seconds", "VRR(Variable Refresh Rate)"},
         VIDEO_ENCODER_VTENC_HARDWARE_H264, 59.94, {8000, 0, 1, 120, QSize(1920, 1080), 1}},
        {"no rate", {"p", "mp4", "", "x", "192 kbps", "HIGH", "2 seconds", "x"},
         VIDEO_ENCODER_VTENC_HARDWARE_H264, 30, {0, 3000, 100, 0, QSize(1920, 1080), 2}},
        {"H.265", {"p", "mp4", "1280x720", "8.0 Mbps", "192 kbps", "HIGH", "2 seconds", "30"},
         VIDEO_ENCODER_VTENC_H265, 30, {8000, 3000, 100, 60, QSize(1280, 720), -1}},
    };
    // Rows share one store, so the list grows by one preset named "p" per row, and paramOf() picks
    // the newest.
    for (const auto& c : cases)
        expectVideo(paramOf(c.preset, c.encoder, c.displayFps), c.video, c.name);
}

TEST_F(RecordQuality, AnEncoderWithoutPresetsGivesAnEmptyResult)
{
    store->updateSelectedVideoEncoderType(VIDEO_ENCODER_PASS_THROUGH);
    const RecordQualityParam param = store->getRecordQualityParam(30);
    // The empty path marks the empty result. The format cannot, since MKV is also a valid choice.
    EXPECT_TRUE(param.outputPath.isEmpty());
    EXPECT_EQ(param.format, FILE_FORMAT_MKV);
    EXPECT_EQ(param.profile.getVideoProfileCount(), 0u);
    EXPECT_EQ(param.profile.getAudioProfileCount(), 0u);
}

TEST_F(RecordQuality, ATakenNameGetsTheNextFreeOne)
{
    const QDateTime stamp(QDate(2026, 5, 1), QTime(9, 8, 7));
    const QString first = RecordSettingManager::outputPath(stamp, "mp4");
    // The first path is asked for while no such file exists. Creating the file is what makes the
    // same stamp and extension yield the "-2" name.
    AppTestEnvironment::writeFile(first, "taken");
    EXPECT_EQ(RecordSettingManager::outputPath(stamp, "mp4"), env.root() + "/records/20260501-090807-2.mp4");
}

TEST(RecordQualityText, ConvertersReadTheNumberBeforeTheFirstBlank)
{
    using S = RecordSettingManager;
    EXPECT_EQ(S::getVideoBitrate("0.3 Mbps"), 300);
    // With no number to read the result is 0, not an error.
    EXPECT_EQ(S::getVideoBitrate("Mbps"), 0);
    EXPECT_EQ(S::getAudioBitrate("96 kbps"), 96000);
    // Audio rates are read as whole numbers, so a fraction gives 0, whereas the video rate above
    // accepts 0.3.
    EXPECT_EQ(S::getAudioBitrate("96.5 kbps"), 0);
    // Width and height are read separately, so a bad height leaves the width intact.
    EXPECT_EQ(S::getResolutionQSize("1280xabc"), QSize(1280, 0));
    // 29.97 × 2 is 59.94, rounded to a whole 60 frames.
    EXPECT_EQ(S::getIFrame(29.97, "2 seconds"), 60.0);
    EXPECT_EQ(S::getFps(29.97), KivGstFrameRate(2997, 100));
    // A rate of 0 falls back to 30 fps.
    EXPECT_EQ(S::getFps(0), KivGstFrameRate(3000, 100));
    const struct {
        const char* text;
        FILE_FORMAT format;
        const char* extension;
    } containers[] = {{"mp4", FILE_FORMAT_MP4, "mp4"}, {"ts", FILE_FORMAT_TS, "ts"}, {"mkv", FILE_FORMAT_MKV, "mkv"},
                      {"flv", FILE_FORMAT_FLV, "flv"}, {"mov", FILE_FORMAT_MOV, "mov"}, {"MP4", FILE_FORMAT_MP4, "mp4"},
                      {"avi", FILE_FORMAT_MP4, "mp4"}};
    // Matching ignores case, as "MP4" shows, and the unknown "avi" falls back to MP4 for both
    // format and extension.
    for (const auto& c : containers) {
        EXPECT_EQ(S::getFileFormat(c.text), c.format) << c.text;
        EXPECT_EQ(S::getFileExt(c.text), c.extension) << c.text;
    }
    RecordSettingManager* store = RecordSettingManager::getInstance();
    // For these values the factories return null instead of a default profile, so a caller has to
    // check the pointer.
    EXPECT_EQ(store->createVideoEncodingProfile(VIDEO_ENCODER(9)), nullptr);
    EXPECT_EQ(store->createAudioEncodingProfile(AUDIO_ENCODER(6)), nullptr);
}
