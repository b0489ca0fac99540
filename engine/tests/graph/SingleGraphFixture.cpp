/*
 * Stops a record sink and waits for the graph to report it deleted, plays a pipeline briefly into
 * fake sinks, and names the factories behind a bin's elements, nested ones included.
 */
#include "SingleGraphFixture.h"

#include "core/helpers/GraphHelper.h"

bool stopRecording(KivGstBaseGraph& graph, KivGstRecordSink* sink)
{
    // Read before stop(), so nothing later needs the sink pointer.
    const int sinkId = sink->getId();
    bool deleted = false;
    const QMetaObject::Connection connection = QObject::connect(
        &graph, &KivGstBaseGraph::deleteSinkStatus, &graph,
        [&](DELETE_SINK_STATUS, int id) { deleted |= id == sinkId; });
    sink->stop();
    const bool done = KivTestEngine::waitFor([&] { return deleted; }, 10000);
    // The lambda holds references to this function's locals, so it must go before returning, on
    // timeout too.
    QObject::disconnect(connection);
    return done;
}

bool playIntoFakeSinks(GstElement* pipeline, GstElement* video, GstElement* audio, const char* download)
{
    GstElement* sink = GraphHelper::addElementToPipeline(pipeline, "fakesink", nullptr);
    GstElement* before = download ? GraphHelper::addElementToPipeline(pipeline, download, nullptr) : nullptr;
    const bool videoLinked = before ? gst_element_link_many(video, before, sink, nullptr) : gst_element_link(video, sink);
    if (!videoLinked)
        return false;
    if (audio && !gst_element_link(audio, GraphHelper::addElementToPipeline(pipeline, "fakesink", nullptr)))
        return false;
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        return false;
    // The condition is never true, so this lets the pipeline run for the full 400 ms.
    KivTestEngine::waitFor([] { return false; }, 400);
    return true;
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
        // Drops the element's reference but keeps the value's type, ready for the next step.
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    return names;
}
