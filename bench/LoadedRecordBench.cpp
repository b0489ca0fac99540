// A live canvas recording while every core is held by busy threads: a 1080p30 test source and a
// microphone (a private PulseAudio server's 440 Hz sine input) on a 1080p30 canvas, recorded to
// MP4 with the software H.264 encoder. It reports how far the recording fell behind the clock
// (the clock's time from the start of the recording to its end, less the file's length), the
// share of 0.1 s windows of the file holding the tone at its level, the video frames the
// recording lost (getDroppedVideoFrames: skipped by the canvas that fell behind the clock, or
// dropped because its encoder could not keep up), and where the file's picture and sound begin
// and end.
//
// The sound server runs on the cores the third argument names (such as "6" or "6,7"), else on
// the benchmark's own: a server starved by the load on its cores loses sound before the program
// sees it, which is no fault of the program's.
//
//   kiv_loaded_record_bench [seconds [busy threads [server cores]]]   (30 s, one busy thread per core)
//   xvfb-run -a kiv_loaded_record_bench 60 30

#include "BenchCanvas.h"
#include "BenchSupport.h"
#include "PulseTestServer.h"
#include "SoundMeasure.h"

#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstVideoMixerParam.h"
#include "graph/variants/KivGstPipGraph.h"
#include "core/handles/KivGstHandle.h"
#include "graph/KivGstStreamCore.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"
#include "source/audio/AudioCaptureSource.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

namespace {

const int kWidth = 1920;
const int kHeight = 1080;
const int kFps = 30;
// The sine input's level: a half-scale tone.
const double kToneDb = -9.03;

KivGstEncodingProfile h264Aac()
{
    ZuririVEV::Encoder::SoftwareH264EncodingProfile video;
    video.setResolution(QSize(kWidth, kHeight));
    video.setFrameRate(KivGstFrameRate(kFps, 1));
    video.setBitrate(6000);
    video.setKeyFrameInterval(60);
    ZuririVEV::Encoder::SoftwareAacEncodingProfile audio;
    KivGstEncodingProfile profile;
    profile.addVideoProfile(&video);
    profile.addAudioProfile(&audio);
    return profile;
}

using BenchCanvas::spinUntil;

// Where a recording's stream ("v" or "a") begins and ends: its first packet's start and its last
// packet's end in the file's seconds, or {-1, -1}.
std::pair<double, double> streamReach(const std::string& path, const char* stream)
{
    const std::string command = std::string("ffprobe -v error -select_streams ") + stream
                                + " -show_entries packet=pts_time,duration_time -of csv=p=0 '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, -1};
    std::pair<double, double> reach{-1, -1};
    double start = 0;
    double duration = 0;
    while (std::fscanf(pipe, "%lf,%lf", &start, &duration) == 2) {
        reach.first = reach.first < 0 ? start : std::min(reach.first, start);
        reach.second = std::max(reach.second, start + duration);
    }
    pclose(pipe);
    return reach;
}

// Threads that spin until told to stop: the load.
class BusyCores {
public:
    explicit BusyCores(int threads)
    {
        for (int i = 0; i < threads; ++i)
            mThreads.emplace_back([this] {
                unsigned long long spin = 0;
                while (!mStop.load(std::memory_order_relaxed))
                    mSpins.fetch_add(++spin & 1, std::memory_order_relaxed);
            });
    }
    ~BusyCores()
    {
        mStop = true;
        for (std::thread& thread : mThreads)
            thread.join();
    }

private:
    std::atomic<bool> mStop{false};
    std::atomic<unsigned long long> mSpins{0};
    std::vector<std::thread> mThreads;
};

class Canvas : public ZuririVEV::Graph::KivGstPipGraph {
public:
    Canvas() : KivGstPipGraph(QSize(kWidth, kHeight), false) {}
    using KivGstPipGraph::sourceCreation;
    using KivGstPipGraph::sources;
};

// When the pictures reached the recording, by the clock, and the span of their times: a recording
// that keeps up has as much of the one as of the other.
struct SinkFlow {
    QElapsedTimer clock;
    std::atomic<qint64> firstMs{-1};
    std::atomic<qint64> lastMs{-1};
    std::atomic<GstClockTime> firstPts{GST_CLOCK_TIME_NONE};
    std::atomic<GstClockTime> lastPts{GST_CLOCK_TIME_NONE};

