// Test sources of 1920x1080 at 30 fps laid out as a grid on a 1920x1080 30 fps canvas, optionally
// with a static text over it, recorded to MP4 with the software H.264 encoder for N seconds, once
// through the engine's canvas graph and once through the equivalent gst-launch-1.0 pipeline
// (compositor, textoverlay for the text, same inputs and encoder settings). Each side runs as a
// whole process of its own, start-up and stop included, and is charged its whole CPU time (user +
// system); both count the frames their recording holds. Rows: 1, 2, 4 and 8 sources, and one
// source with a text. Needs a display (xvfb-run) for OpenGL; KIV_SOFTWARE_GL=0 or 1 chooses the
// canvas's memory instead of the renderer probe. KIV_BENCH_PHASES=1 prints the engine side's CPU
// at each step; GST_DEBUG_DUMP_DOT_DIR gets its element chain while it records.
//
// The row "screen" records the X display (1920x1080) through the canvas, one full-canvas screen
// source, as the program records the screen, against the bare capture element ("kivscsrc !
// videoconvert ! x264enc ! mp4mux") and against ffmpeg's x11grab with libx264 at the same encoder
// settings, each with a silent AAC track as the canvas records one; all three whole processes,
// each counting the frames of its file. Given six processors or more, the three run at once, each
// on two of its own, and trade processors from pair to pair; given fewer, they run in turn.
//
// The row "fresh" counts what the pictures show instead of the CPU: four sources through the
// engine's canvas and through the same bare pipeline (run in a child process of the benchmark's
// own, so that its compositor can be watched), each side saying how often its compositor's frames
// showed a new frame of each source (new source frames per source per mixed frame). Run on two
// processors, where neither side keeps up, it shows whether the canvas shows its sources' newest
// frames when it cannot make its own in time.
//
//   kiv_canvas_bench [seconds [pairs [rows]]]   (10 s, 1 pair, rows "1,2,4,8,text")
//   taskset -c 0,1 xvfb-run -a kiv_canvas_bench 10 4 fresh
//   taskset -c 4-9 xvfb-run -s "-screen 0 1920x1080x24" kiv_canvas_bench 10 7 screen
//
// The row "wayland" records the same full-canvas screen source twice through the engine, in turn
// on the same processors: once from the X display, where a videotestsrc window covers the screen,
// and once from a Wayland desktop's share (the tests' PipeWire desktop and ScreenCast portal,
// started by the benchmark), whose monitor draws the same pattern into buffers of its own, as a
// desktop's compositor does (engine/tests/platform/ScreenCastTestMonitor.cpp). Each side is
// the engine's whole process; the frame makers run through the whole row and are left out on both.
//   xvfb-run -a -s "-screen 0 1920x1080x24" taskset -c 0,1 kiv_canvas_bench 10 9 wayland

#include "BenchFreshFrames.h"
#include "BenchSupport.h"
#include "PipeWireTestDesktop.h"

#include "graph/KivGstStreamCore.h"
#include "core/display/KivSoftwareGl.h"
#include "core/types/ScreenCaptureRecords.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstTextParam.h"
#include "core/param/KivGstVideoMixerParam.h"
#include "graph/variants/KivGstPipGraph.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"
#include "platform/KivScreenCastPortal.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRect>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>


#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/prctl.h>

