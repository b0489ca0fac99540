// Captures the X display (1920x1080 under Xvfb) at 30 fps into
// "videoconvert ! video/x-raw,format=I420 ! fakesink", once with kivscsrc and once with
// GStreamer's ximagesrc, each for N seconds in its own gst-launch-1.0 process; repeats the pair
// P times and prints the CPU times (user + system), the median ratio kivscsrc/ximagesrc and the
// spread of the ratios.
//
//   xvfb-run -s "-screen 0 1920x1080x24" build/bin/kiv_screen_capture_bench [seconds] [pairs]
//   (defaults 10 and 9)

#include "BenchSupport.h"
#include "gstkivscsrc.h"

#include <gst/gst.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kFps = 30;
const int kDefaultPairs = 9;

// The id of the first display kivscsrc lists, -1 when it lists none.
int firstMonitorId()
{
    GstElement* source = gst_element_factory_make("kivscsrc", nullptr);
    if (!source)
        return -1;
    GQueue* monitors = nullptr;
    g_object_get(source, "monitor-list", &monitors, nullptr);
    int id = -1;
    if (monitors && !g_queue_is_empty(monitors)) {
        const auto* entry = static_cast<const MonitorListEntry*>(g_queue_peek_head(monitors));
        id = entry->id;
        std::printf("Display %d: %dx%d\n", entry->id, entry->width, entry->height);
    }
    gst_object_unref(source);
    return id;
}

// Runs the description through gst-launch-1.0 and returns the child's CPU time, -1 on failure.
double runPipeline(const std::string& description)
{
    const double cpu = BenchSupport::childCpuSeconds("exec gst-launch-1.0 -q " + description + " >/dev/null");
    if (cpu < 0)
        std::fprintf(stderr, "gst-launch-1.0 failed: %s\n", description.c_str());
    return cpu;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // The child processes find the project's plug-ins first, then the system's.
    setenv("GST_PLUGIN_PATH_1_0", KIV_PLUGIN_DIR, 1);
    const BenchSupport::PrivateRegistry registry("kiv-screen-capture-bench-XXXXXX");
    gst_init(&argc, &argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int pairs = argc > 2 ? std::max(1, atoi(argv[2])) : kDefaultPairs;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "no X display: run under xvfb-run -s \"-screen 0 1920x1080x24\"\n");
        return 1;
    }
    const int monitor = firstMonitorId();
    if (monitor < 0) {
        std::fprintf(stderr, "kivscsrc lists no display\n");
        return 1;
    }
    const int frames = seconds * kFps;
    const std::string tail = " ! videoconvert ! video/x-raw,format=I420 ! fakesink sync=false";
    // Both grab the whole display for every frame: ximagesrc's damage tracking stays off, as
    // kivscsrc looks for changed parts only when asked.
    const std::string ours = "kivscsrc monitor-id=" + std::to_string(monitor) + " capture-interval="
                             + std::to_string(1000 / kFps) + " num-buffers=" + std::to_string(frames)
                             + tail;
    const std::string theirs = "ximagesrc use-damage=false num-buffers=" + std::to_string(frames)
                               + " ! video/x-raw,framerate=" + std::to_string(kFps) + "/1" + tail;
    std::printf("Capturing %d frames at %d fps into I420, %d pairs of runs\n", frames, kFps, pairs);
    std::vector<double> ratios;
    std::vector<double> oursCpu;
    std::vector<double> theirsCpu;
    for (int pair = 0; pair < pairs; ++pair) {
        const double a = runPipeline(ours);
        const double b = runPipeline(theirs);
        if (a < 0 || b <= 0)
            return 1;
        std::printf("run %d: kivscsrc %.2f s, ximagesrc %.2f s, ratio %.3f\n", pair + 1, a, b, a / b);
        oursCpu.push_back(a);
        theirsCpu.push_back(b);
        ratios.push_back(a / b);
    }
    std::printf("CPU time, kivscsrc (median):  %.2f s\n", median(oursCpu));
    std::printf("CPU time, ximagesrc (median): %.2f s\n", median(theirsCpu));
    std::printf("ratio kivscsrc/ximagesrc (median of pairs): %.3f (target at most 1.0)\n", median(ratios));
    const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("ratio spread: %.3f to %.3f over %d pairs\n", *lowest, *highest, pairs);
    return 0;
}
