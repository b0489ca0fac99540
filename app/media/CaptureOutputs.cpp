#include "media/CaptureOutputs.h"

#include "models/PlaybackListManager.h"

#include <QDebug>

CaptureOutputs::CaptureOutputs(QObject* parent)
    : QObject(parent)
{
}

QString CaptureOutputs::track(int sinkId, const QString& path, EntryWriter writeEntry)
{
    if (path.isEmpty() || !writeEntry) {
        qCritical() << Q_FUNC_INFO << "a recording without a file path or an entry";
        return QString();
    }
    qDebug() << Q_FUNC_INFO << "sink" << sinkId << "records to" << path;
    const QString key = PlaybackListManager::getInstance()->reserveEntryKey();
    m_pending.insert(sinkId, {path, key, std::move(writeEntry)});
    return key;
}

void CaptureOutputs::forgetPending()
{
    for (const Pending& recording : std::as_const(m_pending))
        PlaybackListManager::getInstance()->releaseEntryKey(recording.key);
    m_pending.clear();
}

void CaptureOutputs::onSinkAdded(ADD_SINK_STATUS status, int sinkId)
{
    const auto pending = m_pending.constFind(sinkId);
    if (pending == m_pending.constEnd())
        return;
    const Pending recording = *pending;
    m_pending.erase(pending);
    if (status != ADD_SINK_STATUS_SUCCESS) {
        qCritical() << Q_FUNC_INFO << "recording sink" << sinkId << "failed, no entry for" << recording.path;
        PlaybackListManager::getInstance()->releaseEntryKey(recording.key);
        return;
    }
    if (recording.writeEntry(recording.path, recording.key).isEmpty()) {
        qCritical() << Q_FUNC_INFO << "no entry could be written for" << recording.path;
        PlaybackListManager::getInstance()->releaseEntryKey(recording.key);
    }
}
