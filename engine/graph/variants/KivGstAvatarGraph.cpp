/*
 * Reports failure from most operations and does no graph work, because the constructor throws
 * before a caller can hold an object.
 */
#include "graph/variants/KivGstAvatarGraph.h"

#include "core/logging/KivGstArNotEnabledException.h"

KivGstAvatarGraph::KivGstAvatarGraph() : KivGstBaseGraph(GRAPH_TYPE_AVATAR, true)
{
    // The base class is already constructed here, so its destructor runs while the exception
    // unwinds; this class's own destructor does not.
    throw ZuririVEV::KivGstArNotEnabledException();
}

KivGstAvatarGraph::~KivGstAvatarGraph() = default;

bool KivGstAvatarGraph::runGraph(KivGstRenderer*)
{
    return false;
}

bool KivGstAvatarGraph::runGraph()
{
    return false;
}

bool KivGstAvatarGraph::getGraphVideoSourceInfo(KivGstSourceInfo**)
{
    return false;
}

bool KivGstAvatarGraph::getCaptureElement(GstElement*, GstElement**, GstElement**)
{
    // Succeeds without writing either output, so both pointers keep the values the caller gave
    // them.
    return true;
}

bool KivGstAvatarGraph::addDynamicSource(int, bool)
{
    return false;
}

bool KivGstAvatarGraph::removeDynamicSource(int, RemoveSourceCallback, void*)
{
    return false;
}

void KivGstAvatarGraph::setFilmMediaFoundCallback(Source*) {}

void KivGstAvatarGraph::setNetworkSourceMediaFoundCallback(Source*) {}

bool KivGstAvatarGraph::onAddSourceToGraph(bool async, int)
{
    // A synchronous add waits for its completion: it returns at once.
    if (!async)
        mSyncCalls.complete();
    return false;
}
