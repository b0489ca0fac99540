#pragma once

#include "core/types/KivGstTypes.h"

#include <QSize>

#include <gst/gst.h>

class KivGstBaseGraph;
class KivGstEncoder;
class KivGstWebrtc;
namespace ZuririVEV::Sink {
class VirtualVideoSink;
}
class KivGstGraphPreview;
class KivGstSourceInfo;
class KivGstSourceTable;

// What the outputs part asks of its graph: the pipeline and its state, the sources, the preview
// branch the tees feed, and the variant's hooks that build the graph's video and audio. The graph
// itself is handed out only as the owner of the sinks' callback records; its reports and its
// watches of the outputs are asked for by name.
class KivGstGraphOutputHost {
public:
    virtual ~KivGstGraphOutputHost() = default;

    virtual GstElement* outputPipeline() const = 0;
    virtual bool outputGraphRunning() const = 0;
    virtual GRAPH_TYPE outputGraphType() const = 0;
    virtual VIDEO_OUTPUT outputVideoOutput() const = 0;
    // The canvas size, for a graph without a description of its video.
    virtual QSize outputGraphSize() const = 0;
    virtual KivGstSourceInfo* outputSourceInfo() const = 0;
    virtual KivGstSourceTable& outputSources() = 0;
    virtual int outputAudioChannels() const = 0;
    virtual int outputAudioRate() const = 0;

    // ---- The variant's hooks
    virtual bool outputCaptureElements(GstElement** video, GstElement** audio) = 0;
    // A new description of the graph's video, or false; the caller owns it.
    virtual bool outputVideoSourceInfo(KivGstSourceInfo** info) = 0;
    virtual bool outputPerfectTime() = 0;
    // A new pad of the tee that carries the graph's video in this format to an encoder.
    virtual GstPad* outputVideoTeePad(VIDEO_FORMAT format, bool hdr) = 0;
    // A sink's bin has drained.
    virtual void outputSinkStopped(int sinkId) = 0;

    // ---- The preview branch behind the video tee
    virtual bool outputHasPreview() const = 0;
    virtual KivGstGraphPreview& outputPreview() = 0;
    virtual bool outputBuildPreviewBin() = 0;
    virtual bool outputBuildFakeSinkBin() = 0;
    virtual bool outputConnectFakeSinkBin(GstElement* upstream) = 0;
    // A simple graph of one film or stream starts its media once the pipeline runs.
    virtual void outputDeferMediaStart() = 0;

    // ---- How the graph reports the outputs and hears from them
    // The graph, as the owner of the sinks' callback records.
    virtual KivGstBaseGraph* outputGraph() = 0;
    virtual void outputTellSinkAdded(ADD_SINK_STATUS status, int sinkId) = 0;
    virtual void outputTellSinkDeleted(DELETE_SINK_STATUS status, int sinkId) = 0;
    // The graph hears an encoder's removal, a WebRTC sink's requests and a virtual camera's leaving.
    virtual void outputWatchEncoder(KivGstEncoder* encoder) = 0;
    virtual void outputWatchWebrtc(KivGstWebrtc* sink) = 0;
    virtual void outputWatchVirtualSinkDeletion(ZuririVEV::Sink::VirtualVideoSink* sink) = 0;
};
