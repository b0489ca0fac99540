// A long session's memory: a 1080p30 canvas with a looping 1280x720 film (its sound monitored), a
// picture, a text and a private PulseAudio's sine input, recorded to MKV (a new file every
// `restart` minutes) while it streams to nginx-rtmp on loopback. Every 30 s it prints the
// process's resident memory, descriptors and threads; at the end the growth per minute from
// minute 5 on (a least-squares line), and what stays once the canvas is deleted.
// BENCH_SIDE=bare runs the same scene as one gst-launch-1.0 pipeline of the same elements instead,
// and samples that process alike. BENCH_CANVASES=2 runs a second canvas after the first is deleted.
//
//   kiv_long_run_memory_bench [minutes [restart minutes]]   (20 and 5)
//   xvfb-run -a kiv_long_run_memory_bench 20 5
//
// The allocator is held to a few arenas, as in the program; MALLOC_ARENA_MAX or GLIBC_TUNABLES set
// around the run name another limit (MALLOC_ARENA_MAX=16 is the C library's own default on two
// processors: eight arenas a processor).

#include "BenchCanvas.h"
#include "BenchSupport.h"
#include "KivTestAllocator.h"
#include "KivTestPlacement.h"
#include "KivTestProfiles.h"
#include "KivTestTextParams.h"
#include "OutputTestPeer.h"
#include "PulseTestServer.h"

#include "core/handles/KivGstHandle.h"
#include "core/param/KivGstRecordParam.h"
#include "core/system/KivAllocatorArenas.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "graph/variants/KivGstPipGraph.h"
#include "graph/KivGstStreamCore.h"
#include "source/audio/AudioCaptureSource.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gst/gst.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

class Canvas : public ZuririVEV::Graph::KivGstPipGraph {
public:
    Canvas() : KivGstPipGraph(QSize(kWidth, kHeight), false) {}
    using KivGstPipGraph::sourceCreation;
    using KivGstPipGraph::sources;
};

struct Sample {
    double minutes = 0;
    double rssMb = 0;
    int descriptors = 0;
    int threads = 0;
    // The allocator's, of this process alone: free and resident (below nought where blocks in use
    // were never touched), and in use.
    bool allocator = false;
    double freeMb = 0;
    double inUseMb = 0;
    double mappedMb = 0;
    // Memory resident in huge pages, which a trim cannot hand back while any of a page is used.
    double hugeResidentMb = 0;
};

// Of this process, or of the child of that id.
QString procFolder(qint64 pid)
{
    return pid > 0 ? QStringLiteral("/proc/%1").arg(pid) : QStringLiteral("/proc/self");
}

