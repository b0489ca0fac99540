/*
 * Checks how the controller turns a stored account and the record settings into the stream and
 * record sinks it asks the graph for. A test stores an account with TestAccounts::use, calls
 * addStream or addRecord, and then reads the parameters, the encoding profile and the calls that
 * the fake graph recorded. Fake Mixer and YouTube clients stand in the registry, so token
 * refreshes finish at once without a network. The refused cases also check what must stay
 * unchanged: stored tokens, graph calls and playback entries.
 */
#include "media/MediaControllerFixture.h"

#include "accounts/store/CdnStreamingManager.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnMixer.h"
#include "accounts/clients/KIVCdnYoutube.h"
#include "core/param/KivGstFtlStreamParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "devices/QtLogCapture.h"
#include "foundation/SettingFiles.h"
#include "media/RecordSettingManager.h"
#include "models/PlaybackListManager.h"
#include "support/TestAccounts.h"

#include <QSettings>

namespace {

// Answers a refresh with values the test can change between calls. The new refresh token is built
// from the one passed in, so old-refresh becomes old-refresh-renewed, which proves that the stored
// token reached the client.
class FakeMixer : public KIVCdnMixer {
public:
    QString nextToken = "mixer-access";
    QString nextKey = "1234-abcdef";
    // Counts token refreshes only; asking for the user info and stream key leaves it alone.
    int requests = 0;
    void refreshMixerToken(const QString& refreshToken) override
    {
        ++requests;
        mRefreshToken = refreshToken + "-renewed";
        mAccessToken = nextToken;
    }
    void requestUserInfoAndStreamKey() override { mStreamKey = nextKey; }
};

// Completes within the call itself, so addStream has its answer without an event loop. An empty
// nextToken reports failure. The streaming data request reports success but sets no key, which
// leaves the controller with the stored one.
class FakeYoutube : public KIVCdnYoutube {
public:
    QString nextToken = "yt-access";
    void updateTokens(const QString&, const QString&, KIVCdnCompletion completion) override
    {
        mAccessToken = nextToken;
        completion(!nextToken.isEmpty(), 0);
    }
    void requestStreamingData(KIVCdnCompletion completion) override { completion(true, 0); }
};

// A complete account with a server, a key and old tokens, returned by value so that a test can
// override single entries. The old- prefixes make a stored value distinguishable from a refreshed
// one.
QHash<QString, QVariant> account(int type)
{
    return {{"CdnType", type},       {"Token", "old-access"},     {"RefreshToken", "old-refresh"},
            {"CdnMixerTokentype", "Bearer"}, {"ServerUrl", "rtmp://ingest.test/app"}, {"StreamKey", "stored-key"},
            {"FileFormat", "flv"},   {"Resolution", "1280x720"}, {"VideoBitrate", "3.0 Mbps"},
            {"AudioBitrate", "160 kbps"}, {"H264Profile", "HIGH"},     {"IFrame", "2 seconds"},
            {"FPS", "30"}};
}

AUDIO_ENCODER audioEncoderOf(FakeMediaGraph* graph)
{
    // Without an audio profile the answer is -1, so a comparison with an expected encoder fails as
    // a normal test failure instead of a null access.
    auto* audio = graph->lastProfile.getAudioProfile(0);
    return audio ? audio->getEncoder() : AUDIO_ENCODER(-1);
}

class StreamRoads : public FakeGraphTest {
protected:
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();
};

} // namespace

