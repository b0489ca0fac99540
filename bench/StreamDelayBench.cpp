// How far a stream runs behind its canvas: a 1280x720 30 fps canvas with a text, and with or without
// a microphone (a private PulseAudio server's 440 Hz sine input, which hands its sound over two
// seconds at a time), streamed to nginx-rtmp on loopback with the software H.264 and AAC encoders.
// Every 100 ms it takes the clock's running time less the running time of the newest piece the
// stream's muxer handed to its network sink, counted from the moment the stream was asked for, and
// prints the median, the spread and the pipeline's latency.
//
//   kiv_stream_delay_bench [seconds [input|none]]   (10 s, with the input)
//   xvfb-run -a kiv_stream_delay_bench 10 none

#include "BenchCanvas.h"
#include "KivTestPlacement.h"
#include "OutputTestPeer.h"
#include "PulseTestServer.h"

#include "core/handles/KivGstHandle.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "core/param/KivGstTextParam.h"
#include "graph/KivGstStreamCore.h"
#include "graph/variants/KivGstPipGraph.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"
#include "source/audio/AudioCaptureSource.h"

#include <QGuiApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const int kWidth = 1280;
const int kHeight = 720;
const int kFps = 30;

KivGstEncodingProfile h264Aac()
{
    ZuririVEV::Encoder::SoftwareH264EncodingProfile video;
    video.setResolution(QSize(kWidth, kHeight));
    video.setFrameRate(KivGstFrameRate(kFps, 1));
    video.setBitrate(3000);
    video.setKeyFrameInterval(60);
    ZuririVEV::Encoder::SoftwareAacEncodingProfile audio;
    KivGstEncodingProfile profile;
    profile.addVideoProfile(&video);
    profile.addAudioProfile(&audio);
    return profile;
}

using BenchCanvas::spinUntil;

class Canvas : public ZuririVEV::Graph::KivGstPipGraph {
public:
    Canvas() : KivGstPipGraph(QSize(kWidth, kHeight), false) {}
    using KivGstPipGraph::sourceCreation;
    using KivGstPipGraph::sources;
};

int freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : -1;
}

bool addText(Canvas& graph)
{
    KivGstTextParam text;
    text.text = QStringLiteral("ON AIR");
    const int id = graph.createTextSourceSync(text);
    return id >= 0 && graph.setOverlayInfo(id, place(0, 0, kWidth, kHeight / 2)) && graph.addSourceToGraphSync(id);
}

bool addInput(Canvas& graph, PulseTestServer::PrivateServer& server)
{
    // Made as the device list would offer it: the bench has no device monitor to ask.
    auto* source = new AudioCaptureSource(graph.sourceCreation().takeSourceId(), false, true);
    source->setDevicePath(QStringLiteral("0&&%1").arg(server.sourceIndexOf(QStringLiteral("kiv_tone"))));
    source->setProperty(44100, AUDIO_FORMAT_S16LE, 1, AUDIO_INPUT_PULSE);
    source->setAudioMonitor(QStringLiteral("default"), false);
    graph.sources().add(SOURCE_TYPE_AUDIO_CAPTURE, source);
    return graph.addSourceToGraphSync(source->getId());
}

// The running time of the newest piece that reached the stream's network sink, in the stream's own
// times (from its start), -1 before the first.
struct SentSoFar {
    std::atomic<gint64> newest{-1};

    static GstPadProbeReturn onBuffer(GstPad*, GstPadProbeInfo* info, gpointer data)
    {
        GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
        const GstClockTime time = GST_BUFFER_DTS_OR_PTS(buffer);
        if (GST_CLOCK_TIME_IS_VALID(time))
            static_cast<SentSoFar*>(data)->newest = std::max<gint64>(static_cast<SentSoFar*>(data)->newest, gint64(time));
        return GST_PAD_PROBE_OK;
    }
};