double rssMb(qint64 pid)
{
    QFile status(procFolder(pid) + QStringLiteral("/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

int entries(const QString& folder)
{
    return int(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

Sample sample(double minutes, qint64 pid = 0)
{
    const QString folder = procFolder(pid);
    return {minutes, rssMb(pid), entries(folder + QStringLiteral("/fd")), entries(folder + QStringLiteral("/task")),
            pid <= 0, pid > 0 ? 0 : residentFreeMb(), pid > 0 ? 0 : inUseMb(), pid > 0 ? 0 : mappedMb(),
            pid > 0 ? 0 : hugePageResidentMb()};
}

// The child's CPU time (user + system) from /proc, in seconds.
double childCpuSeconds(qint64 pid)
{
    QFile stat(procFolder(pid) + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's name, which may hold spaces, from the third on.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK)) : -1;
}

void print(const char* what, const Sample& s)
{
    std::printf("%-10s %6.1f min  RSS %7.1f MB  fds %3d  threads %3d", what, s.minutes, s.rssMb, s.descriptors,
                s.threads);
    if (s.allocator)
        std::printf("  allocator: %6.1f MB free and resident, %6.1f MB in use, %6.1f MB mapped apart, %6.1f MB in huge pages",
                    s.freeMb, s.inUseMb, s.mappedMb, s.hugeResidentMb);
    std::printf("\n");
    std::fflush(stdout);
}

// The slope of resident memory against minutes over the samples from `from` on, in MB a minute.
double growthPerMinute(const std::vector<Sample>& samples, double from)
{
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Sample& s : samples) {
        if (s.minutes < from)
            continue;
        n += 1;
        sx += s.minutes;
        sy += s.rssMb;
        sxx += s.minutes * s.minutes;
        sxy += s.minutes * s.rssMb;
    }
    const double d = n * sxx - sx * sx;
    return n < 2 || d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

// A 1280x720 H.264 (4:2:0, 8 bits, as a camera's or a download's) + AAC film of that many seconds:
// a moving ball and a tone. Unpinned, x264enc takes the first format videotestsrc offers and makes
// a 4:4:4 10-bit film.
bool makeFilm(const QString& path, int seconds = 10)
{
    const QByteArray line = "videotestsrc num-buffers=" + QByteArray::number(seconds * 30)
                            + " pattern=ball ! video/x-raw,format=I420,width=1280,height=720,framerate=30/1 "
                              "! x264enc speed-preset=ultrafast key-int-max=60 ! h264parse ! mp4mux name=m ! filesink location=\""
                            + path.toUtf8() + "\" audiotestsrc num-buffers=" + QByteArray::number(seconds * 44100 / 1024 + 1)
                            + " ! audio/x-raw,rate=44100,channels=2 ! avenc_aac ! aacparse ! m.";
    g_autoptr(GError) error = nullptr;
    KivGst::Handle<GstElement> pipeline = KivGst::adopt(gst_parse_launch(line.constData(), &error));
    if (!pipeline)
        return false;
    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    KivGst::Handle<GstBus> bus = KivGst::adopt(gst_element_get_bus(pipeline.get()));
    KivGst::Handle<GstMessage> message = KivGst::adopt(gst_bus_timed_pop_filtered(
        bus.get(), (120 + seconds) * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
    const bool done = message && GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_EOS;
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    return done;
}

bool makePicture(const QString& path)
{
    QImage still(1280, 720, QImage::Format_RGB32);
    still.fill(QColor(30, 90, 200));
    return still.save(path);
}

bool addTone(Canvas& graph, PulseTestServer::PrivateServer& server)
{
    auto* source = new AudioCaptureSource(graph.sourceCreation().takeSourceId(), false, true);
    source->setDevicePath(QStringLiteral("0&&%1").arg(server.sourceIndexOf(QStringLiteral("kiv_tone"))));
    source->setProperty(44100, AUDIO_FORMAT_S16LE, 1, AUDIO_INPUT_PULSE);
    source->setAudioMonitor(QStringLiteral("default"), false);
    graph.sources().add(SOURCE_TYPE_AUDIO_CAPTURE, source);
    return graph.addSourceToGraphSync(source->getId());
}

bool addScene(Canvas& graph, PulseTestServer::PrivateServer& server, const QTemporaryDir& dir)
{
    const QString film = dir.filePath(QStringLiteral("film.mp4"));
    const QString picture = dir.filePath(QStringLiteral("picture.png"));
    // BENCH_FILM_SECONDS: a film of that length (10 s, played again and again, unless said).
    const int seconds = qEnvironmentVariableIntValue("BENCH_FILM_SECONDS");
    if (!makeFilm(film, seconds > 0 ? seconds : 10) || !makePicture(picture))
        return false;
    const int filmId = graph.createFilmSourceSync(film, FILM_PLAY_MODE_REPEAT, true, QStringLiteral("default"), true);
    const int pictureId = graph.createImageSourceSync(picture);
    KivGstTextParam text = textParam(QStringLiteral("LONG RUN"), 72);
    const int textId = graph.createTextSourceSync(text);
    return filmId >= 0 && pictureId >= 0 && textId >= 0 && graph.setOverlayInfo(filmId, place(0, 0, 960, 540))
           && graph.addSourceToGraphSync(filmId) && graph.setOverlayInfo(pictureId, place(960, 0, 960, 540))
           && graph.addSourceToGraphSync(pictureId) && graph.setOverlayInfo(textId, place(0, 540, 960, 540))
           && graph.addSourceToGraphSync(textId) && addTone(graph, server);
}

// The queues of the pipeline holding more than a megabyte, with what they hold: where the frames wait.
void printFullQueues(GstElement* pipeline)
{
    KivGst::Handle<GstIterator> it = KivGst::adopt(gst_bin_iterate_recurse(GST_BIN(pipeline)));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it.get(), &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        if (g_object_class_find_property(G_OBJECT_GET_CLASS(element), "current-level-bytes")) {
            guint bytes = 0;
            guint buffers = 0;
            g_object_get(element, "current-level-bytes", &bytes, "current-level-buffers", &buffers, nullptr);
            if (bytes > 1024 * 1024) {
                g_autofree gchar* path = gst_object_get_path_string(GST_OBJECT(element));
                std::printf("    %-70s %6.1f MB %4u buffers\n", path, bytes / 1048576.0, buffers);
            }
        }
        g_value_reset(&item);
    }
    g_value_unset(&item);
}

// Prints every caps event reaching or leaving the encoders: a caps change mid-recording is what a
// container cannot take.
GstPadProbeReturn printCaps(GstPad* pad, GstPadProbeInfo* info, gpointer)
{
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS)
        return GST_PAD_PROBE_OK;
    GstCaps* caps = nullptr;
    gst_event_parse_caps(event, &caps);
    g_autofree gchar* text = gst_caps_to_string(caps);
    g_autofree gchar* path = gst_object_get_path_string(GST_OBJECT(pad));
    std::printf("caps %s: %.300s\n", path, text);
    std::fflush(stdout);
    return GST_PAD_PROBE_OK;
}

void watchEncoderCaps(GstElement* pipeline)
{
    KivGst::Handle<GstIterator> it = KivGst::adopt(gst_bin_iterate_recurse(GST_BIN(pipeline)));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it.get(), &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        GstElementFactory* factory = gst_element_get_factory(element);
        const char* klass = factory ? gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS) : nullptr;
        if (klass && strstr(klass, "Encoder") && strstr(klass, "Video")) {
            for (const char* name : {"sink", "src"}) {
                KivGst::Handle<GstPad> pad = KivGst::adopt(gst_element_get_static_pad(element, name));
                gst_pad_add_probe(pad.get(), GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, printCaps, nullptr, nullptr);
            }
        }
        g_value_reset(&item);
    }
    g_value_unset(&item);
}

// Every pad whose caps hold the text asked for, to find where a field's value comes from.
void printPadsWith(GstElement* pipeline, const char* needle)
{
    KivGst::Handle<GstIterator> it = KivGst::adopt(gst_bin_iterate_recurse(GST_BIN(pipeline)));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it.get(), &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        for (GList* l = element->pads; l; l = l->next) {
            KivGst::Handle<GstCaps> caps = KivGst::adopt(gst_pad_get_current_caps(GST_PAD(l->data)));
            g_autofree gchar* text = caps ? gst_caps_to_string(caps.get()) : nullptr;
            if (text && strstr(text, needle)) {
                g_autofree gchar* path = gst_object_get_path_string(GST_OBJECT(l->data));
                std::printf("pad %s: %.200s\n", path, text);
            }
        }
        g_value_reset(&item);
    }
    g_value_unset(&item);
}

int freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : -1;
}

class Session {
public:
    Session(Canvas& graph, const QTemporaryDir& dir) : mGraph(graph), mDir(dir)
    {
        QObject::connect(&graph, &KivGstBaseGraph::deleteSinkStatus, &graph,
                         [this](DELETE_SINK_STATUS, int) { ++mDeleted; }, Qt::DirectConnection);
    }

    bool record()
    {
        KivGstRecordParam param(FILE_FORMAT_MKV, mDir.filePath(QStringLiteral("part%1.mkv").arg(mParts++)));
        mRecord = mGraph.addRecord(param, mGraph.addEncoder(h264At(QSize(kWidth, kHeight))));
        return mRecord >= 0;
    }

    bool restartRecord()
    {
        const int before = mDeleted;
        if (!mGraph.deleteSink(mRecord) || !BenchCanvas::spinUntil([&] { return mDeleted > before; }, 120000))
            return false;
        QFile::remove(mDir.filePath(QStringLiteral("part%1.mkv").arg(mParts - 1)));
        return record();
    }

    bool stream(int port)
    {
        KivGstRtmpStreamParam rtmp;
        rtmp.setRtmpStream(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(port), QStringLiteral("memory"));
        mStream = mGraph.addStream(rtmp, mGraph.addEncoder(h264At(QSize(1280, 720))));
        return mStream >= 0;
    }

    bool end(int outputs)
    {
        const int before = mDeleted;
        mGraph.deleteSink(mRecord);
        if (mStream >= 0)
            mGraph.deleteSink(mStream);
        return BenchCanvas::spinUntil([&] { return mDeleted >= before + outputs; }, 120000);
    }

private:
    Canvas& mGraph;
    const QTemporaryDir& mDir;
    std::atomic<int> mDeleted{0};
    int mParts = 0;
    int mRecord = -1;
    int mStream = -1;
};

// The canvas's elements as one pipeline: the film, the picture and the text placed as on the
// canvas by a compositor (its frames converted to NV12 after it, as the canvas's are), the film's
// sound and the tone monitored and mixed with silence, a 1080p encoder into MKV and a 720p one into
// FLV to nginx-rtmp, at the canvas's encoder and capture settings and with its queues. The film and
// the picture are played at the clock's pace, as the canvas's sources hand them over; the film
// plays once (it is as long as the run) and the recording is one file.
QString barePipeline(const QString& film, const QString& picture, const QString& recording, int port)
{
    const QString encoder = QStringLiteral("x264enc bitrate=2000 key-int-max=2 speed-preset=superfast tune=zerolatency "
                                           "! video/x-h264,profile=baseline,stream-format=avc");
    const QString leaky = QStringLiteral("queue leaky=downstream max-size-buffers=0 max-size-bytes=0");
    const QString audioQueue = QStringLiteral("queue max-size-buffers=0 max-size-bytes=0 max-size-time=5000000000");
    const QString aac = audioQueue
                        + QStringLiteral(" ! audioconvert ! audio/x-raw,format=S16LE,channels=2 ! audioresample "
                                         "! audio/x-raw,rate=48000 ! voaacenc bitrate=320000 ! aacparse ! queue");
    return QStringLiteral("compositor name=c background=black latency=100000000 max-threads=1 "
                          "sink_0::xpos=0 sink_0::ypos=0 sink_0::width=960 sink_0::height=540 "
                          "sink_1::xpos=960 sink_1::ypos=0 sink_1::width=960 sink_1::height=540 "
                          "sink_2::xpos=0 sink_2::ypos=540 sink_2::width=960 sink_2::height=540 "
                          "! video/x-raw,width=1920,height=1080,framerate=30/1 ! videoconvert ! video/x-raw,format=NV12 ! tee name=v "
                          "v. ! %1 ! %2 ! matroskamux name=mkv ! %3 ! filesink sync=false location=\"%4\" "
                          "v. ! %1 ! videoscale ! video/x-raw,width=1280,height=720 ! %2 ! queue "
                          "! flvmux name=flv streamable=true ! rtmp2sink location=rtmp://127.0.0.1:%5/live/memory "
                          "filesrc location=\"%6\" ! qtdemux name=d d.video_0 ! queue ! h264parse ! avdec_h264 "
                          "! videoconvert ! clocksync ! queue ! c.sink_0 "
                          "d.audio_0 ! queue ! aacparse ! avdec_aac ! clocksync ! audioconvert ! audio/x-raw,channels=2 ! volume "
                          "! level post-messages=false ! tee name=fa fa. ! %3 ! audioconvert ! pulsesink "
                          "fa. ! queue ! audioconvert ! audioresample ! audio/x-raw,rate=44100 ! a. "
                          "filesrc location=\"%7\" ! pngdec ! videoscale ! video/x-raw,width=1280,height=720 "
                          "! videoconvert ! video/x-raw,format=RGBA ! imagefreeze ! videorate "
                          "! video/x-raw,framerate=30/1 ! clocksync ! queue ! c.sink_1 "
                          "videotestsrc is-live=true pattern=solid-color foreground-color=0 "
                          "! video/x-raw,format=RGBA,width=960,height=540,framerate=30/1 "
                          "! textoverlay text=\"LONG RUN\" font-desc=\"Sans 72\" ! queue ! c.sink_2 "
                          "pulsesrc device=kiv_tone provide-clock=false slave-method=re-timestamp latency-time=10000 buffer-time=3000000 "
                          "! audio/x-raw,format=S16LE,channels=1,rate=44100 ! volume "
                          "! level post-messages=false ! tee name=ta ta. ! %3 ! audioconvert ! pulsesink "
                          "ta. ! queue ! audioconvert ! audio/x-raw,channels=2 ! audioresample ! a. "
                          "audiotestsrc is-live=true wave=silence ! audio/x-raw,format=S16LE,rate=44100,channels=2 "
                          "! audiomixer name=a latency=30000000 ! tee name=at "
                          "at. ! queue ! fakesink sync=false at. ! %8 ! mkv. at. ! %8 ! flv.")
        .arg(leaky, encoder, audioQueue, recording, QString::number(port), film, picture, aac);
}

// The bare side: the same scene in a gst-launch-1.0 process, sampled every 30 s as the canvas is.
int runBare(double minutes, int port, const QTemporaryDir& dir)
{
    const QString film = dir.filePath(QStringLiteral("film.mp4"));
    const QString picture = dir.filePath(QStringLiteral("picture.png"));
    if (!makeFilm(film, int(minutes * 60) + 60) || !makePicture(picture)) {
        std::fprintf(stderr, "no film or picture for the bare pipeline\n");
        return 1;
    }
    QProcess launch;
    launch.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    launch.setStandardOutputFile(QProcess::nullDevice());
    const QString line = barePipeline(film, picture, dir.filePath(QStringLiteral("bare.mkv")), port);
    launch.start(QStringLiteral("gst-launch-1.0"), QStringList{QStringLiteral("-e")} + QProcess::splitCommand(line));
    if (!launch.waitForStarted(10000)) {
        std::fprintf(stderr, "gst-launch-1.0 did not start\n");
        return 1;
    }
    const qint64 pid = launch.processId();
    std::vector<Sample> samples;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < qint64(minutes * 60000) && launch.state() == QProcess::Running) {
        launch.waitForFinished(30000);
        if (launch.state() != QProcess::Running)
            break;
        samples.push_back(sample(double(clock.elapsed()) / 60000.0, pid));
        print("bare", samples.back());
    }
    const bool ran = launch.state() == QProcess::Running;
    const double cpu = childCpuSeconds(pid);
    ::kill(pid_t(pid), SIGINT);
    if (!launch.waitForFinished(30000))
        launch.kill();
    launch.waitForFinished(10000);
    if (!ran) {
        std::fprintf(stderr, "gst-launch-1.0 ended before the run did\n");
        return 1;
    }
    std::printf("growth from minute 5: %.3f MB a minute (target 0.1)\n", growthPerMinute(samples, 5));
    std::printf("CPU %.1f s over the run\n", cpu);
    std::printf("recorded %d frames\n", BenchSupport::recordedFrames(dir.filePath(QStringLiteral("bare.mkv")).toStdString()));
    return 0;
}

// The descriptors by what they name and the threads by name, to tell what a deleted canvas left.
QStringList heldNames()
{
    QStringList names;
    for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        char target[256] = {};
        const QByteArray link = QStringLiteral("/proc/self/fd/%1").arg(fd).toUtf8();
        if (readlink(link.constData(), target, sizeof target - 1) > 0)
            names << QStringLiteral("descriptor ") + QString::fromUtf8(target).replace(QRegularExpression(QStringLiteral("[0-9]+")), QStringLiteral("#"));
    }
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly))
            names << QStringLiteral("thread ") + QString::fromUtf8(comm.readAll().trimmed());
    }
    names.sort();
    return names;
}

