/*
 * Gives media tests a source whose stream is a launch description, a playing pipeline to receive
 * its tracks, and a recorder for its ready signal. The source finds its demuxer by name and passes
 * pad events to the MediaSource callbacks; tracks then reach TrackGraph::addTrackCb, which needs a
 * TrackGraph as its data. Buffers are counted on streaming threads and read by the test through
 * atomics.
 */
#pragma once

#include "source/media/MediaSource.h"

#include "KivTestEngine.h"

#include <QStringList>

#include <gst/gst.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

// A media source whose media pipeline is a launch description ending in a "tsdemux" named demux.
class LaunchedMediaSource : public ZuririVEV::Source2::MediaSource {
public:
    LaunchedMediaSource(int id, const QString& description, addTrackCallback callback, void* data)
        : MediaSource(id, SOURCE_TYPE_SERVER, false, true, callback, data, QStringLiteral("default"), 48000, 2)
        , mDescription(description)
    {
    }
    // The pad callbacks carry this object as their data, so the pipeline is taken down here,
    // before the base class is destroyed.
    ~LaunchedMediaSource() override { destroyMediaPipeline(); }

protected:
    bool onCreateGraph(GstElement**) override
    {
        // The parsed pipeline comes with a floating reference; sinking it makes mMediaPipeline its
        // owner.
        mMediaPipeline.reset(GST_ELEMENT(gst_object_ref_sink(gst_parse_launch(mDescription.toUtf8().constData(), nullptr))));
        g_autoptr(GstElement) demux = gst_bin_get_by_name(GST_BIN(mMediaPipeline.get()), "demux");
        // The demuxer adds its pads only once data flows, so both handlers must be connected
        // before the pipeline plays or early pads would go unnoticed.
        g_signal_connect(demux, "pad-added", G_CALLBACK(MediaSource::newPadCb), this);
        g_signal_connect(demux, "no-more-pads", G_CALLBACK(MediaSource::noMorePadCb), this);
        return playMediaPipeline(mMediaPipeline.get());
    }

private:
    QString mDescription;
};

// A playing stand-in for the graph: each track handed to it goes to a fakesink that counts
// buffers, and level messages of its bus are collected by element name.
class TrackGraph {
public:
    TrackGraph() : pipeline(gst_pipeline_new(nullptr)) { gst_element_set_state(pipeline, GST_STATE_PLAYING); }
    ~TrackGraph()
    {
        // GStreamer requires an element to be in the NULL state before its last reference goes.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }

    static bool addTrackCb(KIV_MEDIA_TYPE type, GstElement* element, ZuririVEV::Source2::MediaSource*,
                           int index, void* data)
    {
        auto* graph = static_cast<TrackGraph*>(data);
        GstElement* sink = gst_element_factory_make("fakesink", nullptr);
        // Without sync, buffers are taken as they come and not at their clock time. Without async,
        // the new sink does not wait for a first buffer, so the playing pipeline need not preroll
        // again.
        g_object_set(sink, "sync", FALSE, "async", FALSE, nullptr);
        gst_bin_add(GST_BIN(graph->pipeline), sink);
        // An element added to a running pipeline does not follow its state by itself.
        gst_element_sync_state_with_parent(sink);
        // Whatever is not video counts as audio.
        std::atomic<int>* counter = type == KIV_MEDIA_TYPE_VIDEO ? &graph->videoBuffers : &graph->audioBuffers;
        g_autoptr(GstPad) pad = gst_element_get_static_pad(sink, "sink");
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, count, counter, nullptr);
        std::lock_guard<std::mutex> lock(graph->mutex);
        // Recorded before the link is tried, so an entry means the track was offered; the return
        // value tells whether it was linked.
        graph->added.push_back({type, index});
        return gst_element_link(element, sink);
    }

    // Whether each level name posted a message within the time.
    bool levelsPosted(const QStringList& names, int timeoutMs = 5000)
    {
        QStringList missing = names;
        g_autoptr(GstBus) bus = gst_element_get_bus(pipeline);
        // Monotonic time is in microseconds, so 5000 ms become 5000000.
        const gint64 end = g_get_monotonic_time() + gint64(timeoutMs) * 1000;
        while (!missing.isEmpty() && g_get_monotonic_time() < end) {
            // Waits in slices of 100 ms to keep to the deadline. Messages of other types are
            // discarded from the bus, and those read here are gone for a later call.
            GstMessage* message = gst_bus_timed_pop_filtered(bus, 100 * GST_MSECOND, GST_MESSAGE_ELEMENT);
            if (!message)
                continue;
            missing.removeAll(QString::fromUtf8(GST_OBJECT_NAME(GST_MESSAGE_SRC(message))));
            gst_message_unref(message);
        }
        return missing.isEmpty();
    }

    bool flows(std::atomic<int>& counter, int buffers = 5)
    {
        // Counts from the present value: with 12 buffers so far, 17 are needed. Earlier traffic
        // proves nothing.
        const int start = counter;
        return KivTestEngine::waitFor([&] { return counter >= start + buffers; });
    }

    GstElement* pipeline;
    std::mutex mutex;
    std::vector<std::pair<KIV_MEDIA_TYPE, int>> added;
    std::atomic<int> videoBuffers{0};
    std::atomic<int> audioBuffers{0};

private:
    static GstPadProbeReturn count(GstPad*, GstPadProbeInfo*, gpointer data)
    {
        ++*static_cast<std::atomic<int>*>(data);
        return GST_PAD_PROBE_OK;
    }
};

// The ready reports of a media source, in order.
struct ReadyRecorder {
    explicit ReadyRecorder(ZuririVEV::Source2::MediaSource& source)
    {
        QObject::connect(&source, &ZuririVEV::Source2::MediaSource::ready, &source,
                         [this](int, ADD_SOURCE_STATUS status) { statuses.push_back(status); });
    }
    bool waitForOne(int timeoutMs = 10000)
    {
        // Returns at once if a report has already come in.
        return KivTestEngine::waitFor([this] { return !statuses.empty(); }, timeoutMs);
    }
    std::vector<ADD_SOURCE_STATUS> statuses;
};
