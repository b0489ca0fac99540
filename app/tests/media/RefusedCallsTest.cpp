// Calls that the media controller cannot carry out, made on a canvas that records all along: each
// is refused at once with one line naming the call, and the recording goes on as if none was made.
#include "media/MediaEngineFixture.h"

#include "capture/parts/scene/CaptureScene.h"
#include "core/display/KivGstQWidgetRenderer.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "devices/QtLogCapture.h"
#include "graph/KivGstBaseGraph.h"
#include "media/KivMediaGraph.h"
#include "output/encoder/AudioEncodingProfile.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWidget>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// NaN compares false with any number, so a test such as "below 0 or above 1" lets it through. It
// also survives the cast to float in the helpers below.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A 30 s looping film: a moving picture and a 440 Hz tone.
bool makeToneFilm(const QString& path)
{
    // QProcess::execute returns a negative value when ffmpeg cannot start or crashes, so those
    // cases count as failure too.
    return QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                                        "testsrc2=size=320x180:rate=30:duration=30", "-f", "lavfi", "-i",
                                        "sine=frequency=440:sample_rate=48000:duration=30", "-c:v", "libx264",
                                        "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path}) == 0;
}

// What a decoder finds in a recording: its errors, its video frames and its sound's mean level.
struct Decoded {
    // The defaults describe a failed decode and fail the test's final checks: the error text is
    // not empty, there are no frames, and -200 dB is far below the level asked for.
    QString errors = QStringLiteral("not decoded");
    int frames = 0;
    double meanDb = -200;
};

// Runs three passes over the file: a full decode for errors, a frame count, and a volume
// measurement. The first one decides whether the others run at all.
Decoded decode(const QString& file)
{
    Decoded decoded;
    QProcess check;
    check.start("ffmpeg", {"-v", "error", "-i", file, "-f", "null", "-"});
    if (!check.waitForFinished(60000) || check.exitCode() != 0)
        return decoded;
    // ffmpeg can report damaged data and still exit with 0, so its messages are kept as well as
    // the exit code. An empty string means that nothing was reported.
    decoded.errors = QString::fromUtf8(check.readAllStandardError()).trimmed();
    QProcess frames;
    frames.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                             "stream=nb_read_frames", "-of", "default=nw=1:nk=1", file});
    // Counting frames decodes the whole stream instead of trusting a number in the container.
    // Output that is not a number becomes 0.
    frames.waitForFinished(60000);
    decoded.frames = QString::fromUtf8(frames.readAllStandardOutput()).trimmed().toInt();
    QProcess level;
    // This pass cannot use "-v error" as the first one does: volumedetect prints its result at the
    // info level, on standard error.
    level.start("ffmpeg", {"-hide_banner", "-nostats", "-i", file, "-vn", "-af", "volumedetect", "-f", "null", "-"});
    level.waitForFinished(60000);
    const QRegularExpressionMatch mean =
        QRegularExpression("mean_volume: (-?[0-9.]+) dB").match(QString::fromUtf8(level.readAllStandardError()));
    // A line such as "mean_volume: -21.3 dB" yields -21.3. Without a match, as in a file without
    // sound, the level stays at -200.
    if (mean.hasMatch())
        decoded.meanDb = mean.captured(1).toDouble();
    return decoded;
}

} // namespace

// Starts a canvas with a still picture and a looping film, then records it, so that a test begins
// with a recording under way. The refused... helpers make one bad call each and return true when
// the state they look at shows it was not carried out. They restore what they touch, because they
// run one after another on the same canvas.
class RefusedCalls : public MediaEngineTest {
protected:
    QTemporaryDir media;
    QString picture;
    AVSource still;
    // Set once the film is created; the delay rows need the id of a source that exists, so that
    // only the delay itself is wrong.
    int tone = -1;
    int recordingEncoder = -1;
    int recordingSink = -1;
    QString recordingKey;
    std::unique_ptr<KivTestSinkCount> recorded;
    // The graph as it was at the start, kept to notice a refused call that replaced the
    // controller's graph.
    KivMediaGraph* graph = nullptr;
    // The page's scene, the one sender of placements.
    CaptureScene scene{nullptr, [this] { return controller.m_graph; }};

