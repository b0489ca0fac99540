#include "graph/parts/outputs/KivGstGraphOutputs.h"

#include "graph/parts/outputs/KivGstGraphEncoders.h"
#include "graph/parts/outputs/KivGstGraphServedOutputs.h"
#include "graph/parts/outputs/KivGstGraphSinks.h"
#include "graph/parts/outputs/KivGstGraphTees.h"

#include "output/encoder/KivGstEncoder.h"
#include "output/rtsp/KivGstRtspServer.h"
#include "output/sink/KivGstSink.h"
#include "output/sink/KivGstStreamSink.h"

#include <QMutexLocker>

namespace {

template <typename T>
T* findOutputById(QList<T*>& list, int id, bool take)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        T* item = list.at(i);
        if (item->getId() != id)
            continue;
        if (take)
            list.removeAt(i);
        return item;
    }
    return nullptr;
}

template <typename T>
QList<T*> takeList(QList<T*>& list)
{
    QList<T*> taken;
    taken.swap(list);
    return taken;
}

} // namespace

KivGstGraphOutputs::KivGstGraphOutputs() : mGraphChangeLock(mUnsharedChangeLock) {}

KivGstGraphOutputs::KivGstGraphOutputs(QRecursiveMutex& graphChangeLock) : mGraphChangeLock(graphChangeLock) {}

KivGstGraphOutputs::KivGstGraphOutputs(QRecursiveMutex& graphChangeLock, KivGstGraphOutputHost& host)
    : mGraphChangeLock(graphChangeLock)
{
    mTees = std::make_unique<KivGstGraphTees>(host, graphChangeLock,
                                              [this](int sinkId) { mSinkControl->reportSinkDeleted(sinkId); });
    mEncoding = std::make_unique<KivGstGraphEncoders>(host, *this, *mTees, graphChangeLock);
    mSinkControl = std::make_unique<KivGstGraphSinks>(host, *this, *mTees, *mEncoding, graphChangeLock);
    mServed = std::make_unique<KivGstGraphServedOutputs>(host, *this, *mTees, *mEncoding, *mSinkControl,
                                                         graphChangeLock);
}

// The parts go first, in the reverse of their making: each reads those made before it.
KivGstGraphOutputs::~KivGstGraphOutputs()
{
    mServed.reset();
    mSinkControl.reset();
    mEncoding.reset();
    mTees.reset();
}

int KivGstGraphOutputs::takeSinkId()
{
    QMutexLocker locker(&mLock);
    return mNextSinkId++;
}

int KivGstGraphOutputs::takeEncoderId()
{
    QMutexLocker locker(&mLock);
    return mNextEncoderId++;
}

int KivGstGraphOutputs::takeRtspServerId()
{
    QMutexLocker locker(&mLock);
    return mNextRtspServerId++;
}

void KivGstGraphOutputs::addSink(KivGstSink* sink)
{
    QMutexLocker locker(&mLock);
    mSinks.append(sink);
}

KivGstSink* KivGstGraphOutputs::findSink(int id, bool take)
{
    QMutexLocker locker(&mLock);
    return findOutputById(mSinks, id, take);
}

KivGstSink* KivGstGraphOutputs::findStreamOfBackup(int backupSinkId) const
{
    QMutexLocker locker(&mLock);
    for (KivGstSink* sink : mSinks) {
        auto* stream = sink->getType() == SINK_TYPE_STREAM ? dynamic_cast<KivGstStreamSink*>(sink) : nullptr;
        if (stream && stream->getBackupSinkId() == backupSinkId)
            return sink;
    }
    return nullptr;
}

QList<KivGstSink*> KivGstGraphOutputs::sinks() const
{
    QMutexLocker locker(&mLock);
    return mSinks;
}

QList<KivGstSink*> KivGstGraphOutputs::takeSinks()
{
    QMutexLocker locker(&mLock);
    return takeList(mSinks);
}

void KivGstGraphOutputs::addEncoder(KivGstEncoder* encoder)
{
    QMutexLocker locker(&mLock);
    mEncoders.append(encoder);
}

KivGstEncoder* KivGstGraphOutputs::findEncoder(int id, bool take)
{
    QMutexLocker locker(&mLock);
    return findOutputById(mEncoders, id, take);
}

KivGstEncoder* KivGstGraphOutputs::encoderOfSink(int sinkId) const
{
    QMutexLocker locker(&mLock);
    for (KivGstEncoder* encoder : mEncoders) {
        if (encoder->hasSink(sinkId))
            return encoder;
    }
    return nullptr;
}

QList<KivGstEncoder*> KivGstGraphOutputs::encoders() const
{
    QMutexLocker locker(&mLock);
    return mEncoders;
}

QList<KivGstEncoder*> KivGstGraphOutputs::takeEncoders()
{
    QMutexLocker locker(&mLock);
    return takeList(mEncoders);
}

void KivGstGraphOutputs::addRtspServer(KivGstRtspServer* server)
{
    QMutexLocker locker(&mLock);
    mRtspServers.append(server);
}

KivGstRtspServer* KivGstGraphOutputs::findRtspServer(int id, bool take)
{
    QMutexLocker locker(&mLock);
    return findOutputById(mRtspServers, id, take);
}

QList<KivGstRtspServer*> KivGstGraphOutputs::takeRtspServers()
{
    QMutexLocker locker(&mLock);
    return takeList(mRtspServers);
}

void KivGstGraphOutputs::noteFailedSink(int sinkId)
{
    QMutexLocker locker(&mLock);
    mFailedSinkIds.insert(sinkId);
}

bool KivGstGraphOutputs::forgetFailedSink(int sinkId)
{
    QMutexLocker locker(&mLock);
    return mFailedSinkIds.remove(sinkId);
}

void KivGstGraphOutputs::noteEndedOnFailure(int sinkId)
{
    QMutexLocker locker(&mLock);
    mEndedOnFailureIds.insert(sinkId);
}

bool KivGstGraphOutputs::takeEndedOnFailure(int sinkId)
{
    QMutexLocker locker(&mLock);
    return mEndedOnFailureIds.remove(sinkId);
}
