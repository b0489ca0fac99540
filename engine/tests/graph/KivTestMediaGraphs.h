#pragma once

#include "KivTestEngine.h"

#include "graph/variants/KivGstSimpleGraph.h"

#include <QList>
#include <QPair>
#include <QString>

#include <gst/gst.h>

#include <atomic>

// What the film and network stream tests share: the output their monitors play to, a simple
// graph whose video tee can be watched, and a frame counter.
namespace KivTestMediaGraphs {

// The system output, played to at volume 0: nothing is monitored.
inline const QString kSpeakers = QStringLiteral("default");

class WatchedSimpleGraph : public KivGstSimpleGraph {
public:
    WatchedSimpleGraph() : KivGstSimpleGraph(false) {}
    GstElement* videoTee() { return outputs().tees().videoTee; }
};

// What a graph reported about the creation of its sources and their media, in order.
struct SourceReports {
    QList<QPair<int, int>> created;
    QList<QPair<int, int>> added;
    QList<int> media;

    explicit SourceReports(KivGstBaseGraph* graph)
    {
        auto direct = Qt::DirectConnection;
        QObject::connect(graph, &KivGstBaseGraph::createSourceStatus, graph,
                         [this](SOURCE_STATUS s, int id) { created << qMakePair(int(s), id); }, direct);
        QObject::connect(graph, &KivGstBaseGraph::addSourceStatus, graph,
                         [this](ADD_SOURCE_STATUS s, int id) { added << qMakePair(int(s), id); }, direct);
        QObject::connect(graph, &KivGstBaseGraph::mediaReady, graph, [this](int id) { media << id; }, direct);
    }
};

// Counts the buffers that cross the sink pad of the graph's video tee, once it exists.
inline bool countVideoTeeFrames(WatchedSimpleGraph& graph, std::atomic<int>* frames)
{
    if (!graph.videoTee())
        return false;
    GstPad* teeSink = gst_element_get_static_pad(graph.videoTee(), "sink");
    gst_pad_add_probe(teeSink, GST_PAD_PROBE_TYPE_BUFFER, +[](GstPad*, GstPadProbeInfo*, gpointer counter) {
        ++*static_cast<std::atomic<int>*>(counter);
        return GST_PAD_PROBE_OK;
    }, frames, nullptr);
    gst_object_unref(teeSink);
    return true;
}

// Frames counted after the call keep coming.
inline bool framesFlow(std::atomic<int>& counter, int frames = 5)
{
    const int start = counter;
    return KivTestEngine::waitFor([&] { return counter >= start + frames; }, 10000);
}

} // namespace KivTestMediaGraphs
