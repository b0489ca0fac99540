/*
 * Runs the account store through its per-platform fields and through the conversion of a stored
 * streaming profile into encoder parameters. Tests create an account, select it with addAndSelect,
 * and then read and write through the store, whose calls without a key act on the selected
 * account. Choices are stored as text and become list positions on reading. The profile tests
 * insert a custom profile, select it by index and ask for its parameters, passing a fixed time
 * where the recording's file name matters.
 */
#include "../AccountStoreFixture.h"

#include "models/PlaybackListManager.h"

#include <QFileInfo>

TEST_F(AccountStoreTest, NewAccountsReadTheirPlatformDefaults)
{
    addAndSelect(store->createTwitchLoginInfo("tw", "rtmp://t/app/", "tk", "tt"));
    EXPECT_EQ(store->getTwitchBandwidth(), "-1 Kbps");
    EXPECT_TRUE(store->isTwitchApplyProfileByBandwidth());
    EXPECT_EQ(store->getTwitchUserName(), "tw");
    // The bandwidth is kept as text with its unit, so "12.50 Mbps" must come back with its
    // trailing zero.
    ASSERT_TRUE(store->updateTwitchBandwidth("12.50 Mbps"));
    ASSERT_TRUE(store->updateTwitchApplyProfileByBandwidth(false));
    EXPECT_EQ(store->getTwitchBandwidth(), "12.50 Mbps");
    EXPECT_FALSE(store->isTwitchApplyProfileByBandwidth());

    ++now;
    addAndSelect(store->createMixerLoginInfo("mx", "rtmp://m/beam", "mk", "mt"));
    EXPECT_FALSE(store->getMixerFtlMode());
    ASSERT_TRUE(store->updateMixerFtlMode(true));
    ASSERT_TRUE(store->updateMixerTokenType("Bearer"));
    EXPECT_TRUE(store->getMixerFtlMode());
    EXPECT_EQ(store->getMixerTokenType(), "Bearer");

    ++now;
    addAndSelect(store->createFacebookLoginInfo(QJsonObject{{"user name", "fb"}, {"user id", "42"}, {"token", "ft"}}));
    EXPECT_EQ(store->getFacebookPrivacyIndex(), 0);
    EXPECT_EQ(store->getFacebookUserId(), "42");
    ASSERT_TRUE(store->updateFacebookStreamInfo("Title", "Words", 2));
    EXPECT_EQ(store->getFacebookTitle(), "Title");
    EXPECT_EQ(store->getFacebookDesc(), "Words");
    EXPECT_EQ(store->getFacebookPrivacyIndex(), 2);
    EXPECT_EQ(store->getCdnToken(), "ft");
}

TEST_F(AccountStoreTest, StoredChoicesArePlacedInTheirLists)
{
    addAndSelect(store->createYoutubeLoginInfo("yt", "rtmp://y/live2", "yk", "yt"));
    const QStringList servers = {"Asia: Taipei", "US West: Seattle", "US West: Seattle 2", "Europe"};
    // The stored text is looked for inside the list entries, with case respected, and the first
    // hit wins: "Seattle" gives 1 although entry 2 holds it too, while "US West: Seattle 2" fits
    // entry 2 alone. Nothing stored and nothing found both give 0.
    const struct {
        const char* stored;
        int position;
    } servings[] = {{"Seattle", 1}, {"US West: Seattle 2", 2}, {"", 0}, {"Mars", 0}, {"seattle", 0}};
    for (const auto& s : servings) {
        store->updateTwitchServerName(s.stored);
        store->updateMixerServerName(s.stored);
        EXPECT_EQ(store->getTwitchServerNameIndex(servers), s.position) << s.stored;
        EXPECT_EQ(store->getMixerServerNameIndex(servers), s.position) << s.stored;
        // Position 0 comes back even for an empty list, so it doesn't prove that there is an entry
        // to read.
        EXPECT_EQ(store->getTwitchServerNameIndex({}), 0);
    }

    // Privacy must match exactly: "Public" is unknown and falls back to 0, the position of
    // private.
    const struct {
        const char* privacy;
        int position;
    } privacies[] = {{"private", 0}, {"public", 1}, {"unlisted", 2}, {"Public", 0}, {"", 0}};
    for (const auto& p : privacies) {
        store->updateYoutubeStreamInfo("t", "d", "g", "Gaming", "20", p.privacy);
        EXPECT_EQ(store->getYoutubePrivacyIndex(), p.position) << p.privacy;
    }
    store->setYoutubeStreamingCategoryListName({"Film", "Gaming & more", "Gaming"});
    // The category is found like a server name, inside the entries: "Gaming & more" at 1 comes
    // before the exact "Gaming" at 2.
    EXPECT_EQ(store->getYoutubeCategoryIndex(), 1);
    EXPECT_EQ(store->getYoutubeCategoryId(), "20");
    const QString account = store->getFirstYoutubeLoginKey();
    // These values rest on the last pass of the loop above, which stored an empty privacy.
    EXPECT_EQ(store->getYoutubeUploadInfo(account), QStringList({"t", "d", "g", "", "20"}));
    // An unknown account still gives five entries, all empty, so callers can index the list
    // without checking its length.
    EXPECT_EQ(store->getYoutubeUploadInfo("CdnGroup_1"), QStringList({"", "", "", "", ""}));
}

