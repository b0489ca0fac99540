#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "output/sink/KivGstSink.h"

#include <QMutexLocker>
#include <QStringList>

#define KIV_LOG_MODULE "BaseGraph"

void KivGstBaseGraph::onHandleBusMessage(GstMessage* message, void*)
{
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ASYNC_DONE: {
        QMutexLocker locker(&mAsyncDoneMutex);
        if (!mAsyncDone) {
            mAsyncDone = true;
            mAsyncDoneCondition.wakeOne();
        }
        break;
    }
    case GST_MESSAGE_ELEMENT:
        onMessageElement(message);
        break;
    default:
        break;
    }
}

void KivGstBaseGraph::onMessageElement(GstMessage* message)
{
    const GstStructure* structure = gst_message_get_structure(message);
    if (!structure)
        return;
    if (gst_structure_has_name(structure, "GstBinForwarded")) {
        g_autoptr(GstMessage) forwarded = nullptr;
        gst_structure_get(structure, "message", GST_TYPE_MESSAGE, &forwarded, nullptr);
        if (forwarded)
            onForwardedMessage(forwarded);
        return;
    }
    if (gst_structure_has_name(structure, "level"))
        updateAudioLevels(message, structure);
    int sinkId = -1;
    if (gst_structure_has_name(structure, kSinkFailedMessage)
        && gst_structure_get_int(structure, "sink-id", &sinkId))
        endFailedRecording(sinkId);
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

void KivGstBaseGraph::onForwardedMessage(GstMessage* forwarded)
{
    if (GST_MESSAGE_TYPE(forwarded) == GST_MESSAGE_SEGMENT_DONE) {
        // A looping branch starts its segment again without flushing.
        gst_element_seek(GST_ELEMENT(GST_MESSAGE_SRC(forwarded)), 1.0, GST_FORMAT_TIME,
                         GST_SEEK_FLAG_SEGMENT, GST_SEEK_TYPE_SET, 0, GST_SEEK_TYPE_END, 0);
        return;
    }
    if (GST_MESSAGE_TYPE(forwarded) != GST_MESSAGE_EOS)
        return;
    g_autoptr(GstObject) parent = gst_object_get_parent(GST_MESSAGE_SRC(forwarded));
    if (!parent)
        return;
    g_autofree gchar* name = gst_object_get_name(parent);
    if (!name)
        return;
    const QString binName = QString::fromUtf8(name);
    if (!binName.contains(QStringLiteral("kivsink__")))
        return;
    const int sinkId = sinkIdFromBinName(binName);
    if (!keepsFailedSink(sinkId))
        onStreamSinkStopped(sinkId);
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

// "kivsink__7" and "kivsink__7__more" both name sink 7; a part that is no number names sink 0.
int KivGstBaseGraph::sinkIdFromBinName(const QString& name)
{
    const QStringList parts = name.split(QStringLiteral("__"));
    if (parts.size() < 2)
        return 0;
    bool ok = false;
    const int id = parts.at(1).toInt(&ok, 10);
    return ok ? id : 0;
}
