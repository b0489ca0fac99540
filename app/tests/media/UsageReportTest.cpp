/*
 * Checks the text of the usage reports made when a stream or a recording starts. Each test
 * installs account settings through TestAccounts::use(), calls addStreamForUec() or
 * addRecordForUec() on the fixture's controller, and compares the lines a recording collector
 * gathered in call order. The settings must be in place before the call, because the expected
 * quality is derived from them. The camera tests also fill the RecordSettingManager singleton
 * first, since a camera's own recording takes its quality from there.
 */
#include "media/MediaControllerFixture.h"
#include "media/RecordSettingManager.h"

#include "devices/QtLogCapture.h"
#include "models/PlaybackListManager.h"

#include "accounts/store/CdnStreamingManager.h"
#include "telemetry/UserExperienceCollection.h"
#include "support/TestAccounts.h"

namespace {

// Keeps each report as one line.
class RecordingCollector : public UserExperienceCollection {
public:
    RecordingCollector() : UserExperienceCollection("client", nullptr) {}
    // Reports in the order they arrive. Nothing in the class empties the list, so a test that
    // makes a second report clears it first.
    QStringList events;

    void streamPipeElemenets(bool single, unsigned devices, unsigned videos, unsigned images, unsigned texts) override
    {
        events << QStringLiteral("stream sources %1 %2 %3 %4 %5").arg(single).arg(devices).arg(videos).arg(images).arg(texts);
    }
    void streamParameter(bool single, QString encoder, QString profile, unsigned width, unsigned height,
                         QString frameRate, unsigned videoBitrate, unsigned keyFrameInterval, QString audioCodec,
                         unsigned audioBitrate, QList<QString> devices) override
    {
        // Each arg() fills the lowest-numbered marker left, so the calls must follow the order of
        // the text. The joined device names go in last, so a percent sign in a name cannot disturb
        // a later value.
        events << QStringLiteral("stream parameters %1 %2 %3 %4x%5 %6 %7 %8 %9 %10 [%11]")
                      .arg(single)
                      .arg(encoder, profile)
                      .arg(width)
                      .arg(height)
                      .arg(frameRate)
                      .arg(videoBitrate)
                      .arg(keyFrameInterval)
                      .arg(audioCodec)
                      .arg(audioBitrate)
                      .arg(devices.join(','));
    }
    // The second argument is left out of the line, so comparisons of whole lists do not depend on
    // its value.
    void streamStartTime(bool single, unsigned) override { events << QStringLiteral("stream time %1").arg(single); }
    void streamBackup(bool single, bool same) override
    {
        events << QStringLiteral("stream backup %1 %2").arg(single).arg(same);
    }
    void recordPipeElemenets(bool single, unsigned devices, unsigned videos, unsigned images, unsigned texts) override
    {
        events << QStringLiteral("record sources %1 %2 %3 %4 %5").arg(single).arg(devices).arg(videos).arg(images).arg(texts);
    }
    void recordParameter(bool single, QString format, QString encoder, QString profile, unsigned width,
                         unsigned height, QString frameRate, int videoBitrate, double keyFrameInterval,
                         QString audioCodec, int audioBitrate, QList<QString> devices) override
    {
        // keyFrameInterval is a double here but unsigned in the stream report. A whole number
        // still prints alike: 60.0 becomes 60.
        events << QStringLiteral("record parameters %1 %2 %3 %4 %5x%6 %7 %8 %9 %10 %11 [%12]")
                      .arg(single)
                      .arg(format, encoder, profile)
                      .arg(width)
                      .arg(height)
                      .arg(frameRate)
                      .arg(videoBitrate)
                      .arg(keyFrameInterval)
                      .arg(audioCodec)
                      .arg(audioBitrate)
                      .arg(devices.join(','));
    }
    void recordStratTime(bool single, unsigned) override { events << QStringLiteral("record time %1").arg(single); }
    void recordTag(bool single, QString tag) override { events << QStringLiteral("record tag %1 %2").arg(single).arg(tag); }
};

AVSource ofType(int type)
{
    AVSource source;
    source.type = type;
    return source;
}

// The account holds its quality as texts, which the reports turn into numbers: "3.0 Mbps" is
// expected as 3000, "160 kbps" as 160000, and a key frame every "2 seconds" at 30 FPS as 2 * 30 =
// 60.
QHash<QString, QVariant> mixer(bool ftl, bool withRecord)
{
    return {{"CdnType", CdnStreamingManager::CDN_TYPE_MIXER}, {"CdnMixerFtlMode", ftl},
            {"StatusStreamingWithRecord", withRecord}, {"StreamingBackupIndex", 0}, {"VideoEncoderIndex", 0},
            {"Resolution", "1280x720"}, {"VideoBitrate", "3.0 Mbps"}, {"AudioBitrate", "160 kbps"},
            {"H264Profile", "MAIN"}, {"IFrame", "2 seconds"}, {"FPS", "30"}, {"FileFormat", "flv"}};
}

} // namespace

using UsageReports = FakeGraphTest;