    // A failed ASSERT here ends the setup and googletest then skips the test body, so the body can
    // rely on each step having worked.
    void SetUp() override
    {
        MediaEngineTest::SetUp();
        // This preset records at 30 fps, so frame counts can be read as time: 30 frames are about
        // one second.
        selectCanvasPreset(2);
        const QString filmFile = media.filePath("tone.mp4");
        ASSERT_TRUE(makeToneFilm(filmFile));
        picture = media.filePath("picture.png");
        QImage red(320, 180, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(picture));
        ASSERT_TRUE(controller.startPreviewEmpty(QSize(1280, 720), KivGstFrameRate(30, 1)));
        // The controller has its graph only after the preview call above, so the pointer cannot be
        // taken earlier.
        graph = controller.m_graph;
        still.type = AVSource::IMAGE;
        still.filePath = picture;
        AVSource film;
        film.type = AVSource::FILM;
        film.filePath = filmFile;
        film.playbackMode = FILM_PLAY_MODE_REPEAT;
        film.x = 0;
        film.y = 400;
        film.width = 320;
        film.height = 180;
        // Both spies are attached before the sources are created, so a signal sent during creation
        // is not missed.
        QSignalSpy created(graph, &KivMediaGraph::createSourceStatus);
        QSignalSpy ready(graph, &KivMediaGraph::mediaReady);
        ASSERT_TRUE(controller.createSource(&still));
        ASSERT_TRUE(controller.createSource(&film));
        tone = film.srcId;
        // Static, so that the view and its renderer outlive the fixture and the controller that
        // draws into them.
        static QWidget view;
        static KivGstQWidgetRenderer renderer(&view);
        ASSERT_TRUE(controller.runGraph(&renderer));
        // runGraph returns while the start may still be in progress; the preview state is
        // meaningful only once this flag has dropped.
        ASSERT_TRUE(KivTestEngine::waitFor([this] { return !controller.m_graphStarting; }, 20000));
        ASSERT_TRUE(controller.isPreviewing());
        // The sources join the running canvas as the capture page has them join.
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return created.size() == 2; }, 20000));
        // Placements go out after the graph has reported both sources created and before the
        // sources are added to the running graph.
        ASSERT_TRUE(scene.sendPlacement(still));
        ASSERT_TRUE(scene.sendPlacement(film));
        ASSERT_TRUE(graph->addSourceToGraphAsync(still.srcId));
        ASSERT_TRUE(graph->addSourceToGraphAsync(tone));
        // Playing has to wait for the film's ready signal, which arrives some time after the
        // source was added.
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return !ready.isEmpty(); }, 20000)) << "the film is not ready";
        ASSERT_TRUE(graph->playFilm(tone));
        recordingKey = controller.addRecord(recordingEncoder, recordingSink, {}, {}, KivGstVideoDevice());
        ASSERT_FALSE(recordingKey.isEmpty()) << KivTestEngine::logText().right(4000).toStdString();
        recorded = framesInto(recordingSink);
        // Waits until frames really reach the sink, so that the refused calls meet a running
        // recording and not one that is still starting.
        ASSERT_TRUE(recorded->waitFor(30));
    }

    // The engine's graph under the controller.
    KivGstBaseGraph* engine() const
    {
        return dynamic_cast<KivEngineMediaGraph*>(graph)->engineGraph();
    }

    // Encoders handed out after the recording's own that are still in the graph.
    int encodersLeftBehind()
    {
        // The probe's id serves as the upper bound: ids rise, so whatever was handed out since the
        // recording's encoder lies between the two. If the recording has 1 and the probe gets 4,
        // ids 2 and 3 are looked up, and one that is still found was left behind. Earlier probes
        // were deleted and do not count.
        const int probe = engine()->addEncoder(RecordSettingManager::getInstance()->getRecordQualityParam(30).profile);
        int left = 0;
        for (int id = recordingEncoder + 1; id < probe; ++id)
            left += engine()->findEncoder(id, false) ? 1 : 0;
        engine()->deleteEncoder(probe);
        return left;
    }

    // The preset's encoding with Opus sound, which a Matroska file cannot hold.
    static KivGstEncodingProfile opusEncoding()
    {
        const KivGstEncodingProfile preset = RecordSettingManager::getInstance()->getRecordQualityParam(30).profile;
        KivGstEncodingProfile profile;
        // The picture part comes unchanged from the preset, so the sound is the one difference
        // from an encoding that works.
        profile.addVideoProfile(preset.getVideoProfile(0));
        // The settings manager hands over a new object that the caller must free, which the
        // unique_ptr does when this function returns.
        std::unique_ptr<ZuririVEV::Encoder::AudioEncodingProfile> opus(
            RecordSettingManager::getInstance()->createAudioEncodingProfile(AUDIO_ENCODER_OPUS));
        opus->setSampleRate(48000);
        opus->setChannel(2);
        opus->setBitrate(128000);
        profile.addAudioProfile(opus.get());
        return profile;
    }

    // Both ids start at -1 and must still be -1 afterwards. A wrong sink id turns the result
    // false, while a wrong encoder id or a leftover encoder fails with its own message.
    bool refusedRecord(KivGstEncodingProfile profile, FILE_FORMAT format, const QString& path)
    {
        int encoderId = -1;
        int sinkId = -1;
        KivGstRecordParam param(format, path);
        const bool added = controller.addRecord(profile, encoderId, param, sinkId, false);
        EXPECT_EQ(encoderId, -1) << "a refused recording hands back an encoder";
        EXPECT_EQ(encodersLeftBehind(), 0);
        return !added && sinkId == -1;
    }

    // A refusal that comes after the encoder was made could leave it in the graph, so the engine
    // is searched as well as the returned id checked.
    bool refusedStream(const QString& server)
    {
        int encoderId = -1;
        int sinkId = -1;
        KivGstRtmpStreamParam param;
        param.setRtmpStream(server, QString());
        KivGstEncodingProfile profile = RecordSettingManager::getInstance()->getRecordQualityParam(30).profile;
        const bool added = controller.addStream(profile, encoderId, param, sinkId);
        EXPECT_EQ(encoderId, -1) << "a refused stream hands back an encoder";
        EXPECT_EQ(encodersLeftBehind(), 0);
        return !added;
    }

    bool refusedSource(int type, const QString& file)
    {
        AVSource source;
        source.type = type;
        source.filePath = file;
        // The id is checked beside the return value, because a caller could otherwise go on using
        // a source that does not exist.
        return !controller.createSource(&source) && source.srcId == -1;
    }

    // A canvas text: its words, its place and its size.
    bool refusedText(const QString& words, int x, int y, int width, int height)
    {
        AVSource text;
        text.type = AVSource::TEXT;
        text.text = words;
        text.x = x;
        text.y = y;
        text.width = width;
        text.height = height;
        return !controller.createSource(&text) && text.srcId == -1;
    }

    // A placement the graph must not take: the picture keeps the one it has.
    bool refusedPlacement(int x, int width)
    {
        // Read from the graph at each call and not compared with fixed numbers, so the check holds
        // whatever place the picture has.
        const KivGstOverlayParam before = graph->getOverlayInfo(still.srcId);
        // Works on a copy, so the bad values do not stay in the shared record and reach the next
        // call.
        AVSource moved = still;
        moved.x = x;
        moved.width = width;
        const bool refused = !scene.sendPlacement(moved);
        // The content edit gets the same bad record, because it must not move the picture either.
        controller.editSourceContent(moved);
        const KivGstOverlayParam after = graph->getOverlayInfo(still.srcId);
        return refused && after.x == before.x && after.width == before.width;
    }

    bool refusedSnapshot(int sourceId, const QString& path)
    {
        const bool refused = !controller.captureVideoSource(sourceId, IMAGE_FORMAT_PNG, path);
        // A pending flag left set would mean that the file could still appear later. isFile is
        // false for an empty path and for a folder, so the row that names an existing folder
        // passes here as well.
        return refused && !controller.m_snapshotPending && !QFileInfo(path).isFile();
    }

    bool refusedPicture(const QRect& rect, const QString& file, double opacity)
    {
        controller.createImageOnVideo(rect, file, float(opacity));
        // The refusal is read from whether a picture is shown, so none may be on display
        // beforehand. The helpers that draw one remove it again.
        return !controller.m_pictures->shown();
    }

    // A drawn picture keeps its place and opacity when a move carries a wrong value.
    bool refusedPictureMove(const QRect& rect, double opacity)
    {
        // A valid picture is drawn first, because a move without one would not reach the check on
        // the new values. The result tells only that this picture was drawn; the refusal itself is
        // proved by the log line the test looks for.
        controller.createImageOnVideo(QRect(0, 0, 64, 64), picture, 0.5f);
        const bool drawn = controller.m_pictures->shown();
        controller.updateImageOnVideo(rect, float(opacity));
        controller.removeImageOnVideo();
        return drawn;
    }
};