TEST_F(AccountStoreTest, HandEnteredServersGetTheirShownNamesAndTokensByKey)
{
    const QString custom = store->createCustomLoginInfo("rtmp://c/app", "ck");
    addAndSelect(custom);
    // The shown name is put together on reading: the platform word alone for an empty user,
    // otherwise joined to it with a hyphen. The stored user name stays bare.
    const struct {
        const char* user;
        const char* shown;
    } names[] = {{"", "Custom"}, {"studio", "Custom-studio"}};
    for (const auto& n : names) {
        ASSERT_TRUE(store->updateCustomCdnInfo(n.user, "rtmp://new/app", "new-Key"));
        EXPECT_EQ(store->getCdnLoginUserNameList(), QStringList{n.shown});
        EXPECT_EQ(store->getCustomCdnUserName(), n.user);
    }
    EXPECT_EQ(store->getCustomCdnServerUrl(), "rtmp://new/app");
    EXPECT_EQ(store->getCustomCdnStreamingKey(), "new-Key");

    ++now;
    addAndSelect(store->createFacebookRTMPLoginInfo("rtmp://f:80/rtmp/", "fk"));
    ASSERT_TRUE(store->updateFacebookRTMPCdnInfo("page", "rtmp://f:80/rtmp/", "fk2"));
    EXPECT_EQ(store->getCdnLoginUserNameList(), QStringList({"Custom-studio", "Facebook-page"}));
    EXPECT_FALSE(fileBytes().contains("fk2"));

    // The Facebook account is selected by now, so these calls show that a key reaches an account
    // without selecting it.
    EXPECT_TRUE(store->updateCdnTokenByKey(custom, "ct"));
    EXPECT_TRUE(store->updateCdnRefreshTokenByKey(custom, "crt"));
    EXPECT_EQ(store->getCdnTokenByKey(custom), "ct");
    EXPECT_EQ(store->getCdnRefreshTokenByKey(custom), "crt");
    EXPECT_EQ(store->getCdnRefreshToken(), "") << "the selected account is the other one";
    // An empty or unknown key is refused, and the token must not be left behind in the secrets
    // either.
    EXPECT_FALSE(store->updateCdnTokenByKey("", "lost"));
    EXPECT_FALSE(store->updateCdnTokenByKey("CdnGroup_1", "lost")) << "no such account";
    EXPECT_FALSE(secretBytes().contains("lost"));
}

namespace {

// One row of the conversion table: the profile and encoder index go in, and the remaining fields
// are the expected parameters.
struct ParamCase {
    const char* what;
    CdnStreamingQualityInfo profile;
    int encoderIndex;
    // Index 0 gives the hardware encoder from 480 lines up and the software VTENC one below.
    // Indexes 1 and -1 both give the plain software encoder, whatever the size.
    VIDEO_ENCODER encoder;
    QSize size;
    // The two rates differ in unit: "4.5 Mbps" becomes 4500 here, while "128 kbps" becomes 128000
    // for audio. Audio takes whole numbers only, so "128.0 kbps" gives 0.
    int videoBitrate;
    int audioBitrate;
    // BASELINE is 0, MAIN 1 and HIGH 2; case counts, so "high" falls back to 1.
    int h264Profile;
    // A distance in frames, not seconds: 2 seconds at 29.97 are 59.94 frames and become 60.
    double keyFrames;
    // Hundredths of a frame per second, cut and not rounded: 23.976 gives 2397.
    int fpsN;
    // Names other than the lower-case mkv, flv and ts end up as MP4 in these rows, "mov", "avi"
    // and "MP4" among them.
    FILE_FORMAT format;
    const char* extension;
};

// Puts the arguments into the order of the record's fields, which are filled by position: the
// format comes last here but second there.
CdnStreamingQualityInfo profile(const char* resolution, const char* video, const char* audio, const char* h264,
                                const char* iframe, const char* fps, const char* format)
{
    return {"Mine", format, resolution, video, audio, h264, iframe, fps};
}

} // namespace

