/*
 * Starts a recording in two steps. startRecording asks for a record sink through the callback
 * given at construction and keeps the path, stamp and category in m_pending under the sink id.
 * onSinkAdded takes that record out again and adds the playback list entry if the sink came up.
 * forgetPending drops the waiting records, so a later report for them adds no entry.
 */
#include "controls/CaptureOutputs.h"

#include "core/param/KivGstRecordParam.h"
#include "library/PlaybackListManager.h"

#include <QDebug>

namespace {

const char* const kRecordingCodec = "H.264";

} // namespace

CaptureOutputs::CaptureOutputs(SinkAdder addSink, QObject* parent)
    : QObject(parent)
    , m_addSink(std::move(addSink))
{
}

QString CaptureOutputs::startRecording(RecordingPlan plan, int& encoderId, int& sinkId)
{
    if (plan.path.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "a recording without a file path";
        return QString();
    }
    KivGstRecordParam param(plan.format, plan.path);
    if (!m_addSink(plan.profile, param, encoderId, sinkId)) {
        qCritical() << Q_FUNC_INFO << "the engine refused the record sink for" << plan.path;
        return QString();
    }
    qDebug() << Q_FUNC_INFO << "sink" << sinkId << "records to" << plan.path;
    m_pending.insert(sinkId, {plan.path, plan.stamp, plan.category});
    // The key is made from the stamp, so the caller has it before the list entry exists.
    return PlaybackListManager::entryKey(plan.stamp);
}

void CaptureOutputs::forgetPending()
{
    m_pending.clear();
}

void CaptureOutputs::onSinkAdded(ADD_SINK_STATUS status, int sinkId)
{
    const auto pending = m_pending.constFind(sinkId);
    if (pending == m_pending.constEnd())
        return;
    // Copied first, because the erase makes the iterator invalid.
    const Pending recording = *pending;
    m_pending.erase(pending);
    if (status != ADD_SINK_STATUS_SUCCESS) {
        qCritical() << Q_FUNC_INFO << "recording sink" << sinkId << "failed, no entry for" << recording.path;
        return;
    }
    PlaybackListManager::getInstance()->insertRecordingEntry(recording.stamp, recording.path, recording.category,
                                                            QLatin1String(kRecordingCodec));
}
