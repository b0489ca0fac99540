/*
 * Creates image sources in two ways that differ in how the probing's verdict reaches the caller.
 * The asynchronous call returns the id without waiting and the verdict follows through a signal;
 * the synchronous one waits for a callback and returns -1 when it fails. Both draw the id from
 * mNextSourceId, apply the graph's image frame rate and file the source under the table's lock.
 */
#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "source/KivGstImageSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

int KivGstBaseGraph::createImageSourceAsync(QString path)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "image path: %s", path.toUtf8().constData());
    const int id = mNextSourceId++;
    auto* source = new KivGstImageSource(id, false, true);
    // The probing's verdict is the creation status.
    connect(source, qOverload<Source*, SOURCE_STATUS>(&KivGstImageSource::finishParsingMediaType), this,
            &KivGstBaseGraph::onFinishParsingMediaType);
    source->setImage(path);
    source->setProperty(mImageFrameRate);
    {
        QMutexLocker locker(&mSources.lock());
        mSources.add(SOURCE_TYPE_IMAGE, source);
    }
    KIVLOG(LOG_LEVEL_INFO, "image source is created [source id: %d]", id);
    return id;
}

// The probing's callback completes the call; a probing that never ends fails it instead of hanging.
int KivGstBaseGraph::createImageSourceSync(QString path)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "image path: %s", path.toUtf8().constData());
    // The call is opened before the source exists, so it is ready by the time setImage can fire
    // the callback. A refused begin uses up no id and leaves nothing to free.
    if (!mSyncCalls.begin(-1))
        return -1;
    const int id = mNextSourceId++;
    auto* source = new KivGstImageSource(id, false, true);
    source->setImage(path, &KivGstBaseGraph::finishParsingMediaType, this);
    source->setProperty(mImageFrameRate);
    const bool probed = mSyncCalls.await("probing the image", id);
    // A source that was probed but not parsed is deleted before it reaches the table. One that was
    // not probed skips this branch, because its callback may still come.
    if (probed && !source->getParsingResult()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to parse image [source id: %d]", id);
        delete source;
        return -1;
    }
    // A probing that never ended keeps its callback target: the graph frees it with the rest.
    {
        QMutexLocker locker(&mSources.lock());
        mSources.add(SOURCE_TYPE_IMAGE, source);
    }
    if (!probed)
        return -1;
    KIVLOG(LOG_LEVEL_INFO, "image source is created [source id: %d]", id);
    return id;
}

void KivGstBaseGraph::finishParsingMediaType(SOURCE_STATUS status, Source* source, void* graph)
{
    KIVLOG(LOG_LEVEL_DEBUG, "Parsing result %d Source[%d]", status, source->getId());
    // This only ends the wait. The waiting call reads the verdict from the source itself, so the
    // status is merely logged.
    static_cast<KivGstBaseGraph*>(graph)->mSyncCalls.complete();
}
