// The canvas graph's public calls with values they cannot act on: each is refused, changes
// nothing, and the canvas records its picture and its sound as before.
#include "KivTestEngine.h"
#include "KivTestHeldStart.h"
#include "KivTestPadProbe.h"
#include "KivTestBufferCount.h"
#include "KivTestPlacement.h"
#include "KivTestProfiles.h"
#include "KivTestTextParams.h"
#include "SoundMeasure.h"
#include "media/TestFilms.h"
#include "../../output/OutputTestGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/param/KivGstAudioOutputParam.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstSrtStreamParam.h"
#include "core/param/KivGstVideoMixerParam.h"
#include "core/param/KivGstWebrtcParam.h"
#include "device/GraphHelperDevice.h"
#include "device/KivGstAudioDevice.h"
#include "device/KivGstDeviceMonitor.h"
#include "device/audio/AudioDevice.h"
#include "graph/variants/KivGstPipGraph.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

using ZuririVEV::Graph::KivGstPipGraph;

namespace {

constexpr QSize kCanvas(1280, 720);
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

bool sameOverlay(const KivGstOverlayParam& a, const KivGstOverlayParam& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.rotate == b.rotate
           && a.flip == b.flip && a.alpha == b.alpha && a.zOrder == b.zOrder && a.crop == b.crop;
}

// The desktop's sound as the device monitor names it, and the format it runs in; empty without a
// sound server.
QString desktopSound(AudioStreamBasicDescription& format)
{
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    if (monitor->desktopAudioDeviceSize() == 0)
        return {};
    const QString path = monitor->desktopAudioDevice(0).descriptorPath;
    KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE;
    int device = -1;
    if (!GraphHelper::getAudioDevicePath(path, product, device))
        return {};
    if (AudioDevice(AudioDevice::DEVICE_TYPE_INPUT, unsigned(device)).getStreamFormat(&format) != 0)
        return {};
    return path;
}

KivGstEncodingProfile encoderOf(QSize size, unsigned int videoKbps, unsigned int keyFrames = 30)
{
    ZuririVEV::Encoder::SoftwareH264EncodingProfile video;
    video.setResolution(size);
    video.setFrameRate(KivGstFrameRate(30, 1));
    video.setBitrate(videoKbps);
    video.setKeyFrameInterval(keyFrames);
    ZuririVEV::Encoder::SoftwareAacEncodingProfile audio;
    KivGstEncodingProfile profile;
    profile.addVideoProfile(&video);
    profile.addAudioProfile(&audio);
    return profile;
}

// A running 1280x720 canvas with a test pattern, a text, a film and the desktop's sound on it.
class FrontGraphTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        AudioStreamBasicDescription format;
        if (desktopSound(format).isEmpty())
            GTEST_SKIP() << "no desktop sound (PulseAudio not answering)";
        film = TestFilms::make(dir.path(), "film.mp4", TestFilms::Kind::Mp4H264Aac, 15000);
        ASSERT_FALSE(film.isEmpty());
        graph = std::make_unique<KivGstPipGraph>(kCanvas, false);
        QObject::connect(graph.get(), &KivGstBaseGraph::deleteSinkStatus, graph.get(),
                         [this](DELETE_SINK_STATUS, int id) { deleted << id; }, Qt::DirectConnection);
        QObject::connect(graph.get(), &KivGstBaseGraph::addSourceStatus, graph.get(),
                         [this](ADD_SOURCE_STATUS status, int id) { (status == ADD_SOURCE_STATUS_SUCCESS ? added : refused) << id; },
                         Qt::DirectConnection);
        ASSERT_TRUE(graph->runGraph());
        gst_element_get_state(graph->getPipeline(), nullptr, nullptr, 5 * GST_SECOND);
        P = attach(graph->createVideoTestSourceSync(VIDEO_PATTERN_SMPTE, QSize(320, 240), KivGstFrameRate(30, 1)), place(0, 0, 640, 360));
        KivGstTextParam words = textParam(QStringLiteral("front"));
        T = attach(graph->createTextSourceSync(words), place(0, 360, 640, 120));
        F = attach(graph->createFilmSourceSync(film, FILM_PLAY_MODE_REPEAT, true, "default", false), place(640, 0, 640, 360));
        // The sound is asked for in the format its device runs in once the canvas plays. The sound
        // server moves an idle sink, and its monitor with it, to the rate of the next stream that
        // starts on it, as the film's monitor may do late: a join that move overtook is asked again.
        static const QString formatRefused = QStringLiteral("Failed to commit audio device format to system.");
        for (int attempt = 0; attempt < 5 && A < 0; ++attempt) {
            desktopPath = desktopSound(format);
            rate = int(format.mSampleRate);
            channels = int(format.mChannelsPerFrame);
            const qsizetype refusedBefore = KivTestEngine::logText().count(formatRefused);
            A = attachSound(graph->createDesktopAudioCaptureDeviceSync(desktopPath, rate, AUDIO_FORMAT_S16LE, channels));
            if (A < 0 && KivTestEngine::logText().count(formatRefused) == refusedBefore)
                break;
        }
        ASSERT_TRUE(P >= 0 && T >= 0 && F >= 0 && A >= 0) << P << " " << T << " " << F << " " << A << "\n" << errorLines().toStdString();
        ASSERT_TRUE(graph->setVolume(A, 0, 1.0));
        ASSERT_TRUE(graph->setPitch(F, 1.0f));
        placed = graph->getOverlayInfo(P);
    }
    void TearDown() override
    {
        if (graph)
            graph->stopGraph();
        graph.reset();
    }

    // The engine's error lines so far: why a source did not join.
    static QString errorLines()
    {
        QStringList errors;
        for (const QString& line : KivTestEngine::logText().split('\n'))
            if (line.contains(QLatin1String(" ERROR ")))
                errors << line;
        return errors.join('\n');
    }

    // A picture is placed before it joins: a text is drawn at its placement's size.
    int attach(int id, const KivGstOverlayParam& where)
    {
        if (id < 0 || !graph->setOverlayInfo(id, where) || !graph->addSourceToGraphSync(id))
            return -1;
        return id;
    }
    // The sound joins once its device runs in the format asked for, as the graph reports.
    int attachSound(int id)
    {
        if (id < 0 || !graph->addSourceToGraphAsync(id))
            return -1;
        const bool answered = KivTestEngine::waitFor([&] { return added.contains(id) || refused.contains(id); }, 30000);
        return answered && added.contains(id) ? id : -1;
    }

    // What the rows must leave as it was: the pattern's place, the sound's volume and mute, the
    // film's pitch, and a running graph.
    void expectUnchanged(const std::string& row)
    {
        SCOPED_TRACE(row);
        EXPECT_TRUE(graph->isGraphRunning());
        EXPECT_TRUE(sameOverlay(graph->getOverlayInfo(P), placed));
        double volume = 0;
        EXPECT_TRUE(graph->getVolume(A, 0, volume));
        EXPECT_EQ(volume, 1.0);
        bool mute = true;
        EXPECT_TRUE(graph->getMute(A, 0, mute));
        EXPECT_FALSE(mute);
        float pitch = 0;
        EXPECT_TRUE(graph->getPitch(F, pitch));
        EXPECT_EQ(pitch, 1.0f);
    }

    // The engine's lines that contain the text among those it wrote since the log had this size.
    static int linesSince(qsizetype logged, const QString& text)
    {
        int lines = 0;
        for (const QString& line : KivTestEngine::logText().mid(logged).split('\n'))
            lines += line.contains(text) ? 1 : 0;
        return lines;
    }

    // A refusal says so in one line naming the call and the value; a row without a line is not looked at.
    static void expectOneLine(qsizetype logged, const QString& line, const char* row)
    {
        if (line.isEmpty())
            return;
        EXPECT_EQ(linesSince(logged, line), 1) << row << ": no single line \"" << line.toStdString() << "\"";
    }

    // A sink that the canvas had and no longer has: a short recording, deleted with its encoder.
    int removedSink()
    {
        const int encoder = graph->addEncoder(h264At(kCanvas));
        KivGstRecordParam param(FILE_FORMAT_MKV, dir.filePath("removed.mkv"));
        const int sinkId = graph->addRecord(param, encoder);
        KivTestSinkCount sent(graph->getPipeline(), sinkId);
        if (sinkId < 0 || !sent.waitForMore(10) || !graph->deleteSink(sinkId))
            return -2;
        const bool gone = KivTestEngine::waitFor([&] { return deleted.contains(sinkId); }, 30000);
        return gone && graph->deleteEncoder(encoder) ? sinkId : -2;
    }

    // A short recording of the canvas decodes whole, with its frames and the film's tone.
    void expectRecordsAsBefore()
    {
        const QString path = dir.filePath("after.mkv");
        KivGstRecordParam param(FILE_FORMAT_MKV, path);
        const int sinkId = graph->addRecord(param, graph->addEncoder(h264At(kCanvas)));
        ASSERT_GE(sinkId, 0) << KivTestEngine::logText().right(2000).toStdString();
        KivTestSinkCount sent(graph->getPipeline(), sinkId);
        ASSERT_TRUE(sent.waitForMore(60)) << sent.count();
        ASSERT_TRUE(graph->deleteSink(sinkId));
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return deleted.contains(sinkId); }, 30000));
        const DecodedMedia media = decodeMedia(path);
        ASSERT_TRUE(media.ran) << media.errors.toStdString();
        EXPECT_EQ(media.errors, QString());
        // Every frame the recording was given is in the file.
        EXPECT_EQ(media.videoFrames, sent.count());
        const QByteArray sound = SoundMeasure::decodeAudio(path);
        ASSERT_FALSE(sound.isEmpty());
        EXPECT_GT(SoundMeasure::toneShare(sound, 440), 0.3)
            << SoundMeasure::profile(SoundMeasure::windowLevels(sound), -12, 12).toStdString();
    }

    QTemporaryDir dir;
    QString desktopPath;
    QString film;
    int rate = 0;
    int channels = 0;
    std::unique_ptr<KivGstPipGraph> graph;
    QList<int> deleted;
    QList<int> added;
    QList<int> refused;
    int P = -1, T = -1, F = -1, A = -1;
    KivGstOverlayParam placed;
};

