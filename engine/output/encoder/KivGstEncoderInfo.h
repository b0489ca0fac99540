#pragma once

#include "core/types/KivGstTypes.h"

#include <QList>

// Which encoder back ends this machine offers, found in the GStreamer registry once at
// construction.
class KivGstEncoderInfo {
public:
    KivGstEncoderInfo();
    ~KivGstEncoderInfo();

    void initEncoderElementList();
    void detectVideoEncoder();
    void detectAudioEncoder();

    // The default registry holds a feature of that name.
    static bool checkEncoderExist(const char* factoryName);
    // A hardware encoder for that codec (1 H.264, 2 H.265) is registered.
    static bool checkVtencHwExist(MEDIA_CODEC codec);

    QList<VIDEO_ENCODER> getVideoEncoderList() const { return mVideoEncoders; }
    QList<AUDIO_ENCODER> getAudioEncoderList() const { return mAudioEncoders; }

private:
    QList<VIDEO_ENCODER> mVideoEncoders;
    QList<AUDIO_ENCODER> mAudioEncoders;
};
