#include "source/audio/SoundServer.h"

#include <gst/gst.h>

namespace SoundServer {

bool reachable()
{
    GstElement* sink = gst_element_factory_make("pulsesink", nullptr);
    if (!sink)
        return false;
    gst_object_ref_sink(sink);
    const bool opened = gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
    return opened;
}

QList<ElementDescriptor> absentMonitor()
{
    ElementDescriptor sink(QStringLiteral("fakesink"));
    sink.addProperty(QStringLiteral("sync"), false);
    sink.addProperty(QStringLiteral("async"), false);
    return {ElementDescriptor(QStringLiteral("queue")), sink};
}

} // namespace SoundServer
