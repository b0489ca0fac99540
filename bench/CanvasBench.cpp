// Four 1920x1080 30 fps test sources placed as a 2x2 grid on a 1920x1080 30 fps canvas, recorded
// to MP4 with the software H.264 encoder for N seconds, once through the engine's canvas graph and
// once through the equivalent gst-launch-1.0 pipeline (compositor, same inputs and encoder
// settings). Prints both CPU times (user + system), their ratio engine/bare and the frames the
// engine's canvas dropped. Needs a display (xvfb-run) for OpenGL; KIV_SOFTWARE_GL=0 or 1 chooses
// the canvas's memory instead of the renderer probe.
//
//   kiv_canvas_bench [seconds]      (default 10)

#include "BenchSupport.h"

#include "graph/KivGstStreamCore.h"
#include "core/KivSoftwareGl.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstVideoMixerParam.h"
#include "graph/KivGstPipGraph.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/SoftwareAacEncodingProfile.h"
#include "output/encoder/SoftwareH264EncodingProfile.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>


#include <atomic>
#include <cmath>
#include <cstdio>

namespace {

const int kWidth = 1920;
const int kHeight = 1080;
const int kFps = 30;
const unsigned kKbps = 6000;
const unsigned kKeyFrameInterval = 60;

using BenchSupport::selfCpuSeconds;

KivGstEncodingProfile h264Aac()
{
    ZuririVEV::Encoder::SoftwareH264EncodingProfile video;
    video.setResolution(QSize(kWidth, kHeight));
    video.setFrameRate(KivGstFrameRate(kFps, 1));
    video.setBitrate(kKbps);
    video.setKeyFrameInterval(kKeyFrameInterval);
    video.setProfile(ZuririVEV::Encoder::H264_PROFILE_HIGH);
    ZuririVEV::Encoder::SoftwareAacEncodingProfile audio;
    KivGstEncodingProfile profile;
    profile.addVideoProfile(&video);
    profile.addAudioProfile(&audio);
    return profile;
}

template <typename Condition>
bool spinUntil(Condition done, int ms)
{
    QDeadlineTimer deadline(ms);
    // Sleeps between turns: an idle event loop returns at once and would count as the engine's CPU.
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return done();
}

void spin(int ms)
{
    spinUntil([] { return false; }, ms);
}

struct FrameCount {
    int frames = 0;
    double span = 0; // seconds from the first frame to the last
    int missing = 0; // frames the canvas left out between them
};

FrameCount videoFrames(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries", "frame=pts_time",
                              "-of", "csv=p=0", path});
    ffprobe.waitForFinished(60000);
    const QStringList times = QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    FrameCount count;
    count.frames = int(times.size());
    if (count.frames < 2)
        return count;
    count.span = QString(times.last()).remove(QLatin1Char(',')).toDouble() - QString(times.first()).remove(QLatin1Char(',')).toDouble();
    count.missing = std::max(0, int(std::lround(count.span * kFps)) + 1 - count.frames);
    return count;
}

// Frames the canvas's mixer put out; counted while `counting` holds.
struct CanvasFrames {
    std::atomic<bool> counting{false};
    std::atomic<int> frames{0};
};

GstPadProbeReturn countCanvasFrame(GstPad*, GstPadProbeInfo*, gpointer data)
{
    auto* canvas = static_cast<CanvasFrames*>(data);
    if (canvas->counting)
        ++canvas->frames;
    return GST_PAD_PROBE_OK;
}

// Watches the src pad of the canvas's mixer, whichever memory it mixes in.
bool watchCanvas(GstElement* pipeline, CanvasFrames* canvas)
{
    for (const char* name : {"kivcpuvideomixer", "kivglvideomixer"}) {
        g_autoptr(GstElementFactory) factory = gst_element_factory_find(name);
        g_autoptr(GstIterator) children = gst_bin_iterate_recurse(GST_BIN(pipeline));
        GValue item = G_VALUE_INIT;
        while (factory && gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
            auto* element = GST_ELEMENT(g_value_get_object(&item));
            if (gst_element_get_factory(element) == factory) {
                g_autoptr(GstPad) src = gst_element_get_static_pad(element, "src");
                gst_pad_add_probe(src, GST_PAD_PROBE_TYPE_BUFFER, countCanvasFrame, canvas, nullptr);
                g_value_unset(&item);
                return true;
            }
            g_value_unset(&item);
        }
    }
    return false;
}