struct Row {
    const char* call;
    std::function<bool()> act;
    // The refusal's line; rows without one are not looked up in the log.
    QString line = {};
};

} // namespace

// Calls answered by true or false: each wrong value answers false and changes nothing.
TEST_F(FrontGraphTest, CallsThatCannotActAnswerFalseAndChangeNothing)
{
    KivGstPipGraph& g = *graph;
    const auto overlay = [this](std::function<void(KivGstOverlayParam&)> change) {
        return [this, change] {
            KivGstOverlayParam param = placed;
            change(param);
            return graph->setOverlayInfo(P, param);
        };
    };
    const std::vector<Row> placements = {
        {"width -1", overlay([](auto& o) { o.width = -1; })},
        {"width 100000", overlay([](auto& o) { o.width = 100000; })},
        {"height -1", overlay([](auto& o) { o.height = -1; })},
        {"height 100000", overlay([](auto& o) { o.height = 100000; })},
        {"x INT_MIN", overlay([](auto& o) { o.x = INT_MIN; })},
        {"y INT_MAX", overlay([](auto& o) { o.y = INT_MAX; })},
        {"alpha NaN", overlay([](auto& o) { o.alpha = kNaN; })},
        {"alpha +inf", overlay([](auto& o) { o.alpha = kInf; })},
        {"alpha -1", overlay([](auto& o) { o.alpha = -1; })},
        {"crop -100", overlay([](auto& o) { o.crop.left = -100; })},
        {"rotate 99", overlay([](auto& o) { o.rotate = KivGstOverlayParam::SOURCE_ROTATE(99); })},
        {"flip 99", overlay([](auto& o) { o.flip = KivGstOverlayParam::SOURCE_FLIP(99); })},
        {"unknown id", [&] { return g.setOverlayInfo(999, placed); }},
        {"preview 100000x100000", [&] { return g.setPreviewResolution(QSize(100000, 100000)); }},
        {"preview 0x0", [&] { return g.setPreviewResolution(QSize(0, 0)); }},
        {"z-order INT_MAX", overlay([](auto& o) { o.zOrder = INT_MAX; }), "setOverlayInfo refused: z-order 2147483647"},
        {"z-order -1", overlay([](auto& o) { o.zOrder = -1; }), "setOverlayInfo refused: z-order -1"},
        {"preview latency -1", [&] { return g.setPreviewLatency(-1); }, "setPreviewLatency refused: preview latency (ms) -1"},
        {"preview latency 2^62", [&] { return g.setPreviewLatency(qint64(1) << 62); },
         "setPreviewLatency refused: preview latency (ms) 4611686018427387904"},
        {"preview latency of a running graph", [&] { return g.setPreviewLatency(120); },
         "setPreviewLatency refused: latency 120 ms: the graph runs"},
        {"mixer latency 2^32-1",
         [&] {
             unsigned int before = 0;
             unsigned int after = 0;
             g.getVideoMixerLatency(before);
             const bool taken = g.updateVideoMixerLatency(UINT_MAX);
             g.getVideoMixerLatency(after);
             return taken || after != before;
         },
         "updateVideoMixerLatency refused: mixer latency (ms) 4294967295"},
        {"attaching the attached pattern", [&] { return g.addSourceToGraphSync(P); },
         QStringLiteral("addSourceToGraphSync refused: source %1 is already attached").arg(P)},
        {"attaching the attached text, async", [&] { return g.addSourceToGraphAsync(T); },
         QStringLiteral("addSourceToGraphAsync refused: source %1 is already attached").arg(T)},
        {"range conversion of an unknown id", [&] { return g.enableYuvFullToLimited(999999, true); },
         "enableYuvFullToLimited refused: source 999999 is no video capture of the graph"},
    };
    const std::vector<Row> films = {
        {"play mode 99", [&] { return g.setFilmPlayMode(F, FILM_PLAY_MODE(99)); }},
        {"position -1", [&] { return g.setFilmPosition(F, -1); }},
        {"position 2^62", [&] { return g.setFilmPosition(F, qint64(1) << 62); }},
        {"position of an unknown id", [&] { return g.setFilmPosition(999, 0); }},
        {"play mode of an unknown id", [&] { return g.setFilmPlayMode(999999, FILM_PLAY_MODE_REPEAT); },
         "setFilmPlayMode refused: source 999999 is no film of the graph"},
    };
    const std::vector<Row> sound = {
        {"pitch NaN", [&] { return g.setPitch(F, float(kNaN)); }},
        {"pitch inf", [&] { return g.setPitch(F, float(kInf)); }},
        {"pitch -1", [&] { return g.setPitch(A, -1.0f); }},
        {"echo intensity NaN", [&] { return g.setEcho(A, 100, float(kNaN), 0.5f); }},
        {"echo feedback inf", [&] { return g.setEcho(A, 100, 0.5f, float(kInf)); }},
        {"echo delay 100000", [&] { return g.setEcho(A, 100000, 0.5f, 0.5f); }},
        {"volume NaN", [&] { return g.setVolume(A, 0, kNaN); }},
        {"volume inf", [&] { return g.setVolume(A, 0, kInf); }},
        {"volume -1", [&] { return g.setVolume(A, 0, -1); }},
        {"audio delay -5", [&] { return g.setAudioDelay(A, 0, -5); }},
        {"level interval INT_MAX",
         [&] {
             const bool taken = g.setAudioLevelsUpdatingInterval(A, 0, INT_MAX);
             int interval = 0;
             g.getAudioLevelsUpdatingInterval(A, 0, interval);
             return taken || interval == INT_MAX;
         },
         "setAudioLevelsUpdatingInterval refused: level interval (ms) 2147483647"},
    };
    // Settings that answer nothing: their line is their answer, and a source made after them joins.
    const std::vector<Row> settings = {
        {"drawn picture at alpha +inf", [&] { g.updateImageOverlayParam(QRect(0, 0, 64, 64), kInf); return false; },
         "updateImageOverlayParam refused: alpha inf"},
        {"mixer sound 0 Hz, 0 channels", [&] { g.setAudioMixerOutputProperty(0, 0); return false; },
         "setAudioMixerOutputProperty refused: sample rate 0"},
        {"mixer sound -1 Hz, -1 channels", [&] { g.setAudioMixerOutputProperty(-1, -1); return false; },
         "setAudioMixerOutputProperty refused: sample rate -1"},
        {"video output 99", [&] { g.setVideoOutput(VIDEO_OUTPUT(99)); return false; },
         "setVideoOutput refused: video output 99"},
        {"audio input 99", [&] { g.setAudioInput(AUDIO_INPUT(99)); return false; },
         "setAudioInput refused: audio input 99"},
        {"mixer rate 0/0",
         [&] {
             ZuririVEV::Graph::KivGstVideoMixerParam mixer;
             mixer.frameRate = KivGstFrameRate(0, 0);
             g.setVideoMixerOutputProperty(mixer);
             return false;
         },
         "setVideoMixerOutputProperty refused: frame rate 0/0"},
    };
    const std::vector<Row> tracks = {
        {"volume track -1", [&] { return g.setVolume(A, -1, 0.5); }},
        {"volume track 99", [&] { return g.setVolume(A, 99, 0.5); }},
        {"mute track -1", [&] { return g.setMute(A, -1, true); }},
        {"mute track 99", [&] { return g.setMute(A, 99, true); }},
        {"levels track -1", [&] { return g.enableCalculatingAudioLevels(A, -1, true); }},
        {"levels track 99", [&] { return g.enableCalculatingAudioLevels(A, 99, true); }},
        {"monitor track -1", [&] { return g.addAudioMonitor(A, -1); }},
        {"monitor track 99", [&] { return g.addAudioMonitor(A, 99); }},
        {"monitor off track -1", [&] { return g.removeAudioMonitor(A, -1); }},
        {"monitor off track 99", [&] { return g.removeAudioMonitor(A, 99); }},
        {"mute of an unknown id", [&] { return g.setMute(999, 0, true); }},
    };
    for (const auto* table : {&placements, &films, &sound, &tracks, &settings}) {
        for (const Row& row : *table) {
            const qsizetype logged = KivTestEngine::logText().size();
            EXPECT_FALSE(row.act()) << row.call;
            expectOneLine(logged, row.line, row.call);
            expectUnchanged(row.call);
        }
    }
    KivGstTextParam words = textParam(QStringLiteral("after"));
    const int text = attach(graph->createTextSourceSync(words), place(640, 360, 640, 120));
    EXPECT_GE(text, 0) << errorLines().toStdString();
    EXPECT_TRUE(graph->removeSourceFromGraphSync(text) && graph->deleteSource(text));
    expectRecordsAsBefore();
}

