// The canvas's frame rate while pictures of any depth and size lie on it: a 1080p30 canvas with a
// full-canvas test source, and in turn a 16-bit colour, a 16-bit grey, a 16-bit RGBA and an
// 8000x8000 picture over its left half. For each it reports how long the picture took to join the
// canvas and the frames the canvas made in the seconds after, counted at the mixer's output: a
// large picture is made small once, on its own thread, so the canvas keeps its 30 frames a second.
//
//   kiv_picture_canvas_bench [seconds]   (5 s a picture)
//   taskset -c 0,1 xvfb-run -a kiv_picture_canvas_bench 5

#include "BenchCanvas.h"

#include "core/handles/KivGstHandle.h"
#include "core/param/KivGstOverlayParam.h"
#include "graph/variants/KivGstPipGraph.h"
#include "graph/KivGstStreamCore.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>

namespace {

const int kWidth = 1920;
const int kHeight = 1080;
const int kFps = 30;

struct Picture {
    const char* name;
    const char* size;
    const char* pixels;
    const char* colour;
};
const Picture kPictures[] = {
    {"rgb16.png", "640x360", "rgb48be", "0x20c040"},
    {"gray16.png", "640x360", "gray16be", "0xa0a0a0"},
    {"rgba16.png", "640x360", "rgba64be", "0x20c040"},
    {"huge.png", "8000x8000", "rgb24", "0x3040e0"},
};

bool makePicture(const Picture& picture, const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                            QString("color=c=%1:s=%2").arg(picture.colour, picture.size), "-frames:v", "1",
                            "-pix_fmt", picture.pixels, path});
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// Lets the graph's main-loop work run for the time given.
void letRun(int ms)
{
    BenchCanvas::spinUntil([] { return false; }, ms);
}

// Counts the canvas's mixed frames at the mixer's output.
class FrameCount {
public:
    explicit FrameCount(GstElement* pipeline)
    {
        KivGst::Handle<GstElement> mixer = findMixer(pipeline);
        mPad = KivGst::adopt(mixer ? gst_element_get_static_pad(mixer.get(), "src") : nullptr);
        if (mPad)
            mProbe = gst_pad_add_probe(mPad.get(), GST_PAD_PROBE_TYPE_BUFFER, countOne, this, nullptr);
    }
    ~FrameCount()
    {
        if (mProbe)
            gst_pad_remove_probe(mPad.get(), mProbe);
    }
    FrameCount(const FrameCount&) = delete;
    FrameCount& operator=(const FrameCount&) = delete;

    bool attached() const { return mProbe != 0; }
    int count() const { return mFrames; }

private:
    static KivGst::Handle<GstElement> findMixer(GstElement* pipeline)
    {
        GstIterator* elements = gst_bin_iterate_recurse(GST_BIN(pipeline));
        KivGst::Handle<GstElement> found;
        GValue item = G_VALUE_INIT;
        while (!found && gst_iterator_next(elements, &item) == GST_ITERATOR_OK) {
            auto* element = GST_ELEMENT(g_value_get_object(&item));
            GstElementFactory* factory = gst_element_get_factory(element);
            if (factory && g_str_equal(GST_OBJECT_NAME(factory), "compositor"))
                found = KivGst::share(element);
            g_value_reset(&item);
        }
        gst_iterator_free(elements);
        return found;
    }
    static GstPadProbeReturn countOne(GstPad*, GstPadProbeInfo*, gpointer self)
    {
        ++static_cast<FrameCount*>(self)->mFrames;
        return GST_PAD_PROBE_OK;
    }

    KivGst::Handle<GstPad> mPad;
    gulong mProbe = 0;
    std::atomic<int> mFrames{0};
};

KivGstOverlayParam leftHalf()
{
    KivGstOverlayParam param;
    param.x = 0;
    param.y = 0;
    param.width = kWidth / 2;
    param.height = kHeight;
    return param;
}

// One picture on the running canvas: how long it took to join, and the canvas's rate after.
bool measure(ZuririVEV::Graph::KivGstPipGraph& graph, const FrameCount& frames, const Picture& picture,
             const QString& path, int seconds)
{
    QElapsedTimer joining;
    joining.start();
    const int id = graph.createImageSourceSync(path);
    if (id < 0 || !graph.setOverlayInfo(id, leftHalf()) || !graph.addSourceToGraphSync(id)) {
        std::fprintf(stderr, "%s did not join the canvas\n", picture.name);
        return false;
    }
    const double joined = double(joining.elapsed()) / 1000.0;
    const int before = frames.count();
    QElapsedTimer window;
    window.start();
    letRun(seconds * 1000);
    const int made = frames.count() - before;
    const double elapsed = double(window.elapsed()) / 1000.0;
    std::printf("%-10s %9s: joined in %.2f s; the canvas made %d frames in %.2f s after, %.1f a second (of %d)\n",
                picture.name, picture.size, joined, made, elapsed, made / elapsed, kFps);
    graph.removeSourceFromGraphSync(id);
    graph.deleteSource(id);
    return true;
}

int run(int seconds, const QTemporaryDir& dir)
{
    ZuririVEV::Graph::KivGstPipGraph graph(QSize(kWidth, kHeight), false);
    if (!BenchCanvas::start(graph, kFps)) {
        std::fprintf(stderr, "the canvas did not start\n");
        return 1;
    }
    const int test = graph.createVideoTestSourceSync(VIDEO_PATTERN_SMPTE, QSize(kWidth, kHeight), KivGstFrameRate(kFps, 1));
    if (test < 0 || !graph.addSourceToGraphSync(test)) {
        std::fprintf(stderr, "the canvas or its test source did not start\n");
        return 1;
    }
    FrameCount frames(graph.getPipeline());
    if (!frames.attached()) {
        std::fprintf(stderr, "no mixer to count the canvas's frames at\n");
        return 1;
    }
    letRun(1000);
    int result = 0;
    for (const Picture& picture : kPictures) {
        const QString path = dir.filePath(picture.name);
        if (!makePicture(picture, path) || !measure(graph, frames, picture, path, seconds))
            result = 1;
    }
    graph.stopGraph();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    KivGstStreamCore::init(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE, qEnvironmentVariable("KIV_BENCH_LOG", dir.filePath("bench.log")));
    const int result = run(seconds, dir);
    KivGstStreamCore::uninit();
    return result;
}
