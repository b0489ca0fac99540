#include "graph/KivGstBaseGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "source/Source.h"
#include "source/media/FilmSource.h"

#define KIV_LOG_MODULE "BaseGraph"

// The graph as its sources part sees it: the pipeline, the variant's steps and the reports.
class KivGstBaseGraph::SourcesHost final : public KivGstGraphSources::Host {
public:
    explicit SourcesHost(KivGstBaseGraph& graph) : mGraph(graph) {}

    GstElement* pipeline() const override { return mGraph.mPipeline; }
    bool isRunning() const override { return mGraph.mRunning; }
    QObject* context() override { return &mGraph; }
    KivGstDeviceMonitor* deviceMonitor() const override { return mGraph.mDeviceMonitor; }

    bool onAddSourceToGraph(bool async, int id) override { return mGraph.onAddSourceToGraph(async, id); }
    bool addDynamicSource(int id, bool async) override { return mGraph.addDynamicSource(id, async); }
    bool removeDynamicSource(int id, KivGstGraphSources::RemoveSourceCallback callback, void* data) override
    {
        return mGraph.removeDynamicSource(id, callback, data);
    }
    // A synchronous attachment waits for the film's part to be built, not for its signal.
    void prepareFilm(Source* film, bool async) override
    {
        mGraph.connectFilmSignals(film);
        if (auto* media = dynamic_cast<FilmSource*>(film); media && !async)
            media->setAddFilmCb(&KivGstBaseGraph::onAddUriSourceCb, &mGraph);
    }
    void onDisconnectMixer(int id, KIV_MEDIA_TYPE type, GstPad* pad) override { mGraph.onDisconnectMixer(id, type, pad); }
    bool isMixerConnected(int id) override { return mGraph.isMixerConnected(id); }
    bool startDeferredPipeline() override { return mGraph.startDeferredPipeline(); }
    void deleteRtspServers() override { mGraph.deleteRtspServers(); }

    void addSourceStatus(ADD_SOURCE_STATUS status, int id) override { Q_EMIT mGraph.addSourceStatus(status, id); }
    void removeSourceStatus(REMOVE_SOURCE_STATUS status, int id) override
    {
        Q_EMIT mGraph.removeSourceStatus(status, id);
    }
    void clientStatus(int id, SERVER_SOURCE_CLIENT_STATUS status) override { Q_EMIT mGraph.clientStatus(id, status); }
    void mediaReady(int id) override { Q_EMIT mGraph.mediaReady(id); }

private:
    KivGstBaseGraph& mGraph;
};

std::unique_ptr<KivGstGraphSources::Host> KivGstBaseGraph::makeSourcesHost()
{
    return std::make_unique<SourcesHost>(*this);
}

bool KivGstBaseGraph::addSourceToGraphAsync(int id)
{
    return mGate.open(__func__) && mSources.addAsync(__func__, id);
}

bool KivGstBaseGraph::addSourceToGraphSync(int id)
{
    return mGate.open(__func__) && mSources.addSync(__func__, id);
}

bool KivGstBaseGraph::onAddSourceToGraph(bool async, int id)
{
    return mSources.addOnce(async, id);
}

bool KivGstBaseGraph::removeSourceFromGraphAsync(int id)
{
    return mSources.removeAsync(id);
}

bool KivGstBaseGraph::removeSourceFromGraphSync(int id)
{
    return mSources.removeSync(id);
}

bool KivGstBaseGraph::reconnectServerSourceFromGraph(int id)
{
    return mSources.reconnectServerSource(id);
}

void KivGstBaseGraph::onServerSourceCreate(int id, ADD_SOURCE_STATUS status)
{
    mSources.onServerSourceCreate(id, status);
}

void KivGstBaseGraph::onClientStatus(int id, SERVER_SOURCE_CLIENT_STATUS status)
{
    mSources.onClientStatus(id, status);
}

void KivGstBaseGraph::onMediaSourceReady(int id, ADD_SOURCE_STATUS status)
{
    if (status == ADD_SOURCE_STATUS_SUCCESS)
        Q_EMIT mediaSourceReady(id);
}

void KivGstBaseGraph::onNetworkSourceReady(int id, ADD_SOURCE_STATUS status)
{
    mSources.onNetworkSourceReady(id, status);
}

void KivGstBaseGraph::onAudioCaptureSourceReady(int id, bool ready)
{
    mSources.onAudioCaptureSourceReady(id, ready);
}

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

void KivGstBaseGraph::deleteSources()
{
    mSources.deleteAll();
}

void KivGstBaseGraph::deleteWebrtcSources()
{
    mSources.deleteWebrtcSources();
}

void KivGstBaseGraph::startPendingMediaSources(bool started)
{
    mSources.startPendingMedia(started);
}

void KivGstBaseGraph::startNextPendingMediaSource()
{
    mSources.startNextPendingMediaSource();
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
