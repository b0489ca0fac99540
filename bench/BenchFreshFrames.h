#pragma once

// How often a compositor's frame shows a new frame of each of its inputs: at each frame it puts
// out, every drawn input (alpha above 0) whose frame differs from the one it gave to the
// compositor's previous frame counts once as fresh. The same count on any compositor, the
// engine's canvas or a bare pipeline's.

#include <gst/gst.h>
#include <gst/video/gstvideoaggregator.h>

#include <atomic>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace BenchFreshFrames {

struct Count {
    std::atomic<bool> counting{true};
    std::atomic<long> mixed{0};  // frames the compositor put out while counting
    std::atomic<long> inputs{0}; // drawn inputs over those frames, each input's first frame left out
    std::atomic<long> fresh{0};  // of those, the ones with a new frame
    std::unordered_map<GstPad*, GstClockTime> shown; // each input's last frame; compositor's thread only
};

// The drawn inputs of the compositor, each with a reference.
inline std::vector<GstPad*> drawnInputs(GstElement* compositor)
{
    std::vector<GstPad*> pads;
    GST_OBJECT_LOCK(compositor);
    for (GList* item = compositor->sinkpads; item; item = item->next)
        pads.push_back(GST_PAD(gst_object_ref(item->data)));
    GST_OBJECT_UNLOCK(compositor);
    std::vector<GstPad*> drawn;
    for (GstPad* pad : pads) {
        double alpha = 0;
        g_object_get(pad, "alpha", &alpha, nullptr);
        if (alpha > 0)
            drawn.push_back(pad);
        else
            gst_object_unref(pad);
    }
    return drawn;
}

// On the compositor's thread, as each of its frames leaves: the frames its inputs gave to it
// are still theirs.
inline GstPadProbeReturn countFrame(GstPad* src, GstPadProbeInfo*, gpointer data)
{
    auto* count = static_cast<Count*>(data);
    if (!count->counting)
        return GST_PAD_PROBE_OK;
    GstElement* compositor = GST_PAD_PARENT(src);
    ++count->mixed;
    for (GstPad* pad : drawnInputs(compositor)) {
        GstBuffer* frame = gst_video_aggregator_pad_get_current_buffer(GST_VIDEO_AGGREGATOR_PAD(pad));
        const GstClockTime time = frame ? GST_BUFFER_PTS(frame) : GST_CLOCK_TIME_NONE;
        const auto seen = count->shown.find(pad);
        if (seen != count->shown.end()) {
            ++count->inputs;
            count->fresh += seen->second != time ? 1 : 0;
        }
        count->shown[pad] = time;
        gst_object_unref(pad);
    }
    return GST_PAD_PROBE_OK;
}

// The first compositor in the bin, at any depth, with a reference; null when there is none.
inline GstElement* findCompositor(GstBin* bin)
{
    g_autoptr(GstElementFactory) factory = gst_element_factory_find("compositor");
    if (!factory)
        return nullptr;
    g_autoptr(GstIterator) children = gst_bin_iterate_recurse(bin);
    GValue item = G_VALUE_INIT;
    GstElement* found = nullptr;
    while (!found && gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        if (gst_element_get_factory(element) == factory)
            found = GST_ELEMENT(gst_object_ref(element));
        g_value_unset(&item);
    }
    return found;
}

// Counts the frames of the first compositor in the bin; false when it has none.
inline bool watch(GstBin* bin, Count* count)
{
    g_autoptr(GstElement) compositor = findCompositor(bin);
    if (!compositor)
        return false;
    g_autoptr(GstPad) src = gst_element_get_static_pad(compositor, "src");
    gst_pad_add_probe(src, GST_PAD_PROBE_TYPE_BUFFER, countFrame, count, nullptr);
    return true;
}

// The count as one line "mixed inputs fresh", read back by readLine.
inline bool writeLine(const Count& count, const char* path)
{
    FILE* file = std::fopen(path, "w");
    if (!file)
        return false;
    std::fprintf(file, "%ld %ld %ld\n", count.mixed.load(), count.inputs.load(), count.fresh.load());
    return std::fclose(file) == 0;
}

struct Figures {
    long mixed = 0;
    long inputs = 0;
    long fresh = 0;
    double perInputFrame() const { return inputs > 0 ? double(fresh) / double(inputs) : 0.0; }
};

inline bool readLine(const char* path, Figures* figures)
{
    FILE* file = std::fopen(path, "r");
    if (!file)
        return false;
    const bool read = std::fscanf(file, "%ld %ld %ld", &figures->mixed, &figures->inputs, &figures->fresh) == 3;
    std::fclose(file);
    return read;
}

} // namespace BenchFreshFrames
