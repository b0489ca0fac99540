#include "RunningOutputGraph.h"

#include "../output/OutputTestPeer.h"
#include "../output/OutputTestSupport.h"

#include "core/param/KivGstOverlayParam.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "graph/variants/KivGstPipGraph.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

using ZuririVEV::Graph::KivGstPipGraph;

namespace {

const int kSoundRate = 48000;
const QSize kCanvas(1280, 720);

// The application's own record setting: H.264 at 720p and 30 frames a second, AAC at 48 kHz.
KivGstEncodingProfile h264At720p()
{
    ZuririVEV::Encoder::SoftwareH264EncodingProfile video;
    video.setResolution(kCanvas);
    video.setFrameRate(KivGstFrameRate(30, 1));
    video.setBitrate(4000);
    video.setKeyFrameInterval(60);
    ZuririVEV::Encoder::SoftwareAacEncodingProfile audio;
    audio.setSampleRate(kSoundRate);
    KivGstEncodingProfile profile;
    profile.addVideoProfile(&video);
    profile.addAudioProfile(&audio);
    return profile;
}

// A film of the given length, 320x240 at 30 fps: black, with a white frame and a 20 ms beep at
// 1 kHz together every second, from 0.5 s on.
QString makeFlashAndBeepFilm(const QString& folder, int seconds = 8)
{
    const QString path = folder + QStringLiteral("/flash-and-beep-%1.mp4").arg(seconds);
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
                 {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                  QString("color=c=black:s=320x240:r=30:d=%1,"
                          "geq=lum='if(eq(mod(N\\,30)\\,15)\\,235\\,16)':cb=128:cr=128").arg(seconds),
                  "-f", "lavfi", "-i",
                  QString("aevalsrc='if(lt(mod(t-0.5\\,1)\\,0.02)*gte(t\\,0.5)\\,0.8*sin(2*PI*1000*t)\\,0)'"
                          ":s=%1:d=%2").arg(kSoundRate).arg(seconds),
                  "-c:v", "libx264", "-preset", "ultrafast", "-g", "30", "-pix_fmt", "yuv420p",
                  "-c:a", "aac", "-shortest", path});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    return path;
}

// When a recording shows its white frames and sounds its beeps, in seconds from the start of its
// earliest stream: a stream that starts later keeps its place (the sound is padded with silence
// up to its first sample).
struct FlashesAndBeeps {
    bool ran = false;
    QString error; // what the decoder said when it did not run
    QList<double> flashes;
    QList<double> beeps;
};

QList<double> flashTimes(const QString& statsPath)
{
    QFile file(statsPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression time(QStringLiteral("pts_time:([-0-9.]+)"));
    static const QRegularExpression luma(QStringLiteral("YAVG=([0-9.]+)"));
    QList<double> flashes;
    double frameTime = 0;
    bool lit = false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString text = QString::fromLatin1(line);
        if (const auto match = time.match(text); match.hasMatch())
            frameTime = match.captured(1).toDouble();
        if (const auto match = luma.match(text); match.hasMatch()) {
            const bool white = match.captured(1).toDouble() > 128;
            if (white && !lit)
                flashes << frameTime;
            lit = white;
        }
    }
    return flashes;
}

// A beep begins where the sound turns loud after at least half a second of quiet.
QList<double> beepTimes(const QString& soundPath)
{
    QFile file(soundPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray raw = file.readAll();
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    const qsizetype count = raw.size() / qsizetype(sizeof(qint16));
    QList<double> beeps;
    qsizetype quiet = kSoundRate;
    for (qsizetype i = 0; i < count; ++i) {
        if (std::abs(int(samples[i])) <= 3000) {
            ++quiet;
            continue;
        }
        if (quiet > kSoundRate / 2)
            beeps << double(i) / kSoundRate;
        quiet = 0;
    }
    return beeps;
}

FlashesAndBeeps measure(const QString& path, const QString& workFolder)
{
    const QString stats = workFolder + QStringLiteral("/frames.txt");
    const QString sound = workFolder + QStringLiteral("/sound.raw");
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-nostdin", "-v", "error", "-y", "-i", path, "-map", "0:v", "-vf",
                            "signalstats,metadata=print:key=lavfi.signalstats.YAVG:file=" + stats,
                            "-f", "null", "-", "-map", "0:a", "-af", "aresample=async=1:first_pts=0",
                            "-ac", "1", "-ar", QString::number(kSoundRate), "-f", "s16le", sound});
    FlashesAndBeeps result;
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
        result.error = QString::fromUtf8(ffmpeg.readAllStandardError().right(2000));
        return result;
    }
    result.flashes = flashTimes(stats);
    result.beeps = beepTimes(sound);
    result.ran = true;
    return result;
}