// Calls answered by an id: each wrong value answers -1 and makes nothing.
TEST_F(FrontGraphTest, SourcesAndOutputsThatCannotWorkGetNoId)
{
    using G = KivGstPipGraph;
    const QString desktop = desktopPath;
    const int sampleRate = rate;
    const int encoder = graph->addEncoder(h264At(QSize(320, 240)));
    ASSERT_GE(encoder, 0);
    const auto srtTo = [](int port) {
        KivGstSrtStreamParam param;
        param.setSrtStream(QStringLiteral("127.0.0.1"), port);
        return param;
    };
    const auto server = [](G& g, int port) {
        return g.createServerSourceSync(SERVER_SOURCE_TYPE(0), port, ZuririVEV::KivGstAudioOutputParam(), 120, true);
    };
    KivGstWebrtcParam noSession;
    const struct {
        const char* call;
        std::function<int(G&)> act;
        // The refusal's line; rows without one are not looked up in the log.
        QString line = {};
    } rows[] = {
        {"test source 0x0", [](G& g) { return g.createVideoTestSourceSync(VIDEO_PATTERN_SMPTE, QSize(0, 0), KivGstFrameRate(30, 1)); }},
        {"test source 0x0, async", [](G& g) { return g.createVideoTestSourceAsync(VIDEO_PATTERN_SMPTE, QSize(0, 0), KivGstFrameRate(30, 1)); }},
        {"test source rate 0/0", [](G& g) { return g.createVideoTestSourceSync(VIDEO_PATTERN_SMPTE, QSize(320, 240), KivGstFrameRate(0, 0)); }},
        {"test source 100000 wide", [](G& g) { return g.createVideoTestSourceSync(VIDEO_PATTERN_SMPTE, QSize(100000, 240), KivGstFrameRate(30, 1)); }},
        {"text of size -5", [](G& g) { KivGstTextParam p = textParam("small", -5); return g.createTextSourceSync(p); }},
        {"network from \"\"", [](G& g) { return g.createNetworkSourceSync(QUrl(), "default", false); }},
        {"network from \"not a url\"", [](G& g) { return g.createNetworkSourceSync(QUrl("not a url"), "default", false); }},
        {"desktop sound of 0 channels", [=](G& g) { return g.createDesktopAudioCaptureDeviceSync(desktop, sampleRate, AUDIO_FORMAT_S16LE, 0); }},
        {"desktop sound of 1000 channels", [=](G& g) { return g.createDesktopAudioCaptureDeviceSync(desktop, sampleRate, AUDIO_FORMAT_S16LE, 1000); }},
        {"desktop sound at 0 Hz", [=](G& g) { return g.createDesktopAudioCaptureDeviceSync(desktop, 0, AUDIO_FORMAT_S16LE, 2); }},
        {"server on port -1", [=](G& g) { return server(g, -1); }},
        {"server on port 70000", [=](G& g) { return server(g, 70000); }},
        {"encoder of 0x0", [](G& g) { return g.addEncoder(encoderOf(QSize(0, 0), 2000)); }},
        {"encoder of bitrate 0", [](G& g) { return g.addEncoder(encoderOf(QSize(320, 240), 0)); }},
        {"RTSP server on port -1", [](G& g) { return g.addRtspServer(-1); }},
        {"RTSP server on port 70000", [](G& g) { return g.addRtspServer(70000); }},
        {"SRT to port 70000", [=](G& g) { KivGstSrtStreamParam p = srtTo(70000); return g.addStream(p, encoder); }},
        {"SRT to port 0", [=](G& g) { KivGstSrtStreamParam p = srtTo(0); return g.addStream(p, encoder); }},
        {"preview without renderer", [](G& g) { return g.addPrevew(nullptr); }},
        {"test source of pattern 99",
         [](G& g) { return g.createVideoTestSourceSync(VIDEO_PATTERN(99), QSize(320, 240), KivGstFrameRate(30, 1)); },
         "createVideoTestSourceSync refused: pattern 99"},
        {"text \"\"", [](G& g) { KivGstTextParam p = textParam(QString()); return g.createTextSourceSync(p); },
         "createTextSourceSync refused: text \"\" is empty"},
        {"desktop sound from \"\"",
         [=](G& g) { return g.createDesktopAudioCaptureDeviceSync(QString(), sampleRate, AUDIO_FORMAT_S16LE, 2); },
         "createDesktopAudioCaptureDeviceSync refused: device path \"\" is empty"},
        {"encoder of key-frame interval 0", [](G& g) { return g.addEncoder(encoderOf(QSize(320, 240), 2000, 0)); },
         "addEncoder refused: key-frame interval (frames) 0"},
        {"WebRTC of an empty parameter", [&](G& g) { return g.addWebrtc(noSession); },
         "addWebrtc refused: address \"\" is not an address"},
        {"streaming status of an unknown sink", [](G& g) { return g.getStreamingStatus(4242); },
         "getStreamingStatus refused: sink 4242 is no stream of the graph"},
    };
    for (const auto& row : rows) {
        const qsizetype logged = KivTestEngine::logText().size();
        EXPECT_EQ(row.act(*graph), -1) << row.call;
        expectOneLine(logged, row.line, row.call);
        expectUnchanged(row.call);
    }
    // A sink once removed has no status either.
    const int removed = removedSink();
    ASSERT_GE(removed, 0);
    const qsizetype logged = KivTestEngine::logText().size();
    EXPECT_EQ(graph->getStreamingStatus(removed), -1);
    expectOneLine(logged, QStringLiteral("getStreamingStatus refused: sink %1 is no stream of the graph").arg(removed),
                  "streaming status of a removed sink");
    // Nothing the rows refused took an id: the next source is numbered after the fixture's own.
    const int next = graph->createVideoTestSourceSync(VIDEO_PATTERN_SNOW, QSize(64, 48), KivGstFrameRate(30, 1));
    EXPECT_EQ(next, A + 1);
    EXPECT_TRUE(graph->deleteSource(next));
    // What the page sends for a device that lists no formats stays taken: -1, the device's own.
    const int own = graph->createDesktopAudioCaptureDeviceAsync(desktop, -1, AUDIO_FORMAT_S16LE, -1);
    EXPECT_GE(own, 0) << errorLines().toStdString();
    EXPECT_TRUE(graph->deleteSource(own));
    ASSERT_TRUE(graph->deleteEncoder(encoder));
    expectRecordsAsBefore();
}

