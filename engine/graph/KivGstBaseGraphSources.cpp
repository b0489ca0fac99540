#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "source/Source.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

Source* KivGstBaseGraph::findSource(QList<Source*>& list, int id, bool take)
{
    QMutexLocker locker(&mSourceLock);
    for (qsizetype i = 0; i < list.size(); ++i) {
        Source* source = list.at(i);
        if (source->getId() != id)
            continue;
        if (take)
            list.removeAt(i);
        return source;
    }
    return nullptr;
}

Source* KivGstBaseGraph::findVideoSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return findSource(mVideoCaptureSources, id, take);
}

Source* KivGstBaseGraph::findAudioSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return findSource(mAudioCaptureSources, id, take);
}

Source* KivGstBaseGraph::findImageSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return findSource(mImageSources, id, take);
}

Source* KivGstBaseGraph::findTextSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return findSource(mTextSources, id, take);
}

Source* KivGstBaseGraph::findTextSource2(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return findSource(mText2Sources, id, take);
}

Source* KivGstBaseGraph::findFilmSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return findSource(mFilmSources, id, take);
}

Source* KivGstBaseGraph::findNetworkSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return findSource(mNetworkSources, id, take);
}

Source* KivGstBaseGraph::findServerSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return findSource(mServerSources, id, take);
}

Source* KivGstBaseGraph::findWebrtcSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return findSource(mWebrtcSources, id, take);
}

Source* KivGstBaseGraph::findWindowSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return findSource(mWindowSources, id, take);
}

Source* KivGstBaseGraph::findScreenSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return findSource(mScreenSources, id, take);
}

Source* KivGstBaseGraph::findQWidgetSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return findSource(mQWidgetSources, id, take);
}

Source* KivGstBaseGraph::findVideoTestSource(int id, bool take)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return findSource(mVideoTestSources, id, take);
}

Source* KivGstBaseGraph::findAvatarSource(int id, bool take)
{
    return findSource(mAvatarSources, id, take);
}

// Any created source, whatever its kind; it stays in its list.
Source* KivGstBaseGraph::findCreatedSource(int id)
{
    return findSource(id, -1, false);
}

Source* KivGstBaseGraph::findSource(int id, int mask, bool take)
{
    const std::pair<int, QList<Source*>*> kinds[] = {
        {SOURCE_TYPE_VIDEO_CAPTURE, &mVideoCaptureSources}, {SOURCE_TYPE_AUDIO_CAPTURE, &mAudioCaptureSources},
        {SOURCE_TYPE_IMAGE, &mImageSources},                {SOURCE_TYPE_TEXT, &mTextSources},
        {SOURCE_TYPE_TEXT2, &mText2Sources},                {SOURCE_TYPE_FILM, &mFilmSources},
        {SOURCE_TYPE_SERVER, &mServerSources},              {SOURCE_TYPE_NETWORK, &mNetworkSources},
        {SOURCE_TYPE_WEBRTC, &mWebrtcSources},              {SOURCE_TYPE_WINDOW, &mWindowSources},
        {SOURCE_TYPE_SCREEN, &mScreenSources},              {SOURCE_TYPE_QWIDGET, &mQWidgetSources},
        {SOURCE_TYPE_VIDEO_TEST, &mVideoTestSources},       {SOURCE_TYPE_AVATAR, &mAvatarSources},
    };
    for (const auto& [kind, list] : kinds) {
        if (!(mask & kind))
            continue;
        if (Source* source = findSource(*list, id, take))
            return source;
    }
    return nullptr;
}

Source* KivGstBaseGraph::findVisualSource(int id, bool take)
{
    QList<Source*>* lists[] = {&mVideoCaptureSources, &mImageSources,   &mTextSources,
                               &mText2Sources,        &mFilmSources,    &mNetworkSources,
                               &mServerSources,       &mWebrtcSources,  &mWindowSources,
                               &mScreenSources,       &mQWidgetSources, &mVideoTestSources,
                               &mAvatarSources};
    for (QList<Source*>* list : lists) {
        if (Source* source = findSource(*list, id, take))
            return source;
    }
    return nullptr;
}

Source* KivGstBaseGraph::getSourceFromGraph(int id)
{
    QMutexLocker locker(&mSourceLock);
    for (Source* source : std::as_const(mSourcesInGraph)) {
        if (source->getId() == id)
            return source;
    }
    return nullptr;
}

void KivGstBaseGraph::attachSource(Source* source)
{
    QMutexLocker locker(&mSourceLock);
    if (!mSourcesInGraph.contains(source))
        mSourcesInGraph.append(source);
}

// WebRTC sources outlive a stop, but not the pipeline: their part of it is taken down here, so
// that no late signalling message reaches an element that is gone.
void KivGstBaseGraph::deleteSources()
{
    QMutexLocker locker(&mSourceLock);
    for (Source* source : std::as_const(mWebrtcSources))
        source->removeGraph(mPipeline);
    QList<Source*>* lists[] = {&mFilmSources,    &mNetworkSources,      &mText2Sources,
                               &mWindowSources,  &mScreenSources,       &mServerSources,
                               &mVideoCaptureSources, &mAudioCaptureSources, &mImageSources,
                               &mTextSources,    &mQWidgetSources,      &mVideoTestSources};
    for (QList<Source*>* list : lists) {
        qDeleteAll(*list);
        list->clear();
    }
    deleteRtspServers();
    qDeleteAll(mAvatarSources);
    mAvatarSources.clear();
    mSourcesInGraph.clear();
    mPendingMediaSources.clear();
}

void KivGstBaseGraph::deleteWebrtcSources()
{
    QMutexLocker locker(&mSourceLock);
    qDeleteAll(mWebrtcSources);
    mWebrtcSources.clear();
}

// Media sources build their decoding part one after another: the next one starts when the
// previous one reports that it is ready.
void KivGstBaseGraph::startPendingMediaSources(bool started)
{
    createMediaSourceList();
    if ((started || mDeferredMediaStart) && !mPendingMediaSources.isEmpty())
        startNextPendingMediaSource();
}

void KivGstBaseGraph::createMediaSourceList()
{
    QMutexLocker locker(&mSourceLock);
    for (Source* source : std::as_const(mSourcesInGraph)) {
        const SOURCE_TYPE type = source->getType();
        if (type == SOURCE_TYPE_FILM || type == SOURCE_TYPE_NETWORK || type == SOURCE_TYPE_SERVER)
            mPendingMediaSources.append(source);
    }
}

void KivGstBaseGraph::startNextPendingMediaSource()
{
    Source* next = nullptr;
    {
        QMutexLocker locker(&mSourceLock);
        if (mPendingMediaSources.isEmpty())
            return;
        next = mPendingMediaSources.takeFirst();
    }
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