// How far each white frame's beep is from it; a flash at either end of a file may have lost its
// beep to the cut, none else.
struct Pairs {
    QList<double> offsets;
    int unpaired = 0;
};

Pairs pairUp(const FlashesAndBeeps& media)
{
    Pairs pairs;
    for (double flash : media.flashes) {
        double offset = 1e9;
        for (double beep : media.beeps)
            offset = std::abs(beep - flash) < std::abs(offset) ? beep - flash : offset;
        if (std::abs(offset) > 0.3) {
            ++pairs.unpaired;
            continue;
        }
        pairs.offsets << offset;
    }
    return pairs;
}

struct Container {
    FILE_FORMAT format;
    const char* file;
};

// A sound within a frame of its picture, either way.
constexpr double kOneFrame = 1.0 / 30 + 0.0005;

// Runs the canvas with the film over the whole of it, playing for a second before any output.
void playOverTheCanvas(KivGstPipGraph& graph, const QString& film, FILM_PLAY_MODE mode)
{
    EXPECT_TRUE(graph.runGraph());
    const int filmId = graph.createFilmSourceSync(film, mode, true, "default", false);
    EXPECT_GE(filmId, 0);
    EXPECT_TRUE(graph.addSourceToGraphSync(filmId));
    KivGstOverlayParam wholeCanvas;
    wholeCanvas.width = kCanvas.width();
    wholeCanvas.height = kCanvas.height();
    EXPECT_TRUE(graph.setOverlayInfo(filmId, wholeCanvas));
    KivTestEngine::waitFor([] { return false; }, 1000);
}

// Plays the film over the whole 720p canvas, records it into every container at once for
// recordMs and reads back each file's flash and beep pairs, by file name.
QMap<QString, Pairs> recordFilm(const QString& film, FILM_PLAY_MODE mode, int recordMs,
                                const QList<Container>& containers, const QTemporaryDir& dir)
{
    QMap<QString, Pairs> result;
    KivGstPipGraph graph(kCanvas, false);
    SinkStatus status(&graph);
    playOverTheCanvas(graph, film, mode);
    QList<int> sinks;
    for (const Container& c : containers) {
        KivGstRecordParam param(c.format, dir.filePath(c.file));
        sinks << graph.addRecord(param, graph.addEncoder(h264At720p()));
        EXPECT_GE(sinks.last(), 0) << c.file;
    }
    KivTestEngine::waitFor([] { return false; }, recordMs);
    for (int sinkId : sinks)
        EXPECT_TRUE(graph.deleteSink(sinkId));
    for (int sinkId : sinks)
        EXPECT_TRUE(status.waitDeleted(sinkId)) << sinkId;
    graph.stopGraph();
    for (const Container& c : containers) {
        const FlashesAndBeeps media = measure(dir.filePath(c.file), dir.path());
        EXPECT_TRUE(media.ran) << c.file << ": " << media.error.toStdString();
        result[c.file] = pairUp(media);
    }
    return result;
}

// Plays the film once over the whole canvas, streams it for streamMs to the RTMP server and reads
// back the flash and beep pairs of what the server received.
Pairs streamFilm(const QString& film, int streamMs, OutputTestPeer& server, int port)
{
    Pairs pairs;
    {
        KivGstPipGraph graph(kCanvas, false);
        SinkStatus status(&graph);
        playOverTheCanvas(graph, film, FILM_PLAY_MODE_ONCE);
        KivGstRtmpStreamParam rtmp;
        rtmp.setRtmpStream(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(port), "sync");
        const int sinkId = graph.addStream(rtmp, graph.addEncoder(h264At720p()));
        EXPECT_GE(sinkId, 0);
        EXPECT_TRUE(KivTestEngine::waitFor([&] { return graph.getStreamingStatus(sinkId) == 3; }, 20000));
        KivTestEngine::waitFor([] { return false; }, streamMs);
        EXPECT_TRUE(graph.deleteSink(sinkId));
        EXPECT_TRUE(status.waitDeleted(sinkId));
        graph.stopGraph();
    }
    server.stop();
    QTemporaryDir work;
    const FlashesAndBeeps media = measure(server.recordDir() + "/sync.flv", work.path());
    EXPECT_TRUE(media.ran) << media.error.toStdString();
    return pairUp(media);
}

QString printed(const QList<double>& values)
{
    QStringList texts;
    for (double value : values)
        texts << QString::number(value * 1000, 'f', 1);
    return texts.join(' ');
}

} // namespace