// Eight threads make two hundred wrong calls each at once: every one is refused, nothing hangs or
// crashes, and the canvas still records.
TEST_F(FrontGraphTest, WrongCallsFromEightThreadsAtOnceAreAllRefused)
{
    std::atomic<int> accepted{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            KivGstOverlayParam wild = place(INT_MIN, 0, -1, 100000);
            wild.alpha = kNaN;
            for (int i = 0; i < 200; ++i) {
                switch ((t + i) % 8) {
                case 0: accepted += graph->setOverlayInfo(P, wild); break;
                case 1: accepted += graph->setVolume(A, 99, kNaN); break;
                case 2: accepted += graph->setMute(A, -1, true); break;
                case 3: accepted += graph->setPitch(F, float(kInf)); break;
                case 4: accepted += graph->setFilmPosition(F, -1); break;
                case 5: accepted += graph->createVideoTestSourceAsync(VIDEO_PATTERN_SMPTE, QSize(0, 0), KivGstFrameRate(0, 0)) >= 0; break;
                case 6: accepted += graph->addRtspServer(70000) >= 0; break;
                default: accepted += graph->setEcho(A, 100, float(kNaN), float(kInf)); break;
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(accepted.load(), 0);
    expectUnchanged("eight threads");
    expectRecordsAsBefore();
}

// A stopped graph says so, and takes no new sources or outputs until it runs again.
TEST(FrontGraphStopTest, AStoppedGraphIsNotRunningAndTakesNothingNew)
{
    KivTestEngine::start();
    KivGstPipGraph graph(QSize(320, 180), false);
    ASSERT_TRUE(graph.runGraph());
    EXPECT_TRUE(graph.isGraphRunning());
    graph.stopGraph();
    EXPECT_FALSE(graph.isGraphRunning());

    KivGstTextParam words = textParam(QStringLiteral("late"));
    EXPECT_EQ(graph.createVideoTestSourceSync(VIDEO_PATTERN_SMPTE, QSize(320, 240), KivGstFrameRate(30, 1)), -1);
    EXPECT_EQ(graph.createTextSourceSync(words), -1);
    EXPECT_EQ(graph.addEncoder(h264At(QSize(320, 180))), -1);
    EXPECT_TRUE(KivTestEngine::logText().contains("createTextSourceSync refused: the graph is stopped"));

    // Run again, it takes them as a new graph would.
    ASSERT_TRUE(graph.runGraph());
    EXPECT_TRUE(graph.isGraphRunning());
    const int text = graph.createTextSourceSync(words);
    EXPECT_GE(text, 0);
    const int encoder = graph.addEncoder(h264At(QSize(320, 180)));
    EXPECT_GE(encoder, 0);
    EXPECT_TRUE(graph.deleteEncoder(encoder));
    graph.stopGraph();
}

// A live pattern joining a running canvas gets the elements behind it playing before it plays
// itself: its first frame is never refused as flushing, however long the joining thread is held.
TEST(FrontGraphJoinTest, ALivePatternWhoseStartIsHeldStillGivesTheCanvasItsFirstFrame)
{
    KivTestEngine::start();
    KivGstPipGraph graph(QSize(640, 360), false);
    ASSERT_TRUE(graph.runGraph());
    gst_element_get_state(graph.getPipeline(), nullptr, nullptr, 5 * GST_SECOND);
    bool joined = false;
    {
        const KivTestHeldStart hold(graph.getPipeline(), "videotestsrc", GST_STATE_PLAYING);
        const int id = graph.createVideoTestSourceSync(VIDEO_PATTERN_SMPTE, QSize(320, 240), KivGstFrameRate(30, 1));
        joined = id >= 0 && graph.addSourceToGraphSync(id);
    }
    EXPECT_TRUE(joined) << KivTestEngine::logText().right(2000).toStdString();
    graph.stopGraph();
}

namespace {

// A kind of source joining a running canvas, and the element of it that starts to push.
struct HeldJoin {
    const char* kind;
    const char* pusher;
    GstState pushesFrom;
    // How many of the pushers the source has.
    int pushers;
    std::function<int(KivGstPipGraph&, const QString& folder)> create;
    bool joinsAsync;
};

// A picture of one colour in the folder.
QString pictureIn(const QString& folder)
{
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    const QString path = folder + QStringLiteral("/picture.png");
    return picture.save(path, "PNG") ? path : QString();
}

// Buffers that reached the mixer from one pusher since the count began.
struct MixerInput {
    explicit MixerInput(GstElement* pusher)
        : probe(kivTestMixerPadFedBy(pusher), GST_PAD_PROBE_TYPE_BUFFER, [this](GstPadProbeInfo*) {
              ++buffers;
              return GST_PAD_PROBE_OK;
          })
    {
    }
    std::atomic<int> buffers{0};
    KivTestPadProbe probe;
};

} // namespace

// Each kind of source joining a running canvas, with the thread that starts its pushing element
// held right after that element began to push: what it pushes still reaches the canvas's mixers.
TEST(FrontGraphJoinTest, EachKindWhoseStartIsHeldStillReachesTheMixers)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    const QString film = TestFilms::make(dir.path(), "film.mp4", TestFilms::Kind::Mp4H264Aac, 15000);
    ASSERT_FALSE(film.isEmpty());
    AudioStreamBasicDescription format;
    const QString sound = desktopSound(format);
    const HeldJoin rows[] = {
        {"picture", "filesrc", GST_STATE_PAUSED, 1,
         [](KivGstPipGraph& g, const QString& folder) { return g.createImageSourceSync(pictureIn(folder)); }, false},
        {"film", "appsrc", GST_STATE_PLAYING, 2,
         [&](KivGstPipGraph& g, const QString&) { return g.createFilmSourceSync(film, FILM_PLAY_MODE_REPEAT, true, "default", false); },
         false},
        {"desktop sound", "pulsesrc", GST_STATE_PLAYING, 1,
         // In the format its device runs in once the canvas plays.
         [&](KivGstPipGraph& g, const QString&) {
             AudioStreamBasicDescription now;
             const QString path = desktopSound(now);
             return g.createDesktopAudioCaptureDeviceSync(path, int(now.mSampleRate), AUDIO_FORMAT_S16LE,
                                                          int(now.mChannelsPerFrame));
         },
         true},
    };
    for (const HeldJoin& row : rows) {
        SCOPED_TRACE(row.kind);
        if (row.pusher == std::string("pulsesrc") && sound.isEmpty()) {
            std::cout << "no desktop sound (PulseAudio not answering): the sound's row is left out\n";
            continue;
        }
        KivGstPipGraph graph(QSize(640, 360), false);
        std::vector<int> added;
        QObject::connect(&graph, &KivGstBaseGraph::addSourceStatus, &graph,
                         [&](ADD_SOURCE_STATUS status, int id) { added.push_back(status == ADD_SOURCE_STATUS_SUCCESS ? id : -1); },
                         Qt::DirectConnection);
        ASSERT_TRUE(graph.runGraph());
        gst_element_get_state(graph.getPipeline(), nullptr, nullptr, 5 * GST_SECOND);
        const auto before = kivTestElementsOf(graph.getPipeline(), row.pusher);
        std::vector<std::unique_ptr<MixerInput>> inputs;
        {
            const KivTestHeldStart hold(graph.getPipeline(), row.pusher, row.pushesFrom);
            if (row.joinsAsync) {
                // The sound server may move its idle sink to another rate meanwhile: a join that
                // move overtook is asked again, as the canvas's fixture does.
                for (int attempt = 0; attempt < 5 && (added.empty() || added.back() < 0); ++attempt) {
                    const int id = row.create(graph, dir.path());
                    ASSERT_GE(id, 0) << KivTestEngine::logText().right(2000).toStdString();
                    const size_t answers = added.size();
                    ASSERT_TRUE(graph.addSourceToGraphAsync(id));
                    ASSERT_TRUE(KivTestEngine::waitFor([&] { return added.size() > answers; }, 30000));
                }
                ASSERT_GE(added.back(), 0) << KivTestEngine::logText().right(2000).toStdString();
            } else {
                const int id = row.create(graph, dir.path());
                ASSERT_GE(id, 0) << KivTestEngine::logText().right(2000).toStdString();
                ASSERT_TRUE(graph.addSourceToGraphSync(id)) << KivTestEngine::logText().right(2000).toStdString();
            }
            ASSERT_TRUE(KivTestEngine::waitFor([&] { return hold.held() >= row.pushers; }, 30000)) << hold.held();
            for (const auto& pusher : kivTestElementsOf(graph.getPipeline(), row.pusher)) {
                const bool earlier = std::any_of(before.begin(), before.end(),
                                                 [&](const auto& known) { return known.get() == pusher.get(); });
                if (!earlier && kivTestMixerPadFedBy(pusher.get()))
                    inputs.push_back(std::make_unique<MixerInput>(pusher.get()));
            }
            ASSERT_EQ(inputs.size(), size_t(row.pushers));
            for (const auto& input : inputs)
                EXPECT_TRUE(KivTestEngine::waitFor([&] { return input->buffers >= 10; }, 30000))
                    << input->buffers << "\n" << KivTestEngine::logText().right(2000).toStdString();
        }
        inputs.clear();
        graph.stopGraph();
    }
}

namespace {

// Runs the graph until its canvas has started, and notes the id of every sink whose deletion it reports.
bool runNotingDeletions(KivGstPipGraph& graph, QList<int>& deleted)
{
    QObject::connect(&graph, &KivGstBaseGraph::deleteSinkStatus, &graph,
                     [&deleted](DELETE_SINK_STATUS, int id) { deleted << id; }, Qt::DirectConnection);
    if (!graph.runGraph())
        return false;
    gst_element_get_state(graph.getPipeline(), nullptr, nullptr, 5 * GST_SECOND);
    return true;
}

// The same, with a live 320x180 pattern on the canvas.
bool runPatternNotingDeletions(KivGstPipGraph& graph, QList<int>& deleted)
{
    if (!runNotingDeletions(graph, deleted))
        return false;
    const int pattern = graph.createVideoTestSourceSync(VIDEO_PATTERN_SMPTE, QSize(320, 180), KivGstFrameRate(30, 1));
    return pattern >= 0 && graph.addSourceToGraphSync(pattern);
}


// Deletes the recording and waits, bounded, for its report; then lets the held media go, stops the
// graph and checks that the file holds every frame it was given, whole.
void expectDeletedWhole(KivGstPipGraph& graph, int sinkId, const QList<int>& deleted,
                        std::atomic<bool>& released, const QString& path, const std::function<int()>& frames)
{
    ASSERT_TRUE(graph.deleteSink(sinkId));
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return deleted.contains(sinkId); }, 30000))
        << "the recording's deletion did not report; the engine's log:\n"
        << KivTestEngine::logText().right(6000).toStdString();
    released = true;
    graph.stopGraph();
    const DecodedMedia media = decodeMedia(path);
    ASSERT_TRUE(media.ran) << media.errors.toStdString();
    EXPECT_EQ(media.errors, QString());
    EXPECT_EQ(media.videoFrames, frames());
}

} // namespace

