#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "core/param/KivGstAudioOutputParam.h"
#include "core/param/KivGstMediaInfo.h"
#include "source/media/ServerSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::Source2::MediaSource;
using ZuririVEV::Source2::ServerSource;

int KivGstBaseGraph::createServerSourceAsync(SERVER_SOURCE_TYPE type, int port,
                                             const ZuririVEV::KivGstAudioOutputParam& param,
                                             int latency, bool autoPlay)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "port: %d, output device: %s", port, qPrintable(param.outputDevice));
    return onCreateServerSource(true, type, port, param, latency, autoPlay);
}

// Nothing waits here: the server source is complete when it is constructed.
int KivGstBaseGraph::createServerSourceSync(SERVER_SOURCE_TYPE type, int port,
                                            const ZuririVEV::KivGstAudioOutputParam& param,
                                            int latency, bool autoPlay)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "port: %d, output device: %s", port, qPrintable(param.outputDevice));
    return onCreateServerSource(false, type, port, param, latency, autoPlay);
}

int KivGstBaseGraph::onCreateServerSource(bool async, SERVER_SOURCE_TYPE type, int port,
                                          const ZuririVEV::KivGstAudioOutputParam& param,
                                          int latency, bool autoPlay)
{
    auto* source = new ServerSource(type, mNextSourceId++, port, &KivGstBaseGraph::addTrackCb, this,
                                    param.outputDevice, mAudioMixer.rate(), mAudioMixer.channels());
    source->setAutoPlay(autoPlay);
    source->setLatency(latency);
    // The output parameters become the defaults of every track the caller will bring.
    source->setVolume(-1, param.volume);
    source->setMute(-1, param.mute);
    source->setMonitorAudio(-1, param.monitor);
    source->setAudioDelay(-1, param.audioDelay);
    source->setCalculateAudioLevels(-1, param.calculateAudioLevels != 0);
    source->setCalculateAudioLevelsInterval(-1, param.audioLevelsInterval);
    connect(source, &ServerSource::clientStatus, this, &KivGstBaseGraph::onClientStatus);
    connect(source, &ServerSource::ready, this, &KivGstBaseGraph::onMediaSourceReady);
    {
        QMutexLocker locker(&mSources.lock());
        mSources.add(SOURCE_TYPE_SERVER, source);
    }
    const int id = source->getId();
    KIVLOG(LOG_LEVEL_INFO, "server source is created [source id: %d]", id);
    if (async)
        Q_EMIT createSourceStatus(SOURCE_STATUS_SUCCESS, id);
    return id;
}

MediaSource* KivGstBaseGraph::serverSourceOf(int sourceId)
{
    auto* source = dynamic_cast<MediaSource*>(findServerSource(sourceId, false));
    if (!source)
        KIVLOG(LOG_LEVEL_ERROR, "invalid source id %d", sourceId);
    return source;
}

// A media source is always a server source here; other kinds answer null.
MediaSource* KivGstBaseGraph::mediaSourceOf(Source* source)
{
    return KivGstGraphAudioMixer::mediaSourceOf(source);
}

bool KivGstBaseGraph::addTrack(KIV_MEDIA_TYPE type, int sourceId, int index)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "Type [%d] Source ID [%d] index [%d]", int(type), sourceId, index);
    MediaSource* source = serverSourceOf(sourceId);
    if (!source)
        return false;
    if (!source->addTrack(type, index)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add track");
        return false;
    }
    return true;
}

bool KivGstBaseGraph::removeTrack(KIV_MEDIA_TYPE type, int sourceId, int index)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d] index [%d]", sourceId, index);
    MediaSource* source = serverSourceOf(sourceId);
    if (!source)
        return false;
    if (!source->stopTrack(type, index)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to stop track");
        return false;
    }
    if (!removeTrack(type, source, index)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove track");
        return false;
    }
    return true;
}

bool KivGstBaseGraph::getTrackStatus(KIV_MEDIA_TYPE type, int sourceId, int index, bool& added)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    MediaSource* source = serverSourceOf(sourceId);
    if (!source)
        return false;
    if (!source->isTrackAdded(type, index, added)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get track status");
        return false;
    }
    return true;
}

bool KivGstBaseGraph::getSourceMediaInfo(int sourceId, KivGstMediaInfo& info)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", sourceId);
    MediaSource* source = serverSourceOf(sourceId);
    if (!source)
        return false;
    KivGstMediaInfo* media = source->getMediaInfo();
    if (!media) {
        KIVLOG(LOG_LEVEL_ERROR, "no media info found");
        return false;
    }
    info = *media;
    return true;
}

bool KivGstBaseGraph::addTrackCb(KIV_MEDIA_TYPE type, GstElement* element, MediaSource* source,
                                 int index, void* graph)
{
    return static_cast<KivGstBaseGraph*>(graph)->onAddTrack(type, element, source, index);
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
