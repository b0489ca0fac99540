// Records N seconds of 1920x1080 30 fps video to MP4 with the software H.264 encoder, once through
// the engine's encoder and record sink, once through the equivalent gst-launch-1.0 pipeline and
// once through ffmpeg's libx264 at the same settings, each a whole process of its own with its
// start-up, P pairs in turn, and prints the CPU times (user + system), the ratios and the frames
// each recording holds. All three encode the same frames: 30 frames of moving colour bars, made
// once before the runs and read in a loop, so that no side pays for drawing a pattern of its own.
// Every side takes them at their rate, as the program's encoder takes its live canvas: an encoder
// fed faster than it encodes would drop frames, as the program's does when it falls behind.
//
//   kiv_record_bench [seconds [pairs]]      (default 10 s, 1 pair)
//   taskset -c 0,1 kiv_record_bench 10 5

#include "BenchSupport.h"

#include "graph/KivGstStreamCore.h"
#include "core/param/KivGstRecordParam.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"
#include "output/sink/KivGstRecordSink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>


#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

const int kWidth = 1920;
const int kHeight = 1080;
const int kFps = 30;
const unsigned kKbps = 6000;
const unsigned kKeyFrameInterval = 60;

KivGstEncodingProfile h264Profile()
{
    ZuririVEV::Encoder::SoftwareH264EncodingProfile video;
    video.setResolution(QSize(kWidth, kHeight));
    video.setFrameRate(KivGstFrameRate(kFps, 1));
    video.setBitrate(kKbps);
    video.setKeyFrameInterval(kKeyFrameInterval);
    video.setProfile(ZuririVEV::Encoder::H264_PROFILE_HIGH);
    KivGstEncodingProfile profile;
    profile.addVideoProfile(&video);
    return profile;
}

// Waits on the bus for the end of stream that the record sink's bin forwards.
bool waitForRecordEnd(GstElement* pipeline, int timeoutMs)
{
    GstBus* bus = gst_element_get_bus(pipeline);
    QElapsedTimer timer;
    timer.start();
    bool ended = false;
    while (!ended && timer.elapsed() < timeoutMs) {
        GstMessage* message = gst_bus_timed_pop(bus, 100 * GST_MSECOND);
        if (!message)
            continue;
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ELEMENT
            && gst_message_has_name(message, "GstBinForwarded")) {
            GstMessage* inner = nullptr;
            gst_structure_get(gst_message_get_structure(message), "message", GST_TYPE_MESSAGE,
                              &inner, nullptr);
            ended = inner && GST_MESSAGE_TYPE(inner) == GST_MESSAGE_EOS;
            if (inner)
                gst_message_unref(inner);
        }
        gst_message_unref(message);
    }
    gst_object_unref(bus);
    return ended;
}

const int kDistinctFrames = 30;
// Numbered from 0; written apart from the QString::arg texts, whose placeholders it would look like.
const char* const kFramePattern = "frame-%02d.raw";

// The frames every side encodes, one file each in the folder and all of them in "all.raw".
bool makeFrames(const QString& folder)
{
    const QString description =
        QString("videotestsrc pattern=smpte horizontal-speed=8 num-buffers=%1 ! video/x-raw,format=I420,width=%2,"
                "height=%3,framerate=%4/1 ! multifilesink location=%5/")
            .arg(kDistinctFrames).arg(kWidth).arg(kHeight).arg(kFps).arg(folder)
        + kFramePattern;
    if (BenchSupport::gstLaunchCpuSeconds(description.toStdString()) < 0)
        return false;
    QFile all(folder + "/all.raw");
    if (!all.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < kDistinctFrames; ++i) {
        QFile frame(QString("%1/frame-%2.raw").arg(folder).arg(i, 2, 10, QLatin1Char('0')));
        if (!frame.open(QIODevice::ReadOnly) || all.write(frame.readAll()) != kWidth * kHeight * 3 / 2)
            return false;
    }
    return true;
}

