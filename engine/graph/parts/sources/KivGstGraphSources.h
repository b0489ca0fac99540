#pragma once

#include "core/types/KivGstTypes.h"
#include "core/handles/KivPermit.h"
#include "graph/parts/sources/KivGstSourceTable.h"

#include <QList>
#include <QRecursiveMutex>
#include <QSemaphore>

#include <gst/gst.h>

#include <atomic>
#include <memory>

class AudioCaptureSource;
class KivGstDeviceMonitor;
class KivGstGraphAudioMixer;
class KivGstGraphSyncCalls;
class KivThread;
class QObject;
class Source;
struct DetachRequest;

// The graph's sources: the table of the created ones, and how they join a running pipeline,
// report ready and leave it again. One removal runs at a time, on this part's removal worker; one
// audio capture starts at a time, on its audio-start worker. Both workers are joined by
// stopWorkers(), which the graph calls before it tears its pipeline down.
//
// Lock order: the graph-change lock, then the table's lock, then the removal turn; the
// reconnection hold is taken before the graph-change lock. The removal turn and the reconnection
// hold are this part's own and are never handed out.
class KivGstGraphSources : public KivGstSourceTable {
public:
    // Completion of a source detachment: status, source id, the requester's data.
    using RemoveSourceCallback = void (*)(REMOVE_SOURCE_STATUS, int, void*);

    // What the part needs of its graph: the pipeline, the variant's steps and the reports.
    class Host {
    public:
        virtual ~Host() = default;
        virtual GstElement* pipeline() const = 0;
        virtual bool isRunning() const = 0;
        // The receiver of the sources' signals; it lives as long as the graph.
        virtual QObject* context() = 0;
        virtual KivGstDeviceMonitor* deviceMonitor() const = 0;

        virtual bool onAddSourceToGraph(bool async, int id) = 0;
        virtual bool addDynamicSource(int id, bool async) = 0;
        // When it answers true, the callback follows exactly once.
        virtual bool removeDynamicSource(int id, RemoveSourceCallback callback, void* data) = 0;
        // A film about to join: its signals are connected, and a synchronous one is told whom to
        // call back when its part is built.
        virtual void prepareFilm(Source* film, bool async) = 0;
        virtual void onDisconnectMixer(int id, KIV_MEDIA_TYPE type, GstPad* pad) = 0;
        virtual bool isMixerConnected(int id) = 0;
        virtual bool startDeferredPipeline() = 0;
        virtual void deleteRtspServers() = 0;

        virtual void addSourceStatus(ADD_SOURCE_STATUS status, int id) = 0;
        virtual void removeSourceStatus(REMOVE_SOURCE_STATUS status, int id) = 0;
        virtual void clientStatus(int id, SERVER_SOURCE_CLIENT_STATUS status) = 0;
        virtual void mediaReady(int id) = 0;
    };

    KivGstGraphSources(std::unique_ptr<Host> host, QRecursiveMutex& graphChangeLock,
                       KivGstGraphSyncCalls& syncCalls, KivGstGraphAudioMixer& audioMixer);
    ~KivGstGraphSources();

    // Joins the removal and audio-start workers; their callbacks have all run when it returns.
    void stopWorkers();

    // ---- Attaching created sources to the pipeline
    // The call names the front's function in a refusal's line.
    bool addAsync(const char* call, int id);
    bool addSync(const char* call, int id);
    // The base graph's one attempt to add a source; a variant may replace it.
    bool addOnce(bool async, int id);
    bool removeAsync(int id);
    bool removeSync(int id);
    // A server source leaves and builds its elements anew; the next request waits until it has.
    bool reconnectServerSource(int id);

    // ---- Readiness reports of the sources
    void onServerSourceCreate(int id, ADD_SOURCE_STATUS status);
    void onClientStatus(int id, SERVER_SOURCE_CLIENT_STATUS status);
    void onNetworkSourceReady(int id, ADD_SOURCE_STATUS status);
    void onAudioCaptureSourceReady(int id, bool ready);
    // An audio capture joining the running graph: its graph is built now and joins the mixer when
    // it reports ready (asynchronously), or at once, for at most two channels (synchronously).
    bool attachAudioCapture(Source* source, bool async);
    void onAudioCaptureSourceReadySync(Source* source);