TEST_F(StreamRoads, MixerOverFtlStreamsOpusToAutoAndStoresTheRefreshedTokens)
{
    FakeMediaGraph* canvas = startCanvas();
    // Index 3 is the place where the controller looks for the Mixer client; the YouTube test uses
    // 0. Another index would leave the fake unasked.
    FakeMixer* mixer = installCdnClient<FakeMixer>(3);
    auto mixerAccount = account(CdnStreamingManager::CDN_TYPE_MIXER);
    mixerAccount.insert("CdnMixerFtlMode", true);
    TestAccounts::use(mixerAccount);
    int encoderId = -1;
    int sinkId = -1;
    ASSERT_TRUE(controller.addStream(encoderId, sinkId));
    auto* ftl = dynamic_cast<KivGstFtlStreamParam*>(canvas->lastStreamParam.get());
    ASSERT_NE(ftl, nullptr);
    // value(0) gives an empty string when no call was recorded, so the check fails without reading
    // past the list.
    EXPECT_TRUE(canvas->callsNamed("addStream").value(0).contains("server: auto"));
    EXPECT_EQ(audioEncoderOf(canvas), AUDIO_ENCODER_OPUS);
    EXPECT_EQ(accounts->getCdnToken(), "mixer-access");
    EXPECT_EQ(accounts->getCdnRefreshToken(), "old-refresh-renewed");
    // The client offered 1234-abcdef, so finding stored-key here shows that a refresh updates the
    // tokens but not the key.
    EXPECT_EQ(accounts->getCurrentCdnStreamKey(), "stored-key") << "the stored key is not replaced";

    // Over FTL a refresh without a stream key is a failed verification: nothing is added.
    TestAccounts::use(mixerAccount);
    // Storing the account again has put old-access back, without which the token check below could
    // not tell a refused refresh from the first, successful one.
    mixer->nextKey = "1-";
    canvas->calls.clear();
    EXPECT_FALSE(controller.addStream(encoderId, sinkId));
    EXPECT_EQ(canvas->count("addEncoder"), 0);
    EXPECT_EQ(accounts->getCdnToken(), "old-access");

    // Over RTMP the stored server and key serve whatever the refresh gave, with AAC.
    mixerAccount.insert("CdnMixerFtlMode", false);
    TestAccounts::use(mixerAccount);
    ASSERT_TRUE(controller.addStream(encoderId, sinkId));
    // The client still answers with the key that failed over FTL. The address is the stored
    // ServerUrl, a slash and the stored StreamKey.
    auto* rtmp = dynamic_cast<KivGstRtmpStreamParam*>(canvas->lastStreamParam.get());
    ASSERT_NE(rtmp, nullptr);
    EXPECT_EQ(rtmp->getRtmpUrl(), "rtmp://ingest.test/app/stored-key");
    EXPECT_NE(audioEncoderOf(canvas), AUDIO_ENCODER_OPUS);
}

TEST_F(StreamRoads, MixerRefreshNeedsAllThreeStoredValues)
{
    FakeMixer* mixer = installCdnClient<FakeMixer>(3);
    auto mixerAccount = account(CdnStreamingManager::CDN_TYPE_MIXER);
    // The token type is blank while the access and refresh tokens stay filled, so one missing
    // value is enough to refuse. The request count of 0 shows that the refusal comes before the
    // client is asked.
    mixerAccount.insert("CdnMixerTokentype", "");
    TestAccounts::use(mixerAccount);
    EXPECT_FALSE(controller.updateMixerToken());
    EXPECT_EQ(mixer->requests, 0);
}

TEST_F(StreamRoads, YoutubeStreamsToTheIngestSettingWithTheStoredKeyWhenNoNewKeyCame)
{
    FakeMediaGraph* canvas = startCanvas();
    FakeYoutube* youtube = installCdnClient<FakeYoutube>(0);
    // The temporary QSettings writes its value out when it is destroyed at the end of the
    // statement, before addStream runs. The host from this setting lands between the scheme and
    // /live2/ in the expected address, and the account's own ServerUrl does not appear there.
    QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat)
        .setValue("youtube_primary_ingest_host", "127.0.0.1:1935");
    TestAccounts::use(account(CdnStreamingManager::CDN_TYPE_YOUTUBE));
    int encoderId = -1;
    int sinkId = -1;
    ASSERT_TRUE(controller.addStream(encoderId, sinkId));
    auto* rtmp = dynamic_cast<KivGstRtmpStreamParam*>(canvas->lastStreamParam.get());
    ASSERT_NE(rtmp, nullptr);
    EXPECT_EQ(rtmp->getRtmpUrl(), "rtmp://127.0.0.1:1935/live2/stored-key");

    // An empty token: the verification box, false, nothing stored and nothing added.
    youtube->nextToken.clear();
    TestAccounts::use(account(CdnStreamingManager::CDN_TYPE_YOUTUBE));
    canvas->calls.clear();
    EXPECT_FALSE(controller.addStream(encoderId, sinkId));
    EXPECT_EQ(accounts->getCdnToken(), "old-access");
    EXPECT_TRUE(canvas->calls.isEmpty());
}

TEST_F(StreamRoads, ARefusedStreamSinkIsDeletedAndReported)
{
    FakeMediaGraph* canvas = startCanvas();
    TestAccounts::use(account(CdnStreamingManager::CDN_TYPE_CUSTOM));
    // From here the fake graph answers -1 to addStream, its sign for a sink that was not added.
    // The controller still sends deleteSink with that -1, and the test expects it as the last
    // call.
    canvas->answer("addStream", -1);
    int encoderId = -1;
    int sinkId = -1;
    QtLogCapture log;
    EXPECT_FALSE(controller.addStream(encoderId, sinkId));
    EXPECT_EQ(canvas->calls.last(), "deleteSink -1");
    EXPECT_TRUE(log.has(QtInfoMsg, "test answers: stream-failed shown"));
    // The stream key is a credential and part of the sink's parameters, so no line logged while
    // the stream fails may contain it.
    for (const QtLogCapture::Line& line : log.lines())
        EXPECT_FALSE(line.text.contains("stored-key")) << line.text.toStdString();
}

