#include "core/graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"

#define KIV_LOG_MODULE "BaseGraph"

void KivGstBaseGraph::startPendingMediaSources(bool)
{
}

void KivGstBaseGraph::deleteSources()
{
}

void KivGstBaseGraph::deleteOutputs()
{
}

bool KivGstBaseGraph::connectAudioSourcesToMixer(GstElement*)
{
    return true;
}
