#pragma once

#include "core/KivGstTypes.h"
#include "output/encoder/KivGstEncodingProfile.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class KivGstRecordParam;

// The capture page's outputs: a recording's file path is made once, and that same path goes to
// the engine and, once the engine reports the sink running, to the recordings list. A sink that
// fails leaves no entry. Lives on the GUI thread, where the graph's reports arrive queued.
class CaptureOutputs : public QObject {
    Q_OBJECT

public:
    // Writes a running recording's entry under the key reserved for it; the key, empty on failure.
    using EntryWriter = std::function<QString(const QString& path, const QString& reservedKey)>;
    // One recording as asked for: its encoding, container and file, and how its entry is written.
    struct RecordingPlan {
        KivGstEncodingProfile profile;
        FILE_FORMAT format = FILE_FORMAT_MP4;
        QString path;
        EntryWriter writeEntry;
    };
    // Adds the encoder and the record sink; false when the engine refused the sink.
    using SinkAdder = std::function<bool(KivGstEncodingProfile& profile, KivGstRecordParam& param, int& encoderId,
                                         int& sinkId)>;

    explicit CaptureOutputs(SinkAdder addSink, QObject* parent = nullptr);

    // Starts the plan's sink; the key its entry will have, empty when the engine refused it.
    QString startRecording(RecordingPlan plan, int& encoderId, int& sinkId);
    // The path a started recording writes to; empty for a sink that is not a pending recording.
    QString pendingPath(int sinkId) const { return m_pending.value(sinkId).path; }
    // The graph went: its pending sinks will never report.
    void forgetPending();
    // The engine's report on a sink: a running recording gets its entry, a failed one none.
    void onSinkAdded(ADD_SINK_STATUS status, int sinkId);

private:
    struct Pending {
        QString path;
        QString key;
        EntryWriter writeEntry;
    };

    SinkAdder m_addSink;
    QHash<int, Pending> m_pending;
};