// A recording whose canvas stops mixing (as one that waits on a source that does not flow) is
// still deleted, in a bound, and its file holds every frame it was given, whole.
TEST(FrontGraphRecordTest, ARecordingWhoseCanvasStopsMixingIsDeletedWhole)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    KivGstPipGraph graph(QSize(320, 180), false);
    QList<int> deleted;
    ASSERT_TRUE(runPatternNotingDeletions(graph, deleted));
    std::vector<KivGst::Handle<GstElement>> mixers;
    for (const char* factory : {"kivcpuvideomixer", "kivglvideomixer", "kivvulkanmixer", "audiomixer"})
        for (auto& mixer : kivTestElementsOf(graph.getPipeline(), factory))
            mixers.push_back(std::move(mixer));
    ASSERT_EQ(mixers.size(), 2u);
    // Once stopped, the mixers' threads wait with their next output until the test lets them go.
    std::atomic<bool> stopped{false};
    std::atomic<bool> released{false};
    std::vector<std::unique_ptr<KivTestPadProbe>> stills;
    for (const auto& mixer : mixers) {
        stills.push_back(std::make_unique<KivTestPadProbe>(mixer.get(), "src", GST_PAD_PROBE_TYPE_BUFFER, [&](GstPadProbeInfo*) {
            while (stopped && !released)
                g_usleep(10 * G_TIME_SPAN_MILLISECOND);
            return GST_PAD_PROBE_OK;
        }));
        ASSERT_TRUE(stills.back()->attached());
    }
    // However the test ends, the mixers are let go and the graph stops before the probes go.
    const std::unique_ptr<void, std::function<void(void*)>> letGo(&released, [&](void*) {
        released = true;
        graph.stopGraph();
    });

    const QString path = dir.filePath("stopped.mp4");
    KivGstRecordParam param(FILE_FORMAT_MP4, path);
    const int sinkId = graph.addRecord(param, graph.addEncoder(h264At(QSize(320, 180))));
    ASSERT_GE(sinkId, 0) << KivTestEngine::logText().right(2000).toStdString();
    KivTestSinkCount sent(graph.getPipeline(), sinkId);
    ASSERT_TRUE(sent.waitForMore(30)) << sent.count();
    stopped = true;
    // Whatever the encoder still held has come out: the last frames the file gets.
    int given = sent.count();
    for (int settled = 0; settled < 20; settled = sent.count() == given ? settled + 1 : 0) {
        given = sent.count();
        QThread::msleep(100);
    }
    expectDeletedWhole(graph, sinkId, deleted, released, path, [&] { return sent.count(); });
}

