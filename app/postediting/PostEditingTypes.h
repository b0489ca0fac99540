#pragma once

#include "models/PostEditingVideoInfo.h"

#include <QMetaType>
#include <QSize>
#include <QString>

// The requests the two post-editing pages send their controller, as the int of task(int, QVariant).
enum Task {
    Play = 0,
    Pause = 1,
    SeekPrevious = 2,
    SeekNext = 3,
    Seek = 4,
    SeekStart = 5,
    SeekEnd = 6,
    SwitchPreview = 7,
    UpdateEffects = 8,
    Snapshot = 9,
    EditDone = 10,
    EditCancel = 11,
    Output = 12,
    StopOutput = 13,
    AddMedia = 14,
    EditMedia = 15,
    RemoveMedia = 16,
    InsertMedia = 17,
    SetFileFormat = 18,
    SetProfile = 19,
    EditCustomProfile = 20,
    ChangeOutputDir = 21,
    RevealInFinder = 22,
    SetMergeOutput = 23,
    QueryOutputSize = 24,
    Exit = 25,
};

namespace PostEditing {
enum PlayingStatus { Playing = 0, Stopped = 1 };
// Preview: the timeline holds the clips back to back; Normal: the whole film.
enum PreviewStatus { Preview = 0, Normal = 1 };
enum WorkingStatus { Idle = 0, Busy = 1 };
} // namespace PostEditing

// One output profile: twelve 32-bit integers, frame rate as a code (2997 for 29.97).
struct RecorderProfile {
    int encoder = 2;
    int profile = 1;
    QSize resolution{1920, 1080};
    int fpsN = 30;
    int fpsD = 1;
    int videoBitrate = 60000;     // kbit/s
    int keyframeInterval = 2;     // seconds
    int audioEncoder = 4;
    int sampleRate = 48000;
    int channels = 2;
    int audioBitrate = 256000;    // bit/s

    bool operator==(const RecorderProfile&) const = default;
};

Q_DECLARE_METATYPE(RecorderProfile)
