#include "graph/KivGstBaseGraph.h"

#include "core/logging/KivGstLog.h"
#include "source/media/MediaSource.h"

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::Source2::MediaSource;

// A media source is always a server source here; other kinds answer null.
MediaSource* KivGstBaseGraph::mediaSourceOf(Source* source)
{
    return KivGstGraphAudioMixer::mediaSourceOf(source);
}

// ---- The graph variants that mix tracks implement these; the base has no track mixing.

bool KivGstBaseGraph::onAddTrack(KIV_MEDIA_TYPE, GstElement*, MediaSource*, int)
{
    KIVLOG(LOG_LEVEL_ERROR, "not supported");
    return false;
}

bool KivGstBaseGraph::removeTrack(KIV_MEDIA_TYPE, MediaSource*, int)
{
    KIVLOG(LOG_LEVEL_ERROR, "not supported");
    return false;
}

void KivGstBaseGraph::onDisconnectMixer(int, KIV_MEDIA_TYPE, GstPad*)
{
    KIVLOG(LOG_LEVEL_ERROR, "not supported");
}

bool KivGstBaseGraph::isMixerConnected(int)
{
    KIVLOG(LOG_LEVEL_ERROR, "not supported");
    return false;
}