// The engine's road: the canvas graph with four test sources and a recording of it. The CPU
// time counts from the recording's start to its end, as gst-launch-1.0 runs only while it records;
// the canvas's start and stop are printed apart.
double recordThroughEngine(int seconds, const QString& path, CanvasFrames* canvas)
{
    using ZuririVEV::Graph::KivGstPipGraph;
    const double setupStart = selfCpuSeconds();
    KivGstPipGraph graph(QSize(kWidth, kHeight), false);
    graph.setVideoOutput(VIDEO_OUTPUT_OPENGL);
    ZuririVEV::Graph::KivGstVideoMixerParam mixer;
    mixer.frameRate = KivGstFrameRate(kFps, 1);
    graph.setVideoMixerOutputProperty(mixer);
    for (int i = 0; i < 4; ++i) {
        const int id = graph.createVideoTestSourceSync(VIDEO_PATTERN_SMPTE, QSize(kWidth, kHeight),
                                                       KivGstFrameRate(kFps, 1));
        KivGstOverlayParam place;
        place.x = (i % 2) * kWidth / 2;
        place.y = (i / 2) * kHeight / 2;
        place.width = kWidth / 2;
        place.height = kHeight / 2;
        graph.setOverlayInfo(id, place);
        graph.addSourceToGraphSync(id);
    }
    // The start reports its outcome by signal: a canvas that failed to reach playing records nothing.
    std::atomic<int> runStatus{-1};
    QObject::connect(&graph, &KivGstBaseGraph::runGraphStatus, &graph,
                     [&](RUN_GRAPH_STATUS status) { runStatus = int(status); }, Qt::DirectConnection);
    if (!graph.runGraph() || !spinUntil([&] { return runStatus >= 0; }, 30000)
        || runStatus != RUN_GRAPH_STATUS_SUCCESS) {
        std::fprintf(stderr, "the canvas did not start (status %d)\n", runStatus.load());
        return -1;
    }
    std::atomic<bool> deleted{false};
    QObject::connect(&graph, &KivGstBaseGraph::deleteSinkStatus, &graph,
                     [&](DELETE_SINK_STATUS, int) { deleted = true; }, Qt::DirectConnection);
    std::atomic<bool> added{false};
    QObject::connect(&graph, &KivGstBaseGraph::addSinkStatus, &graph,
                     [&](ADD_SINK_STATUS status, int) { added = status == ADD_SINK_STATUS_SUCCESS; },
                     Qt::DirectConnection);
    KivGstRecordParam param(FILE_FORMAT_MP4, path);
    const int sinkId = graph.addRecord(param, graph.addEncoder(h264Aac()));
    // The recording joins the running canvas with a frame of its own; it counts from there.
    if (sinkId < 0 || !spinUntil([&] { return bool(added); }, 30000)) {
        std::fprintf(stderr, "the recording did not start\n");
        return -1;
    }
    if (!watchCanvas(graph.getPipeline(), canvas))
        std::fprintf(stderr, "no canvas mixer to count the frames of\n");
    const double start = selfCpuSeconds();
    canvas->counting = true;
    spin(seconds * 1000);
    canvas->counting = false;
    graph.deleteSink(sinkId);
    if (!spinUntil([&] { return bool(deleted); }, 60000))
        std::fprintf(stderr, "the recording did not end within 60 s\n");
    const double recording = selfCpuSeconds() - start;
    graph.stopGraph();
    std::printf("CPU time, canvas start and stop outside the recording: %.2f s\n",
                selfCpuSeconds() - setupStart - recording);
    return recording;
}

