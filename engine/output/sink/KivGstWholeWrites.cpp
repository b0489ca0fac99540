#include "output/sink/KivGstWholeWrites.h"

#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "RecordSink"

namespace {

// The piece being gathered, not yet written; touched only by the muxer's streaming thread.
struct HeldPiece {
    KivGst::Handle<GstBuffer> piece;
    bool hasBody = false;
    // What the file writer answered last, answered to the muxer in its place.
    GstFlowReturn written = GST_FLOW_OK;
};

// What is gathered goes out as one buffer, one write of the file writer.
void writeHeld(GstPad* pad, HeldPiece& held)
{
    held.hasBody = false;
    KivGst::Handle<GstPad> peer = KivGst::adopt(gst_pad_get_peer(pad));
    if (!peer) {
        held.piece.reset();
        return;
    }
    held.written = gst_pad_chain(peer.get(), held.piece.release());
    if (held.written != GST_FLOW_OK)
        KIVLOG(LOG_LEVEL_WARNING, "the file writer took a whole piece with %s", gst_flow_get_name(held.written));
}

// A head after a body begins the next piece; heads in a row and the bodies after them are one.
GstPadProbeReturn onBuffer(GstPad* pad, GstPadProbeInfo* info, HeldPiece& held)
{
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    const bool head = !GST_BUFFER_DTS_IS_VALID(buffer);
    if (!head && !held.piece)
        return GST_PAD_PROBE_OK;
    if (head && held.hasBody)
        writeHeld(pad, held);
    held.hasBody = held.hasBody || !head;
    // Handled here: the probe's reference is held, and the muxer hears the writer's last answer.
    held.piece.reset(held.piece ? gst_buffer_append(held.piece.release(), buffer) : buffer);
    GST_PAD_PROBE_INFO_FLOW_RETURN(info) = held.written;
    return GST_PAD_PROBE_HANDLED;
}

GstPadProbeReturn onData(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    HeldPiece& held = *static_cast<HeldPiece*>(data);
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER)
        return onBuffer(pad, info, held);
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) {
        GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
        if (GST_EVENT_TYPE(event) == GST_EVENT_FLUSH_STOP)
            held = HeldPiece();
        if (!GST_EVENT_IS_SERIALIZED(event))
            return GST_PAD_PROBE_OK;
    }
    if (held.piece)
        writeHeld(pad, held);
    return GST_PAD_PROBE_OK;
}

void freeHeld(gpointer data)
{
    delete static_cast<HeldPiece*>(data);
}

} // namespace

namespace KivGstWholeWrites {

void join(GstPad* muxSource)
{
    const auto types = GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST
                                       | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM);
    gst_pad_add_probe(muxSource, types, onData, new HeldPiece, freeHeld);
}

} // namespace KivGstWholeWrites