namespace {

const int kWidth = 1920;
const int kHeight = 1080;
const int kFps = 30;
const unsigned kKbps = 6000;
const unsigned kKeyFrameInterval = 60;


// The software H.264 and AAC settings of every side.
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

// The sound the engine records: its software AAC profile's rate, channels and bit rate.
const ZuririVEV::Encoder::SoftwareAacEncodingProfile kSound;

// The encoder settings the engine's software H.264 encoder runs with, as x264enc properties.
const char* const kX264Settings = "tune=zerolatency bframes=0 speed-preset=superfast cabac=true dct8x8=true";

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

// Waits in the event loop itself, which sleeps until the timer or an event: the engine's side is
// charged for the engine, not for turns of the benchmark's own loop.
void spin(QEventLoop& loop, int ms)
{
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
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

// Frames the canvas's mixer put out while `counting` holds.
// Once `wanted` frames are counted, the loop is told to quit: the recording then holds as many
// frames as the bare side's.
struct CanvasFrames {
    std::atomic<bool> counting{false};
    std::atomic<int> frames{0};
    int wanted = 0;
    std::atomic<QEventLoop*> loop{nullptr};
};

GstPadProbeReturn countCanvasFrame(GstPad*, GstPadProbeInfo*, gpointer data)
{
    auto* canvas = static_cast<CanvasFrames*>(data);
    QEventLoop* loop = canvas->loop;
    if (canvas->counting && ++canvas->frames == canvas->wanted && loop)
        QMetaObject::invokeMethod(loop, &QEventLoop::quit, Qt::QueuedConnection);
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

// KIV_BENCH_PHASES set: the engine side's CPU and wall time at each step, on stderr.
void phase(const char* name)
{
    static QElapsedTimer wall;
    if (!wall.isValid())
        wall.start();
    if (!qEnvironmentVariableIsEmpty("KIV_BENCH_PHASES"))
        std::fprintf(stderr, "phase %-10s cpu %5.2f s wall %5.2f s\n", name, BenchSupport::selfCpuSeconds(),
                     double(wall.elapsed()) / 1000.0);
}

// One row of the benchmark: how many sources, and whether a text lies over them; or the screen.
struct Row {
    int sources = 4;
    bool text = false;
    bool screen = false;
    bool wayland = false; // the screen from a Wayland desktop's share instead of the X display
    bool fresh = false; // counts the new source frames in each mixed frame instead of the CPU
    QString name() const
    {
        if (wayland)
            return "wayland";
        if (screen)
            return "screen";
        if (fresh)
            return "fresh";
        return text ? QString("%1 + text").arg(sources) : QString::number(sources);
    }
};

// The place of source i of n: a grid of ceil(sqrt(n)) columns.
QRect cell(int i, int n)
{
    const int columns = int(std::ceil(std::sqrt(double(n))));
    const int rows = (n + columns - 1) / columns;
    const int width = kWidth / columns;
    const int height = kHeight / rows;
    return QRect((i % columns) * width, (i / columns) * height, width, height);
}

// The text of the text row, over the canvas's bottom sixth, and its size in pixels (points at
// 96 dpi for textoverlay).
const char* const kText = "Brevant Nova canvas text";
const int kTextPixels = 96;
const QRect kTextPlace(0, kHeight * 5 / 6, kWidth, kHeight / 6);

KivGstOverlayParam placement(const QRect& place)
{
    KivGstOverlayParam param;
    param.x = place.x();
    param.y = place.y();
    param.width = place.width();
    param.height = place.height();
    return param;
}

// The first monitor over the whole canvas, captured at the canvas's rate; given a share, the
// desktop's stream in its place.
bool addScreen(ZuririVEV::Graph::KivGstPipGraph& graph, const KivScreenCastShare* share)
{
    KivGstScreen screen;
    screen.id = 0;
    screen.name = "0";
    if (share) {
        screen.name = QStringLiteral("Wayland");
        screen.width = share->streams.value(0).size.width();
        screen.height = share->streams.value(0).size.height();
        screen.pipeWireRemote = share->remote;
        screen.pipeWireNode = share->streams.value(0).nodeId;
    }
    const int id = graph.createScreenCaptureSourceSync(screen, 1000 / kFps, false);
    if (id < 0)
        return false;
    graph.setOverlayInfo(id, placement(QRect(0, 0, kWidth, kHeight)));
    return graph.addSourceToGraphSync(id);
}

// The engine's side, run in a child process of its own: the canvas graph with the row's sources,
// recorded for the given seconds. Prints the frames its mixer made; given a fresh path, writes
// there how often its compositor's frames showed new source frames while it recorded.
int recordThroughEngine(const Row& row, int seconds, const QString& path, const QString& freshPath = {})
{
    using ZuririVEV::Graph::KivGstPipGraph;
    phase("main");
    KivGstStreamCore::init(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE, path + ".log");
    phase("init");
    // As the program asks: the desktop's portal on the session bus, before the canvas that shows it.
    std::unique_ptr<KivScreenCastPortal> portal;
    KivScreenCastShare share;
    if (row.wayland) {
        portal = std::make_unique<KivScreenCastPortal>();
        share = portal->share(KivScreenCastPortal::Monitor, false);
        if (share.status != KivScreenCastShare::Started || share.streams.isEmpty()) {
            std::fprintf(stderr, "the desktop shared no screen: %s\n", qPrintable(share.reason));
            return 1;
        }
        phase("shared");
    }
    KivGstPipGraph graph(QSize(kWidth, kHeight), false);
    graph.setVideoOutput(VIDEO_OUTPUT_OPENGL);
    ZuririVEV::Graph::KivGstVideoMixerParam mixer;
    mixer.frameRate = KivGstFrameRate(kFps, 1);
    graph.setVideoMixerOutputProperty(mixer);
    // The program mixes its sound at the rate it records.
    graph.setAudioMixerOutputProperty(kSound.getSampleRate(), kSound.getChannel());
    if (row.screen && !addScreen(graph, row.wayland ? &share : nullptr)) {
        std::fprintf(stderr, "the screen source did not join the canvas\n");
        return 1;
    }
    for (int i = 0; i < (row.screen ? 0 : row.sources); ++i) {
        const int id = graph.createVideoTestSourceSync(VIDEO_PATTERN_SMPTE, QSize(kWidth, kHeight),
                                                       KivGstFrameRate(kFps, 1));
        graph.setOverlayInfo(id, placement(cell(i, row.sources)));
        graph.addSourceToGraphSync(id);
    }
    if (row.text) {
        KivGstTextParam text;
        text.text = QString::fromLatin1(kText);
        text.size = kTextPixels;
        const int id = graph.createTextSourceSync(text);
        graph.setOverlayInfo(id, placement(kTextPlace));
        graph.addSourceToGraphSync(id);
    }
    // The start reports its outcome by signal: a canvas that failed to reach playing records nothing.
    std::atomic<int> runStatus{-1};
    QObject::connect(&graph, &KivGstBaseGraph::runGraphStatus, &graph,
                     [&](RUN_GRAPH_STATUS status) { runStatus = int(status); }, Qt::DirectConnection);
    if (!graph.runGraph() || !spinUntil([&] { return runStatus >= 0; }, 30000)
        || runStatus != RUN_GRAPH_STATUS_SUCCESS) {
        std::fprintf(stderr, "the canvas did not start (status %d)\n", runStatus.load());
        return 1;
    }
    phase("started");
    std::atomic<bool> deleted{false};
    QObject::connect(&graph, &KivGstBaseGraph::deleteSinkStatus, &graph,
                     [&](DELETE_SINK_STATUS, int) { deleted = true; }, Qt::DirectConnection);
    std::atomic<bool> added{false};
    QObject::connect(&graph, &KivGstBaseGraph::addSinkStatus, &graph,
                     [&](ADD_SINK_STATUS status, int) { added = status == ADD_SINK_STATUS_SUCCESS; },
                     Qt::DirectConnection);
    KivGstRecordParam param(FILE_FORMAT_MP4, path);
    const int sinkId = graph.addRecord(param, graph.addEncoder(h264Aac()));
    if (sinkId < 0 || !spinUntil([&] { return bool(added); }, 30000)) {
        std::fprintf(stderr, "the recording did not start\n");
        return 1;
    }
    phase("recording");
    CanvasFrames canvas;
    if (!watchCanvas(graph.getPipeline(), &canvas))
        std::fprintf(stderr, "no canvas mixer to count the frames of\n");
    BenchFreshFrames::Count fresh;
    fresh.counting = false;
    if (!freshPath.isEmpty() && !BenchFreshFrames::watch(GST_BIN(graph.getPipeline()), &fresh))
        std::fprintf(stderr, "no compositor to count the fresh frames of\n");
    // GST_DEBUG_DUMP_DOT_DIR set: the canvas's element chain while it records.
    GST_DEBUG_BIN_TO_DOT_FILE(GST_BIN(graph.getPipeline()), GST_DEBUG_GRAPH_SHOW_ALL, "canvas-bench");
    QEventLoop loop;
    canvas.wanted = seconds * kFps;
    canvas.loop = &loop;
    canvas.counting = true;
    fresh.counting = true;
    // Until the canvas made the frames asked for, a second more at most.
    spin(loop, (seconds + 1) * 1000);
    fresh.counting = false;
    canvas.counting = false;
    canvas.loop = nullptr;
    phase("recorded");
    // A frame the encoder's queue dropped (the encoder fell behind on a busy machine) is missing
    // from the file: said here, so that a short file is not taken for a lost end.
    const quint64 dropped = graph.getDroppedVideoFrames(sinkId);
    if (dropped > 0)
        std::fprintf(stderr, "engine: its encoder's queue dropped %llu frames\n", static_cast<unsigned long long>(dropped));
    graph.deleteSink(sinkId);
    if (!spinUntil([&] { return bool(deleted); }, 60000))
        std::fprintf(stderr, "the recording did not end within 60 s\n");
    phase("closed");
    graph.stopGraph();
    phase("stopped");
    std::printf("%d\n", canvas.frames.load());
    KivGstStreamCore::uninit();
    phase("uninit");
    if (!freshPath.isEmpty() && !BenchFreshFrames::writeLine(fresh, qPrintable(freshPath)))
        return 1;
    return 0;
}

// The same inputs, mixer layout, text and encoder settings through gst-launch-1.0.
QString bareDescription(const Row& row, int seconds, const QString& path)
{
    QString mixer = "compositor name=mix background=black";
    QString inputs;
    for (int i = 0; i < row.sources; ++i) {
        const QRect place = cell(i, row.sources);
        mixer += QString(" sink_%1::xpos=%2 sink_%1::ypos=%3 sink_%1::width=%4 sink_%1::height=%5")
                     .arg(i).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
        // The engine's test sources show snow whatever pattern is asked for.
        inputs += QString(" videotestsrc is-live=true pattern=snow num-buffers=%1 ! video/x-raw,format=I420,"
                          "width=%2,height=%3,framerate=%4/1 ! queue ! mix.sink_%5")
                      .arg(seconds * kFps).arg(kWidth).arg(kHeight).arg(kFps).arg(i);
    }
    const QString text = row.text ? QString(" ! textoverlay text=\"%1\" font-desc=\"Sans %2\" auto-resize=false valignment=bottom"
                                            " halignment=left draw-shadow=false draw-outline=false")
                                        .arg(kText).arg(kTextPixels * 3 / 4)
                                  : QString();
    return mixer
           + QString(" ! video/x-raw,width=%1,height=%2,framerate=%3/1%4 ! videoconvert"
                     " ! video/x-raw,format=NV12 ! queue"
                     " ! x264enc %9 bitrate=%5 key-int-max=%6 ! video/x-h264,profile=high"
                     " ! mp4mux name=mux ! filesink location=%7"
                     " audiotestsrc is-live=true wave=silence num-buffers=%8 ! audioconvert"
                     " ! avenc_aac ! queue ! mux.")
                 .arg(kWidth).arg(kHeight).arg(kFps).arg(text).arg(kKbps).arg(kKeyFrameInterval).arg(path)
                 .arg(seconds * 44100 / 1024).arg(kX264Settings)
           + inputs;
}

// The bare side of the fresh row, run in a child process of its own: the same pipeline as
// gst-launch-1.0 runs it, to its end, with the engine's count of fresh frames on its compositor.
int recordThroughBarePipeline(const Row& row, int seconds, const QString& path, const QString& freshPath)
{
    gst_init(nullptr, nullptr);
    g_autoptr(GError) error = nullptr;
    g_autoptr(GstElement) pipeline = gst_parse_launch(qPrintable(bareDescription(row, seconds, path)), &error);
    if (!pipeline) {
        std::fprintf(stderr, "bare pipeline: %s\n", error ? error->message : "not made");
        return 1;
    }
    BenchFreshFrames::Count fresh;
    if (!BenchFreshFrames::watch(GST_BIN(pipeline), &fresh)) {
        std::fprintf(stderr, "no compositor to count the fresh frames of\n");
        return 1;
    }
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        return 1;
    g_autoptr(GstBus) bus = gst_element_get_bus(pipeline);
    // A loaded machine takes many times the recording's length to make its frames.
    g_autoptr(GstMessage) end = gst_bus_timed_pop_filtered(
        bus, GstClockTime(seconds * 20 + 60) * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    fresh.counting = false;
    gst_element_set_state(pipeline, GST_STATE_NULL);
    if (!end || GST_MESSAGE_TYPE(end) != GST_MESSAGE_EOS) {
        g_autoptr(GError) failure = nullptr;
        if (end && GST_MESSAGE_TYPE(end) == GST_MESSAGE_ERROR)
            gst_message_parse_error(end, &failure, nullptr);
        std::fprintf(stderr, "the bare pipeline did not reach its end: %s\n", failure ? failure->message : "time out");
        return 1;
    }
    return BenchFreshFrames::writeLine(fresh, qPrintable(freshPath)) ? 0 : 1;
}

// The capture element's own id of the first monitor it lists, -1 when it lists none.
int firstMonitorId()
{
    GstElement* made = gst_element_factory_make(ScreenCaptureRecords::kElement, nullptr);
    if (!made)
        return -1;
    GstElement* element = GST_ELEMENT(gst_object_ref_sink(made));
    const QList<ScreenCaptureRecords::Monitor> monitors = ScreenCaptureRecords::readMonitors(element);
    gst_object_unref(element);
    return monitors.isEmpty() ? -1 : monitors.first().id;
}

// The bare capture element into the same encoder, in the canvas's format, for as many frames, with
// silence encoded as the engine encodes its sound (the same AAC encoder at the same settings).
QString bareScreenDescription(int monitor, int seconds, const QString& path)
{
    return QString("kivscsrc do-timestamp=true monitor-id=%1 capture-interval=%2 num-buffers=%3 ! videoconvert"
                   " ! video/x-raw,format=NV12 ! queue ! x264enc %4 bitrate=%5 key-int-max=%6"
                   " ! video/x-h264,profile=high ! mp4mux name=mux ! filesink location=%7"
                   " audiotestsrc is-live=true wave=silence num-buffers=%8 ! audio/x-raw,rate=%9,channels=%10"
                   " ! audioconvert ! voaacenc bitrate=%11 ! queue ! mux.")
        .arg(monitor).arg(1000 / kFps).arg(seconds * kFps).arg(kX264Settings).arg(kKbps).arg(kKeyFrameInterval)
        .arg(path).arg(seconds * kSound.getSampleRate() / 1024).arg(kSound.getSampleRate())
        .arg(kSound.getChannel()).arg(kSound.getBitrate());
}

// ffmpeg's X11 grab into libx264 at the engine encoder's settings: its constant bit rate is a
// rate held by a buffer of 600 ms, as x264enc keeps it. The silence at the engine's AAC settings.
QString ffmpegScreenCommand(int seconds, const QString& path)
{
    return QString("exec ffmpeg -v error -nostdin -y -f x11grab -framerate %1 -video_size %2x%3 -i \"$DISPLAY\""
                   " -f lavfi -t %9 -i anullsrc=r=%10:cl=stereo -c:a aac -ac %11 -b:a %12"
                   " -frames:v %4 -c:v libx264 -preset superfast -tune zerolatency -bf 0 -coder cabac"
                   " -8x8dct 1 -profile:v high -pix_fmt yuv420p -b:v %5k -maxrate %5k -bufsize %6k -g %7 %8"
                   " >/dev/null 2>&1")
        .arg(kFps).arg(kWidth).arg(kHeight).arg(seconds * kFps).arg(kKbps).arg(kKbps * 600 / 1000)
        .arg(kKeyFrameInterval).arg(path).arg(seconds).arg(kSound.getSampleRate()).arg(kSound.getChannel())
        .arg(kSound.getBitrate());
}

struct Side {
    double cpu = -1;  // whole process, user + system
    double wall = 0;  // seconds
    FrameCount frames;
};

Side runSide(const std::string& commandLine, const QString& path)
{
    Side side;
    QElapsedTimer wall;
    wall.start();
    side.cpu = BenchSupport::childCpuSeconds(commandLine);
    side.wall = double(wall.elapsed()) / 1000.0;
    if (side.cpu >= 0)
        side.frames = videoFrames(path);
    return side;
}

QString quoted(const QString& text)
{
    return "'" + QString(text).replace("'", "'\\''") + "'";
}

QString enginePathOf(const QDir& dir, const Row& row, int pair)
{
    return dir.filePath(QString("engine-%1-%2.mp4").arg(row.name()).arg(pair).replace(' ', '_'));
}

std::string engineCommand(const Row& row, int seconds, const QString& path)
{
    const QString self = QCoreApplication::applicationFilePath();
    return QString("exec %1 --engine %2 %3 %4 %5 %6 >/dev/null")
        .arg(quoted(self)).arg(row.sources).arg(row.text ? 1 : 0).arg(row.wayland ? 2 : row.screen ? 1 : 0)
        .arg(seconds).arg(quoted(path)).toStdString();
}

Side runEngineSide(const Row& row, int seconds, const QString& path)
{
    return runSide(engineCommand(row, seconds, path), path);
}

struct SideCommand {
    std::string commandLine;
    QString path; // the recording it makes
};

// Two processors of this process's for each of that many sides, or none when it has too few.
std::vector<std::vector<int>> coreGroups(size_t sides)
{
    const std::vector<int> cpus = BenchSupport::allowedCpus();
    std::vector<std::vector<int>> groups;
    if (cpus.size() < 2 * sides)
        return groups;
    for (size_t side = 0; side < sides; ++side)
        groups.push_back({cpus[2 * side], cpus[2 * side + 1]});
    return groups;
}

// The sides of a pair at once, each on two processors of its own, handed round from pair to pair;
// in turn, on all of them, when there are too few. This host's speed drifts by a sixth within a
// minute, more than the difference measured: sides run at once share the drift, sides run in
// turn do not.
std::vector<Side> runSides(const std::vector<SideCommand>& sides, int pair)
{
    const std::vector<std::vector<int>> groups = coreGroups(sides.size());
    std::vector<Side> result(sides.size());
    if (groups.empty()) {
        for (size_t i = 0; i < sides.size(); ++i)
            result[i] = runSide(sides[i].commandLine, sides[i].path);
        return result;
    }
    std::vector<BenchSupport::ChildCommand> commands;
    for (size_t i = 0; i < sides.size(); ++i)
        commands.push_back({sides[i].commandLine, groups[(i + size_t(pair)) % groups.size()]});
    const std::vector<BenchSupport::ChildOutcome> outcomes = BenchSupport::runChildrenAtOnce(commands);
    for (size_t i = 0; i < sides.size(); ++i) {
        result[i].cpu = outcomes[i].cpu;
        result[i].wall = outcomes[i].wall;
        if (result[i].cpu >= 0)
            result[i].frames = videoFrames(sides[i].path);
    }
    return result;
}

// How the sides of a row of that many run, for the heading.
QString sidesPlacement(size_t sides)
{
    const std::vector<std::vector<int>> groups = coreGroups(sides);
    if (groups.empty())
        return QStringLiteral("sides in turn, on the same processors");
    QStringList names;
    for (const std::vector<int>& group : groups)
        names << QString("%1,%2").arg(group[0]).arg(group[1]);
    return QStringLiteral("sides at once, each on two processors of its own, handed round pair by pair: %1")
        .arg(names.join(" | "));
}

void printSide(const Side& side)
{
    std::printf("  %5.2f s (%4.1f s wall, %3d frames)", side.cpu, side.wall, side.frames.frames);
}

// The screen row: the canvas against the bare capture element and against ffmpeg, in turn.
bool runScreenPair(const Row& row, int seconds, const QDir& dir, int pair, QList<double>* bareRatios,
                   QList<double>* ffmpegRatios)
{
    const int monitor = firstMonitorId();
    const QString barePath = dir.filePath(QString("bare-screen-%1.mp4").arg(pair));
    const QString ffmpegPath = dir.filePath(QString("ffmpeg-screen-%1.mp4").arg(pair));
    const QString enginePath = enginePathOf(dir, row, pair);
    const std::vector<Side> sides = runSides(
        {{"exec gst-launch-1.0 -q -e " + bareScreenDescription(monitor, seconds, barePath).toStdString() + " >/dev/null",
          barePath},
         {ffmpegScreenCommand(seconds, ffmpegPath).toStdString(), ffmpegPath},
         {engineCommand(row, seconds, enginePath), enginePath}},
        pair);
    const Side& bare = sides[0];
    const Side& ffmpeg = sides[1];
    const Side& engine = sides[2];
    if (bare.cpu <= 0 || ffmpeg.cpu <= 0 || engine.cpu < 0) {
        std::fprintf(stderr, "row screen: a side failed (bare %.2f, ffmpeg %.2f, engine %.2f)\n", bare.cpu,
                     ffmpeg.cpu, engine.cpu);
        return false;
    }
    std::printf("%-9s", "screen");
    for (const Side& side : {bare, ffmpeg, engine})
        printSide(side);
    std::printf("  %6.3f  %6.3f\n", engine.cpu / bare.cpu, engine.cpu / ffmpeg.cpu);
    std::fflush(stdout);
    // A recording that stopped short did less work: a fault to look at, not a figure for the medians.
    const int enough = seconds * kFps * 95 / 100;
    if (bare.frames.frames < enough || ffmpeg.frames.frames < enough || engine.frames.frames < enough) {
        std::fprintf(stderr, "row screen: pair %d holds too few frames (bare %d, ffmpeg %d, engine %d of %d)"
                     ": not counted\n", pair, bare.frames.frames, ffmpeg.frames.frames, engine.frames.frames,
                     seconds * kFps);
        return false;
    }
    bareRatios->append(engine.cpu / bare.cpu);
    ffmpegRatios->append(engine.cpu / ffmpeg.cpu);
    return true;
}

// One pair, bare first: both whole processes, both recordings counted the same way.
bool runPair(const Row& row, int seconds, const QDir& dir, int pair, QList<double>* ratios)
{
    const QString barePath = dir.filePath(QString("bare-%1-%2.mp4").arg(row.name()).arg(pair).replace(' ', '_'));
    const QString enginePath = enginePathOf(dir, row, pair);
    const Side bare = runSide("exec gst-launch-1.0 -q -e " + bareDescription(row, seconds, barePath).toStdString()
                                  + " >/dev/null",
                              barePath);
    const Side engine = runEngineSide(row, seconds, enginePath);
    if (bare.cpu < 0 || engine.cpu < 0) {
        std::fprintf(stderr, "row %s: a side failed (bare %.2f, engine %.2f)\n", qPrintable(row.name()), bare.cpu,
                     engine.cpu);
        return false;
    }
    const double ratio = engine.cpu / bare.cpu;
    // Per frame recorded: a side that could not keep the rate made fewer frames.
    const double perFrame = engine.frames.frames > 0 && bare.frames.frames > 0
                                ? (engine.cpu / engine.frames.frames) / (bare.cpu / bare.frames.frames)
                                : 0.0;
    std::printf("%-9s %5.2f s (%4.1f s wall, %3d frames)  %5.2f s (%4.1f s wall, %3d frames)  %6.3f  %6.3f\n",
                qPrintable(row.name()), bare.cpu, bare.wall, bare.frames.frames, engine.cpu, engine.wall,
                engine.frames.frames, ratio, perFrame);
    std::fflush(stdout);
    ratios->append(ratio);
    return true;
}

// The fresh row's two sides, each a child process writing its count into a file of its own.
std::string freshCommand(const char* side, const Row& row, int seconds, const QString& path, const QString& freshPath)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString arguments = QString(side) == "--engine"
                                  ? QString("%1 0 0 %2 %3 %4").arg(row.sources).arg(seconds).arg(quoted(path), quoted(freshPath))
                                  : QString("%1 %2 %3 %4").arg(row.sources).arg(seconds).arg(quoted(path), quoted(freshPath));
    return QString("exec %1 %2 %3 >/dev/null").arg(quoted(self), side, arguments).toStdString();
}

// One pair of the fresh row: the bare pipeline and the engine's canvas with the same sources,
// each counting how often its compositor's frames show a new frame of each source.
bool runFreshPair(const Row& row, int seconds, const QDir& dir, int pair, QList<double>* bare, QList<double>* engine)
{
    const QString barePath = dir.filePath(QString("bare-fresh-%1.mp4").arg(pair));
    const QString enginePath = dir.filePath(QString("engine-fresh-%1.mp4").arg(pair));
    const std::vector<Side> sides = runSides({{freshCommand("--bare", row, seconds, barePath, barePath + ".fresh"), barePath},
                                              {freshCommand("--engine", row, seconds, enginePath, enginePath + ".fresh"),
                                               enginePath}},
                                             pair);
    BenchFreshFrames::Figures bareFigures;
    BenchFreshFrames::Figures engineFigures;
    if (sides[0].cpu < 0 || sides[1].cpu < 0 || !BenchFreshFrames::readLine(qPrintable(barePath + ".fresh"), &bareFigures)
        || !BenchFreshFrames::readLine(qPrintable(enginePath + ".fresh"), &engineFigures)) {
        std::fprintf(stderr, "row fresh: a side failed (bare %.2f, engine %.2f)\n", sides[0].cpu, sides[1].cpu);
        return false;
    }
    std::printf("%-9s", "fresh");
    for (const auto& [side, figures] : {std::pair{&sides[0], &bareFigures}, std::pair{&sides[1], &engineFigures}})
        std::printf("  %5.2f s %4ld mixed %3d recorded %5.3f fresh", side->cpu, figures->mixed, side->frames.frames,
                    figures->perInputFrame());
    std::printf("\n");
    std::fflush(stdout);
    bare->append(bareFigures.perInputFrame());
    engine->append(engineFigures.perInputFrame());
    return true;
}

QList<Row> rowsOf(const QString& list)
{
    QList<Row> rows;
    for (const QString& item : list.split(',', Qt::SkipEmptyParts)) {
        Row row;
        row.text = item == "text";
        row.wayland = item == "wayland";
        row.screen = item == "screen" || row.wayland;
        row.fresh = item == "fresh";
        row.sources = row.fresh ? 4 : row.text || row.screen ? 1 : std::max(1, item.toInt());
        rows.append(row);
    }
    return rows;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

// The screen row's pairs, with its own heading, and the medians and spreads of both ratios.
bool runScreenRow(const Row& row, int seconds, int pairs, const QDir& dir)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "row screen: no X display\n");
        return false;
    }
    std::printf("screen    %s\n", qPrintable(sidesPlacement(3)));
    std::printf("%-9s %-36s %-36s %-36s %-7s %s\n", "screen", "kivscsrc (gst-launch-1.0)", "ffmpeg x11grab",
                "engine", "/bare", "/ffmpeg");
    QList<double> bare;
    QList<double> ffmpeg;
    bool failed = false;
    for (int pair = 0; pair < pairs; ++pair)
        failed = !runScreenPair(row, seconds, dir, pair, &bare, &ffmpeg) || failed;
    for (const auto& [name, ratios] : {std::pair{"kivscsrc", &bare}, std::pair{"ffmpeg", &ffmpeg}}) {
        if (ratios->isEmpty())
            continue;
        const auto [lowest, highest] = std::minmax_element(ratios->cbegin(), ratios->cend());
        std::printf("screen    engine/%s median %.3f (%.3f to %.3f) over %lld pairs\n", name, median(*ratios),
                    *lowest, *highest, static_cast<long long>(ratios->size()));
    }
    return !failed;
}

// The X side's monitor: the Wayland monitor's frames in a window over the whole X display (no
// window manager places it elsewhere). Ended by its process id, and with the benchmark.
bool showFramesOnX(QProcess& shown)
{
    shown.setProcessChannelMode(QProcess::MergedChannels);
    shown.setStandardOutputFile(QProcess::nullDevice());
    shown.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    shown.start(QStringLiteral("gst-launch-1.0"),
                {"-q", "videotestsrc", "is-live=true", "!",
                 QString("video/x-raw,format=BGRx,width=%1,height=%2,framerate=%3/1").arg(kWidth).arg(kHeight).arg(kFps),
                 "!", "videoconvert", "!", "ximagesink", "sync=false"});
    if (!shown.waitForStarted(5000))
        return false;
    // Its window maps within a moment; a sink that failed has ended by then.
    return !shown.waitForFinished(2000);
}

void endProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// A monitor of the desktop's and its portal, fresh for each share as a desktop makes a stream for
// each: a second share of the same test monitor did not reach playing. Its frames lie in files of
// its own, as a desktop's compositor draws them.
bool startMonitor(PipeWireTestDesktop& desktop)
{
    const quint32 node = desktop.startScreen(kWidth, kHeight, kFps, {}, PipeWireTestDesktop::Buffers::OwnFiles);
    if (node == 0 || !desktop.startPortal(node, kWidth, kHeight)) {
        std::fprintf(stderr, "row wayland: %s\n", qPrintable(desktop.failure()));
        return false;
    }
    return true;
}

// Whether the engine's log says its screen capture failed: the canvas then recorded its stand-in
// picture in the screen's place, less work than the screen's frames.
bool captureFailed(const QString& path)
{
    QFile log(path + ".log");
    return !log.open(QIODevice::ReadOnly) || log.readAll().contains("failed to create screen capture pipeline");
}

// A side on the screen of its kind (the Wayland one on a fresh monitor); a side that could not
// start, or whose capture failed, has no CPU time.
Side runScreenSide(PipeWireTestDesktop& desktop, const Row& row, int seconds, const QString& path)
{
    if (row.wayland && !startMonitor(desktop))
        return {};
    Side side = runEngineSide(row, seconds, path);
    if (side.cpu > 0 && captureFailed(path)) {
        std::fprintf(stderr, "row wayland: the %s side's screen capture failed (%s.log)\n",
                     row.wayland ? "Wayland" : "X11", qPrintable(path));
        side.cpu = -1;
    }
    return side;
}

// One pair of the wayland row: the X display's side and the Wayland share's, in turn on the same
// processors, the first of them alternating from pair to pair.
bool runWaylandPair(PipeWireTestDesktop& desktop, const Row& row, int seconds, const QDir& dir, int pair,
                    QList<double>* ratios)
{
    Row x11 = row;
    x11.wayland = false;
    const QString x11Path = enginePathOf(dir, x11, pair);
    const QString waylandPath = enginePathOf(dir, row, pair);
    Side x11Side;
    Side waylandSide;
    if (pair % 2 == 0) {
        x11Side = runScreenSide(desktop, x11, seconds, x11Path);
        waylandSide = runScreenSide(desktop, row, seconds, waylandPath);
    } else {
        waylandSide = runScreenSide(desktop, row, seconds, waylandPath);
        x11Side = runScreenSide(desktop, x11, seconds, x11Path);
    }
    if (x11Side.cpu <= 0 || waylandSide.cpu <= 0) {
        std::fprintf(stderr, "row wayland: a side failed (X11 %.2f, Wayland %.2f)\n", x11Side.cpu, waylandSide.cpu);
        return false;
    }
    std::printf("%-9s", "wayland");
    printSide(x11Side);
    printSide(waylandSide);
    std::printf("  %6.3f  %s\n", waylandSide.cpu / x11Side.cpu, pair % 2 == 0 ? "X11 first" : "Wayland first");
    std::fflush(stdout);
    // A recording that stopped short did less work: a fault to look at, not a figure for the median.
    const int enough = seconds * kFps * 95 / 100;
    if (x11Side.frames.frames < enough || waylandSide.frames.frames < enough) {
        std::fprintf(stderr, "row wayland: pair %d holds too few frames (X11 %d, Wayland %d of %d): not counted\n",
                     pair, x11Side.frames.frames, waylandSide.frames.frames, seconds * kFps);
        return false;
    }
    ratios->append(waylandSide.cpu / x11Side.cpu);
    return true;
}

// The wayland row: a PipeWire desktop with its portal and monitor, the same frames on the X display,
// and the pairs; the median and spread of Wayland/X11.
bool runWaylandRow(const Row& row, int seconds, int pairs, const QDir& dir)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "row wayland: no X display\n");
        return false;
    }
    if (!PipeWireTestDesktop::canRun()) {
        std::fprintf(stderr, "row wayland: %s\n", qPrintable(PipeWireTestDesktop::missingPiece()));
        return false;
    }
    PipeWireTestDesktop desktop{QList<PipeWireTestDesktop::Sine>{}};
    if (!desktop.start() || !startMonitor(desktop)) {
        std::fprintf(stderr, "row wayland: %s\n", qPrintable(desktop.failure()));
        return false;
    }
    // Both sides run on the desktop's bus and sound server, as the program on that desktop would.
    qputenv("DBUS_SESSION_BUS_ADDRESS", desktop.busAddress().toUtf8());
    QProcess shown;
    if (!showFramesOnX(shown)) {
        std::fprintf(stderr, "row wayland: the frames could not be shown on the X display\n");
        endProcess(shown);
        return false;
    }
    std::printf("wayland   sides in turn on the same processors; engine's whole process only (frame makers left out)\n");
    std::printf("%-9s %-36s %-36s %-7s\n", "wayland", "engine, X11 screen", "engine, Wayland share", "W/X");
    QList<double> ratios;
    bool failed = false;
    for (int pair = 0; pair < pairs; ++pair)
        failed = !runWaylandPair(desktop, row, seconds, dir, pair, &ratios) || failed;
    endProcess(shown);
    if (!ratios.isEmpty()) {
        const auto [lowest, highest] = std::minmax_element(ratios.cbegin(), ratios.cend());
        std::printf("wayland   Wayland/X11 median %.3f (%.3f to %.3f) over %lld pairs\n", median(ratios), *lowest,
                    *highest, static_cast<long long>(ratios.size()));
    }
    return !failed;
}