// The network sink of the stream's bin: its one element that is a sink.
bool watchNetworkSink(GstElement* pipeline, int sinkId, SentSoFar* sent)
{
    g_autofree gchar* name = g_strdup_printf("kivsink__%d", sinkId);
    KivGst::Handle<GstElement> bin = KivGst::adopt(gst_bin_get_by_name(GST_BIN(pipeline), name));
    if (!bin)
        return false;
    g_autoptr(GstIterator) sinks = gst_bin_iterate_sinks(GST_BIN(bin.get()));
    GValue item = G_VALUE_INIT;
    bool watched = false;
    if (gst_iterator_next(sinks, &item) == GST_ITERATOR_OK) {
        KivGst::Handle<GstPad> pad =
            KivGst::adopt(gst_element_get_static_pad(GST_ELEMENT(g_value_get_object(&item)), "sink"));
        if (pad)
            watched = gst_pad_add_probe(pad.get(), GST_PAD_PROBE_TYPE_BUFFER, SentSoFar::onBuffer, sent, nullptr) != 0;
        g_value_unset(&item);
    }
    return watched;
}

// What the pipeline's sinks answer as the least latency: how long each output is held for its inputs.
GstClockTime pipelineLatency(GstElement* pipeline)
{
    g_autoptr(GstQuery) query = gst_query_new_latency();
    GstClockTime least = GST_CLOCK_TIME_NONE;
    if (gst_element_query(pipeline, query))
        gst_query_parse_latency(query, nullptr, &least, nullptr);
    return least;
}

int run(int seconds, bool withInput)
{
    PulseTestServer::PrivateServer server;
    OutputTestPeer nginx;
    const int port = freePort();
    if ((withInput && !server.start()) || port < 0 || !nginx.startRtmpServer(port)) {
        std::fprintf(stderr, "no private PulseAudio server or nginx-rtmp\n");
        return 1;
    }
    Canvas graph;
    if (!BenchCanvas::start(graph, kFps) || !addText(graph) || (withInput && !addInput(graph, server))) {
        std::fprintf(stderr, "the canvas or its sources did not start\n");
        return 1;
    }
    // The input's first handovers settle before the stream begins.
    spinUntil([] { return false; }, 3000);
    KivGstRtmpStreamParam rtmp;
    rtmp.setRtmpStream(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(port), QStringLiteral("delay"));
    GstElement* pipeline = graph.getPipeline();
    const gint64 asked = gint64(gst_element_get_current_running_time(pipeline));
    const int sink = graph.addStream(rtmp, graph.addEncoder(h264Aac()));
    SentSoFar sent;
    if (sink < 0 || !watchNetworkSink(pipeline, sink, &sent)) {
        std::fprintf(stderr, "the stream did not start\n");
        return 1;
    }
    // A second for the stream to begin, then a sample every 100 ms.
    spinUntil([] { return false; }, 1000);
    std::vector<double> delays;
    for (int i = 0; i < seconds * 10; ++i) {
        spinUntil([] { return false; }, 100);
        const gint64 now = gint64(gst_element_get_current_running_time(pipeline));
        if (sent.newest >= 0)
            delays.push_back(double(now - asked - sent.newest) / GST_SECOND);
    }
    const GstClockTime latency = pipelineLatency(pipeline);
    graph.deleteSink(sink);
    spinUntil([] { return false; }, 2000);
    graph.stopGraph();
    if (delays.empty()) {
        std::fprintf(stderr, "the stream sent nothing\n");
        return 1;
    }
    std::sort(delays.begin(), delays.end());
    std::printf("%s: the stream %.3f s behind the canvas (median of %zu samples, %.3f–%.3f), pipeline latency %.3f s\n",
                withInput ? "text and input" : "text alone", delays[delays.size() / 2], delays.size(), delays.front(),
                delays.back(), double(latency) / GST_SECOND);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The project's elements first, then the system's.
    setenv("GST_PLUGIN_PATH_1_0", KIV_PLUGIN_DIR, 1);
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const bool withInput = argc <= 2 || std::strcmp(argv[2], "none") != 0;
    QTemporaryDir dir;
    KivGstStreamCore::init(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE, qEnvironmentVariable("KIV_BENCH_LOG", dir.filePath("bench.log")));
    const int result = run(seconds, withInput);
    KivGstStreamCore::uninit();
    return result;
}