// The frames as raw video, looped for the given seconds, each given on at its time.
QString framesSource(const QString& folder, int seconds)
{
    return QString("multifilesrc location=%1/").arg(folder) + kFramePattern
           + QString(" loop=true num-buffers=%1 caps=video/x-raw,format=I420,width=%2,height=%3,framerate=%4/1"
                     " ! rawvideoparse use-sink-caps=true ! identity sync=true")
                 .arg(seconds * kFps).arg(kWidth).arg(kHeight).arg(kFps);
}

// The engine's road, run as a child process: the frames into an encoder bin and an MP4 record
// sink.
int recordThroughEngine(int seconds, const QString& path, const QString& frames)
{
    KivGstStreamCore::init(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE, path + ".log");
    // As many frames as the bare pipeline encodes; their end of stream ends the recording.
    const QString source = framesSource(frames, seconds) + " ! tee name=vtee allow-not-linked=true";
    GstElement* pipeline = gst_parse_launch(source.toUtf8().constData(), nullptr);
    GstElement* tee = gst_bin_get_by_name(GST_BIN(pipeline), "vtee");
    gst_element_set_state(pipeline, GST_STATE_PLAYING);

    KivGstEncoder encoder(0, h264Profile());
    KivGstSourceInfo info;
    info.setSize(QSize(kWidth, kHeight));
    info.setFrameRate(kFps, 1);
    info.setVideoFormat(VIDEO_FORMAT_I420);
    const InputFormat avc = H264_INPUT_FORMAT_AVC;
    encoder.createGraph(&info, VIDEO_FORMAT_I420, true, false, &avc, false, pipeline, true);
    GstPad* teePad = gst_element_request_pad_simple(tee, "src_%u");
    encoder.connectGraph(teePad, nullptr);
    gst_object_unref(teePad);

    KivGstRecordParam param(FILE_FORMAT_MP4, path);
    KivGstRecordSink sink(1, pipeline, &param, nullptr);
    sink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_UNKNOWN, encoder.getInputFormat(KIV_MEDIA_TYPE_VIDEO));
    sink.connectGraph(encoder.getTeeSrcPad(KIV_MEDIA_TYPE_VIDEO), nullptr);
    encoder.addSink(1);

    const bool ended = waitForRecordEnd(pipeline, (seconds + 20) * 1000);
    if (!ended)
        std::fprintf(stderr, "the engine's recording did not end\n");
    gst_element_set_state(pipeline, GST_STATE_NULL);
    sink.onStopGraph();
    gst_object_unref(tee);
    gst_object_unref(pipeline);
    KivGstStreamCore::uninit();
    return ended ? 0 : 1;
}

// The same elements with the same settings through gst-launch-1.0.
double recordThroughGstLaunch(int seconds, const QString& path, const QString& frames)
{
    const QString description =
        framesSource(frames, seconds)
        + QString(" ! tee allow-not-linked=true ! queue ! video/x-raw,framerate=%1/1"
                  " ! x264enc tune=zerolatency bframes=0 speed-preset=superfast cabac=true"
                  " dct8x8=true bitrate=%2 key-int-max=%3 ! video/x-h264,profile=high,"
                  "stream-format=avc ! tee allow-not-linked=true ! queue flush-on-eos=true"
                  " ! mp4mux ! queue max-size-buffers=0 max-size-bytes=0 max-size-time=5000000000"
                  " ! filesink location=%4")
              .arg(kFps).arg(kKbps).arg(kKeyFrameInterval).arg(path);
    return BenchSupport::gstLaunchCpuSeconds(description.toStdString());
}

