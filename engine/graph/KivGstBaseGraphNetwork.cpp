#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "source/media/NetworkSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
// A locator may carry a password or, in its query, a passphrase: neither reaches the log.
QString loggableMrl(const QUrl& mrl)
{
    return mrl.toDisplayString(QUrl::RemovePassword | QUrl::RemoveQuery);
}
} // namespace

int KivGstBaseGraph::createNetworkSourceAsync(const QUrl& mrl, QString outputDevice, bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "mrl: %s, output device: %s, monitor %d",
           qPrintable(loggableMrl(mrl)), qPrintable(outputDevice), int(monitor));
    return onCreateNetworkSource(true, mrl, outputDevice, monitor);
}

int KivGstBaseGraph::createNetworkSourceSync(const QUrl& mrl, QString outputDevice, bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "mrl: %s, output device: %s, monitor %d",
           qPrintable(loggableMrl(mrl)), qPrintable(outputDevice), int(monitor));
    return createSync([&] { return onCreateNetworkSource(false, mrl, outputDevice, monitor); });
}

// Nothing is opened here: the stream is opened when the source joins the running graph.
int KivGstBaseGraph::onCreateNetworkSource(bool async, const QUrl& mrl, QString outputDevice,
                                           bool monitor)
{
    auto* stream = new NetworkSource(mNextSourceId++);
    connect(stream, &NetworkSource::ready, this, &KivGstBaseGraph::onNetworkSourceReady);
    stream->setAddNetworkSourceCb(&KivGstBaseGraph::onAddUriSourceCb, this);
    stream->setMrl(mrl);
    setNetworkSourceMediaFoundCallback(stream);
    stream->setAudioMonitor(outputDevice, monitor);
    const int id = finishCreation(async, stream, SOURCE_TYPE_NETWORK);
    KIVLOG(LOG_LEVEL_DEBUG, "network source is created [source id: %d]", id);
    return id;
}

// Runs on the decode pipeline's start worker, while a synchronous attachment waits.
void KivGstBaseGraph::onAddUriSourceCb(ADD_SOURCE_STATUS status, Source* source, void* data)
{
    auto* graph = static_cast<KivGstBaseGraph*>(data);
    graph->mSources.attach(source);
    graph->mSyncCalls.complete();
    if (status == ADD_SOURCE_STATUS_SUCCESS)
        Q_EMIT graph->mediaReady(source->getId());
}