// What the later list holds beyond the earlier one, each name as often as it is added.
QStringList addedNames(QStringList before, const QStringList& after)
{
    QStringList added;
    for (const QString& name : after)
        if (!before.removeOne(name))
            added << name;
    return added;
}

// One canvas with its scene and outputs for that many minutes, sampled every 30 s, then deleted.
bool runCanvas(double minutes, double restartMinutes, PulseTestServer::PrivateServer& server, const QTemporaryDir& dir,
               int port, std::vector<Sample>& samples)
{
    QElapsedTimer clock;
    clock.start();
    const auto now = [&] { return double(clock.elapsed()) / 60000.0; };
    Canvas graph;
    Session session(graph, dir);
    // BENCH_OUTPUTS: "none" for the canvas alone, "record" for the recording alone.
    const QString outputs = qEnvironmentVariable("BENCH_OUTPUTS", QStringLiteral("both"));
    const bool recorded = outputs != QLatin1String("none");
    const bool streamed = outputs == QLatin1String("both");
    if (!BenchCanvas::start(graph, 30) || !addScene(graph, server, dir) || (recorded && !session.record())
        || (streamed && !session.stream(port))) {
        std::fprintf(stderr, "the canvas, its scene or its outputs did not start\n");
        return false;
    }
    if (qEnvironmentVariableIsSet("BENCH_CAPS")) {
        watchEncoderCaps(graph.getPipeline());
        BenchCanvas::spinUntil([] { return false; }, 3000);
        printPadsWith(graph.getPipeline(), qPrintable(qEnvironmentVariable("BENCH_CAPS")));
    }
    double nextRestart = restartMinutes;
    while (now() < minutes) {
        BenchCanvas::spinUntil([] { return false; }, 30000);
        samples.push_back(sample(now()));
        print("running", samples.back());
        printFullQueues(graph.getPipeline());
        if (recorded && now() >= nextRestart) {
            nextRestart += restartMinutes;
            if (!session.restartRecord())
                std::fprintf(stderr, "the recording did not restart\n");
        }
    }
    if (recorded && !session.end(streamed ? 2 : 1))
        std::fprintf(stderr, "the outputs did not end within 120 s\n");
    graph.stopPreview();
    graph.stopGraph();
    return true;
}

