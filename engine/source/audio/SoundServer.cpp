/*
 * Tests for a sound server by opening a throwaway pulsesink, and describes a silent branch to use
 * when none answers.
 */
#include "source/audio/SoundServer.h"

#include "core/handles/KivGstHandle.h"

#include <gst/gst.h>

namespace SoundServer {

bool reachable()
{
    GstElement* made = gst_element_factory_make("pulsesink", nullptr);
    if (!made)
        return false;
    KivGst::Handle<GstElement> sink = KivGst::adopt(GST_ELEMENT(gst_object_ref_sink(made)));
    const bool opened = gst_element_set_state(sink.get(), GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
    // GStreamer wants an element in NULL before its last reference goes.
    gst_element_set_state(sink.get(), GST_STATE_NULL);
    return opened;
}

QList<ElementDescriptor> absentMonitor()
{
    ElementDescriptor sink(QStringLiteral("fakesink"));
    sink.addProperty(QStringLiteral("sync"), false);
    // Without this the graph's change to PAUSED would wait for a first buffer.
    sink.addProperty(QStringLiteral("async"), false);
    return {ElementDescriptor(QStringLiteral("queue")), sink};
}

} // namespace SoundServer
