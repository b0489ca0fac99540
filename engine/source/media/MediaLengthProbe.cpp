/*
 * Measures how long a media file is by pushing it through filesrc and parsebin as fast as it can
 * be read and keeping the latest buffer end that passes. Each pad the parser exposes gets a
 * fakesink whose pad probe raises one shared maximum. The run stops at end of stream, at an error
 * or at the time bound, and whatever was seen by then is the result. The pipeline must reach NULL
 * before that maximum, a local variable, goes out of scope.
 */
#include "source/media/MediaLengthProbe.h"

#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/system/KivFirstStartPlugins.h"

#include <QFileInfo>

#include <atomic>

#define KIV_LOG_MODULE "MediaLengthProbe"

namespace {

// The end of the latest timed buffer seen on any stream, in nanoseconds.
struct LengthSeen {
    // Atomic because streams may be probed on different threads; -1 means that no timed buffer has
    // come yet.
    std::atomic<qint64> end{-1};
};

GstPadProbeReturn noteBufferEnd(GstPad*, GstPadProbeInfo* info, gpointer data)
{
    auto* seen = static_cast<LengthSeen*>(data);
    const GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    const GstClockTime start = GST_BUFFER_PTS_IS_VALID(buffer) ? GST_BUFFER_PTS(buffer) : GST_BUFFER_DTS(buffer);
    // A buffer with neither PTS nor DTS says nothing about the length and is skipped.
    if (!GST_CLOCK_TIME_IS_VALID(start))
        return GST_PAD_PROBE_OK;
    // An unknown duration counts as zero: a buffer at 4.96 s lasting 40 ms ends at 5.0 s, without
    // its duration at 4.96 s.
    const GstClockTime duration = GST_BUFFER_DURATION_IS_VALID(buffer) ? GST_BUFFER_DURATION(buffer) : 0;
    const qint64 end = qint64(start + duration);
    qint64 known = seen->end.load();
    // A failed exchange reloads known, so the loop ends once this end is stored or another thread
    // has stored a later one.
    while (end > known && !seen->end.compare_exchange_weak(known, end)) {
    }
    return GST_PAD_PROBE_OK;
}

// Each stream the parser finds ends in a sink of its own that takes buffers as fast as they come.
void onParsedPad(GstElement* parser, GstPad* pad, gpointer data)
{
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    if (!sink)
        return;
    g_object_set(sink, "sync", FALSE, "async", FALSE, nullptr);
    auto* bin = GST_BIN(gst_element_get_parent(parser));
    gst_bin_add(bin, sink);
    gst_object_unref(bin);
    KivGst::Handle<GstPad> sinkPad = KivGst::adopt(gst_element_get_static_pad(sink, "sink"));
    // The probe is in place before the link, so the first buffer is counted too.
    gst_pad_add_probe(sinkPad.get(), GST_PAD_PROBE_TYPE_BUFFER, noteBufferEnd, data, nullptr);
    if (gst_pad_link(pad, sinkPad.get()) != GST_PAD_LINK_OK)
        KIVLOG(LOG_LEVEL_WARNING, "a stream of the file cannot be followed");
    // An element added to a running bin starts in NULL and must be brought to the bin's state to
    // accept data.
    gst_element_sync_state_with_parent(sink);
}

// Runs the pipeline to its end, to an error (a file cut short ends in one) or to the bound.
void runToTheEnd(GstElement* pipeline, int boundMs)
{
    KivGst::Handle<GstBus> bus = KivGst::adopt(gst_element_get_bus(pipeline));
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        KIVLOG(LOG_LEVEL_WARNING, "the file cannot be read as media");
        return;
    }
    const auto filter = GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR);
    KivGst::Handle<GstMessage> message =
        KivGst::adopt(gst_bus_timed_pop_filtered(bus.get(), GstClockTime(boundMs) * GST_MSECOND, filter));
    if (!message)
        KIVLOG(LOG_LEVEL_WARNING, "reading the file took longer than %d ms", boundMs);
    else if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR)
        KIVLOG(LOG_LEVEL_INFO, "the file ends in a read error; its length is what came before");
}

} // namespace

qint64 MediaLengthProbe::readLengthMs(const QString& path, int boundMs)
{
    if (!QFileInfo(path).isFile()) {
        KIVLOG(LOG_LEVEL_WARNING, "no file to read");
        return -1;
    }
    KivGst::Handle<GstElement> pipeline = KivGst::adopt(GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr))));
    // What the parser plugs comes from the whole registry: a first start's is completed first.
    KivFirstStartPlugins::waitUntilComplete("a film's length");
    GstElement* source = gst_element_factory_make("filesrc", nullptr);
    GstElement* parser = gst_element_factory_make("parsebin", nullptr);
    if (!source || !parser) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create the reading pipeline");
        for (GstElement* element : {source, parser}) {
            // Neither element is in a bin yet, so its floating reference is sunk and then dropped.
            if (element)
                gst_object_unref(gst_object_ref_sink(element));
        }
        return -1;
    }
    g_object_set(source, "location", QFile::encodeName(path).constData(), nullptr);
    gst_bin_add_many(GST_BIN(pipeline.get()), source, parser, nullptr);
    if (!gst_element_link(source, parser)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link the reading pipeline");
        return -1;
    }
    LengthSeen seen;
    g_signal_connect(parser, "pad-added", G_CALLBACK(onParsedPad), &seen);
    runToTheEnd(pipeline.get(), boundMs);
    // Going to NULL ends the streaming threads, after which no probe can touch seen.
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    const qint64 end = seen.end.load();
    return end < 0 ? -1 : end / qint64(GST_MSECOND);
}
