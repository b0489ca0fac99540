/*
 * Fronts the parts that make and keep the graph's outputs: encoders, records, streams, servers,
 * WebRTC, virtual video and further previews. The adding calls ask the gate first, then in several
 * cases a front check, and return -1 on refusal before the outputs part is reached; deletions do
 * not ask the gate. The outputWatch functions connect signals of encoders and sinks to slots here,
 * which pass each event on to the part in charge. Deleting a source is handled here as well.
 */
#include "graph/KivGstBaseGraph.h"

#include "core/logging/KivGstLog.h"
#include "graph/parts/outputs/KivGstGraphEncoders.h"
#include "graph/parts/KivGstGraphFrontChecks.h"
#include "graph/parts/outputs/KivGstGraphServedOutputs.h"
#include "graph/parts/outputs/KivGstGraphSinks.h"
#include "graph/parts/outputs/KivGstGraphTees.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/rtsp/KivGstRtspServer.h"
#include "output/sink/VirtualVideoSink.h"
#include "output/webrtc/KivGstWebrtc.h"
#include "source/Source.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

// The pipeline is gone: outputs that lived in it go with it.
void KivGstBaseGraph::deleteOutputs()
{
    // Only the snapshots are let go here. When the graph stops, stopGraph has the sinks and
    // encoders deleted just before this call.
    mSnapshots.release();
}

// A source is deleted only once it has left the pipeline.
bool KivGstBaseGraph::deleteSource(int id)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    bool stillInGraph = false;
    // The test and the taking out happen under one hold of the table's lock. If it were released
    // in between, the source could join the pipeline after the test and then be deleted while in
    // use.
    Source* source = mSources.whileHeld([&]() -> Source* {
        stillInGraph = getSourceFromGraph(id) != nullptr;
        return stillInGraph ? nullptr : takeCreatedSource(id);
    });
    // source is null in both failure cases, so the flag is what separates a source still in use
    // from an id that does not exist.
    if (stillInGraph) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d is still in graph", id);
        return false;
    }
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "source id: %d not found", id);
        return false;
    }
    // The source has left the table by now, so it is deleted without the lock and its destructor
    // holds up no look-up.
    delete source;
    KIVLOG(LOG_LEVEL_INFO, "delete source successfully [source id: %d]", id);
    return true;
}

Source* KivGstBaseGraph::takeCreatedSource(int id)
{
    // The last argument takes the source out of the table, so the caller owns the result and has
    // to delete it.
    return findSource(id, -1, true);
}

void KivGstBaseGraph::deleteRtspServers()
{
    // The servers are taken out of the outputs part first, because qDeleteAll deletes the objects
    // but leaves their pointers in the container.
    qDeleteAll(mOutputs.takeRtspServers());
}

// ---- Look-ups hold the graph-change lock too, so that none runs in the middle of a change
KivGstSink* KivGstBaseGraph::findSink(int id, bool take) { return whileGraphChanges([&] { return mOutputs.findSink(id, take); }); }
KivGstEncoder* KivGstBaseGraph::findEncoder(int id, bool take) { return whileGraphChanges([&] { return mOutputs.findEncoder(id, take); }); }
KivGstSink* KivGstBaseGraph::findSinkByBackupSinkId(int backupSinkId) { return whileGraphChanges([&] { return mOutputs.findStreamOfBackup(backupSinkId); }); }

// ---- Encoders, made by the outputs part
int KivGstBaseGraph::addEncoder(const KivGstEncodingProfile& profile) { return !mGate.open(__func__) || !KivGstFrontChecks::encoding(__func__, profile) ? -1 : mOutputs.encoding().addEncoder(profile); }
bool KivGstBaseGraph::deleteEncoder(int id) { return mOutputs.encoding().deleteEncoder(id); }
int KivGstBaseGraph::getVideoAudioCaptureSourceSize() { return mOutputs.encoding().videoAudioCaptureSourceCount(); }

// ---- Record and stream outputs, made by the outputs part
int KivGstBaseGraph::addRecord(KivGstRecordParam& param, int encoderId) { return !mGate.open(__func__) ? -1 : mOutputs.sinkControl().addRecord(param, encoderId); }
// The gate is asked before the parameters, so a closed gate ends the call without examining them.
// The null pointer means a stream without a backup recording; the overload below passes one.
int KivGstBaseGraph::addStream(KivGstStreamParam& param, int encoderId) { return !mGate.open(__func__) || !KivGstFrontChecks::stream(__func__, param) ? -1 : mOutputs.sinkControl().addStream(param, nullptr, encoderId); }
int KivGstBaseGraph::addStream(KivGstStreamParam& param, KivGstRecordParam& backup, int encoderId) { return !mGate.open(__func__) || !KivGstFrontChecks::stream(__func__, param) ? -1 : mOutputs.sinkControl().addStream(param, &backup, encoderId); }
bool KivGstBaseGraph::deleteSink(int id) { return mOutputs.sinkControl().deleteSink(id); }
void KivGstBaseGraph::onStreamSinkStopped(int sinkId) { mOutputs.sinkControl().onSinkStopped(sinkId); }
void KivGstBaseGraph::onEncoderRemoved(int sinkId) { mOutputs.sinkControl().onEncoderRemoved(sinkId); }

