#pragma once

#include "core/graph/KivGstBaseGraph.h"

#include <QList>
#include <QSize>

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
    QSize videoSize{320, 240};

    using KivGstBaseGraph::mAudioMixer;
    using KivGstBaseGraph::mAudioTee;
    using KivGstBaseGraph::mBus;
    using KivGstBaseGraph::mElementChangeLock;
    using KivGstBaseGraph::mFrameCount;
    using KivGstBaseGraph::mPreviewSink;
    using KivGstBaseGraph::mVideoTee;
    using KivGstBaseGraph::sinkIdFromBinName;
    using KivGstBaseGraph::getColorimetry;
    using KivGstBaseGraph::createVideoFakeSinkBin;

protected:
    bool getGraphVideoSourceInfo(KivGstSourceInfo** info) override;
    bool getCaptureElement(GstElement* pipeline, GstElement** video, GstElement** audio) override;
    void onStreamSinkStopped(int sinkId) override { stoppedSinks << sinkId; }

private:
    bool buildVideo(GstElement* pipeline, GstElement** video);

    Video mVideo;
    bool mWithAudio;
};
