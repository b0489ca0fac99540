#include "SingleGraphFixture.h"

bool stopRecording(KivGstBaseGraph& graph, KivGstRecordSink* sink)
{
    const int sinkId = sink->getId();
    bool deleted = false;
    const QMetaObject::Connection connection = QObject::connect(
        &graph, &KivGstBaseGraph::deleteSinkStatus, &graph,
        [&](DELETE_SINK_STATUS, int id) { deleted |= id == sinkId; });
    sink->stop();
    const bool done = KivTestEngine::waitFor([&] { return deleted; }, 10000);
    QObject::disconnect(connection);
    return done;
}

QStringList factoriesIn(GstElement* bin)
{
    QStringList names;
    GstIterator* it = gst_bin_iterate_recurse(GST_BIN(bin));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        GstElementFactory* factory = gst_element_get_factory(GST_ELEMENT(g_value_get_object(&item)));
        if (factory)
            names << QString::fromUtf8(GST_OBJECT_NAME(factory));
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    return names;
}
