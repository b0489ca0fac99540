#pragma once

#include "core/types/KivGstTypes.h"
#include "graph/parts/sources/KivGstGraphCanvasSkips.h"

#include <QRecursiveMutex>

#include <gst/gst.h>

class KivGstEncoder;
class KivGstEncodingProfile;
class KivGstGraphOutputHost;
class KivGstGraphOutputs;
class KivGstGraphTees;
class KivGstSourceInfo;

// The encoders shared by the outputs: their making and deletion, and how each is fed, from the
// graph's tees or, passing the captured media through, from the single capture source's own tee.
// The codecs an encoder's outputs carry follow from its encoder types, or from what the source's
// tee carries when it passes through. Runs on the main loop and in the output tee's probes.
class KivGstGraphEncoders {
public:
    KivGstGraphEncoders(KivGstGraphOutputHost& host, KivGstGraphOutputs& outputs,
                        KivGstGraphTees& tees, QRecursiveMutex& graphChangeLock);
    KivGstGraphEncoders(const KivGstGraphEncoders&) = delete;
    KivGstGraphEncoders& operator=(const KivGstGraphEncoders&) = delete;

    // The new encoder's id, or -1 for a profile without video and audio.
    int addEncoder(const KivGstEncodingProfile& profile);
    // Refused while a sink still uses the encoder.
    bool deleteEncoder(int id);
    int videoAudioCaptureSourceCount();

    // The graph's video or audio reaches an encoder of this mode.
    bool hasVideo(bool passThrough);
    bool hasAudio(bool passThrough);
    bool encoderHasVideo(KivGstEncoder* encoder);
    bool encoderHasAudio(KivGstEncoder* encoder);
    MEDIA_CODEC videoOutputCodec(VIDEO_ENCODER& encoder);
    MEDIA_CODEC audioOutputCodec(AUDIO_ENCODER& encoder);
    // The codecs an encoder's outputs will carry must be known before any sink is built.
    bool checkOutputCodecs(KivGstEncoder* encoder);
    // Whether a sink of this encoder takes its audio from the graph's audio tee.
    bool consumesAudioTee(KivGstEncoder* encoder);
    // Whether the single capture source can be recorded as it comes.
    bool checkPassThroughRecord();
    InputFormat* videoInputFormat(int encoderId, FILE_FORMAT format);

    // Builds the encoder's graph, if not built yet; null when it cannot be.
    KivGstEncoder* createEncoder(int id, InputFormat* inputFormat, KivGstSourceInfo* sourceInfo,
                                 int channels, int sampleRate, bool perfectTime);
    // createEncoder with the graph's own description; takes the input format.
    KivGstEncoder* createOutputEncoder(int id, InputFormat* inputFormat);
    // Builds and feeds the encoder; null when it cannot be.
    KivGstEncoder* connectEncoder(int encoderId, InputFormat* inputFormat);
    bool connectEncoder(KivGstEncoder* encoder);

private:
    VIDEO_FORMAT encoderInputFormat(KivGstEncoder* encoder);
    GstPad* passThroughAudioPad();
    bool feedEncoder(KivGstEncoder* encoder, VIDEO_FORMAT format);
    // The frames the canvas skips from now on count in the encoder's sinks' drops.
    void countCanvasSkips(KivGstEncoder* encoder);

    KivGstGraphOutputHost& mHost;
    KivGstGraphOutputs& mOutputs;
    KivGstGraphTees& mTees;
    QRecursiveMutex& mGraphChangeLock;
    KivGstGraphCanvasSkips mCanvasSkips;
};