// A film added paused shows its first frame and gives no more: a recording of the canvas with it
// is still deleted, in a bound, and its file holds its picture and sound, whole.
TEST(FrontGraphRecordTest, ARecordingWithAPausedFilmOnTheCanvasIsDeletedWhole)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    const QString film = TestFilms::make(dir.path(), "film.mp4", TestFilms::Kind::Mp4H264Aac, 5000);
    ASSERT_FALSE(film.isEmpty());
    KivGstPipGraph graph(kCanvas, false);
    QList<int> deleted;
    ASSERT_TRUE(runNotingDeletions(graph, deleted));
    const int id = graph.createFilmSourceSync(film, FILM_PLAY_MODE_REPEAT, false, "default", true);
    ASSERT_GE(id, 0) << KivTestEngine::logText().right(2000).toStdString();
    ASSERT_TRUE(graph.setOverlayInfo(id, place(0, 0, 640, 360)) && graph.addSourceToGraphSync(id));
    FILM_STATE state = FILM_STATE_PLAYING;
    ASSERT_TRUE(graph.getFilmState(id, state));
    EXPECT_NE(state, FILM_STATE_PLAYING);

    const QString path = dir.filePath("paused.mp4");
    KivGstRecordParam param(FILE_FORMAT_MP4, path);
    const int sinkId = graph.addRecord(param, graph.addEncoder(h264At(kCanvas)));
    ASSERT_GE(sinkId, 0) << KivTestEngine::logText().right(2000).toStdString();
    KivTestSinkCount sent(graph.getPipeline(), sinkId);
    ASSERT_TRUE(sent.waitForMore(60)) << sent.count();
    ASSERT_TRUE(graph.deleteSink(sinkId));
    const bool reported = KivTestEngine::waitFor([&] { return deleted.contains(sinkId); }, 30000);
    graph.stopGraph();
    ASSERT_TRUE(reported) << "the recording's deletion did not report; the engine's log:\n"
                          << KivTestEngine::logText().right(6000).toStdString();
    const DecodedMedia media = decodeMedia(path);
    ASSERT_TRUE(media.ran) << media.errors.toStdString();
    EXPECT_EQ(media.errors, QString());
    EXPECT_EQ(media.videoFrames, sent.count());
    EXPECT_FALSE(SoundMeasure::decodeAudio(path).isEmpty());
}

