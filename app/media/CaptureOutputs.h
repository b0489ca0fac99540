#pragma once

#include "core/types/KivGstTypes.h"
#include "output/encoder/KivGstEncodingProfile.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>


// The capture page's recordings that the engine was given and has not yet reported: a recording's
// file path is made once, in its plan; the part that built the plan adds the sink and hands the
// sink's path here, and once the engine reports the sink running that same path goes to the
// recordings list. A sink that fails leaves no entry. Lives on the GUI thread, where the graph's
// reports arrive queued.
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
    explicit CaptureOutputs(QObject* parent = nullptr);

    // A record sink the engine took, writing to path: the key its entry will have once it runs;
    // empty for a recording without a path or an entry.
    QString track(int sinkId, const QString& path, EntryWriter writeEntry);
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

    QHash<int, Pending> m_pending;
};
