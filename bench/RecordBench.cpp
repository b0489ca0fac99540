// Records N seconds of a 1920x1080 30 fps test pattern to MP4 with the software H.264 encoder,
// once through the engine's encoder and record sink and once through the equivalent
// gst-launch-1.0 pipeline, each a whole process of its own with its start-up, and prints both CPU
// times (user + system), their ratio and the frames each recording holds.
//
//   kiv_record_bench [seconds]      (default 10)

#include "BenchSupport.h"

#include "graph/KivGstStreamCore.h"
#include "core/param/KivGstRecordParam.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/encoder/SoftwareH264EncodingProfile.h"
#include "output/sink/KivGstRecordSink.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>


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

// The engine's road, run as a child process: a live test pattern into an encoder bin and an MP4
// record sink.
int recordThroughEngine(int seconds, const QString& path)
{
    KivGstStreamCore::init(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE, path + ".log");
    // As many frames as the bare pipeline encodes; their end of stream ends the recording.
    const QString source = QString("videotestsrc is-live=true num-buffers=%1 ! video/x-raw,"
                                   "format=I420,width=%2,height=%3,framerate=%4/1"
                                   " ! tee name=vtee allow-not-linked=true")
                               .arg(seconds * kFps).arg(kWidth).arg(kHeight).arg(kFps);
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
double recordThroughGstLaunch(int seconds, const QString& path)
{
    const QString description =
        QString("videotestsrc is-live=true num-buffers=%1 ! video/x-raw,format=I420,width=%2,"
                "height=%3,framerate=%4/1 ! tee allow-not-linked=true ! queue"
                " ! videorate skip-to-first=true ! video/x-raw,framerate=%4/1"
                " ! x264enc tune=zerolatency bframes=0 speed-preset=superfast cabac=true"
                " dct8x8=true bitrate=%5 key-int-max=%6 ! video/x-h264,profile=high,"
                "stream-format=avc ! tee allow-not-linked=true ! queue flush-on-eos=true"
                " ! mp4mux ! queue max-size-buffers=0 max-size-bytes=0 max-size-time=5000000000"
                " ! filesink location=%7")
            .arg(seconds * kFps).arg(kWidth).arg(kHeight).arg(kFps).arg(kKbps)
            .arg(kKeyFrameInterval).arg(path);
    return BenchSupport::gstLaunchCpuSeconds(description.toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_NO_GLIB", "1", 1);
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--engine")
        return recordThroughEngine(std::max(1, atoi(argv[2])), QString::fromLocal8Bit(argv[3]));
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir dir;

    std::printf("Recording %d s of %dx%d at %d fps to MP4, software H.264 at %u kbit/s\n", seconds,
                kWidth, kHeight, kFps, kKbps);
    std::printf("each side a whole process, start-up included\n");
    const QString barePath = dir.filePath("bare.mp4");
    const QString enginePath = dir.filePath("engine.mp4");
    const double bare = recordThroughGstLaunch(seconds, barePath);
    const double engine = BenchSupport::childCpuSeconds(
        QString("exec '%1' --engine %2 '%3' >/dev/null").arg(QCoreApplication::applicationFilePath())
            .arg(seconds).arg(enginePath).toStdString());
    if (bare < 0 || engine < 0) {
        std::fprintf(stderr, "a side failed (bare %.2f, engine %.2f)\n", bare, engine);
        return 1;
    }
    std::printf("CPU time, engine:         %.2f s, %d frames\n", engine,
                BenchSupport::recordedFrames(enginePath.toStdString()));
    std::printf("CPU time, gst-launch-1.0: %.2f s, %d frames\n", bare,
                BenchSupport::recordedFrames(barePath.toStdString()));
    std::printf("ratio engine/bare:        %.3f (target at most 1.10)\n", engine / bare);
    return 0;
}