// The fresh row's pairs, with its own heading, and the medians of both sides.
bool runFreshRow(const Row& row, int seconds, int pairs, const QDir& dir)
{
    std::printf("fresh     %d sources, %s\n", row.sources, qPrintable(sidesPlacement(2)));
    std::printf("%-9s %-52s %s\n", "fresh", "compositor (bare pipeline)", "engine");
    QList<double> bare;
    QList<double> engine;
    bool failed = false;
    for (int pair = 0; pair < pairs; ++pair)
        failed = !runFreshPair(row, seconds, dir, pair, &bare, &engine) || failed;
    if (!bare.isEmpty())
        std::printf("fresh     new source frames per source per mixed frame, median over %lld pairs: bare %.3f,"
                    " engine %.3f\n", static_cast<long long>(bare.size()), median(bare), median(engine));
    return !failed;
}

} // namespace

int main(int argc, char** argv)
{
    phase("exec");
    // The bare screen side finds the project's capture element first, then the system's plug-ins.
    setenv("GST_PLUGIN_PATH_1_0", KIV_PLUGIN_DIR, 1);
    const bool engineSide = (argc == 7 || argc == 8) && QByteArray(argv[1]) == "--engine";
    if (argc == 6 && QByteArray(argv[1]) == "--bare") {
        Row row;
        row.sources = std::max(1, atoi(argv[2]));
        return recordThroughBarePipeline(row, std::max(1, atoi(argv[3])), QString::fromLocal8Bit(argv[4]),
                                         QString::fromLocal8Bit(argv[5]));
    }
    // Only a text draws with fonts; the engine itself needs no more than an event loop.
    const std::unique_ptr<QCoreApplication> app = engineSide && atoi(argv[3]) != 0
                                                      ? std::make_unique<QGuiApplication>(argc, argv)
                                                      : std::make_unique<QCoreApplication>(argc, argv);
    if (engineSide) {
        Row row;
        row.sources = std::max(1, atoi(argv[2]));
        row.text = atoi(argv[3]) != 0;
        row.screen = atoi(argv[4]) != 0;
        row.wayland = atoi(argv[4]) == 2;
        return recordThroughEngine(row, std::max(1, atoi(argv[5])), QString::fromLocal8Bit(argv[6]),
                                   argc == 8 ? QString::fromLocal8Bit(argv[7]) : QString());
    }
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int pairs = argc > 2 ? std::max(1, atoi(argv[2])) : 1;
    const QList<Row> rows = rowsOf(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString("1,2,4,8,text"));
    const BenchSupport::PrivateRegistry registry("kiv-canvas-bench-XXXXXX");
    QTemporaryDir dir;
    // KIV_KEEP_BENCH_FILES keeps the recordings for a look at their frames.
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("KIV_KEEP_BENCH_FILES"));
    if (!dir.autoRemove())
        std::printf("recordings kept in %s\n", qPrintable(dir.path()));
    std::printf("Canvas of %dx%d %d fps sources for %d s to MP4, software H.264 at %u kbit/s, %d pair(s) per row\n",
                kWidth, kHeight, kFps, seconds, kKbps, pairs);
    KivGstStreamCore::init(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE, dir.filePath("bench.log"));
    std::printf("canvas memory: %s\n", KivSoftwareGl::active() ? "system (OpenGL runs on the CPU)" : "OpenGL");
    std::printf("whole processes, CPU = user + system; frames = frames in each recording (%d asked)\n",
                seconds * kFps);
    std::printf("%-9s %-38s %-38s %-7s %s\n", "row", "gst-launch-1.0", "engine", "ratio", "per frame");
    bool failed = false;
    for (const Row& row : rows) {
        if (row.wayland) {
            failed = !runWaylandRow(row, seconds, pairs, QDir(dir.path())) || failed;
            continue;
        }
        if (row.screen) {
            failed = !runScreenRow(row, seconds, pairs, QDir(dir.path())) || failed;
            continue;
        }
        if (row.fresh) {
            failed = !runFreshRow(row, seconds, pairs, QDir(dir.path())) || failed;
            continue;
        }
        QList<double> ratios;
        for (int pair = 0; pair < pairs; ++pair)
            failed = !runPair(row, seconds, QDir(dir.path()), pair, &ratios) || failed;
        if (pairs > 1 && !ratios.isEmpty())
            std::printf("%-9s median ratio %.3f over %lld pairs\n", qPrintable(row.name()), median(ratios),
                        static_cast<long long>(ratios.size()));
    }
    KivGstStreamCore::uninit();
    return failed ? 1 : 0;
}