// The frames into ffmpeg's libx264 at the engine encoder's settings (superfast, no look-ahead, no
// B frames, high profile with CABAC and 8x8 transforms, a constant rate held by a buffer of
// 600 ms as x264enc keeps it), as many of them.
double recordThroughFfmpeg(int seconds, const QString& path, const QString& frames)
{
    const QString command =
        QString("exec ffmpeg -v error -nostdin -y -re -stream_loop -1 -f rawvideo -pix_fmt yuv420p -video_size %1x%2"
                " -framerate %3 -i '%9/all.raw' -frames:v %4"
                " -c:v libx264 -preset superfast -tune zerolatency -bf 0 -coder cabac -8x8dct 1 -profile:v high"
                " -pix_fmt yuv420p -b:v %5k -maxrate %5k -bufsize %6k -g %7 '%8' >/dev/null 2>&1")
            .arg(kWidth).arg(kHeight).arg(kFps).arg(seconds * kFps).arg(kKbps).arg(kKbps * 600 / 1000)
            .arg(kKeyFrameInterval).arg(path).arg(frames);
    const double cpu = BenchSupport::childCpuSeconds(command.toStdString());
    if (cpu < 0)
        std::fprintf(stderr, "ffmpeg failed\n");
    return cpu;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

void printRatios(const char* name, QList<double> ratios)
{
    if (ratios.isEmpty())
        return;
    const auto [lowest, highest] = std::minmax_element(ratios.cbegin(), ratios.cend());
    std::printf("ratio engine/%-14s median %.3f (%.3f to %.3f) over %lld pairs\n", name, median(ratios), *lowest,
                *highest, static_cast<long long>(ratios.size()));
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_NO_GLIB", "1", 1);
    QCoreApplication app(argc, argv);
    if (argc == 5 && QByteArray(argv[1]) == "--engine")
        return recordThroughEngine(std::max(1, atoi(argv[2])), QString::fromLocal8Bit(argv[3]),
                                   QString::fromLocal8Bit(argv[4]));
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int pairs = argc > 2 ? std::max(1, atoi(argv[2])) : 1;
    QTemporaryDir dir;
    const QString frames = dir.path();
    if (!makeFrames(frames)) {
        std::fprintf(stderr, "the frames to encode could not be made\n");
        return 1;
    }

    std::printf("Recording %d s of %dx%d at %d fps to MP4, software H.264 at %u kbit/s, %d pair(s)\n", seconds,
                kWidth, kHeight, kFps, kKbps, pairs);
    std::printf("each side a whole process, start-up included; CPU = user + system, frames in each file\n");
    QList<double> bareRatios;
    QList<double> ffmpegRatios;
    for (int pair = 0; pair < pairs; ++pair) {
        const QString barePath = dir.filePath(QString("bare-%1.mp4").arg(pair));
        const QString ffmpegPath = dir.filePath(QString("ffmpeg-%1.mp4").arg(pair));
        const QString enginePath = dir.filePath(QString("engine-%1.mp4").arg(pair));
        const double bare = recordThroughGstLaunch(seconds, barePath, frames);
        const double ffmpeg = recordThroughFfmpeg(seconds, ffmpegPath, frames);
        const double engine = BenchSupport::childCpuSeconds(
            QString("exec '%1' --engine %2 '%3' '%4' >/dev/null").arg(QCoreApplication::applicationFilePath())
                .arg(seconds).arg(enginePath, frames).toStdString());
        if (bare <= 0 || ffmpeg <= 0 || engine < 0) {
            std::fprintf(stderr, "a side failed (bare %.2f, ffmpeg %.2f, engine %.2f)\n", bare, ffmpeg, engine);
            return 1;
        }
        std::printf("pair %d: engine %.2f s (%d frames), gst-launch-1.0 %.2f s (%d frames), ffmpeg %.2f s (%d frames);"
                    " engine/bare %.3f, engine/ffmpeg %.3f\n",
                    pair + 1, engine, BenchSupport::recordedFrames(enginePath.toStdString()), bare,
                    BenchSupport::recordedFrames(barePath.toStdString()), ffmpeg,
                    BenchSupport::recordedFrames(ffmpegPath.toStdString()), engine / bare, engine / ffmpeg);
        std::fflush(stdout);
        bareRatios << engine / bare;
        ffmpegRatios << engine / ffmpeg;
    }
    printRatios("gst-launch-1.0", bareRatios);
    printRatios("ffmpeg", ffmpegRatios);
    std::printf("targets: engine/gst-launch-1.0 at most 1.10, engine/ffmpeg at most 1.0\n");
    return 0;
}