// How the encoded sound stops once the recording's picture has ended: it no longer comes (its
// source paused), or its encoder's thread is held until its branch is taken down (an encoder
// that stalled, with its input full).
enum class SoundStop { Dropped, Held };

// A recording whose sound stops once its picture has ended is still deleted, in a bound, and its
// file holds every frame it was given, whole.
void expectDeletedWholeWhenSoundStops(SoundStop how)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    KivGstPipGraph graph(QSize(320, 180), false);
    QList<int> deleted;
    ASSERT_TRUE(runPatternNotingDeletions(graph, deleted));
    const QString path = dir.filePath("soundless.mp4");
    KivGstRecordParam param(FILE_FORMAT_MP4, path);
    const int sinkId = graph.addRecord(param, graph.addEncoder(h264At(QSize(320, 180))));
    ASSERT_GE(sinkId, 0) << KivTestEngine::logText().right(2000).toStdString();
    KivTestSinkCount sent(graph.getPipeline(), sinkId);
    ASSERT_TRUE(sent.waitForMore(30)) << sent.count();

    // Once the picture's end has gone into the recording, the encoded sound stops.
    g_autofree gchar* binName = g_strdup_printf("kivsink__%d", sinkId);
    KivGst::Handle<GstElement> bin = KivGst::adopt(gst_bin_get_by_name(GST_BIN(graph.getPipeline()), binName));
    ASSERT_TRUE(bin);
    KivGst::Handle<GstPad> audioInput = KivGst::adopt(gst_element_get_static_pad(bin.get(), "audio_sink"));
    KivGst::Handle<GstPad> audioTeePad = KivGst::adopt(audioInput ? gst_pad_get_peer(audioInput.get()) : nullptr);
    KivGst::Handle<GstElement> audioTee = KivGst::adopt(audioTeePad ? gst_pad_get_parent_element(audioTeePad.get()) : nullptr);
    ASSERT_TRUE(audioTee);
    std::atomic<bool> stopped{false};
    std::atomic<bool> released{false};
    KivTestPadProbe pictureEnd(bin.get(), "video_sink", GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, [&](GstPadProbeInfo* info) {
        if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_EOS)
            stopped = true;
        return GST_PAD_PROBE_OK;
    });
    KivGst::Handle<GstPad> teeInput = KivGst::adopt(gst_element_get_static_pad(audioTee.get(), "sink"));
    KivTestPadProbe still(KivGst::share(teeInput.get()), GST_PAD_PROBE_TYPE_BUFFER, [&](GstPadProbeInfo*) {
        if (stopped && how == SoundStop::Dropped)
            return GST_PAD_PROBE_DROP;
        while (stopped && !released && !GST_PAD_IS_FLUSHING(teeInput.get()))
            g_usleep(10 * G_TIME_SPAN_MILLISECOND);
        return GST_PAD_PROBE_OK;
    });
    ASSERT_TRUE(pictureEnd.attached() && still.attached());
    // However the test ends, the sound is let go and the graph stops before the probes go.
    const std::unique_ptr<void, std::function<void(void*)>> letGo(&released, [&](void*) {
        released = true;
        graph.stopGraph();
    });

    expectDeletedWhole(graph, sinkId, deleted, released, path, [&] { return sent.count(); });
    EXPECT_FALSE(SoundMeasure::decodeAudio(path).isEmpty());
}

TEST(FrontGraphRecordTest, ARecordingWhoseSoundNoLongerComesAfterItsPictureEndedIsDeletedWhole)
{
    expectDeletedWholeWhenSoundStops(SoundStop::Dropped);
}

TEST(FrontGraphRecordTest, ARecordingWhoseSoundEncoderStallsAfterItsPictureEndedIsDeletedWhole)
{
    expectDeletedWholeWhenSoundStops(SoundStop::Held);
}
