#include "graph/KivGstBaseGraph.h"

#include "core/logging/KivGstLog.h"
#include "output/sink/KivGstSink.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

// The base graph's messages: the start's async-done, levels, failed and ended sinks.
void KivGstBaseGraph::onHandleBusMessage(GstMessage* message, void*)
{
    mBus.handle(message);
}

// A recording whose file failed (a full disk, a write error) ends at once and is reported as
// failed then: nothing more reaches its file, and its caller learns of it while it happens.
// Streams stay, their status telling of the failure, until deleted; a stream's backup recording
// ends with its stream.
void KivGstBaseGraph::endFailedRecording(int sinkId)
{
    QMutexLocker locker(&mGraphChangeLock);
    KivGstSink* sink = findSink(sinkId, false);
    if (!sink || sink->getType() != SINK_TYPE_RECORD || sink->isStopAsked() || sink->isStopPending()
        || findSinkByBackupSinkId(sinkId))
        return;
    KIVLOG(LOG_LEVEL_ERROR, "recording %d failed: it ends now", sinkId);
    if (mOutputs.sinkControl().deleteEncodedSink(sink))
        mOutputs.noteEndedOnFailure(sinkId);
}

// An output that failed on its own (a lost server, a full disk) ends without being asked to: it
// stays, with its status telling of the failure, until its caller deletes it.
bool KivGstBaseGraph::keepsFailedSink(int sinkId)
{
    QMutexLocker locker(&mGraphChangeLock);
    KivGstSink* sink = findSink(sinkId, false);
    if (!sink || !sink->hasFailed() || sink->isStopAsked())
        return false;
    KIVLOG(LOG_LEVEL_WARNING, "sink %d failed: it stays until it is deleted", sinkId);
    return true;
}