    static GstPadProbeReturn onBuffer(GstPad*, GstPadProbeInfo* info, gpointer data)
    {
        auto* flow = static_cast<SinkFlow*>(data);
        const GstClockTime pts = GST_BUFFER_PTS(GST_PAD_PROBE_INFO_BUFFER(info));
        const qint64 now = flow->clock.elapsed();
        qint64 unset = -1;
        if (flow->firstMs.compare_exchange_strong(unset, now))
            flow->firstPts = pts;
        flow->lastMs = now;
        flow->lastPts = pts;
        return GST_PAD_PROBE_OK;
    }
    // Clock seconds from the first picture to the last, less the seconds of media between them.
    double behind() const
    {
        if (firstMs < 0 || !GST_CLOCK_TIME_IS_VALID(firstPts.load()))
            return -1;
        return double(lastMs - firstMs) / 1000.0 - double(lastPts - firstPts) / GST_SECOND;
    }
};

bool watchSink(GstElement* pipeline, int sinkId, SinkFlow* flow)
{
    g_autofree gchar* name = g_strdup_printf("kivsink__%d", sinkId);
    KivGst::Handle<GstElement> bin = KivGst::adopt(gst_bin_get_by_name(GST_BIN(pipeline), name));
    KivGst::Handle<GstPad> pad = KivGst::adopt(bin ? gst_element_get_static_pad(bin.get(), "video_sink") : nullptr);
    if (!pad)
        return false;
    gst_pad_add_probe(pad.get(), GST_PAD_PROBE_TYPE_BUFFER, SinkFlow::onBuffer, flow, nullptr);
    return true;
}

bool addSources(Canvas& graph, PulseTestServer::PrivateServer& server)
{
    const int test = graph.createVideoTestSourceSync(VIDEO_PATTERN_SMPTE, QSize(kWidth, kHeight),
                                                     KivGstFrameRate(kFps, 1));
    if (test < 0 || !graph.addSourceToGraphSync(test)) {
        std::fprintf(stderr, "the test source did not join the canvas\n");
        return false;
    }
    const QString path = QStringLiteral("0&&%1").arg(server.sourceIndexOf(QStringLiteral("kiv_tone")));
    // Made as the device list would offer it: the bench has no device monitor to ask.
    auto* source = new AudioCaptureSource(graph.sourceCreation().takeSourceId(), false, true);
    source->setDevicePath(path);
    source->setProperty(44100, AUDIO_FORMAT_S16LE, 1, AUDIO_INPUT_PULSE);
    source->setAudioMonitor(QStringLiteral("default"), false);
    graph.sources().add(SOURCE_TYPE_AUDIO_CAPTURE, source);
    if (!graph.addSourceToGraphSync(source->getId())) {
        std::fprintf(stderr, "the microphone %s did not join the canvas\n", qPrintable(path));
        return false;
    }
    return true;
}

// "6,7" as the list of cores 6 and 7; empty for none.
QList<int> coresOf(const char* list)
{
    QList<int> cores;
    for (const QByteArray& core : QByteArray(list ? list : "").split(','))
        if (!core.isEmpty())
            cores << core.toInt();
    return cores;
}

int run(int seconds, int busyThreads, const QList<int>& serverCores, const QString& file)
{
    PulseTestServer::PrivateServer server;
    server.setCores(serverCores);
    if (!server.start()) {
        std::fprintf(stderr, "no private PulseAudio server\n");
        return 1;
    }
    Canvas graph;
    if (!BenchCanvas::start(graph, kFps) || !addSources(graph, server)) {
        std::fprintf(stderr, "the canvas or its sources did not start\n");
        return 1;
    }
    std::atomic<bool> added{false};
    std::atomic<bool> deleted{false};
    QObject::connect(&graph, &KivGstBaseGraph::addSinkStatus, &graph,
                     [&](ADD_SINK_STATUS status, int) { added = status == ADD_SINK_STATUS_SUCCESS; }, Qt::DirectConnection);
    QObject::connect(&graph, &KivGstBaseGraph::deleteSinkStatus, &graph,
                     [&](DELETE_SINK_STATUS, int) { deleted = true; }, Qt::DirectConnection);
    quint64 dropped = 0;
    SinkFlow flow;
    QElapsedTimer clock;
    {
        BusyCores load(busyThreads);
        KivGstRecordParam param(FILE_FORMAT_MP4, file);
        const int sink = graph.addRecord(param, graph.addEncoder(h264Aac()));
        if (sink < 0 || !spinUntil([&] { return bool(added); }, 60000)) {
            std::fprintf(stderr, "the recording did not start\n");
            return 1;
        }
        clock.start();
        flow.clock.start();
        if (!watchSink(graph.getPipeline(), sink, &flow))
            std::fprintf(stderr, "no sink bin to watch\n");
        spinUntil([] { return false; }, seconds * 1000);
        dropped = graph.getDroppedVideoFrames(sink);
        graph.deleteSink(sink);
        if (!spinUntil([&] { return bool(deleted); }, 120000))
            std::fprintf(stderr, "the recording did not end within 120 s\n");
    }
    const double wall = double(clock.elapsed()) / 1000.0;
    graph.stopGraph();
    const QList<double> levels = SoundMeasure::windowLevels(SoundMeasure::decodeAudio(file));
    const QList<double> inner = levels.size() > 4 ? levels.mid(2, levels.size() - 4) : QList<double>();
    const double length = double(levels.size()) / 10.0;
    std::printf("%d busy threads on %u cores, %d s asked: clock %.2f s, first picture at the recording "
                "after %.2f s, then behind the clock by %.2f s; sound in the file %.2f s, tone in %.1f %% "
                "of 0.1 s windows, %d video frames in the file, %llu dropped\n",
                busyThreads, std::thread::hardware_concurrency(), seconds, wall, double(flow.firstMs) / 1000.0,
                flow.behind(), length,
                100.0 * SoundMeasure::shareNear(inner, kToneDb), BenchSupport::recordedFrames(file.toStdString()),
                static_cast<unsigned long long>(dropped));
    QStringList cores;
    for (int core : serverCores)
        cores << QString::number(core);
    std::printf("the sound server on %s\n", cores.isEmpty() ? "the loaded cores" : qPrintable("cores " + cores.join(',')));
    const std::pair<double, double> picture = streamReach(file.toStdString(), "v");
    const std::pair<double, double> sound = streamReach(file.toStdString(), "a");
    std::printf("the picture from %.3f s to %.3f s, the sound from %.3f s to %.3f s\n", picture.first,
                picture.second, sound.first, sound.second);
    // One character a window: '#' the tone at its level, '.' anything else.
    std::printf("%s\n", qPrintable(SoundMeasure::profile(levels, kToneDb)));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The project's elements first, then the system's.
    setenv("GST_PLUGIN_PATH_1_0", KIV_PLUGIN_DIR, 1);
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    const int busy = argc > 2 ? std::max(0, atoi(argv[2])) : int(std::thread::hardware_concurrency());
    const QList<int> serverCores = coresOf(argc > 3 ? argv[3] : nullptr);
    QTemporaryDir dir;
    KivGstStreamCore::init(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE, qEnvironmentVariable("KIV_BENCH_LOG", dir.filePath("bench.log")));
    const int result = run(seconds, busy, serverCores, dir.filePath("loaded.mp4"));
    KivGstStreamCore::uninit();
    return result;
}
