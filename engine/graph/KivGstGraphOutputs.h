#pragma once

#include <QList>
#include <QRecursiveMutex>
#include <QSet>

class KivGstEncoder;
class KivGstRtspServer;
class KivGstSink;

// The graph's outputs: its encoders, the sinks they feed and its RTSP servers, each numbered
// by a counter of its own, and the sinks whose output failed until their removal is reported.
// The lists change on the main loop and in streaming-thread probes, so every read and change
// holds this part's lock.
class KivGstGraphOutputs {
public:
    KivGstGraphOutputs() = default;
    KivGstGraphOutputs(const KivGstGraphOutputs&) = delete;
    KivGstGraphOutputs& operator=(const KivGstGraphOutputs&) = delete;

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

private:
    mutable QRecursiveMutex mLock;
    QList<KivGstSink*> mSinks;
    QList<KivGstEncoder*> mEncoders;
    QList<KivGstRtspServer*> mRtspServers;
    int mNextSinkId = 0;
    int mNextEncoderId = 0;
    int mNextRtspServerId = 0;
    QSet<int> mFailedSinkIds;
    QSet<int> mEndedOnFailureIds;
};
