#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "source/Source.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

Source* KivGstBaseGraph::findVideoSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mSources.find(id, SOURCE_TYPE_VIDEO_CAPTURE, take);
}

Source* KivGstBaseGraph::findAudioSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mSources.find(id, SOURCE_TYPE_AUDIO_CAPTURE, take);
}

Source* KivGstBaseGraph::findImageSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mSources.find(id, SOURCE_TYPE_IMAGE, take);
}

Source* KivGstBaseGraph::findTextSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mSources.find(id, SOURCE_TYPE_TEXT, take);
}

Source* KivGstBaseGraph::findTextSource2(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mSources.find(id, SOURCE_TYPE_TEXT2, take);
}

Source* KivGstBaseGraph::findFilmSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mSources.find(id, SOURCE_TYPE_FILM, take);
}

Source* KivGstBaseGraph::findNetworkSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mSources.find(id, SOURCE_TYPE_NETWORK, take);
}

Source* KivGstBaseGraph::findServerSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mSources.find(id, SOURCE_TYPE_SERVER, take);
}

Source* KivGstBaseGraph::findWebrtcSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mSources.find(id, SOURCE_TYPE_WEBRTC, take);
}

Source* KivGstBaseGraph::findWindowSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mSources.find(id, SOURCE_TYPE_WINDOW, take);
}

Source* KivGstBaseGraph::findScreenSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mSources.find(id, SOURCE_TYPE_SCREEN, take);
}

Source* KivGstBaseGraph::findQWidgetSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mSources.find(id, SOURCE_TYPE_QWIDGET, take);
}

Source* KivGstBaseGraph::findVideoTestSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mSources.find(id, SOURCE_TYPE_VIDEO_TEST, take);
}

Source* KivGstBaseGraph::findAvatarSource(int id, bool take)
{
    return mSources.find(id, SOURCE_TYPE_AVATAR, take);
}

// Any created source, whatever its kind; it stays in the table.
Source* KivGstBaseGraph::findCreatedSource(int id)
{
    return mSources.find(id, KivGstSourceTable::kAllKinds, false);
}

Source* KivGstBaseGraph::findSource(int id, int mask, bool take)
{
    return mSources.find(id, mask, take);
}

Source* KivGstBaseGraph::findVisualSource(int id, bool take)
{
    return mSources.find(id, KivGstSourceTable::visualKinds(), take);
}

Source* KivGstBaseGraph::getSourceFromGraph(int id)
{
    return mSources.attached(id);
}

void KivGstBaseGraph::attachSource(Source* source)
{
    mSources.attach(source);
}

// WebRTC sources outlive a stop, but not the pipeline: their part of it is taken down here, so
// that no late signalling message reaches an element that is gone.
void KivGstBaseGraph::deleteSources()
{
    QMutexLocker locker(&mSources.lock());
    for (Source* source : mSources.ofKind(SOURCE_TYPE_WEBRTC))
        source->removeGraph(mPipeline);
    for (const KivGstSourceKind& row : KivGstSourceTable::kinds()) {
        if (!row.outlivesStop)
            qDeleteAll(mSources.takeAll(row.kind));
    }
    deleteRtspServers();
    mSources.detachAll();
    mSources.clearPendingMedia();
}

void KivGstBaseGraph::deleteWebrtcSources()
{
    QMutexLocker locker(&mSources.lock());
    qDeleteAll(mSources.takeAll(SOURCE_TYPE_WEBRTC));
}

// Media sources build their decoding part one after another: the next one starts when the
// previous one reports that it is ready.
void KivGstBaseGraph::startPendingMediaSources(bool started)
{
    createMediaSourceList();
    if ((started || mDeferredMediaStart) && mSources.hasPendingMedia())
        startNextPendingMediaSource();
}

void KivGstBaseGraph::createMediaSourceList()
{
    mSources.queueAttachedMedia();
}

void KivGstBaseGraph::startNextPendingMediaSource()
{
    if (Source* next = mSources.takeNextPendingMedia())
        next->createGraph(mPipeline);
}

// The deferred start of a graph whose only source is one film or network stream.
bool KivGstBaseGraph::startDeferredPipeline()
{
    if (!GraphHelper::changePipelineState(mPipeline, GST_STATE_PLAYING)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to change pipeline to playing");
        Q_EMIT runGraphStatus(RUN_GRAPH_STATUS_FAILURE);
        return false;
    }
    mRunning = true;
    Q_EMIT runGraphStatus(RUN_GRAPH_STATUS_SUCCESS);
    return true;
}

int KivGstBaseGraph::setAvatarCamera(const int& id, const QString& path, const QSize& size,
                                     const VIDEO_FORMAT& format, const KivGstFrameRate& frameRate)
{
    KIVLOG(LOG_LEVEL_INFO,
           "Source ID: %d, device path: %s, resolution: %dx%d, format: %d, framerate: %s (%d/%d)",
           id, qPrintable(path), size.width(), size.height(), format,
           qPrintable(frameRate.getFrameRate()), frameRate.getFrameRateN(), frameRate.getFrameRateD());
    return 0;
}

int KivGstBaseGraph::getAvatarCamera(const int& id, QString&, QSize&, VIDEO_FORMAT&, KivGstFrameRate&)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID: %d", id);
    return 0;
}

int KivGstBaseGraph::enableAvatarCameraVirtualDevice(const int& id, const QString& deviceId)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID: %d Virtual video device ID:\"%s\".", id, qPrintable(deviceId));
    return 0;
}

int KivGstBaseGraph::disableAvatarCameraVirtualDevice(const int& id)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID: %d", id);
    return 0;
}



int KivGstBaseGraph::createAvatarSourceSync(const ZuririVEV::KivGstArAvatarParam&, const QSize&, unsigned int)
{
    KIVLOG_SCOPE(LOG_LEVEL_INFO);
    return -1;
}
