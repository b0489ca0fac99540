/*
 * Gives the effect hooks of the base graph their defaults: queries answer false, and the reconnect
 * and callback hooks leave sources and pipeline as they are.
 */
#include "core/graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"

#define KIV_LOG_MODULE "BaseGraph"

// The graph variants that carry effect elements override these; the base has none to change.
bool KivGstBaseGraph::needBeautyface(int)
{
    return false;
}

// The flag passed by reference keeps the caller's value.
void KivGstBaseGraph::checkFilmSourceParam(bool&)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

void KivGstBaseGraph::setFilmMediaFoundCallback(Source*)
{
}

void KivGstBaseGraph::setNetworkSourceMediaFoundCallback(Source*)
{
}

void KivGstBaseGraph::reconnectBeautyface(Source*)
{
}

void KivGstBaseGraph::reconnectRemoveBackground(Source*)
{
}

void KivGstBaseGraph::reconnectAutoFraming(Source*)
{
}

void KivGstBaseGraph::reconnectAnimation()
{
}

void KivGstBaseGraph::reconnectVideoPreprocessor(Source*)
{
}

// Only the id is logged; neither the element nor the pointer is used or released.
void KivGstBaseGraph::completeEffect(GstElement*, int effectId, void*)
{
    KIVLOG(LOG_LEVEL_INFO, "sticker effect id %d is compelete", effectId);
}