int run(double minutes, double restartMinutes)
{
    PulseTestServer::PrivateServer server;
    OutputTestPeer nginx;
    QTemporaryDir dir;
    const int port = freePort();
    if (!server.start() || !dir.isValid() || port < 0 || !nginx.startRtmpServer(port)) {
        std::fprintf(stderr, "no private PulseAudio server, folder or nginx-rtmp\n");
        return 1;
    }
    if (qEnvironmentVariable("BENCH_SIDE") == QLatin1String("bare"))
        return runBare(minutes, port, dir);
    QElapsedTimer clock;
    clock.start();
    const Sample atStart = sample(0);
    print("start", atStart);
    const QStringList heldAtStart = heldNames();
    // BENCH_CANVASES: that many canvases one after the other in the process, each deleted before
    // the next: what the second leaves beyond the first would be a leak, not first use.
    const int canvases = std::max(1, qEnvironmentVariableIntValue("BENCH_CANVASES"));
    QStringList heldBefore = heldAtStart;
    for (int canvas = 1; canvas <= canvases; ++canvas) {
        std::vector<Sample> samples;
        if (!runCanvas(minutes, restartMinutes, server, dir, port, samples))
            return 1;
        BenchCanvas::spinUntil([] { return false; }, 5000);
        const Sample deleted = sample(double(clock.elapsed()) / 60000.0);
        print("deleted", deleted);
        std::printf("growth from minute 5: %.3f MB a minute (target 0.1)\n", growthPerMinute(samples, 5));
        std::printf("CPU %.1f s over the run\n", BenchSupport::selfCpuSeconds());
        std::printf("after deletion: %+.1f MB, %+d descriptors, %+d threads against the start\n",
                    deleted.rssMb - atStart.rssMb, deleted.descriptors - atStart.descriptors, deleted.threads - atStart.threads);
        const QStringList held = heldNames();
        std::printf("held since %s: %s\n", canvas == 1 ? "the start" : "the last canvas was deleted",
                    qPrintable(addedNames(heldBefore, held).join(QStringLiteral(", "))));
        heldBefore = held;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // As the program's main does, before any thread.
    KivAllocatorArenas::limit();
    KivAllocatorArenas::keepSmallPages();
    KivAllocatorArenas::holdThresholds();
    // The project's elements first, then the system's.
    setenv("GST_PLUGIN_PATH_1_0", KIV_PLUGIN_DIR, 1);
    QGuiApplication app(argc, argv);
    const double minutes = argc > 1 ? std::atof(argv[1]) : 20;
    const double restart = argc > 2 ? std::atof(argv[2]) : 5;
    QTemporaryDir logDir;
    KivGstStreamCore::init(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE, qEnvironmentVariable("KIV_BENCH_LOG", logDir.filePath("bench.log")));
    const int result = run(minutes, restart);
    KivGstStreamCore::uninit();
    return result;
}