// A film played on a 720p canvas and recorded into every container at once: in each file the white
// frames and the beeps played with them are as far apart as the canvas played them, and that is
// within a frame.
TEST(KivGstBaseGraphRecordSyncTest, PictureAndSoundLineUpInEveryContainer)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    const QString film = makeFlashAndBeepFilm(dir.path());
    ASSERT_FALSE(film.isEmpty());
    const QList<Container> containers{
        {FILE_FORMAT_MKV, "sync.mkv"}, {FILE_FORMAT_MP4, "sync.mp4"}, {FILE_FORMAT_MOV, "sync.mov"},
        {FILE_FORMAT_AVI, "sync.avi"}, {FILE_FORMAT_TS, "sync.ts"},   {FILE_FORMAT_FLV, "sync.flv"},
    };
    const QMap<QString, Pairs> pairs = recordFilm(film, FILM_PLAY_MODE_ONCE, 5000, containers, dir);
    ASSERT_FALSE(HasFailure());
    for (auto it = pairs.constBegin(); it != pairs.constEnd(); ++it) {
        SCOPED_TRACE(it.key().toStdString() + ": " + printed(it.value().offsets).toStdString());
        EXPECT_GE(it.value().offsets.size(), 3);
        EXPECT_LE(it.value().unpaired, 1);
    }
    // Matroska keeps each stream's own times: its pairs are what the canvas played. Each output
    // begins at the encoded sound frame nearest its first picture, so it is within half a frame of
    // it, and two outputs are within one frame (1024 samples) of each other, plus Matroska's
    // millisecond.
    const auto mean = [](const QList<double>& values) {
        return values.isEmpty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    };
    const double played = mean(pairs.value("sync.mkv").offsets);
    for (auto it = pairs.constBegin(); it != pairs.constEnd(); ++it)
        EXPECT_NEAR(mean(it.value().offsets), played, 1024.0 / kSoundRate + 0.001)
            << it.key().toStdString() << " against the Matroska file";
    // And the canvas played them together: the beeps within a frame of their flashes, in every file.
    for (auto it = pairs.constBegin(); it != pairs.constEnd(); ++it)
        EXPECT_NEAR(mean(it.value().offsets), 0.0, kOneFrame) << it.key().toStdString();
}

// A 3 s film played again and again on the canvas keeps its sound with its picture at every
// start: each loop's beeps are within a frame of its flashes in every file.
TEST(KivGstBaseGraphRecordSyncTest, RepeatedFilmKeepsItsSoundWithItsPictureAtEveryLoop)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    const QString film = makeFlashAndBeepFilm(dir.path(), 3);
    ASSERT_FALSE(film.isEmpty());
    const QList<Container> containers{
        {FILE_FORMAT_MKV, "loops.mkv"}, {FILE_FORMAT_MP4, "loops.mp4"}, {FILE_FORMAT_MOV, "loops.mov"}};
    const QMap<QString, Pairs> pairs = recordFilm(film, FILM_PLAY_MODE_REPEAT, 10000, containers, dir);
    ASSERT_FALSE(HasFailure());
    for (auto it = pairs.constBegin(); it != pairs.constEnd(); ++it) {
        SCOPED_TRACE(it.key().toStdString() + ": " + printed(it.value().offsets).toStdString());
        EXPECT_GE(it.value().offsets.size(), 8);
        EXPECT_LE(it.value().unpaired, 1);
        for (double offset : it.value().offsets)
            EXPECT_NEAR(offset, 0.0, kOneFrame);
    }
}

// The same film streamed to an RTMP server: what the server received has each beep within a
// frame of its flash.
TEST(KivGstBaseGraphRecordSyncTest, AStreamKeepsTheSoundWithThePicture)
{
    KivTestEngine::start();
    OutputTestPeer server;
    const int port = OutputTestSupport::freePort();
    if (!server.startRtmpServer(port))
        GTEST_SKIP() << "nginx with the RTMP module is not available";
    QTemporaryDir dir;
    const QString film = makeFlashAndBeepFilm(dir.path());
    ASSERT_FALSE(film.isEmpty());
    const Pairs pairs = streamFilm(film, 5000, server, port);
    ASSERT_FALSE(HasFailure());
    SCOPED_TRACE(printed(pairs.offsets).toStdString());
    EXPECT_GE(pairs.offsets.size(), 3);
    EXPECT_LE(pairs.unpaired, 1);
    for (double offset : pairs.offsets)
        EXPECT_NEAR(offset, 0.0, kOneFrame);
}