TEST_F(AccountStoreTest, TheSelectedProfileBecomesStreamParameters)
{
    const ParamCase cases[] = {
        {"preset", profile("1920x1080", "4.5 Mbps", "128 kbps", "MAIN", "2 seconds", "30", "mp4"), 0,
         VIDEO_ENCODER_VTENC_HARDWARE_H264, {1920, 1080}, 4500, 128000, 1, 60, 3000, FILE_FORMAT_MP4, ".mp4"},
        {"below 480 lines", profile("640x360", "1.0 Mbps", "64 kbps", "MAIN", "2 seconds", "30", "mkv"), 0,
         VIDEO_ENCODER_VTENC_SOFTWARE_H264, {640, 360}, 1000, 64000, 1, 60, 3000, FILE_FORMAT_MKV, ".mkv"},
        {"480 lines", profile("848x480", "0.3 Mbps", "96 kbps", "HIGH", "2 seconds", "29.97", "flv"), 0,
         VIDEO_ENCODER_VTENC_HARDWARE_H264, {848, 480}, 300, 96000, 2, 60, 2997, FILE_FORMAT_FLV, ".flv"},
        {"encoder 1", profile("640x360", "4 Mbps", "128 kbps", "high", "2 seconds", "23.976", "ts"), 1,
         VIDEO_ENCODER_SOFTWARE_H264, {640, 360}, 4000, 128000, 1, 48, 2397, FILE_FORMAT_TS, ".ts"},
        {"encoder -1", profile("1280x720", "2.0 Mbps", "128.0 kbps", "BASELINE", "1 seconds", "15", "mov"), -1,
         VIDEO_ENCODER_SOFTWARE_H264, {1280, 720}, 2000, 0, 0, 15, 1500, FILE_FORMAT_MP4, ".mp4"},
        {"upper-case X", profile("1920X1080", "1.0 Mbps", "64 kbps", "MAIN", "2 seconds", "30", "MP4"), 0,
         VIDEO_ENCODER_VTENC_SOFTWARE_H264, {0, 0}, 1000, 64000, 1, 60, 3000, FILE_FORMAT_MP4, ".mp4"},
        {"width only", profile("1920", "1.0 Mbps", "64 kbps", "MAIN", "2 seconds", "30", "avi"), 0,
         VIDEO_ENCODER_VTENC_SOFTWARE_H264, {1920, 0}, 1000, 64000, 1, 60, 3000, FILE_FORMAT_MP4, ".mp4"},
        {"letters for a rate", profile("1280x720", "1.0 Mbps", "64 kbps", "MAIN", "2 seconds", "fast", "mp4"), 0,
         VIDEO_ENCODER_VTENC_HARDWARE_H264, {1280, 720}, 1000, 64000, 1, 0, 0, FILE_FORMAT_MP4, ".mp4"},
    };
    addAndSelect(store->createCustomLoginInfo("rtmp://c/app", "ck"));
    PlaybackListManager::getInstance()->updateCurrentRecordPath(env.root() + "/records/");
    const QDateTime stamp(QDate(2026, 3, 4), QTime(5, 6, 7));
    for (const ParamCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The inserted profile is read at index 3. The one from the previous pass is deleted
        // first, and the index is set again once the new profile is in place.
        store->updateCurrentCdnSQIndex(3);
        store->deleteCustomCdnSQ();
        ASSERT_TRUE(store->insertCustomCdnSQ(c.profile));
        store->updateCurrentCdnSQIndex(3);
        store->updateCurrentVideoEncordIndex(c.encoderIndex);
        const CdnStreamingQualityParam param = store->getCurrentCdnSQParam(stamp);
        EXPECT_EQ(param.videoEncoder, c.encoder);
        EXPECT_EQ(param.resolution, c.size);
        EXPECT_EQ(param.videoBitrate, c.videoBitrate);
        EXPECT_EQ(param.audioBitrate, c.audioBitrate);
        EXPECT_EQ(param.h264Profile, c.h264Profile);
        EXPECT_EQ(param.keyFrameInterval, c.keyFrames);
        EXPECT_EQ(param.frameRate, KivGstFrameRate(c.fpsN, 100));
        EXPECT_EQ(param.fileFormat, c.format);
        // Several rows expect the same .mp4 name for the same second: no file is written here, and
        // asking for a name doesn't reserve it.
        EXPECT_EQ(param.recordFilePath, env.root() + "/records/20260304-050607" + c.extension);
    }
}