// ---- RTSP, WebRTC, virtual video and further previews, made by the outputs part
int KivGstBaseGraph::addRtspServer(int port) { return !mGate.open(__func__) || !KivGstFrontChecks::within(__func__, KivGstFrontLimits::kPort, port) ? -1 : mOutputs.served().addRtspServer(port); }
KivGstRtspServer* KivGstBaseGraph::findRtspServer(int id, bool take) { return mOutputs.served().findRtspServer(id, take); }
bool KivGstBaseGraph::deleteRtspServer(int id) { return mOutputs.served().deleteRtspServer(id); }
// Only the gate is asked here; the parameters and both ids go on to the served outputs as they
// were given.
int KivGstBaseGraph::addRtspStream(KivGstRtspStreamParam& param, int encoderId, int serverId) { return !mGate.open(__func__) ? -1 : mOutputs.served().addRtspStream(param, nullptr, encoderId, serverId); }
int KivGstBaseGraph::addRtspStream(KivGstRtspStreamParam& param, KivGstRecordParam& backup, int encoderId, int serverId) { return !mGate.open(__func__) ? -1 : mOutputs.served().addRtspStream(param, &backup, encoderId, serverId); }
int KivGstBaseGraph::addWebrtc(KivGstWebrtcParam& param) { return !mGate.open(__func__) || !KivGstFrontChecks::webrtc(__func__, param) ? -1 : mOutputs.served().addWebrtc(param); }
// sender() is the object whose signal is being delivered, so this works only as a slot. Called
// directly, outside a signal's delivery, it would pass a null sink on.
void KivGstBaseGraph::onConnectSourceToWebrtc(KivGstWebrtcParam& param) { mOutputs.served().startWebrtc(qobject_cast<KivGstWebrtc*>(sender()), param); }
void KivGstBaseGraph::onWebrtcStopped(int sinkId) { mOutputs.served().onWebrtcStopped(sinkId); }
int KivGstBaseGraph::addVirtualVideoSink(const QString& deviceId) { return !mGate.open(__func__) ? -1 : mOutputs.served().addVirtualVideoSink(deviceId); }
void KivGstBaseGraph::onDeleteVirtualVideoSinkStatus(DELETE_SINK_STATUS status, int sinkId) { mOutputs.served().onVirtualVideoSinkDeleted(status, sinkId); }
// A further preview needs a renderer to draw with, so a missing one ends in -1 before the outputs
// part is asked.
int KivGstBaseGraph::addPrevew(KivGstRenderer* renderer) { return !mGate.open(__func__) || !KivGstFrontChecks::given(__func__, renderer, "renderer") ? -1 : mOutputs.served().addPreview(renderer); }

void KivGstBaseGraph::outputWatchEncoder(KivGstEncoder* encoder)
{
    // This must be called once for each encoder. No unique connection is asked for, so a second
    // call would deliver every removal twice.
    connect(encoder, &KivGstEncoder::encoderRemoved, this, &KivGstBaseGraph::onEncoderRemoved);
}

void KivGstBaseGraph::outputWatchWebrtc(KivGstWebrtc* sink)
{
    // The first signal leads to startWebrtc and the second to onWebrtcStopped, so the two
    // connections cover the sink's start and its end. Qt drops them when either object is
    // destroyed.
    connect(sink, &KivGstWebrtc::connectSource, this, &KivGstBaseGraph::onConnectSourceToWebrtc);
    connect(sink, &KivGstWebrtc::webrtcStopped, this, &KivGstBaseGraph::onWebrtcStopped);
}

void KivGstBaseGraph::outputWatchVirtualSinkDeletion(ZuririVEV::Sink::VirtualVideoSink* sink)
{
    // With Qt::UniqueConnection a second connect for the same sink fails and adds nothing, so the
    // slot runs once for each signal however often this is called.
    connect(sink, &ZuririVEV::Sink::VirtualVideoSink::deleteSinkStatus, this,
            &KivGstBaseGraph::onDeleteVirtualVideoSinkStatus, Qt::UniqueConnection);
}
