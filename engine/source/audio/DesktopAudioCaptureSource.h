#pragma once

#include "source/audio/AudioCaptureSource.h"

// The desktop's own audio: the monitor source of the server's default sink.
class DesktopAudioCaptureSource : public AudioCaptureSource {
    Q_OBJECT
public:
    DesktopAudioCaptureSource(int id, bool isMultipleOutput, bool isDecodeSource);

protected:
    bool onCreateGraph(GstElement** out) override;
};
