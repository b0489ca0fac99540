/*
 * Feeds a network stream into the graph from a separate decode pipeline. onCreateGraph builds and
 * starts that pipeline, which then calls back: newMediaCb builds a branch for each stream found,
 * frameCb pushes its buffers, and the start's outcome arrives through a signal or a plain
 * callback. mNetworkLock covers the pipeline pointer while it is replaced, released or used for a
 * snapshot.
 */
#include "source/media/NetworkSource.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "source/media/UriDecodePipeline.h"

#include <QMetaType>

#include <utility>

#define KIV_LOG_MODULE "NetworkSource"

NetworkSource::NetworkSource(int id) : DecodedMediaSource(id, SOURCE_TYPE_NETWORK)
{
    // Registering the type by name lets the ready signal carry the status across threads in a
    // queued connection.
    qRegisterMetaType<ADD_SOURCE_STATUS>("ADD_SOURCE_STATUS");
}

NetworkSource::~NetworkSource()
{
    stopMonitorCheck();
    QMutexLocker lock(&mNetworkLock);
    releaseDecodePipeline();
}

// Set this before the graph is created: the start worker reads both members without a lock.
void NetworkSource::setAddNetworkSourceCb(AddSourceCallback callback, void* userData)
{
    mAddSourceCallback = callback;
    mAddSourceUserData = userData;
}

void NetworkSource::releaseDecodePipeline()
{
    // The member is null before the release begins, so the pointer is never handed over twice.
    // Callers hold mNetworkLock.
    UriDecodePipeline::release(std::exchange(mDecodePipeline, nullptr));
}

// The end of a finite stream is not listened to: the source just gets no more frames.
bool NetworkSource::onCreateGraph(GstElement**)
{
    QMutexLocker lock(&mNetworkLock);
    releaseDecodePipeline();
    mDecodePipeline = new UriDecodePipeline(mMrl);
    // The outcome takes one of two ways. The connected slot runs in this object's thread when the
    // signal comes from another one, while the callback runs directly on the worker.
    if (mCreateGraphMode)
        connect(mDecodePipeline, &UriDecodePipeline::ready, this, &NetworkSource::onSourceStart);
    else
        mDecodePipeline->setReadyCallback(onSourceReadyCb, this);
    if (!mDecodePipeline->createPipeline()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create network pipeline");
        return false;
    }
    // The callbacks go in before the pipeline runs, otherwise the first stream could appear with
    // nobody to build its branch.
    mDecodePipeline->setCallback(newMediaCb, frameCb, this);
    if (!mDecodePipeline->runPipeline(true)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to play network pipeline");
        return false;
    }
    // True means only that the start is under way; whether the stream opened is reported later.
    return true;
}

void NetworkSource::onSourceStart(bool ok)
{
    Q_EMIT ready(mId, ok ? ADD_SOURCE_STATUS_SUCCESS : ADD_SOURCE_STATUS_FAILURE);
}

// Runs on the decode pipeline's start worker.
void NetworkSource::onSourceReadyCb(bool ok, void* data)
{
    auto* self = static_cast<NetworkSource*>(data);
    if (self->mAddSourceCallback)
        self->mAddSourceCallback(ok ? ADD_SOURCE_STATUS_SUCCESS : ADD_SOURCE_STATUS_FAILURE, self,
                                 self->mAddSourceUserData);
}

// Every stream builds its branch as it appears; the decode pipeline is never rebuilt.
bool NetworkSource::newMediaCb(KIV_MEDIA_TYPE type, GstCaps* caps, void* data)
{
    auto* self = static_cast<NetworkSource*>(data);
    if (type == KIV_MEDIA_TYPE_VIDEO) {
        // The size is stored before the branch is built, so it is already known while
        // onNewVideoType runs.
        self->mSourceInfo.setSize(GraphHelper::getCapsResolution(caps));
        return self->onNewVideoType(caps, nullptr);
    }
    if (type == KIV_MEDIA_TYPE_AUDIO)
        return self->onNewAudioType(caps, nullptr);
    KIVLOG(LOG_LEVEL_ERROR, "media type %d is not supported", int(type));
    return false;
}

// Nothing is dropped here: the appsrc queues what the graph does not take yet.
void NetworkSource::frameCb(KIV_MEDIA_TYPE type, GstBuffer* buffer, GstClockTime lateness, void* data)
{
    static_cast<NetworkSource*>(data)->pushFrame(type, buffer, lateness);
}

bool NetworkSource::takeSnapshot(IMAGE_FORMAT format, QString path)
{
    QMutexLocker lock(&mNetworkLock);
    // False before the graph is created and after it is removed, when there is no pipeline to ask.
    return mDecodePipeline && mDecodePipeline->saveLastSampleToImage(format, path);
}

bool NetworkSource::removeGraph(GstElement* pipeline)
{
    {
        // The decode pipeline goes first because its callbacks push into the branches removed
        // below. The inner scope ends the lock before removeBranches runs.
        QMutexLocker lock(&mNetworkLock);
        releaseDecodePipeline();
    }
    return removeBranches(pipeline);
}
