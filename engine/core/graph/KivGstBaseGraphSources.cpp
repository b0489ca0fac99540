/*
 * Holds graph steps that do nothing here; connecting audio reports success without touching the
 * mixer.
 */
#include "core/graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"

#define KIV_LOG_MODULE "BaseGraph"

void KivGstBaseGraph::startPendingMediaSources(bool)
{
}

void KivGstBaseGraph::deleteSources()
{
}


bool KivGstBaseGraph::connectAudioSourcesToMixer(GstElement*)
{
    return true;
}