// The same inputs, mixer layout and encoder settings through gst-launch-1.0.
double recordThroughGstLaunch(int seconds, const QString& path)
{
    QString description = QString("compositor name=mix background=black"
                                  " sink_0::xpos=0 sink_0::ypos=0 sink_0::width=%1 sink_0::height=%2"
                                  " sink_1::xpos=%1 sink_1::ypos=0 sink_1::width=%1 sink_1::height=%2"
                                  " sink_2::xpos=0 sink_2::ypos=%2 sink_2::width=%1 sink_2::height=%2"
                                  " sink_3::xpos=%1 sink_3::ypos=%2 sink_3::width=%1 sink_3::height=%2"
                                  " ! video/x-raw,width=%3,height=%4,framerate=%5/1 ! videoconvert"
                                  " ! video/x-raw,format=NV12 ! queue"
                                  " ! x264enc tune=zerolatency bframes=0 speed-preset=superfast cabac=true"
                                  " dct8x8=true bitrate=%6 key-int-max=%7 ! video/x-h264,profile=high"
                                  " ! mp4mux name=mux ! filesink location=%8"
                                  " audiotestsrc is-live=true wave=silence num-buffers=%9 ! audioconvert"
                                  " ! avenc_aac ! queue ! mux.")
                              .arg(kWidth / 2).arg(kHeight / 2).arg(kWidth).arg(kHeight).arg(kFps)
                              .arg(kKbps).arg(kKeyFrameInterval).arg(path).arg(seconds * 44100 / 1024);
    // The engine's test sources show snow whatever pattern is asked for.
    for (int i = 0; i < 4; ++i)
        description += QString(" videotestsrc is-live=true pattern=snow num-buffers=%1 ! video/x-raw,format=I420,"
                               "width=%2,height=%3,framerate=%4/1 ! queue ! mix.sink_%5")
                           .arg(seconds * kFps).arg(kWidth).arg(kHeight).arg(kFps).arg(i);
    QElapsedTimer wall;
    wall.start();
    const double cpu = BenchSupport::gstLaunchCpuSeconds(description.toStdString());
    // Longer than the video means the bare pipeline itself could not keep the frame rate.
    std::printf("gst-launch-1.0 took %.2f s for %d s of video\n", double(wall.elapsed()) / 1000.0, seconds);
    return cpu;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir dir;
    // KIV_KEEP_BENCH_FILES keeps both recordings for a look at their frames.
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("KIV_KEEP_BENCH_FILES"));
    if (!dir.autoRemove())
        std::printf("recordings kept in %s\n", qPrintable(dir.path()));
    KivGstStreamCore::init(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE, dir.filePath("engine.log"));

    std::printf("Canvas of four %dx%d %d fps sources for %d s to MP4, software H.264 at %u kbit/s\n",
                kWidth, kHeight, kFps, seconds, kKbps);
    std::printf("canvas memory:            %s\n",
                KivSoftwareGl::active() ? "system (OpenGL runs on the CPU)" : "OpenGL");
    const double bare = recordThroughGstLaunch(seconds, dir.filePath("bare.mp4"));
    const QString enginePath = dir.filePath("engine.mp4");
    CanvasFrames canvas;
    const double engine = recordThroughEngine(seconds, enginePath, &canvas);
    if (bare < 0 || engine < 0) {
        KivGstStreamCore::uninit();
        return 1;
    }
    const FrameCount frames = videoFrames(enginePath);
    std::printf("CPU time, engine:         %.2f s\n", engine);
    std::printf("CPU time, gst-launch-1.0: %.2f s\n", bare);
    std::printf("ratio engine/bare:        %.3f (target at most 1.15)\n", bare > 0 ? engine / bare : 0.0);
    std::printf("canvas frames in %d s:    %d of %d; dropped by the canvas: %d (target 0)\n", seconds,
                canvas.frames.load(), seconds * kFps, std::max(0, seconds * kFps - canvas.frames.load()));
    // Where the machine cannot keep the rate, compare the work per frame made.
    if (canvas.frames > 0 && bare > 0)
        std::printf("ratio per frame made:     %.3f\n",
                    (engine / canvas.frames.load()) / (bare / (seconds * kFps)));
    std::printf("recording:                %d frames over %.2f s, %d missing between them\n",
                frames.frames, frames.span, frames.missing);
    KivGstStreamCore::uninit();
    return 0;
}
