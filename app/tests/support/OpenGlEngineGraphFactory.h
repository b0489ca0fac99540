#pragma once

#include "graph/KivGstPipGraph.h"
#include "graph/KivGstSimpleGraph.h"
#include "media/KivEngineMediaGraph.h"
#include "media/KivMediaGraphFactory.h"

// The engine's graphs drawing their preview through OpenGL whatever output they are asked for:
// the software Vulkan driver of the test machines crashes in the canvas's Vulkan path (an engine
// fault tracked apart), so window tests and benchmarks on those machines take this road.
class OpenGlEngineGraph : public KivEngineMediaGraph {
public:
    using KivEngineMediaGraph::KivEngineMediaGraph;
    void setVideoOutput(VIDEO_OUTPUT) override { KivEngineMediaGraph::setVideoOutput(VIDEO_OUTPUT_OPENGL); }
};

class OpenGlEngineGraphFactory : public KivEngineMediaGraphFactory {
public:
    KivMediaGraph* createSingleGraph(bool preview) override
    {
        return new OpenGlEngineGraph(new KivGstSimpleGraph(preview));
    }
    KivMediaGraph* createCanvasGraph(const QSize& canvasSize, bool preview) override
    {
        return new OpenGlEngineGraph(new ZuririVEV::Graph::KivGstPipGraph(canvasSize, preview));
    }
};
