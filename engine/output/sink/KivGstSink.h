#pragma once

#include "core/handles/KivGstHandle.h"
#include "core/types/KivGstTypes.h"
#include "output/sink/KivGstSinkEnd.h"
#include "output/sink/KivGstSinkStart.h"

#include <QObject>
#include <QString>

#include <gst/gst.h>

#include <atomic>
#include <memory>

class KivGstBaseGraph;

// The name of the element message that a sink's bin posts when its output failed; its
// "sink-id" field names the sink.
inline constexpr const char* kSinkFailedMessage = "kiv-sink-failed";

// The kind of an output sink, fixed at construction.
enum SinkType {
    SINK_TYPE_PREVIEW = 0,
    SINK_TYPE_RECORD = 1,
    SINK_TYPE_STREAM = 2,
    SINK_TYPE_WEBRTC = 4,
    SINK_TYPE_VIRTUAL_VIDEO = 5,
};

// What the graph keeps for each sink it creates; the graph allocates and frees it.
struct SinkCallbackData {
    KivGstBaseGraph* graph = nullptr;
    int sinkId = -1;
    int encoderId = -1; // -1: fed by the graph's own tee
};

// The base of every output of a capture graph. A sink owns one bin, named "kivsink__<id>", in the
// graph's pipeline; it takes its media from the encoder's tee pads and is stopped by end of
// stream, which its bin forwards to the graph's bus.
class KivGstSink : public QObject {
    Q_OBJECT

public:
    KivGstSink(SinkType type, int id, GstElement* pipeline, SinkCallbackData* callbackData);
    ~KivGstSink() override;

    SinkType getType() const { return mType; }
    int getId() const { return mId; }
    SinkCallbackData* getSinkCallbackData() const { return mCallbackData; }
    QString getName() const { return mName; }
    bool isStopPending() const { return mStopPending; }
    void setStopPending(bool pending) { mStopPending = pending; }
    // An element of the sink failed (a write error, a lost connection): its output is incomplete.
    bool hasFailed() const { return mFailed; }
    // Whether the sink was asked to stop; an end that comes before is the end of a failed output.
    bool isStopAsked() const { return mStopAsked; }

    virtual void stop();
    virtual bool createGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec,
                             const InputFormat* inputFormat);
    virtual void onStopGraph();
    // Record, stream and WebRTC sinks keep the given tee pad references once linked; preview and virtual video sinks borrow.
    virtual bool connectGraph(GstPad* videoPad, GstPad* audioPad);
    virtual GstPad* getVideoSinkPad();
    virtual GstPad* getAudioSinkPad();

    // The one rebuild, with the video branch only, after a failed link.
    bool reconnectGraph(GstPad* videoPad, GstPad* audioPad);
    void setVideoInputFormat(MEDIA_CODEC videoCodec, const InputFormat* format);

    static GstPadProbeReturn padProbeCb(GstPad* pad, GstPadProbeInfo* info, gpointer sink);
    // Whether a blocked tee pad's item is media flowing down, on the thread that feeds the branch.
    static bool endsBranch(GstPadProbeInfo* info);

protected:
    // A new sink bin named after the sink; it reports its elements' errors to this sink.
    GstElement* newSinkBin();
    // Sets the old bin to NULL and takes it out of the pipeline.
    void dropBin();
    // Unreferences a bin that failed to build and forgets it.
    void discardBin();
    // Notes which media the sink carries and puts a new bin in place of the old one; false
    // when it carries neither.
    bool startBin(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec);
    // Hands the built bin to the pipeline and starts it; a bin the pipeline refuses is discarded
    // with the given log line.
    bool addBinToPipeline(const char* failure);
    // Adds a ghost pad on the element's "sink" pad; a failing output behind it no longer stops
    // the graph's branch that feeds it, and the muxer behind it orders the branches by time.
    bool addIsolatedGhostPad(GstElement* element, const char* ghostName);
    // The stop protocol on the tee pads that feed the record and stream sinks.
    void stopTeePads();
    void keepTeePads(GstPad* videoPad, GstPad* audioPad);
    // The kept tee pads shift their media so that the output starts at running time 0: a file
    // begun while the graph has run a while starts at 0 and states its own length. Their media
    // is followed from then on, so that a stop ends the picture and the sound together.
    void startAtZero();
    // Undoes the links of tee pads whose sink could not start.
    static void unlinkTeePads(GstPad* videoPad, GstPad* audioPad);
    // After a failed link: the tee pads are unlinked and the one rebuild is tried, unless this
    // already is it.
    bool rebuildAfterFailedLink(GstPad* videoPad, GstPad* audioPad);
    // The target of a stopping tee pad, by media type and sink kind (a new reference or null).
    GstPad* stopTarget(bool video);
    // Called by the stop probe once a tee pad was unlinked and ended (streaming thread); the
    // WebRTC sink reports its stop here.
    virtual void onTeePadStopped(GstPad* teePad);

    SinkType mType;
    int mId;
    GstElement* mBin = nullptr;
    GstElement* mVideoQueue = nullptr;
    GstElement* mAudioQueue = nullptr;
    KivGst::Handle<GstPad> mVideoTeePad;
    KivGst::Handle<GstPad> mAudioTeePad;
    SinkCallbackData* mCallbackData;
    GstElement* mPipeline;
    bool mHasVideo = false;
    bool mHasAudio = false;
    bool mReconnecting = false;
    bool mStopPending = false;
    QString mName;
    std::unique_ptr<InputFormat> mInputFormat;

    // The output is incomplete: said on the bus while the graph runs, and in the sink's outcome.
    void markFailed(const char* cause);
    // An output whose end of stream cannot reach its last element (it failed, or an element before
    // it never ends) ends in that element's place, once, so that the graph still takes it down.
    void endInPlaceOfLastElement();

private:
    static void onBinError(gpointer sink, GstMessage* error);
    static gboolean orderedMuxingQuery(GstPad* pad, GstObject* parent, GstQuery* query);
    static GstFlowReturn isolatedChain(GstPad* pad, GstObject* parent, GstBuffer* buffer);
    static GstFlowReturn isolatedChainList(GstPad* pad, GstObject* parent, GstBufferList* list);
    static GstFlowReturn isolate(GstPad* pad, GstFlowReturn result);
    static bool takesNoMedia(GstPad* pad);
    void keepSinksFromPrerolling();
    void releaseWaitingInputs();
    bool graphPlays() const;
    static GstPadProbeReturn queuedBranchProbeCb(GstPad* pad, GstPadProbeInfo* info, gpointer sink);
    static GstPadProbeReturn stopBranch(GstPad* pad, GstPadProbeInfo* info, gpointer sink);
    static gboolean giveMissingStickyEvent(GstPad* pad, GstEvent** event, gpointer target);
    void announceFailure();
    void onStopping();
    // The stop's wait is over: the branches that have not ended end with their next item.
    void endWaitingBranches();
    // Claims the end of that tee pad's branch; false when it has ended already.
    bool claimBranchEnd(GstPad* teePad);

    std::atomic<bool> mFailed{false};
    std::atomic<bool> mStopping{false};
    std::atomic<bool> mStopAsked{false};
    KivGstSinkStart mOutputStart;
    KivGstSinkEnd mOutputEnd;
    std::atomic<bool> mVideoBranchEnded{false};
    std::atomic<bool> mAudioBranchEnded{false};
    std::atomic<bool> mEndPosted{false};
};