using RecordRoads = StreamRoads;

TEST_F(RecordRoads, FollowingTheStreamWritesTheEntryOnlyForAnAddedSink)
{
    FakeMediaGraph* canvas = startCanvas();
    PlaybackListManager::getInstance()->updateCurrentRecordPath(env.root() + "/records/");
    auto withRecord = account(CdnStreamingManager::CDN_TYPE_CUSTOM);
    // With recording tied to streaming, the format and size come from the account: flv and
    // 1280x720, not the canvas's 1920x1080.
    withRecord.insert("StatusStreamingWithRecord", true);
    withRecord.insert("StreamingBackupIndex", 0);
    TestAccounts::use(withRecord);
    int encoderId = -1;
    int sinkId = -1;
    // The returned key names the playback entry, and an empty key means that nothing was recorded.
    // Getting a key is not yet proof of an entry: that waits for the sink's success status, which
    // the test sends itself.
    const QString key = controller.addRecord(encoderId, sinkId, {}, {}, KivGstVideoDevice());
    ASSERT_FALSE(key.isEmpty());
    // The entry follows the engine's report that the sink runs.
    Q_EMIT canvas->addSinkStatus(ADD_SINK_STATUS_SUCCESS, sinkId);
    QCoreApplication::processEvents();
    const QString path = PlaybackListManager::getInstance()->getFileNameByGroupKey(key);
    EXPECT_EQ(canvas->lastRecordParam->getOutputPath(), path);
    EXPECT_TRUE(path.endsWith(".flv"));
    EXPECT_EQ(canvas->lastRecordParam->getRecordType(), FILE_FORMAT_FLV);
    EXPECT_EQ(canvas->lastProfile.getVideoProfile(0)->getResolution(), QSize(1280, 720));

    // A refused sink: deleted, reported, and no entry.
    canvas->answer("addRecord", -1);
    // The playback list is read straight from its settings file, where child groups stand for
    // entries. The count is compared with the one taken before the refused call, because the
    // successful recording above may already be in it.
    QSettings list(BREvantNova::getStandardPath() + "/playback_list", QSettings::NativeFormat);
    const int entries = list.childGroups().size();
    EXPECT_TRUE(controller.addRecord(encoderId, sinkId, {}, {}, KivGstVideoDevice()).isEmpty());
    EXPECT_EQ(canvas->calls.last(), "deleteSink -1");
    // Picks up what has been written since the count was taken; without it an unwanted entry could
    // go unnoticed.
    list.sync();
    EXPECT_EQ(list.childGroups().size(), entries);
}

TEST_F(RecordRoads, TheDeviceModelChoosesTheQuality)
{
    FakeMediaGraph* canvas = startCanvas();
    TestAccounts::use({});
    KivGstVideoDevice rd47;
    rd47.product = KivGstDevice::PRODUCT_RD47;
    // Passed to both recordings below, so a difference in the result comes from the device and its
    // settings, not from this argument.
    RecordQualityRd4xInfo hardware{"ts", "1920x1080", "40.0 Mbps", "256 kbps", "60"};
    // The card records its own stream when its device encoding is chosen.
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->createRecordSettingFile();
    store->createRecordInfoByDevice("rd47", KivGstDevice::PRODUCT_RD47);
    store->updateCurrentDeviceId("rd47");
    // Must follow updateCurrentDeviceId, since the choice is stored for the device that is
    // current.
    store->updateSelectedVideoEncoderType(VIDEO_ENCODER_PASS_THROUGH);
    int encoderId = -1;
    int sinkId = -1;
    ASSERT_FALSE(controller.addRecord(encoderId, sinkId, hardware, {}, rd47).isEmpty());
    EXPECT_EQ(canvas->lastRecordParam->getRecordType(), FILE_FORMAT_TS);
    EXPECT_EQ(canvas->lastProfile.getVideoProfile(0)->getEncoder(), VIDEO_ENCODER_PASS_THROUGH);

    KivGstVideoDevice camera;
    store->createRecordInfoByDevice("DeviceMulti", KivGstDevice::PRODUCT_NONE);
    store->updateCurrentDeviceId("DeviceMulti");
    ASSERT_FALSE(controller.addRecord(encoderId, sinkId, hardware, {}, camera).isEmpty());
    // The hardware quality asked for ts, so MP4 shows that it is ignored for a camera without a
    // product. The size equals the canvas started above.
    EXPECT_EQ(canvas->lastRecordParam->getRecordType(), FILE_FORMAT_MP4);
    EXPECT_EQ(canvas->lastProfile.getVideoProfile(0)->getResolution(), QSize(1920, 1080));
    EXPECT_TRUE(canvas->calls.contains("getDisplayFps"));
}