// One row of the table: a label for failure messages, the name expected in the log, and the call,
// which returns true when the refusal left things as they should be.
struct RefusedCall {
    const char* what;
    // The function whose refusal line is looked for.
    const char* function;
    std::function<bool()> refused;
};

TEST_F(RefusedCalls, EachIsRefusedAtOnceWithItsLineAndTheRecordingGoesOn)
{
    // No file is ever written under this name, though its folder exists.
    const QString missing = media.filePath("missing.png");
    const RefusedCall rows[] = {
        {"a source without its record", "createSource",
         [this] { return !controller.createSource(nullptr); }},
        {"a canvas picture without a file name", "createSource",
         [this] { return refusedSource(AVSource::IMAGE, QString()); }},
        {"a canvas picture whose file is missing", "createSource",
         [&] { return refusedSource(AVSource::IMAGE, missing); }},
        {"a film whose file is missing", "createSource",
         [&] { return refusedSource(AVSource::FILM, missing); }},
        {"a film named by a folder", "createSource",
         [this] { return refusedSource(AVSource::FILM, media.path()); }},
        {"a text without words", "createSource", [this] { return refusedText(QString(), 0, 0, 320, 90); }},
        {"a text without words at -1 x -1", "createSource", [this] { return refusedText(QString(), 0, 0, -1, -1); }},
        {"a text of 100000 x 100000 at INT_MIN", "createSource",
         [this] {
             // Even with a width of 100000 the right edge lies at -2147383648, far left of the
             // canvas. The position is the extreme value here as well as the size being huge.
             const int far = std::numeric_limits<int>::min();
             return refusedText(QStringLiteral("far"), far, far, 100000, 100000);
         }},
        {"a source of type 999", "createSource", [this] { return refusedSource(999, QString()); }},
        {"the levels of no source list", "getMaxAudioLevels",
         [this] { return controller.getMaxAudioLevels(nullptr).isEmpty(); }},
        {"a negative width", "sendPlacement", [this] { return refusedPlacement(0, -5); }},
        {"a huge width", "sendPlacement", [this] { return refusedPlacement(0, 1 << 30); }},
        {"a place far off the canvas", "sendPlacement",
         [this] { return refusedPlacement(std::numeric_limits<int>::min(), 320); }},
        {"a canvas of -1 x -1 at 0/0", "startPreviewEmpty",
         [this] { return !controller.startPreviewEmpty(QSize(-1, -1), KivGstFrameRate(0, 0)); }},
        {"a huge canvas", "startPreviewEmpty",
         [this] { return !controller.startPreviewEmpty(QSize(100000, 100000), KivGstFrameRate(30, 1)); }},
        {"a canvas rate over nothing", "startPreviewEmpty",
         [this] { return !controller.startPreviewEmpty(QSize(1280, 720), KivGstFrameRate(30, 0)); }},
        {"a negative canvas rate", "startPreviewEmpty",
         [this] { return !controller.startPreviewEmpty(QSize(1280, 720), KivGstFrameRate(-30, 1)); }},
        {"a canvas rate of 100000", "startPreviewEmpty",
         [this] { return !controller.startPreviewEmpty(QSize(1280, 720), KivGstFrameRate(100000, 1)); }},
        {"a capture of -1 x -1", "startPreview",
         [this] {
             // The rate of 30/1 is valid, so the size is what has to be refused; the next row
             // turns this round with a valid size and a rate of 0/0.
             return !controller.startPreview("cam", -1, -1, 30, 1, VIDEO_FORMAT_NV12, VIDEO_DECODER_SOFTWARE);
         }},
        {"a capture at 0/0", "startPreview",
         [this] {
             return !controller.startPreview("cam", 1280, 720, 0, 0, VIDEO_FORMAT_NV12, VIDEO_DECODER_SOFTWARE);
         }},
        {"removing an unknown source", "deleteSource", [this] { controller.deleteSource(4242); return true; }},
        {"a delay of an unknown source", "setAudioDelay", [this] { return !controller.setAudioDelay(4242, 100); }},
        {"a negative delay", "setAudioDelay", [this] { return !controller.setAudioDelay(tone, -1); }},
        {"a delay of 2^30 ms", "setAudioDelay", [this] { return !controller.setAudioDelay(tone, 1 << 30); }},
        {"a snapshot of an unknown source", "captureVideoSource",
         [this] { return refusedSnapshot(4242, media.filePath("unknown.png")); }},
        {"a snapshot without a file name", "captureVideoSource",
         [this] { return refusedSnapshot(-1, QString()); }},
        {"a snapshot named by a folder", "captureVideoSource",
         [this] { return refusedSnapshot(-1, media.path()); }},
        {"a recording without a file name", "addRecord",
         [this] {
             // The profile is the preset's own and fits the container, which leaves the empty path
             // as the reason for the refusal.
             return refusedRecord(RecordSettingManager::getInstance()->getRecordQualityParam(30).profile,
                                  FILE_FORMAT_MP4, QString());
         }},
        {"a recording named by a folder", "addRecord",
         [this] {
             // The folder exists, so a check that the path merely exists would not be enough.
             return refusedRecord(RecordSettingManager::getInstance()->getRecordQualityParam(30).profile,
                                  FILE_FORMAT_MP4, media.path());
         }},
        {"a recording whose container cannot hold its sound", "addRecord",
         [this] { return refusedRecord(opusEncoding(), FILE_FORMAT_MKV, media.filePath("opus.mkv")); }},
        {"a stream without a server", "addStream", [this] { return refusedStream(QString()); }},
        {"a picture at opacity NaN", "createImageOnVideo",
         [this] { return refusedPicture(QRect(0, 0, 64, 64), picture, kNan); }},
        {"a picture at opacity 2", "createImageOnVideo",
         [this] { return refusedPicture(QRect(0, 0, 64, 64), picture, 2.0); }},
        {"a picture of no size", "createImageOnVideo",
         [this] { return refusedPicture(QRect(0, 0, 0, 0), picture, 1.0); }},
        {"a drawn picture whose file is missing", "createImageOnVideo",
         [&] { return refusedPicture(QRect(0, 0, 64, 64), missing, 1.0); }},
        {"a picture moved to opacity infinity", "updateImageOnVideo",
         [this] { return refusedPictureMove(QRect(0, 0, 64, 64), kInfinity); }},
        {"a picture moved to a negative size", "updateImageOnVideo",
         [this] { return refusedPictureMove(QRect(0, 0, -10, -10), 1.0); }},
        {"a warning icon moved to no place", "updateWarningIcon",
         [this] {
             // The icon is drawn through the same picture holder as the drawn pictures. It has to
             // be hidden again, or the rows and the final check that expect no picture would fail.
             controller.showWarningIcon(true, picture, QRect(0, 0, 320, 180));
             const bool drawn = controller.m_pictures->shown();
             controller.updateWarningIcon(QRect());
             controller.showWarningIcon(false, picture, QRect());
             return drawn;
         }},
    };
    QtLogCapture log;
    for (const RefusedCall& row : rows) {
        SCOPED_TRACE(row.what);
        // Without clearing, a line from an earlier row with the same function name would count for
        // this one.
        log.clear();
        // Taken before the call, so the wait below demands three new frames, about 100 ms at 30
        // fps, and cannot be met by frames that had already arrived.
        const int before = recorded->count();
        EXPECT_TRUE(row.refused());
        bool said = false;
        // The name and the word "refused" must stand in the same line, so an unrelated message
        // from that function does not count.
        for (const QtLogCapture::Line& line : log.lines())
            said = said || (line.text.contains(row.function) && line.text.contains("refused"));
        EXPECT_TRUE(said) << "no refusal line of " << row.function;
        // From here on a failure ends the test, since the remaining rows make no sense on another
        // graph or a stopped canvas.
        ASSERT_EQ(controller.m_graph, graph) << "the graph was replaced";
        ASSERT_TRUE(controller.isPreviewing());
        ASSERT_TRUE(recorded->waitFor(before + 3)) << "the recording stopped";
    }
    // Every row that drew something has removed it by now.
    EXPECT_FALSE(controller.m_pictures->shown());

    // The controller is the GUI thread's: many refused calls in a row, as eight callers of 200
    // calls each would make them there.
    int refusedInBurst = 0;
    // The four kinds take turns, so each is called 400 times in the 1600 calls.
    for (int call = 0; call < 8 * 200; ++call) {
        switch (call % 4) {
        case 0: refusedInBurst += refusedSource(AVSource::IMAGE, QString()) ? 1 : 0; break;
        case 1: refusedInBurst += refusedPlacement(0, -5) ? 1 : 0; break;
        // The counts are swapped here: this call returns true when a preview starts, which is the
        // case that must not be counted.
        case 2: refusedInBurst += controller.startPreviewEmpty(QSize(0, 0), KivGstFrameRate(30, 1)) ? 0 : 1; break;
        default: refusedInBurst += refusedSnapshot(4242, media.filePath("burst.png")) ? 1 : 0; break;
        }
    }
    EXPECT_EQ(refusedInBurst, 8 * 200);
    ASSERT_EQ(controller.m_graph, graph);

    // Asks for 60 more frames, about two seconds, to show that the recording also outlasted the
    // burst.
    const int afterRows = recorded->count();
    ASSERT_TRUE(recorded->waitFor(afterRows + 60));
    // The sink is stopped before the file is decoded, so that the container is complete.
    ASSERT_TRUE(stopSink(recordingSink));
    const QString file = PlaybackListManager::getInstance()->getFileNameByGroupKey(recordingKey);
    const Decoded decoded = decode(file);
    EXPECT_EQ(decoded.errors, QString()) << file.toStdString();
    // At least this many frames had reached the sink before the stop, so a file with fewer has
    // lost some on the way.
    EXPECT_GE(decoded.frames, afterRows + 60);
    // A silent recording, or one whose level could not be read and stayed at -200, falls below
    // this limit.
    EXPECT_GT(decoded.meanDb, -40.0) << "the film's tone is not in the recording";
}
