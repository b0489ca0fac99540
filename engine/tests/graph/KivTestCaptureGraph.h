#pragma once

#include "KivTestChains.h"
#include "KivElementChangeTestAccess.h"

#include "graph/KivGstBaseGraph.h"

#include <QList>
#include <QStringList>
#include <QSize>

#include <atomic>

class MultipleOutputSource;

// A graph variant for the tests: its video is a test pattern built straight into the pipeline,
// its audio the base graph's mixer.
class KivTestCaptureGraph : public KivGstBaseGraph {
public:
    enum class Video {
        Flowing, // a live test pattern
        Stalled, // an appsrc that never pushes, so the pipeline never prerolls
        None,
    };

    explicit KivTestCaptureGraph(Video video = Video::Flowing, bool withAudio = true,
                                 bool hasPreview = false, GRAPH_TYPE type = GRAPH_TYPE_SIMPLE);

    // Elements of the video branch, in order: source, caps filter, "before", "after".
    GstElement* element(const char* name) const;
    QList<int> stoppedSinks;
    // The base graph's handling of a sink's end of stream.
    void handleSinkStop(int sinkId) { KivGstBaseGraph::onStreamSinkStopped(sinkId); }
    // Hands a sink's end of stream on to the base graph's handling as well.
    bool forwardSinkStops = false;
    // How long the handling of a sink's end of stream takes, and whether it is under way.
    int sinkStopDelayMs = 0;
    std::atomic<bool> handlingSinkStop{false};
    QSize videoSize{320, 240};
    VIDEO_FORMAT videoFormat = VIDEO_FORMAT_RGBA;
    // The variant builds an output tee behind its video, as a canvas graph does.
    bool withOutputTee = false;
    // The variant's video element is itself a tee.
    bool videoIsTee = false;
    // The variant carries the beauty-face stage.
    bool beautyFace = false;

    // Builds the preview sink bin for a renderer and lists the factories in it, in order.
    QStringList buildPreviewBin(KivGstRenderer* renderer);
    void setVideoOutput(VIDEO_OUTPUT output, bool inGl = false, bool inVulkan = false);

    using KivGstBaseGraph::mAudioMixer;
    GstElement*& mAudioTee = outputs().tees().audioTee;
    using KivGstBaseGraph::mBus;
    // The element-change turn, counted and held by hand.
    QSemaphore& mElementChangeLock = KivElementChangeTestAccess::turn(elementChanges());
    GstElement*& mEncoderConvert = outputs().tees().encoderConvert;
    GstElement*& mEncoderQueue = outputs().tees().encoderQueue;
    GstElement*& mOutputTee = outputs().tees().outputTee;
    GstElement*& mAudioFakeSink = outputs().tees().audioFakeSink;
    int& mAudioTeeConsumers = outputs().tees().audioTeeConsumers;
    bool createVideoConvert(VIDEO_FORMAT from, VIDEO_FORMAT to, QSize size, GstElement** out)
    {
        return outputs().tees().createVideoConvert(from, to, size, out);
    }
    using KivGstBaseGraph::getVideoTeeSrcPad;
    using KivGstBaseGraph::connectPadToAudioMixer;
    using KivGstBaseGraph::convertAudioChain;
    GstElement*& mVideoTee = outputs().tees().videoTee;
    static QString getColorimetry(const QSize& size) { return KivGstGraphTees::colorimetry(size); }
    using KivGstBaseGraph::createVideoFakeSinkBin;

    // Files a source under its kind under the next source id.
    template <typename SourceClass, typename... Args>
    SourceClass* addSource(int kind, Args... args)
    {
        auto* source = new SourceClass(sourceCreation().takeSourceId(), args...);
        sources().add(kind, source);
        return source;
    }
    // Detachments take the test sources off the audio mixer.
    int detachRequests = 0;
    // Detachments are accepted but never complete.
    bool detachNeverCompletes = false;
    int syncPermits() const { return mSyncCalls.available(); }
    // A completion of a synchronous call that comes from outside the graph.
    void completeSyncCall() { mSyncCalls.complete(); }
    void setSyncCallTimeout(int ms) { mSyncCalls.setTimeout(ms); }

    using KivGstBaseGraph::sources;
    using KivGstBaseGraph::outputs;
    using KivGstBaseGraph::preview;
    using KivGstBaseGraph::whileGraphChanges;
    KivGstEncoder* connectEncoder(int encoderId, InputFormat* format)
    {
        return outputs().encoding().connectEncoder(encoderId, format);
    }
    using KivGstBaseGraph::reconnectAudioEffect;

    // Films and network streams: their video ends in a counting fake sink, their audio joins the
    // mixer, as a canvas graph would link them.
    static bool mediaFoundCb(KIV_MEDIA_TYPE type, GstPad* pad, void* graph, GstPad** outPad,
                             MultipleOutputSource* source);
    std::atomic<int> mediaVideoFrames{0};
    std::atomic<int> mediaAudioBranches{0};

protected:
    void connectFilmSignals(Source* film) override;
    void setFilmMediaFoundCallback(Source* film) override;
    void setNetworkSourceMediaFoundCallback(Source* stream) override;
    bool getGraphVideoSourceInfo(KivGstSourceInfo** info) override;
    bool addDynamicSource(int id, bool async) override;
    bool removeDynamicSource(int id, RemoveSourceCallback callback, void* data) override;
    bool getCaptureElement(GstElement* pipeline, GstElement** video, GstElement** audio) override;
    void onStreamSinkStopped(int sinkId) override;
    bool isBeautyFaceEnabled() override { return beautyFace; }

private:
    bool buildVideo(GstElement* pipeline, GstElement** video);

    Video mVideo;
    bool mWithAudio;
};
