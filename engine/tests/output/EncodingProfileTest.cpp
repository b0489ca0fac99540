/*
 * Checks the encoding profile classes on plain objects, with no pipeline built here: what a
 * default object answers, which settings each class takes, and how a set of profiles copies its
 * members. Setters answer with a bool, and in many cases the getter is read afterwards to show
 * that a refused value left the old one in place. Tests that look for a refusal in the log call
 * KivTestEngine::start() first. The numeric encoder values and the defaults checked in the first
 * two tests are relied on again further down.
 */
#include "KivTestEngine.h"

#include "output/encoder/profiles/AtencAacEncodingProfile.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/profiles/MfHardwareH264EncodingProfile.h"
#include "output/encoder/profiles/MfSoftwareH264EncodingProfile.h"
#include "output/encoder/profiles/Mp3EncodingProfile.h"
#include "output/encoder/profiles/MfAacEncodingProfile.h"
#include "output/encoder/profiles/MulawEncodingProfile.h"
#include "output/encoder/profiles/OpusEncodingProfile.h"
#include "output/encoder/profiles/OmxH264EncodingProfile.h"
#include "output/encoder/profiles/OmxH265EncodingProfile.h"
#include "output/encoder/profiles/PassThroughAudioEncodingProfile.h"
#include "output/encoder/profiles/PassThroughVideoEncodingProfile.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"
#include "output/encoder/profiles/VaapiH264EncodingProfile.h"
#include "output/encoder/profiles/VaapiH265EncodingProfile.h"
#include "output/encoder/profiles/VtencH265EncodingProfile.h"
#include "output/encoder/profiles/VtencHardwareH264EncodingProfile.h"
#include "output/encoder/profiles/VtencSoftwareH264EncodingProfile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ZuririVEV::Encoder;

TEST(EncodingProfileTest, DefaultsOfSoftwareH264AndAudio)
{
    SoftwareH264EncodingProfile video;
    EXPECT_EQ(video.getEncoder(), VIDEO_ENCODER_SOFTWARE_H264);
    // Video numbers are compared with unsigned literals and the audio ones below with plain ints,
    // following the getters' types; mixing them would bring sign-compare warnings.
    EXPECT_EQ(video.getBitrate(), 2000u);
    EXPECT_EQ(video.getResolution(), QSize(1280, 720));
    EXPECT_EQ(video.getFrameRate(), KivGstFrameRate(60, 1));
    EXPECT_EQ(video.getKeyFrameInterval(), 2u);
    EXPECT_TRUE(video.getKeepAspectRatio());
    EXPECT_EQ(video.getProfile(), H264_PROFILE_BASELINE);
    EXPECT_EQ(video.getRateControl(), VIDEO_RATE_CONTROL_CBR);
    // H264SettersFollowTheirBackEnd needs this same 27: it is what getQp() must still give there
    // after a refused setQp(30).
    EXPECT_EQ(video.getQp(), 27u);
    EXPECT_FALSE(video.getHdr());

    SoftwareAacEncodingProfile audio;
    EXPECT_EQ(audio.getEncoder(), AUDIO_ENCODER_SOFTWARE_AAC);
    EXPECT_EQ(audio.getBitrate(), 320000);
    EXPECT_EQ(audio.getSampleRate(), 48000);
    EXPECT_EQ(audio.getChannel(), 2);
}

