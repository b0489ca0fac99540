#pragma once

#include "graph/KivGstBaseGraph.h"

// The graph type of the augmented-reality avatar, which this build lacks: constructing one
// always throws ZuririVEV::KivGstArNotEnabledException, and its operations do nothing.
class KivGstAvatarGraph : public KivGstBaseGraph {
    Q_OBJECT
public:
    KivGstAvatarGraph();
    ~KivGstAvatarGraph() override;

    bool runGraph(KivGstRenderer* renderer) override;
    bool runGraph() override;

protected:
    bool getGraphVideoSourceInfo(KivGstSourceInfo** info) override;
    bool getCaptureElement(GstElement* pipeline, GstElement** video, GstElement** audio) override;
    bool addDynamicSource(int id, bool async) override;
    bool removeDynamicSource(int id, RemoveSourceCallback callback, void* data) override;
    void setFilmMediaFoundCallback(Source* film) override;
    void setNetworkSourceMediaFoundCallback(Source* stream) override;
    bool onAddSourceToGraph(bool async, int id) override;
};
