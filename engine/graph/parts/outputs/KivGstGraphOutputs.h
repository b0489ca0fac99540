#pragma once

#include "core/types/KivGstTypes.h"
#include "graph/parts/outputs/KivGstGraphEncoders.h"
#include "graph/parts/outputs/KivGstGraphServedOutputs.h"
#include "graph/parts/outputs/KivGstGraphSinks.h"
#include "graph/parts/outputs/KivGstGraphTees.h"

#include <QList>
#include <QRecursiveMutex>
#include <QSet>

#include <functional>
#include <memory>

class KivGstEncoder;
class KivGstGraphOutputHost;
class KivGstRecordParam;
class KivGstRtpStreamParam;
class KivGstRtspServer;
class KivGstRtspStreamParam;
class KivGstSink;
class KivGstStreamParam;

// The graph's outputs: its encoders, the sinks they feed and its RTSP servers, each numbered
// by a counter of its own, and the sinks whose output failed until their removal is reported.
// The lists change on the main loop and in streaming-thread probes, so every read and change
// holds this part's lock. Its checks and controls of running outputs also hold the graph's change
// lock while they look up, so that none runs in the middle of a change of the graph.
// With a graph to serve, the part also owns the graph's tees, the feeding of its encoders, its
// record and stream sinks and the outputs others come to take, each reaching the graph through
// the host; they are destroyed before the lists they read.
class KivGstGraphOutputs {
public:
    KivGstGraphOutputs();
    explicit KivGstGraphOutputs(QRecursiveMutex& graphChangeLock);
    KivGstGraphOutputs(QRecursiveMutex& graphChangeLock, KivGstGraphOutputHost& host);
    ~KivGstGraphOutputs();
    KivGstGraphOutputs(const KivGstGraphOutputs&) = delete;
    KivGstGraphOutputs& operator=(const KivGstGraphOutputs&) = delete;

    // ---- The owned parts; only with a host
    KivGstGraphTees& tees() { return *mTees; }
    KivGstGraphEncoders& encoding() { return *mEncoding; }
    KivGstGraphSinks& sinkControl() { return *mSinkControl; }
    KivGstGraphServedOutputs& served() { return *mServed; }

    int takeSinkId();
    int takeEncoderId();
    int takeRtspServerId();

    void addSink(KivGstSink* sink);
    KivGstSink* findSink(int id, bool take);
    // The stream sink whose backup recording has this id.
    KivGstSink* findStreamOfBackup(int backupSinkId) const;
    QList<KivGstSink*> sinks() const;
    QList<KivGstSink*> takeSinks();

    void addEncoder(KivGstEncoder* encoder);
    KivGstEncoder* findEncoder(int id, bool take);
    // The encoder that feeds the sink with this id.
    KivGstEncoder* encoderOfSink(int sinkId) const;
    QList<KivGstEncoder*> encoders() const;
    QList<KivGstEncoder*> takeEncoders();

    void addRtspServer(KivGstRtspServer* server);
    KivGstRtspServer* findRtspServer(int id, bool take);
    QList<KivGstRtspServer*> takeRtspServers();

    void noteFailedSink(int sinkId);
    // Whether the sink had failed; it is forgotten either way.
    bool forgetFailedSink(int sinkId);
    // A recording that the graph ended when its file failed; its caller's deletion finds it here.
    void noteEndedOnFailure(int sinkId);
    // Whether the sink had ended on its failure; it is forgotten either way.
    bool takeEndedOnFailure(int sinkId);

    // ---- Checks of an output's parameters against the encoder it would use
    bool checkStreamParam(KivGstStreamParam& param, int encoderId);
    bool checkRtspStreamParam(KivGstRtspStreamParam& param, KivGstRtspServer* server, int encoderId);
    // passThroughAllowed answers for an encoder that passes the captured video through.
    bool checkRecordParam(KivGstRecordParam& param, int encoderId,
                          const std::function<bool()>& passThroughAllowed);
    // The video codec of the encoder's encoder type; unknown for audio or an unknown encoder.
    MEDIA_CODEC encoderCodec(KIV_MEDIA_TYPE type, int encoderId);

    // ---- Controls of running outputs
    // -1, with the call named in the log, for a sink that is no stream of the graph.
    int streamingStatus(const char* call, int sinkId);
    double streamingUploadBitrate(int sinkId);
    quint64 droppedVideoFrames(int sinkId);
    int webrtcStatus(int sinkId);
    bool pauseRecord(int sinkId);
    bool resumeRecord(int sinkId);
    bool isRecordPaused(int sinkId);

private:
    static bool checkRtpStreamParam(KivGstRtpStreamParam& param, KivGstEncoder* encoder);
    static bool checkFtlStreamParam(KivGstEncoder* encoder);
    static bool checkOpusRecord(KivGstEncoder* encoder, FILE_FORMAT format);
    template <typename Sink>
    Sink* runningSinkOf(int sinkId, int sinkType);
    // The encoder of a recording, or null with the reason logged.
    KivGstEncoder* encoderOfRecord(int sinkId);
    // The encoder of a recording that it feeds alone, or null with the reason logged.
    KivGstEncoder* ownRecordEncoder(int sinkId);

    QRecursiveMutex mUnsharedChangeLock;
    QRecursiveMutex& mGraphChangeLock;
    mutable QRecursiveMutex mLock;
    QList<KivGstSink*> mSinks;
    QList<KivGstEncoder*> mEncoders;
    QList<KivGstRtspServer*> mRtspServers;
    int mNextSinkId = 0;
    int mNextEncoderId = 0;
    int mNextRtspServerId = 0;
    QSet<int> mFailedSinkIds;
    QSet<int> mEndedOnFailureIds;

    std::unique_ptr<KivGstGraphTees> mTees;
    std::unique_ptr<KivGstGraphEncoders> mEncoding;
    std::unique_ptr<KivGstGraphSinks> mSinkControl;
    std::unique_ptr<KivGstGraphServedOutputs> mServed;
};