TEST(EncodingProfileTest, EveryClassFixesItsEncoderValue)
{
    // The position in the array is the expected encoder value, so the order matters: index 4 must
    // be the class that answers 4. Swapping two rows fails both of them.
    const std::unique_ptr<VideoEncodingProfile> videos[] = {
        std::make_unique<PassThroughVideoEncodingProfile>(),
        std::make_unique<SoftwareH264EncodingProfile>(),
        std::make_unique<VtencHardwareH264EncodingProfile>(),
        std::make_unique<VtencH265EncodingProfile>(),
        std::make_unique<VaapiH264EncodingProfile>(),
        std::make_unique<VaapiH265EncodingProfile>(),
        std::make_unique<OmxH264EncodingProfile>(),
        std::make_unique<OmxH265EncodingProfile>(),
        std::make_unique<VtencSoftwareH264EncodingProfile>(),
        std::make_unique<MfHardwareH264EncodingProfile>(),
        std::make_unique<MfSoftwareH264EncodingProfile>(),
    };
    // The bound is written out and not taken from the array. A twelfth class appended above stays
    // unchecked until the 10 becomes 11.
    for (int value = 0; value <= 10; ++value)
        EXPECT_EQ(videos[value]->getEncoder(), value);

    // Same scheme as the videos: seven classes at index 0 to 6, each at the place of its own
    // encoder value.
    const std::unique_ptr<AudioEncodingProfile> audios[] = {
        std::make_unique<PassThroughAudioEncodingProfile>(),
        std::make_unique<SoftwareAacEncodingProfile>(),
        std::make_unique<AtencAacEncodingProfile>(),
        std::make_unique<OpusEncodingProfile>(),
        std::make_unique<MulawEncodingProfile>(),
        std::make_unique<Mp3EncodingProfile>(),
        std::make_unique<MfAacEncodingProfile>(),
    };
    for (int value = 0; value <= 6; ++value)
        EXPECT_EQ(audios[value]->getEncoder(), value);
}

// One row per H.264 class: what setProfile(3), setRateControl, setQp(30) and setHdr(true)
// answer on a default profile.
TEST(EncodingProfileTest, H264SettersFollowTheirBackEnd)
{
    KivTestEngine::start();
    // The factory hands over a new object that the caller must delete. Each lambda returns its own
    // class's pointer, which std::function converts to the base pointer. The bools are the
    // expected answers, true meaning the setter accepts.
    struct Row {
        std::function<H264EncodingProfile*()> make;
        bool high10, rateControl, qp, hdr;
    } rows[] = {
        {[] { return new SoftwareH264EncodingProfile; }, true, false, false, false},
        {[] { return new VtencHardwareH264EncodingProfile; }, false, false, false, false},
        {[] { return new VtencSoftwareH264EncodingProfile; }, false, false, false, false},
        {[] { return new VaapiH264EncodingProfile; }, false, true, true, false},
        {[] { return new OmxH264EncodingProfile; }, false, false, false, false},
        {[] { return new MfHardwareH264EncodingProfile; }, false, false, false, false},
        {[] { return new MfSoftwareH264EncodingProfile; }, false, false, false, false},
    };
    for (const Row& row : rows) {
        // Owns the factory's object for one round. It is deleted through the base pointer, so
        // H264EncodingProfile has to keep a virtual destructor.
        std::unique_ptr<H264EncodingProfile> profile(row.make());
        // Adds the encoder value to any failure message, since all rows share the same assertion
        // lines.
        SCOPED_TRACE(profile->getEncoder());
        // High is taken by every row and moves the profile off its starting value, so the next
        // check can tell a refused High 10 (still High) from a reset to the default.
        EXPECT_TRUE(profile->setProfile(H264_PROFILE_HIGH));
        EXPECT_EQ(profile->setProfile(H264_PROFILE_HIGH_10), row.high10);
        EXPECT_EQ(profile->getProfile(), row.high10 ? H264_PROFILE_HIGH_10 : H264_PROFILE_HIGH);
        EXPECT_EQ(profile->setRateControl(VIDEO_RATE_CONTROL_CQP), row.rateControl);
        EXPECT_EQ(profile->setQp(30), row.qp);
        EXPECT_EQ(profile->getQp(), row.qp ? 30u : 27u);
        // The hdr column is false in every row, so high10 decides: only the software row, which
        // has just switched to High 10, may turn HDR on. This check therefore has to come after
        // setProfile.
        EXPECT_EQ(profile->setHdr(true), row.hdr || row.high10);
        // Switching HDR off must succeed where High 10 was taken; for the other rows either answer
        // passes.
        EXPECT_TRUE(profile->setHdr(false) || !row.high10);
    }
    EXPECT_TRUE(KivTestEngine::logText().contains("Unsupported profile 3"));
    // Neither Vtenc row's class name contains this text, as both have a word between Vtenc and
    // H264, so the message has to carry this exact name.
    EXPECT_TRUE(KivTestEngine::logText().contains("VtencH264EncodingProfile"));
}

