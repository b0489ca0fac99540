#pragma once

#include "core/types/KivGstTypes.h"

#include <QList>

// Which video outputs, audio-capture back ends and video decoders the installed GStreamer offers.
// Construct after the engine has started.
class KivGstModule {
public:
    KivGstModule();

    QList<VIDEO_OUTPUT> getVideoOutputModules();
    QList<AUDIO_INPUT> getAudioInputModules();
    QList<VIDEO_DECODER> getVideoDecoderModules();

private:
    void scanVideoOutputModules();
    void scanAudioInputModules();
    void scanVideoDecoderModules();

    QList<VIDEO_OUTPUT> mVideoOutputs;
    QList<AUDIO_INPUT> mAudioInputs;
    QList<VIDEO_DECODER> mVideoDecoders;
};