    // ---- Media sources (film, network, server) build their part one after another
    void startPendingMedia(bool started);
    void startNextPendingMediaSource();
    // The graph waits for its only film or network stream before it plays.
    void deferMediaStart() { mDeferredMediaStart = true; }
    bool isMediaStartDeferred() const { return mDeferredMediaStart; }

    // ---- Deleting sources
    // Every source that does not outlive a stop, and the RTSP servers; WebRTC sources leave the
    // pipeline but stay.
    void deleteAll();
    void deleteWebrtcSources();

    // ---- Taking branches off the mixers
    void disconnectSourceToAudioMixer(Source* source, RemoveSourceCallback callback, void* data);
    // Unlinks the branch at the pad through the request: drained first when its device is present.
    void placeDetachProbe(GstPad* pad, DetachRequest* request);
    static GstPadProbeReturn mixerSrcPadProbeCallback(GstPad* pad, GstPadProbeInfo* info,
                                                      gpointer data);
    // Takes the removal turn, then hands the unlinked mixer pads and the request to the worker.
    void handToRemovalWorker(QList<GstPad*> pads, DetachRequest* request);
    // Removes the elements of a source that reached no mixer, while no removal worker runs.
    bool removeUnlinkedSourceGraph(Source* source);

private:
    bool notAttached(const char* call, int id) const;
    // ---- Attaching and detaching
    bool prepareSourceForGraph(Source* source);
    // One attempt to add a source; readyLater when a later readiness report ends it.
    bool addSourceToGraph(bool async, int id, bool& readyLater);
    bool removeSourceFromGraph(bool async, int id);
    bool detachFromRunningGraph(bool async, int id);
    static void removeDynamicSourceCb(REMOVE_SOURCE_STATUS status, int id, void* sources);
    static void removeDynamicSourceSyncCb(REMOVE_SOURCE_STATUS status, int id, void* sources);
    void onRemoveDynamicSource(REMOVE_SOURCE_STATUS status, int id, bool report);
    static void onReconnectServerSourceDone(REMOVE_SOURCE_STATUS status, int id, void* sources);
    void onReconnectServerSource(int id);
    void resumeAfterRemoval();

    // ---- Audio capture sources becoming ready
    void startAudioCaptureSource(AudioCaptureSource* source, bool ready, bool async);
    static int onPlayAudioCaptureSource(void* request);
    bool playAudioCaptureSource(AudioCaptureSource* source, bool ready);
    bool checkCommitAudioFormatToSystem(AudioCaptureSource* source);
    bool joinAudioCaptureSource(AudioCaptureSource* source);
    void discardRefusedAudioSource(AudioCaptureSource* source);

    // ---- Removal
    static int onRemoveSource(void* job);
    GstPad* mixerSidePad(Source* source, KIV_MEDIA_TYPE type, GstPad* probed);
    void startRemovalJob(QList<GstPad*> pads, DetachRequest* request, KivPermit removal);
    // Whether the capture device of an audio capture source is still known to the device monitor.
    bool isAudioDevicePresent(Source* source);

    std::unique_ptr<Host> mHost;
    QRecursiveMutex& mGraphChangeLock;
    KivGstGraphSyncCalls& mSyncCalls;
    KivGstGraphAudioMixer& mAudioMixer;
    std::unique_ptr<KivThread> mRemovalWorker;
    std::unique_ptr<KivThread> mAudioStartWorker;
    // Set while the workers are joined: an audio start waiting for its first sound gives up.
    std::atomic<bool> mStopping{false};
    // What the completion of a synchronous detachment reported.
    std::atomic<REMOVE_SOURCE_STATUS> mSyncRemoveStatus{REMOVE_SOURCE_STATUS_SUCCESS};
    bool mDeferredMediaStart = false;
    // Held from a server source's reconnection request until its callback has rebuilt it.
    QSemaphore mReconnectHold{1};
    KivPermitHandOff mReconnectHandOff;
    // One source removal at a time; the removal worker holds it until it is done.
    QSemaphore mSourceRemovalLock{1};
};