TEST(EncodingProfileTest, QpAboveFiftyOneIsRefused)
{
    KivTestEngine::start();
    VaapiH264EncodingProfile profile;
    // Both sides of the limit: 51 is stored, 52 is refused and leaves the 51 standing.
    EXPECT_TRUE(profile.setQp(51));
    EXPECT_FALSE(profile.setQp(52));
    EXPECT_EQ(profile.getQp(), 51u);
    EXPECT_TRUE(KivTestEngine::logText().contains("Valid range of QP is from 0 to 51. Input: 52"));

    // The lower bound of 0 belongs to the H.264 class. The H.265 one takes -4 and gives it back
    // with its sign.
    VaapiH265EncodingProfile h265;
    EXPECT_TRUE(h265.setQp(-4));
    EXPECT_EQ(h265.getQp(), -4);
}

TEST(EncodingProfileTest, SoftwareH264HdrNeedsHigh10)
{
    KivTestEngine::start();
    SoftwareH264EncodingProfile profile;
    // The order is the point: the same call fails on the default profile and succeeds once High 10
    // is set. Switching HDR off needs no High 10.
    EXPECT_FALSE(profile.setHdr(true));
    EXPECT_TRUE(profile.setHdr(false));
    EXPECT_TRUE(profile.setProfile(H264_PROFILE_HIGH_10));
    EXPECT_TRUE(profile.setHdr(true));
    EXPECT_TRUE(profile.getHdr());
    EXPECT_TRUE(KivTestEngine::logText().contains("Only High 10 profile can enable HDR."));
}

TEST(EncodingProfileTest, H265SettersFollowTheirBackEnd)
{
    KivTestEngine::start();
    VtencH265EncodingProfile vtenc;
    // Unlike software H.264, HDR is accepted here before any 10-bit profile has been chosen.
    EXPECT_TRUE(vtenc.setHdr(true));
    EXPECT_TRUE(vtenc.getHdr());
    EXPECT_TRUE(vtenc.setProfile(H265_PROFILE_MAIN_10));
    EXPECT_FALSE(vtenc.setRateControl(VIDEO_RATE_CONTROL_CQP));
    EXPECT_FALSE(vtenc.setQp(20));

    OmxH265EncodingProfile omx;
    // HDR and the profile are independent in this class: it takes HDR, yet refuses Main 10 and
    // stays on Main.
    EXPECT_TRUE(omx.setHdr(true));
    EXPECT_FALSE(omx.setProfile(H265_PROFILE_MAIN_10));
    EXPECT_EQ(omx.getProfile(), H265_PROFILE_MAIN);
    EXPECT_TRUE(KivTestEngine::logText().contains("Profile is unsupported."));
}

