#include "graph/KivGstBaseGraph.h"

#include "core/logging/KivGstLog.h"
#include "effects/KivGstKeystoneCorrectionParam.h"

#define KIV_LOG_MODULE "BaseGraph"

// The graph variants that carry effect elements override these; the base has none to change.
bool KivGstBaseGraph::needBeautyface(int)
{
    return false;
}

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

// Runs on the element's streaming thread; only effects the graph gave out are reported.
void KivGstBaseGraph::completeEffect(GstElement*, int effectId, void* data)
{
    auto* graph = static_cast<KivGstBaseGraph*>(data);
    if (!graph->mEffects.contains(effectId)) {
        KIVLOG(LOG_LEVEL_WARNING, "an unknown sticker effect id %d is compelete", effectId);
        return;
    }
    KIVLOG(LOG_LEVEL_INFO, "sticker effect id %d is compelete", effectId);
    Q_EMIT graph->compeleteAnimationEffect(effectId);
}

GstElement* KivGstBaseGraph::createKeystoneCorrectionElement(
    ZuririVEV::KivGstKeystoneCorrectionBaseParam* param)
{
    return KivGstGraphEffects::createKeystoneElement(param, mVideoOutput);
}