TEST_F(AccountStoreTest, ARecordingAtTheStreamsQualityNeverTakesTheNameOfAnEarlierOneOfTheSameSecond)
{
    addAndSelect(store->createCustomLoginInfo("rtmp://c/app", "ck"));
    ASSERT_TRUE(store->insertCustomCdnSQ({"Same second", "mp4", "1280x720", "1.0 Mbps", "64 kbps", "HIGH", "2 seconds", "30"}));
    store->updateCurrentCdnSQIndex(3);
    PlaybackListManager::getInstance()->updateCurrentRecordPath(env.root() + "/records/");
    const QDateTime stamp(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QString first = store->getCurrentCdnSQParam(stamp).recordFilePath;
    EXPECT_EQ(first, env.root() + "/records/20260304-050607.mp4");
    // The file has to exist before the next call, since that is what makes the name taken and
    // brings on the -2, then the -3.
    AppTestEnvironment::writeFile(first, "first");
    const QString second = store->getCurrentCdnSQParam(stamp).recordFilePath;
    EXPECT_EQ(second, env.root() + "/records/20260304-050607-2.mp4");
    AppTestEnvironment::writeFile(second, "second");
    EXPECT_EQ(store->getCurrentCdnSQParam(stamp).recordFilePath, env.root() + "/records/20260304-050607-3.mp4");
}

// An empty rate drops the whole profile, unlike the unreadable "fast" above, which only zeroes the
// rate and the key frame distance. The flv format, the size and encoder index 1 are set so that
// the defaults can't be mistaken for converted values.
TEST_F(AccountStoreTest, AProfileWithoutARateGivesTheDefaultParametersWithoutAskingForTheRecordFolder)
{
    addAndSelect(store->createCustomLoginInfo("rtmp://c/app", "ck"));
    ASSERT_TRUE(store->insertCustomCdnSQ({"No rate", "flv", "1280x720", "1.0 Mbps", "64 kbps", "HIGH", "2 seconds", ""}));
    store->updateCurrentCdnSQIndex(3);
    store->updateCurrentVideoEncordIndex(1);
    const CdnStreamingQualityParam param = store->getCurrentCdnSQParam();
    EXPECT_EQ(param.videoEncoder, VIDEO_ENCODER_VTENC_HARDWARE_H264);
    EXPECT_EQ(param.resolution, QSize(0, 0));
    EXPECT_EQ(param.videoBitrate, 0);
    EXPECT_EQ(param.audioBitrate, 0);
    EXPECT_EQ(param.h264Profile, 1);
    EXPECT_EQ(param.keyFrameInterval, 0);
    EXPECT_EQ(param.frameRate, KivGstFrameRate(0, 100));
    EXPECT_EQ(param.frameRate.getFrameRate(), "0.00");
    EXPECT_EQ(param.fileFormat, FILE_FORMAT_MP4);
    EXPECT_EQ(param.recordFilePath, "");
    // The record folder is left unset in this test on purpose: a settings file appearing here
    // would show that the playback manager had been asked.
    EXPECT_FALSE(QFileInfo::exists(env.settingsFile("playback_list")));

    // The single conversions agree with the record.
    EXPECT_EQ(CdnStreamingManager::getFps(29.97), KivGstFrameRate(2997, 100));
    // 14.985 frames times 2 seconds is 29.97, which becomes 30.
    EXPECT_EQ(CdnStreamingManager::getIFrame(14.985, "2 seconds"), 30);
    EXPECT_EQ(CdnStreamingManager::getVideoEncoder("vaapi_h264"), VIDEO_ENCODER_VAAPI_H264);
    EXPECT_EQ(CdnStreamingManager::getVideoEncoder(""), VIDEO_ENCODER_SOFTWARE_H264);
    // The extension comes without the dot that the recording paths carry.
    EXPECT_EQ(CdnStreamingManager::getFileExt("ts"), "ts");
    EXPECT_EQ(CdnStreamingManager::getH264Profile("high"), 1);
}
