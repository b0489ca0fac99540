#pragma once

#include "core/types/KivGstTypes.h"

#include <QRecursiveMutex>
#include <QSize>
#include <QString>

#include <gst/gst.h>

#include <functional>

class KivGstGraphOutputHost;

// The tees that hand the graph's video and audio to the preview and the encoders: the source
// graph's video and audio tees, the output tee a canvas builds behind its mixer, the leaky queue
// and converter that feed the encoders' video tee from the output tee, and the drain that
// consumes the audio while no encoder does. The elements live in the pipeline, which owns them;
// the graph variants build some of them and read the others, so they are plain fields. They are
// changed on the main loop and in blocking probes, under the graph-change lock where a probe may
// run beside a reader.
class KivGstGraphTees {
public:
    // Called once the encoders' video tee has left the pipeline after the sink's removal.
    using SinkGone = std::function<void(int sinkId)>;

    KivGstGraphTees(KivGstGraphOutputHost& host, QRecursiveMutex& graphChangeLock, SinkGone sinkGone);
    KivGstGraphTees(const KivGstGraphTees&) = delete;
    KivGstGraphTees& operator=(const KivGstGraphTees&) = delete;

    GstElement* videoTee = nullptr;
    GstElement* outputTee = nullptr;
    GstElement* audioTee = nullptr;
    GstElement* encoderQueue = nullptr;
    GstElement* encoderConvert = nullptr;
    bool hasAudioTee = false;
    GstElement* audioFakeQueue = nullptr;
    GstElement* audioFakeSink = nullptr;
    // Sinks that take their audio from the audio tee; while none does, the drain does.
    int audioTeeConsumers = 0;
    // The output tee's video is in GPU memory of this kind.
    bool outputInGlMemory = false;
    bool outputInVulkanMemory = false;

    // ---- Assembly of a starting pipeline
    // Tees behind the variant's video and audio elements.
    bool createSourceGraph();
    // The preview (or a fake sink) behind the video tee and the drain behind the audio tee.
    bool connectPreviewSink();
    bool linkPreviewBin(GstElement* feeder);
    bool connectAudioFakeSinkBin();

    // ---- Pads for the encoders
    // The base graph's encoder video: a new pad of the encoders' video tee, built at first use.
    GstPad* videoTeeSrcPad(VIDEO_FORMAT format);
    GstPad* audioTeeSrcPad();
    bool createVideoConvert(VIDEO_FORMAT from, VIDEO_FORMAT to, QSize size, GstElement** out);
    static QString colorimetry(const QSize& size);
    static VIDEO_FORMAT teeFormat(GstElement* tee);
    // Links the output tee to the encoders' queue, once.
    bool linkEncoderQueue();

    // ---- Branches leaving the running pipeline
    // The drain leaves at the audio tee's next buffer, once an encoder takes the audio.
    void removeAudioFakeSink();
    // The encoders' video branch leaves once its last encoder has; the sink's removal is
    // reported after it.
    void removeVideoTee(int sinkId);
    // Whether the encoders' video tee has lost its last encoder.
    bool videoTeeUnused() const;

    // The pipeline took its elements with it.
    void forget();

private:
    bool connectVideoPreviewSink();
    bool connectDeferredMediaPreview();
    const char* buildAudioDrain();
    bool createAndConnectVideoTee(VIDEO_FORMAT format);
    static GstPadProbeReturn removeFakeSinkCb(GstPad* pad, GstPadProbeInfo* info, gpointer data);
    static GstPadProbeReturn removeVideoTeeProbeCallback(GstPad* pad, GstPadProbeInfo* info,
                                                         gpointer data);
    void onRemoveVideoTee(int sinkId);

    KivGstGraphOutputHost& mHost;
    QRecursiveMutex& mGraphChangeLock;
    SinkGone mSinkGone;
};