TEST_F(UsageReports, StreamStartsOnTheCanvasAndInTheSinglePreview)
{
    RecordingCollector collector;
    TestAccounts::use(mixer(true, true));
    const QList<AVSource> canvas = {ofType(AVSource::VIDEO_DEVICE), ofType(AVSource::FILM),
                                    ofType(AVSource::VIDEO_DEVICE), ofType(AVSource::CHAT_ROOM)};
    // A second argument of 1 is reported as single 0, and 2 further down as single 1.
    controller.addStreamForUec(&collector, 1, "ignored", canvas);
    // The chat room adds to none of the four counts: two devices, one film, no image, no text. The
    // devices have nothing set but a type, so their two empty names join to the lone comma in the
    // brackets. The codec follows the FTL flag: without it, both this test and the next expect
    // aac.
    EXPECT_EQ(collector.events, QStringList({"stream sources 0 2 1 0 0",
                                             "stream parameters 0 H.264 MAIN 1280x720 30.00 3000 60 opus 160000 [,]",
                                             "stream time 0", "stream backup 0 1"}));

    collector.events.clear();
    TestAccounts::use(mixer(false, false));
    // The same four sources are passed, yet this report has neither a source count nor a backup
    // line. The unknown device id gives an empty list of names, not a failure.
    controller.addStreamForUec(&collector, 2, "no-such-device", canvas);
    EXPECT_EQ(collector.events, QStringList({"stream parameters 1 H.264 MAIN 1280x720 30.00 3000 60 aac 160000 []",
                                             "stream time 1"}));

    // A null collector has to be tolerated. There is nothing to compare, so getting past this call
    // is the check.
    controller.addStreamForUec(nullptr, 1, "", canvas);
}

TEST_F(UsageReports, RecordStartsWithTheStreamsQualityOrTheDevicesOwn)
{
    RecordingCollector collector;
    TestAccounts::use(mixer(false, true));
    controller.addRecordForUec(&collector, 1, "", {}, {}, {ofType(AVSource::TEXT), ofType(AVSource::IMAGE)}, "Games");
    // The image and the text land in the last two counts. The frame rate appears as the setting's
    // own text, 30, where the stream report gives 30.00.
    EXPECT_EQ(collector.events, QStringList({"record sources 0 0 0 1 1",
                                             "record parameters 0 flv H.264 MAIN 1280x720 30 3000 60 aac 160000 []",
                                             "record time 0", "record tag 0 Games"}));

    // An own recording of a camera: the selected preset, whose H.264 of this machine has no
    // platform profile number.
    collector.events.clear();
    TestAccounts::use({});
    // The camera's record, as the capture page makes it when it first previews the camera.
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->createRecordSettingFile();
    store->createRecordInfoByDevice("camera", KivGstDevice::PRODUCT_NONE);
    store->updateCurrentDeviceId("camera");
    controller.addRecordForUec(&collector, 2, "camera", {}, {}, {}, "");
    // Guards the indexing below. With the parameters as the first of three events, no source count
    // was sent ahead of them.
    ASSERT_EQ(collector.events.size(), 3);
    // The encoder and profile depend on the machine, so the line is checked in two pieces around
    // them: flag and container here, then size, rate and bitrates.
    EXPECT_TRUE(collector.events[0].startsWith("record parameters 1 mp4 ")) << collector.events[0].toStdString();
    EXPECT_TRUE(collector.events[0].contains(" 1920x1080 30.00 60000 60 aac 256000 ")) << collector.events[0].toStdString();
}

// What the record panel's click does: the recording, then its usage report. The recording's plan
// names its file once and goes to the engine once; the report reads the quality without naming
// another file.
TEST_F(UsageReports, ARecordingsClickNamesItsFileOnce)
{
    FakeMediaGraph* canvas = startCanvas();
    PlaybackListManager::getInstance()->updateCurrentRecordPath(env.root() + "/records/");
    TestAccounts::use({});
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->createRecordSettingFile();
    store->createRecordInfoByDevice("camera", KivGstDevice::PRODUCT_NONE);
    store->updateCurrentDeviceId("camera");
    // The capture begins after the setup, so only messages from the recording and its report are
    // counted.
    QtLogCapture log;
    RecordingCollector collector;

    int encoderId = -1;
    int sinkId = -1;
    const QString key = controller.addRecord(encoderId, sinkId, {}, {}, KivGstVideoDevice());
    controller.addRecordForUec(&collector, 2, "camera", {}, {}, {}, "");

    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(canvas->count("addRecord"), 1);
    // The count covers both calls above. A report that asked for a new output path would raise it
    // to 2.
    EXPECT_EQ(log.count("RecordSettingManager::outputPath named"), 1);
    // qDebug() prints a QString in quotes, so they belong to the match. This ties the logged name
    // to the path the engine received.
    EXPECT_TRUE(log.has(QtDebugMsg, "named \"" + canvas->lastRecordParam->getOutputPath() + "\""));
    ASSERT_EQ(collector.events.size(), 3) << "the report is made all the same";
    EXPECT_TRUE(collector.events[0].contains(" 1920x1080 30.00 60000 60 aac 256000 ")) << collector.events[0].toStdString();
}
