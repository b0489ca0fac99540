#pragma once

#include "core/types/KivGstTypes.h"

#include <QList>

typedef struct _GstElement GstElement;

// How an audio encoder element takes its bit rate.
enum class AudioBitrateProperty {
    None,
    // "bitrate" in bit/s
    BitsPerSecond,
    // "target" bit rate, constant, in kbit/s
    Lame,
};

// Which bit rates the engine offers for an audio back end.
enum class AudioBitrateRule { None, General, PerChannel, Listed };

// Everything the engine knows of one AUDIO_ENCODER: the encoder chain, the render presets, the
// caps, the detection and the offered settings all read this row.
struct AudioEncoderKind {
    AUDIO_ENCODER encoder;
    const char* factory; // null: nothing is encoded
    MEDIA_CODEC codec;
    const char* caps; // the encoded caps without rate and channels
    AudioBitrateProperty bitrate;
    const char* parser; // null: the encoder ends the chain
    // Place in the registry detection, 1 first; 0 is never detected.
    int detectionOrder;
    // The editing render stores the encoder's settings as a preset.
    bool renderPreset;
    QList<int> channels;
    QList<int> sampleRates;
    AudioBitrateRule bitrateRule;
    QList<int> listedBitrates;
    // Samples of its own the encoder puts before the sound and the stream does not say: its
    // output is stamped that much earlier, so that the sound keeps its time in every file.
    int primingSamples;

    // Sets bitsPerSecond on an element of this row's factory, as that element takes it.
    void applyBitrate(GstElement* element, int bitsPerSecond) const;

    static const AudioEncoderKind* find(AUDIO_ENCODER encoder);
    static const QList<AudioEncoderKind>& all();
    // The rows that detection looks for, in detection order.
    static QList<const AudioEncoderKind*> inDetectionOrder();
};
