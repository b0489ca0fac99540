#include "graph/KivGstGraph.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "Graph"

KivGstGraph::KivGstGraph(GRAPH_TYPE type) : QObject(nullptr), mType(type)
{
}

KivGstGraph::~KivGstGraph() = default;

GRAPH_TYPE KivGstGraph::getType()
{
    KIVLOG(LOG_LEVEL_DEBUG, "type: %d", mType);
    return mType;
}
