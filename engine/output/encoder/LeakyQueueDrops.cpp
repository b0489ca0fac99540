#include "output/encoder/LeakyQueueDrops.h"

LeakyQueueDrops::LeakyQueueDrops(GstElement* queue) : mQueue(KivGst::share(queue))
{
    watch(queue, "sink", mIn);
    watch(queue, "src", mOut);
}

LeakyQueueDrops::~LeakyQueueDrops()
{
    for (Side* side : {&mIn, &mOut}) {
        if (side->probe)
            gst_pad_remove_probe(side->pad.get(), side->probe);
    }
}

void LeakyQueueDrops::watch(GstElement* queue, const char* padName, Side& side)
{
    side.pad = KivGst::adopt(queue ? gst_element_get_static_pad(queue, padName) : nullptr);
    if (side.pad)
        side.probe = gst_pad_add_probe(side.pad.get(), GST_PAD_PROBE_TYPE_BUFFER, countOne, &side, nullptr);
}

GstPadProbeReturn LeakyQueueDrops::countOne(GstPad*, GstPadProbeInfo*, gpointer side)
{
    ++static_cast<Side*>(side)->buffers;
    return GST_PAD_PROBE_OK;
}

quint64 LeakyQueueDrops::dropped() const
{
    if (!mQueue || !mIn.probe || !mOut.probe)
        return 0;
    // In the order a buffer passes: one moving on meanwhile is at worst counted a moment late.
    const quint64 in = mIn.buffers.load();
    guint held = 0;
    g_object_get(mQueue.get(), "current-level-buffers", &held, nullptr);
    const quint64 out = mOut.buffers.load();
    return in > out + held ? in - out - held : 0;
}
