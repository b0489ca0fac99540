#pragma once

#include "core/types/KivGstTypes.h"

#include <gst/gst.h>

#include <functional>
#include <memory>

// Learns the codecs of a transport stream in a short-lived pipeline of its own
// (reader → tsdemux). The answer comes once, on the engine's GLib loop: success when the demuxer
// announced a video and an audio codec, failure on an error, when a codec is missing, or when
// no answer came in time.
class TransportStreamProbe {
public:
    using Done = std::function<void(SOURCE_STATUS status, MEDIA_CODEC video, MEDIA_CODEC audio)>;

    explicit TransportStreamProbe(Done done);
    // Stops the pipeline; no answer comes after this.
    ~TransportStreamProbe();
    TransportStreamProbe(const TransportStreamProbe&) = delete;
    TransportStreamProbe& operator=(const TransportStreamProbe&) = delete;

    // Takes the reader (floating); false, with nothing running, when the demuxer cannot be made
    // or linked.
    bool start(GstElement* reader, int timeoutMs);

    // What the probe shares with the loop's callbacks, which may outlive it.
    struct State;

private:

    static void onPadAdded(GstElement* demux, GstPad* pad, gpointer data);
    static void onNoMorePads(GstElement* demux, gpointer data);
    static gboolean onBusMessage(GstBus* bus, GstMessage* message, gpointer data);
    static gboolean onTimeout(gpointer data);
    static void finish(State& state, SOURCE_STATUS status);

    std::shared_ptr<State> mState;
};
