#pragma once

#include "graph/variants/KivGstSingleGraph.h"

// The single-source graph of the capture page: the video side of the single-source graph with
// the base graph's audio mixer, which mixes any number of audio inputs and takes audio capture
// sources in and out while the graph runs.
class KivGstSimpleGraph : public KivGstSingleGraph {
public:
    explicit KivGstSimpleGraph(bool previewFlag);
    ~KivGstSimpleGraph() override;

protected:
    KivGstSimpleGraph(GRAPH_TYPE type, bool previewFlag);

    bool getAudioCaptureElement(GstElement* pipeline, GstElement** audio) override;
    bool addDynamicSource(int id, bool async) override;
    bool removeDynamicSource(int id, RemoveSourceCallback callback, void* data) override;
};