TEST(EncodingProfileTest, PassThroughRefusesEverySetting)
{
    KivTestEngine::start();
    PassThroughVideoEncodingProfile video;
    // The values tried differ from the defaults, so one that slipped through would show in the
    // getters: 100 against 2000 for the bitrate, 1 against 2 for the channels.
    EXPECT_FALSE(video.setBitrate(100));
    EXPECT_FALSE(video.setResolution(QSize(640, 480)));
    EXPECT_FALSE(video.setFrameRate(KivGstFrameRate(30, 1)));
    EXPECT_FALSE(video.setKeyFrameInterval(5));
    EXPECT_FALSE(video.setKeepAspectRatio(false));
    EXPECT_EQ(video.getBitrate(), 2000u);

    PassThroughAudioEncodingProfile audio;
    EXPECT_FALSE(audio.setBitrate(128000));
    EXPECT_FALSE(audio.setSampleRate(44100));
    EXPECT_FALSE(audio.setChannel(1));
    EXPECT_EQ(audio.getChannel(), 2);
    EXPECT_TRUE(KivTestEngine::logText().contains("Keeping aspect ratio is unsupported."));
    EXPECT_TRUE(KivTestEngine::logText().contains("Channel is unsupported."));
}

TEST(EncodingProfileTest, Mp3TakesOnlyLayer3Bitrates)
{
    KivTestEngine::start();
    Mp3EncodingProfile profile;
    // 150000 is not among the MPEG Layer III bitrates, while 160000 is. The refused value must
    // leave the default of 320000 and not be rounded to a neighbour.
    EXPECT_FALSE(profile.setBitrate(150000));
    EXPECT_EQ(profile.getBitrate(), 320000);
    EXPECT_TRUE(profile.setBitrate(160000));
    EXPECT_EQ(profile.getBitrate(), 160000);
    EXPECT_TRUE(KivTestEngine::logText().contains("Unsupported bitrate 150000"));
}

TEST(EncodingProfileTest, SetCopiesAreDeepAndKeepTheClass)
{
    VaapiH264EncodingProfile vaapi;
    // VAAPI is used because it accepts rate control and QP, which the other H.264 classes refuse.
    // A copy that only made a fresh object of the right class would lose these values and fail
    // below.
    vaapi.setBitrate(8000);
    vaapi.setResolution(QSize(1920, 1080));
    vaapi.setRateControl(VIDEO_RATE_CONTROL_CQP);
    vaapi.setQp(22);
    KivGstEncodingProfile set;
    ASSERT_TRUE(set.addVideoProfile(&vaapi));
    // The temporary unique_ptr deletes its Opus profile at the end of this statement, so the set
    // must have made its own copy by then; a stored pointer would dangle when the set is copied.
    ASSERT_TRUE(set.addAudioProfile(std::make_unique<OpusEncodingProfile>().get()));

    KivGstEncodingProfile copy(set);
    // The cast gives null if copying reduced the profile to a base class.
    auto* copied = dynamic_cast<VaapiH264EncodingProfile*>(copy.getVideoProfile(0));
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, set.getVideoProfile(0));
    EXPECT_EQ(copied->getBitrate(), 8000u);
    EXPECT_EQ(copied->getResolution(), QSize(1920, 1080));
    EXPECT_EQ(copied->getRateControl(), VIDEO_RATE_CONTROL_CQP);
    EXPECT_EQ(copied->getQp(), 22u);
    ASSERT_NE(dynamic_cast<OpusEncodingProfile*>(copy.getAudioProfile(0)), nullptr);

    // Writing through the copy must not reach the source, which still answers 8000.
    copied->setBitrate(1000);
    EXPECT_EQ(set.getVideoProfile(0)->getBitrate(), 8000u);

    // Assignment is separate code from the copy constructor; here only the number of profiles
    // carried over is checked.
    KivGstEncodingProfile assigned;
    assigned = set;
    EXPECT_EQ(assigned.getVideoProfileCount(), 1u);
    EXPECT_EQ(assigned.getAudioProfileCount(), 1u);
}

TEST(EncodingProfileTest, EmptySetAnswersNull)
{
    KivGstEncodingProfile set;
    // An index past the end answers null instead of reading outside the list, so callers have to
    // test the result.
    EXPECT_EQ(set.getVideoProfile(0), nullptr);
    EXPECT_EQ(set.getAudioProfile(0), nullptr);
    EXPECT_FALSE(set.addVideoProfile(nullptr));
}
