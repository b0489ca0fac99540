/*
 * Checks the pictures drawn over the preview, the queries the controller passes to its graph, and
 * the encoder names offered to the user. Most tests start a fake canvas, call the controller and
 * compare the text of the recorded calls, where the order of the values is part of the check.
 * Statuses that a real engine would send are emitted by hand, directly or from a timer. The
 * encoder tests use a plain controller with the engine started, because their lists depend on the
 * installed plug-ins.
 */
#include "media/MediaControllerFixture.h"

#include "HiddenFactory.h"
#include "devices/QtLogCapture.h"
#include "media/RecordSettingManager.h"
#include "platform/KivRuntimeFolder.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTimer>

using PicturesOnPreview = FakeGraphTest;
using GraphQueries = FakeGraphTest;

TEST(WarningIcon, SquareCentredInTheArea)
{
    // The side is the smallest of 512, the width and the height, and the rest is split evenly. For
    // 1920x1080 that gives x = (1920 - 512) / 2 = 704 and y = (1080 - 512) / 2 = 284. The second
    // area starts at 10,20, so its offset is added: 10 + (300 - 200) / 2 = 60. The last has an odd
    // remainder, 201 / 2, which rounds down to 100.
    const struct {
        QRect area;
        QRect square;
    } cases[] = {
        {QRect(0, 0, 1920, 1080), QRect(704, 284, 512, 512)},
        {QRect(10, 20, 300, 200), QRect(60, 20, 200, 200)},
        {QRect(5, 5, 100, 100), QRect(5, 5, 100, 100)},
        {QRect(0, 0, 301, 100), QRect(100, 0, 100, 100)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KivMediaController::warningIconSquare(c.area), c.square) << c.area.width();
}

TEST_F(PicturesOnPreview, OnePictureSlotSharedByIconsAndFlashes)
{
    FakeMediaGraph* canvas = startCanvas();
    const QString icon = env.root() + "/icon.png";
    QImage(16, 16, QImage::Format_ARGB32).save(icon);
    // The graph is given this copy in the runtime folder, not the path of the original picture.
    const QString copy = QDir(KivRuntimeFolder::path()).filePath("temp.png");

    controller.showWarningIcon(true, icon, QRect(10, 20, 300, 200));
    EXPECT_EQ(canvas->calls.last(), "drawImage " + copy + " 60,20,200x200 1");
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_TRUE(controller.m_pictures->shown());
    // A second icon moves the drawn one; the copy-protection picture and a flash are refused.
    controller.showWarningIcon(true, icon, QRect(0, 0, 100, 100));
    // Moving goes through updateImageOverlayParam and does not draw again, which matters for the
    // drawImage count further down.
    EXPECT_EQ(canvas->calls.last(), "updateImageOverlayParam 0,0,100x100 1");
    EXPECT_FALSE(controller.showMacrovisionWarningIcon(icon));
    QtLogCapture log;
    controller.createImageOnVideo(QRect(0, 0, 10, 10), icon, 0.5f);
    EXPECT_TRUE(log.has(QtCriticalMsg, "image exist!"));
    // An empty area is turned down with a warning even though a picture is on screen.
    controller.showWarningIcon(true, icon, QRect());
    EXPECT_TRUE(log.has(QtWarningMsg, "border not exist!"));

    controller.showWarningIcon(false, icon, QRect());
    EXPECT_EQ(canvas->calls.last(), "stopDrawImage");
    EXPECT_FALSE(controller.m_pictures->shown());
    // Taken after the first hide, so a second stopDrawImage would raise the count.
    const int calls = canvas->calls.size();
    controller.showWarningIcon(false, icon, QRect());
    EXPECT_EQ(canvas->calls.size(), calls) << "hiding nothing calls nothing";

    // Two flashes in a row, each drawn, moved and removed.
    for (int flash = 0; flash < 2; ++flash) {
        // The second round proves that removing a flash frees the slot; if it stayed taken, the
        // picture would be refused and the count below would be 2.
        controller.createImageOnVideo(QRect(0, 0, 1920, 1080), icon, 0.8f);
        controller.updateImageOnVideo(QRect(10, 10, 100, 100), 0.4f);
        controller.removeImageOnVideo();
        EXPECT_FALSE(controller.m_pictures->shown());
    }
    // One drawing for the first icon and one for each of the two flashes. The moved icon and the
    // refused pictures add nothing.
    EXPECT_EQ(canvas->count("drawImage"), 3);
    EXPECT_TRUE(controller.showMacrovisionWarningIcon(icon));
    EXPECT_EQ(canvas->calls.last(), "drawImage " + copy + " 150,45,400x400 1");
    EXPECT_TRUE(controller.hideMacrovisionWarningIcon());
}

// The engine's overlay reads 8-bit RGB or RGBA PNG files only: the grey flash picture reaches it
// as an RGBA copy of its own size.
TEST_F(PicturesOnPreview, TheGreyFlashPictureIsHandedOverAsAnRgbaPng)
{
    FakeMediaGraph* canvas = startCanvas();
    const QString copy = QDir(KivRuntimeFolder::path()).filePath("temp.png");
    // Fully transparent at the start, yet the picture is still drawn, with 0 as the last value of
    // the call.
    controller.createImageOnVideo(QRect(0, 0, 1920, 1080), ":/images/black.png", 0.0f);
    EXPECT_EQ(canvas->calls.last(), "drawImage " + copy + " 0,0,1920x1080 0");
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PNG starts with an 8-byte signature, then 4 bytes of length, 4 of type, 4 of width and 4
    // of height. That makes 24, so byte 24 is the bit depth and byte 25 the colour type.
    const QByteArray head = file.read(26);
    ASSERT_EQ(head.size(), 26);
    EXPECT_EQ(int(head.at(24)), 8) << "bit depth";
    EXPECT_EQ(int(head.at(25)), 6) << "colour type RGBA";
    // The copy keeps the picture's own size; 1920x1080 is just the area it is drawn into.
    EXPECT_EQ(QImage(copy).size(), QImage(":/images/black.png").size());
    EXPECT_EQ(QImage(copy).pixelColor(3, 3), QColor(Qt::black));
}

TEST_F(PicturesOnPreview, APictureThatCannotBeCopiedIsNotShownAndAStartingGraphRefuses)
{
    FakeMediaGraph* canvas = startCanvas();
    QtLogCapture log;
    controller.createImageOnVideo(QRect(0, 0, 10, 10), env.root() + "/missing.png", 1.0f);
    EXPECT_FALSE(controller.m_pictures->shown());
    EXPECT_EQ(canvas->count("drawImage"), 0);

    // The fake graph does not report by itself, so the controller stays in its starting state
    // until the status is emitted below, and pictures are refused in between.
    controller.runGraph(nullptr);
    EXPECT_FALSE(controller.showMacrovisionWarningIcon(":/images/component_pic_warning.png"));
    EXPECT_TRUE(log.has(QtCriticalMsg, "graph is running!"));
    Q_EMIT canvas->runGraphStatus(RUN_GRAPH_STATUS_SUCCESS);
    // The status is queued, so the controller learns of it only when events are processed.
    deliver();
    EXPECT_TRUE(controller.showMacrovisionWarningIcon(":/images/component_pic_warning.png"));
    controller.deleteGraph();
    EXPECT_FALSE(controller.m_pictures->shown()) << "a new graph starts without a picture";
}

TEST_F(GraphQueries, WithoutAGraphEachAnswersItsFailureValue)
{
    // No canvas is started in this test. The two log checks at the end differ in level and
    // wording, so both must be kept when messages are changed.
    QtLogCapture log;
    FILM_STATE state = FILM_STATE_PLAYING;
    int delay = 5;
    EXPECT_EQ(controller.getDisplayFps(), 0.0);
    EXPECT_EQ(controller.getStreamingUploadBitrate(1), 0.0);
    EXPECT_FALSE(controller.getFilmState(1, state));
    EXPECT_FALSE(controller.setAudioDelay(1, 100));
    EXPECT_FALSE(controller.getAudioDelay(1, delay));
    EXPECT_EQ(controller.addAnimationEffect("effect.json"), -1) << "the first effect id is 0, so no graph gives -1";
    EXPECT_FALSE(controller.captureVideoSource(-1, IMAGE_FORMAT_PNG, "shot.png"));
    EXPECT_EQ(controller.getStreamingStatus(0), -1);
    EXPECT_TRUE(controller.getMaxAudioLevels(&controller.m_avSources).isEmpty());
    EXPECT_EQ(controller.getAudioLevels(1), 0.0);
    EXPECT_TRUE(log.has(QtCriticalMsg, "graph not exist!"));
    EXPECT_TRUE(log.has(QtWarningMsg, "graph is not exist!"));
}

TEST_F(GraphQueries, CaptureWaitsForTheReportAndNoLonger)
{
    FakeMediaGraph* canvas = startCanvas();
    // captureVideoSource blocks until the graph reports, so the report has to come from a timer
    // that fires inside that wait. An emit before the call would be too early, and one after it
    // would not be reached.
    QTimer::singleShot(200, canvas, [canvas] { Q_EMIT canvas->takeSnapshotStatus(SNAPSHOT_STATUS_FAILURE, 2); });
    QElapsedTimer took;
    took.start();
    EXPECT_FALSE(controller.captureVideoSource(2, IMAGE_FORMAT_JPEG, "/shots/a.jpg"));
    // The report comes after about 200 ms; the wide bound allows for a slow machine and still
    // catches a wait that ignores the report.
    EXPECT_LT(took.elapsed(), 5000);
    EXPECT_EQ(canvas->callsNamed("takeSnapshot"), QStringList({"takeSnapshot 2 1 /shots/a.jpg"}));

    // The same wait with a success report turns the answer to true, here for id -1, which the
    // report has to repeat.
    QTimer::singleShot(200, canvas, [canvas] { Q_EMIT canvas->takeSnapshotStatus(SNAPSHOT_STATUS_SUCCESS, -1); });
    EXPECT_TRUE(controller.captureVideoSource(-1, IMAGE_FORMAT_PNG, "/shots/b.png"));
}

TEST_F(GraphQueries, SmallOperationsGoStraightThrough)
{
    FakeMediaGraph* canvas = startCanvas();
    // The controller passes the graph's -1 on to its caller but has still enabled effects, so a
    // failed load does not undo the switch.
    canvas->answer("addAnimationEffect", -1);
    EXPECT_EQ(controller.addAnimationEffect("missing.json"), -1);
    EXPECT_TRUE(canvas->calls.contains("enableAnimationEffect true")) << "switched on all the same";
    canvas->answer("removeAnimationEffect", false);
    EXPECT_FALSE(controller.removeAnimationEffect(42));
    EXPECT_TRUE(controller.setAudioDelay(3, 120));
    EXPECT_EQ(canvas->calls.last(), "setAudioDelay 3 0 120");
    canvas->answer("getDisplayFps", 29.97);
    EXPECT_DOUBLE_EQ(controller.getDisplayFps(), 29.97);
}

TEST_F(GraphQueries, AudioLevelsOnTheMetersScale)
{
    // The checked values fit 0.0167 for each step above -60: -20 gives 40 * 0.0167 = 0.668, and 3
    // gives 63 * 0.0167 = 1.0521, so the scale goes past 1. At -75 the result is 0 and not
    // negative.
    EXPECT_NEAR(KivMediaController::audioLevelOf(-20), 0.668, 1e-9);
    EXPECT_EQ(KivMediaController::audioLevelOf(-75), 0.0);
    EXPECT_NEAR(KivMediaController::audioLevelOf(3), 1.0521, 1e-9);

    FakeMediaGraph* canvas = startCanvas();
    auto audio = [](int type, int id, AVSource::AudioSourceSubtype subtype) {
        AVSource source;
        source.type = type;
        source.srcId = id;
        source.audioSubtype = subtype;
        return source;
    };
    // Two of the six sources count. Source 3 has no subtype, source 4 has no reading, the fifth
    // has no engine id and the last is a text.
    QList<AVSource> sources = {
        audio(AVSource::FILM, 1, AVSource::AUDIO_SUBTYPE_INTERNAL),
        audio(AVSource::AUDIO_DEVICE, 2, AVSource::AUDIO_SUBTYPE_EXTERNAL),
        audio(AVSource::AUDIO_DEVICE, 3, AVSource::AUDIO_SUBTYPE_NONE),
        audio(AVSource::AUDIO_DEVICE, 4, AVSource::AUDIO_SUBTYPE_EXTERNAL),
        audio(AVSource::AUDIO_DEVICE, -1, AVSource::AUDIO_SUBTYPE_EXTERNAL),
        audio(AVSource::TEXT, 5, AVSource::AUDIO_SUBTYPE_EXTERNAL),
    };
    canvas->answer("levels 1", QVariantList{-10.0, -50.0});
    canvas->answer("levels 2", QVariantList{-30.0});
    // Given a reading on purpose: if source 3 were not skipped, a third level would show up in the
    // result.
    canvas->answer("levels 3", QVariantList{0.0});
    // Source 4 was removed from the engine: no reading.
    const QList<double> levels = controller.getMaxAudioLevels(&sources);
    // Skipped sources leave no gap, so a position in the result is not a position in the source
    // list. Source 1 has channels at -10 and -50, and the louder one counts: 50 * 0.0167 = 0.835.
    // Source 2 gives 30 * 0.0167 = 0.501.
    ASSERT_EQ(levels.size(), 2);
    EXPECT_NEAR(levels[0], 0.835, 1e-9);
    EXPECT_NEAR(levels[1], 0.501, 1e-9);
    EXPECT_TRUE(canvas->calls.contains("setAudioLevelsUpdatingInterval 1 0 100"));
    EXPECT_FALSE(canvas->calls.contains("getAudioLevels -1 0"));
    EXPECT_FALSE(canvas->calls.contains("getAudioLevels 5 0"));
    const int calls = canvas->calls.size();
    // An id of -1 is answered with 0 before the graph is asked, as the unchanged call count shows.
    EXPECT_EQ(controller.getAudioLevels(-1), 0.0);
    EXPECT_EQ(canvas->calls.size(), calls);
}

TEST_F(GraphQueries, WindowsAndScreensComeFromTheFactoryWithOrWithoutAGraph)
{
    KivGstScreen screen;
    screen.id = 1;
    screen.name = "1";
    // Set on the factory, and no canvas is started, so the answer cannot come from a graph.
    graphs->screens = {KivGstScreen(), screen};
    EXPECT_EQ(controller.getScreenList().size(), 2);
    EXPECT_TRUE(controller.getWindowApplicationList().isEmpty());
}

TEST(EncoderTexts, ListsAndConversions)
{
    KivTestEngine::start();
    KivMediaController controller;
    EXPECT_EQ(controller.getVideoEncoderListTrForRecord(false), QList<QString>({"H.264", "H.265"}));
    // With true the device encoding entry is added at the end, after the system's own encoders.
    const QList<QString> withDevice = controller.getVideoEncoderListTrForStream(true);
    ASSERT_EQ(withDevice.size(), 3);
    EXPECT_EQ(withDevice[2], KivMediaController::tr("LAB_DEVICE_ENCODING"));
    // These encoder values have no text of their own and convert to an empty string.
    for (int encoder : {1, 4, 5, 6, 7})
        EXPECT_TRUE(controller.convertVideoEncoder(VIDEO_ENCODER(encoder)).isEmpty()) << encoder;
    EXPECT_EQ(controller.convertVideoEncoder(VIDEO_ENCODER_VTENC_SOFTWARE_H264), "H.264");
    EXPECT_EQ(controller.convertVideoEncoder(QString("H.264")), 2);
    // The match is exact, including upper and lower case, and an unknown text gives -1. That must
    // stay apart from 0, which is the valid answer for device encoding.
    EXPECT_EQ(controller.convertVideoEncoder(QString("h.264")), -1);
    EXPECT_EQ(controller.convertVideoEncoder(QString("VAAPI H.264")), -1);
    EXPECT_EQ(controller.convertVideoEncoder(KivMediaController::tr("LAB_DEVICE_ENCODING")), 0);
    // A known key is translated, while a name the user gave passes through unchanged.
    EXPECT_EQ(controller.getQualityListTr({"LAB_GOOD", "My preset"}),
              QList<QString>({KivMediaController::tr("LAB_GOOD"), "My preset"}));
}

// H.265 is offered only where this system has an H.265 encoder: the platform's, on the software
// encoder of the installed plug-ins, or a VA-API one.
TEST(EncoderTexts, H265OnlyWhereAnEncoderExists)
{
    KivTestEngine::start();
    KivMediaController controller;
    EXPECT_EQ(RecordSettingManager::availableVideoEncoder(VIDEO_ENCODER_VTENC_H265), VIDEO_ENCODER_VTENC_H265);
    EXPECT_TRUE(controller.getVideoEncoderListTrForRecord(false).contains("H.265"));
    {
        // Both encoders have to be hidden, since either one would be enough for H.265 to be
        // offered. The objects hide them for the length of this block, and the check after it
        // expects H.265 back.
        const HiddenFactory platform("vtenc_h265_hw");
        const HiddenFactory vaapi("vaapih265enc");
        EXPECT_FALSE(RecordSettingManager::isVideoEncoderOffered(VIDEO_ENCODER_VTENC_H265));
        EXPECT_EQ(controller.getVideoEncoderListTrForRecord(false), QList<QString>({"H.264"}));
        // Device encoding is now the second entry and not the third, so a position in this list
        // does not identify an encoder across systems.
        EXPECT_EQ(controller.getVideoEncoderListTrForStream(true),
                  QList<QString>({"H.264", KivMediaController::tr("LAB_DEVICE_ENCODING")}));
    }
    EXPECT_TRUE(controller.getVideoEncoderListTrForRecord(false).contains("H.265"));
}
