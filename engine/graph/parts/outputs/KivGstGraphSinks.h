#pragma once

#include "core/types/KivGstTypes.h"

#include <QRecursiveMutex>

#include <gst/gst.h>

class KivGstEncoder;
class KivGstGraphEncoders;
class KivGstGraphOutputHost;
class KivGstGraphOutputs;
class KivGstGraphTees;
class KivGstRecordParam;
class KivGstRecordSink;
class KivGstSink;
class KivGstStreamParam;

// Record and stream outputs on the encoders: a sink is built on its encoder's tees, joins the
// pipeline at once or, behind a canvas's output tee, at the tee's next buffer, and is filed among
// the outputs once it runs. Its deletion drains it, or takes a failed one down at once, and its
// removal is reported after its bin has left; a failed output is reported as failed. Runs on the
// main loop, in the output tee's probes and on the bus; lists are changed under the graph-change
// lock.
class KivGstGraphSinks {
public:
    KivGstGraphSinks(KivGstGraphOutputHost& host, KivGstGraphOutputs& outputs, KivGstGraphTees& tees,
                     KivGstGraphEncoders& encoders, QRecursiveMutex& graphChangeLock);
    KivGstGraphSinks(const KivGstGraphSinks&) = delete;
    KivGstGraphSinks& operator=(const KivGstGraphSinks&) = delete;

    // Each returns the new sink id at once, or -1, and reports by addSinkStatus.
    int addRecord(KivGstRecordParam& param, int encoderId);
    int addStream(KivGstStreamParam& param, KivGstRecordParam* backup, int encoderId);
    bool checkRecordParam(KivGstRecordParam& param, int encoderId);
    bool checkStreamParam(KivGstStreamParam& param, int encoderId);

    // The shared steps of every encoded output.
    bool joinEncoderTees(KivGstEncoder* encoder, KivGstSink* output, MEDIA_CODEC videoCodec,
                         MEDIA_CODEC audioCodec);
    // Files running sinks among the outputs and reports the main one's addition.
    void fileSinks(KivGstEncoder* encoder, bool withVideo, KivGstSink* sink, KivGstSink* backup);
    KivGstRecordSink* newBackupSink(KivGstRecordParam* backup, int encoderId);

    bool deleteSink(int id);
    // Everything that can refuse the deletion is checked before anything is changed.
    bool deleteEncodedSink(KivGstSink* sink);
    // A sink's bin has drained: its removal is finished, unless its encoder goes with it.
    void onSinkStopped(int sinkId);
    void onEncoderRemoved(int sinkId);
    // Stops, deletes and frees the callback record of a sink already out of the list.
    void destroySink(KivGstSink* sink);
    void reportSinkDeleted(int sinkId);
    // The pipeline is gone: every sink and encoder goes with it, unreported.
    void deleteSinksAndEncoders();

private:
    bool attachSink(KivGstEncoder* encoder, KivGstSink* sink, KivGstSink* backup);
    void addOutputTeeProbe(GstPadProbeCallback callback, gpointer request, GDestroyNotify destroy);
    static GstPadProbeReturn addRecordProbeCallback(GstPad* pad, GstPadProbeInfo* info, void* data);
    static void deleteRecordRequest(gpointer data);
    bool checkStreamRequest(KivGstStreamParam& param, KivGstRecordParam* backup, int encoderId);
    static GstPadProbeReturn addStreamProbeCallback(GstPad* pad, GstPadProbeInfo* info, void* data);
    static void deleteStreamRequest(gpointer data);
    bool reconnectAudioFakeSinkBin();
    void noteSinkOutcome(KivGstSink* sink);
    KivGstSink* findSink(int id, bool take);
    KivGstEncoder* findEncoder(int id);

    KivGstGraphOutputHost& mHost;
    KivGstGraphOutputs& mOutputs;
    KivGstGraphTees& mTees;
    KivGstGraphEncoders& mEncoders;
    QRecursiveMutex& mGraphChangeLock;
};
