#include "graph/KivGstBaseGraph.h"

#include "core/logging/KivGstErrorCode.h"

// Freezing is the effects part's; the graph finds the source and whether it runs in the pipeline.
bool KivGstBaseGraph::freeze(int sourceId, bool on) { return KivGstGraphEffects::freeze(findCreatedSource(sourceId), sourceId, on, mRunning && getSourceFromGraph(sourceId), mElementChanges, mPipeline); }
bool KivGstBaseGraph::getFreezeStatus(int sourceId, bool& on) { return KivGstGraphEffects::freezeStatus(findCreatedSource(sourceId), sourceId, on); }
int KivGstBaseGraph::getLastError() { return KivGstErrorCode::lastError; }
