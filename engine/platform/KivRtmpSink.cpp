/*
 * Adds a stream status and a sent bit rate to the RTMP sink class it is given. classInit replaces
 * methods of that class, and constructed then attaches a State to the new element. The first
 * buffer on the sink pad marks the State published, an error posted by the element turns that mark
 * into a status code, and getProperty reads the code or samples the parent's byte counter.
 * Streaming, bus and reader threads may meet here, hence the atomics and the lock.
 */
#include "platform/KivRtmpSink.h"

#include "core/helpers/KivGstBitrateSampler.h"

#include <gst/gst.h>

#include <atomic>
#include <mutex>

namespace {

enum {
    // GObject reserves property id 0, so the real ids start at 1.
    PROP_0,
    PROP_STREAM_STATUS,
    PROP_SENT_BITRATES,
};

struct State {
    std::atomic<int> status{0};
    std::atomic<bool> published{false};
    std::mutex rateLock;
    KivGstBitrateSampler rate;
};

GstElementClass* sParentClass = nullptr;

GQuark stateKey()
{
    static const GQuark key = g_quark_from_static_string("kiv-rtmpsink-state");
    return key;
}

// Made with the element, before any other thread can reach it: made on first use, two threads
// could each make one, and the second would free the first under the other's hands.
State* stateOf(GObject* object)
{
    return static_cast<State*>(g_object_get_qdata(object, stateKey()));
}

guint64 bytesSent(GObject* object)
{
    // GObject asks the class that installed a property, so "stats" is served by the parent and
    // does not come back to getProperty. Without the structure or its field, bytes stays 0.
    g_autoptr(GstStructure) stats = nullptr;
    g_object_get(object, "stats", &stats, nullptr);
    guint64 bytes = 0;
    if (stats)
        gst_structure_get_uint64(stats, "out-bytes-total", &bytes);
    return bytes;
}

// Readers on any thread share one sampler.
double sampleBitrate(GObject* object, State* state)
{
    const guint64 bytes = bytesSent(object);
    std::lock_guard<std::mutex> locker(state->rateLock);
    // The clock counts microseconds; the sampler is given milliseconds.
    return state->rate.sample(bytes, g_get_monotonic_time() / 1000);
}

void getProperty(GObject* object, guint id, GValue* value, GParamSpec* pspec)
{
    State* state = stateOf(object);
    switch (id) {
    case PROP_STREAM_STATUS:
        g_value_set_int(value, state->status);
        break;
    case PROP_SENT_BITRATES:
        g_value_set_double(value, state->status == 0 ? sampleBitrate(object, state) : 0.0);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
    }
}

// An error of the publisher becomes its stream status: a failure before data flowed is a
// failed connection, one afterwards a lost connection.
gboolean postMessage(GstElement* element, GstMessage* message)
{
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR
        && GST_MESSAGE_SRC(message) == GST_OBJECT_CAST(element)) {
        State* state = stateOf(G_OBJECT(element));
        // Set before the message is passed on, so a bus handler that reads stream-status finds the
        // code already there.
        state->status = state->published ? KivRtmpSink::kStatusConnectionLost
                                         : KivRtmpSink::kStatusConnectFailed;
    }
    return sParentClass->post_message(element, message);
}

GstPadProbeReturn markPublished(GstPad*, GstPadProbeInfo*, gpointer element)
{
    stateOf(G_OBJECT(element))->published = true;
    return GST_PAD_PROBE_REMOVE;
}

void constructed(GObject* object)
{
    // GObject deletes the State with the element, through this destroy function.
    g_object_set_qdata_full(object, stateKey(), new State,
                            [](gpointer data) { delete static_cast<State*>(data); });
    auto* objectParent = G_OBJECT_CLASS(sParentClass);
    if (objectParent->constructed)
        objectParent->constructed(object);
    g_autoptr(GstPad) sink = gst_element_get_static_pad(GST_ELEMENT(object), "sink");
    // The probe gets the element without a reference: one held by the element's own pad would be a
    // cycle.
    if (sink)
        gst_pad_add_probe(sink, GST_PAD_PROBE_TYPE_BUFFER, markPublished, object, nullptr);
}

} // namespace

void KivRtmpSink::classInit(gpointer klass, gpointer)
{
    sParentClass = GST_ELEMENT_CLASS(g_type_class_peek_parent(klass));
    auto* objectClass = G_OBJECT_CLASS(klass);
    objectClass->get_property = getProperty;
    objectClass->constructed = constructed;
    GST_ELEMENT_CLASS(klass)->post_message = postMessage;
    const auto flags = GParamFlags(G_PARAM_READABLE | G_PARAM_STATIC_STRINGS);
    // The error codes have the top bit set, so they are negative as int (0xA00B0001 is
    // -1609891839) and the range must reach below 0.
    g_object_class_install_property(
        objectClass, PROP_STREAM_STATUS,
        g_param_spec_int("stream-status", "Stream status", "0 while publishing, else an error code",
                         G_MININT, G_MAXINT, 0, flags));
    g_object_class_install_property(
        objectClass, PROP_SENT_BITRATES,
        g_param_spec_double("sent-bitrates", "Sent bit rate",
                            "Kilobits per second sent over the last measured window", 0, G_MAXDOUBLE, 0,
                            flags));
}
