#pragma once

#include "core/types/KivGstTypes.h"

#include <QRecursiveMutex>
#include <QString>

class KivGstEncoder;
class KivGstGraphEncoders;
class KivGstGraphOutputHost;
class KivGstGraphOutputs;
class KivGstGraphSinks;
class KivGstGraphTees;
class KivGstRecordParam;
class KivGstRenderer;
class KivGstRtspServer;
class KivGstRtspStreamParam;
class KivGstSink;
class KivGstWebrtc;
class KivGstWebrtcParam;

// Outputs that others come to take: the graph's RTSP servers and their streams, WebRTC sessions
// that start once their peer asks for the media, virtual video devices other programs open as a
// camera, and further views of the graph's video. Runs on the main loop; lists are changed under
// the graph-change lock.
class KivGstGraphServedOutputs {
public:
    KivGstGraphServedOutputs(KivGstGraphOutputHost& host, KivGstGraphOutputs& outputs,
                             KivGstGraphTees& tees, KivGstGraphEncoders& encoders,
                             KivGstGraphSinks& sinks, QRecursiveMutex& graphChangeLock);
    KivGstGraphServedOutputs(const KivGstGraphServedOutputs&) = delete;
    KivGstGraphServedOutputs& operator=(const KivGstGraphServedOutputs&) = delete;

    int addRtspServer(int port);
    KivGstRtspServer* findRtspServer(int id, bool take);
    // Refused while a stream still uses the server.
    bool deleteRtspServer(int id);
    int addRtspStream(KivGstRtspStreamParam& param, KivGstRecordParam* backup, int encoderId,
                      int serverId);

    // The session's media is linked when its peer asks for it (startWebrtc).
    int addWebrtc(KivGstWebrtcParam& param);
    void startWebrtc(KivGstWebrtc* sink, KivGstWebrtcParam& param);
    void onWebrtcStopped(int sinkId);

    // Feeds one virtual video device; -1 when the device is unknown or fed.
    int addVirtualVideoSink(const QString& deviceId);
    // The sink has left the pipeline (or failed to): it is forgotten and deleted either way.
    void onVirtualVideoSinkDeleted(DELETE_SINK_STATUS status, int sinkId);
    // One more view of the graph's video, fed straight from its video tee.
    int addPreview(KivGstRenderer* renderer);

private:
    KivGstEncoder* prepareRtspEncoder(KivGstRtspStreamParam& param, KivGstRecordParam* backup,
                                      int encoderId, KivGstRtspServer* server);
    bool startWebrtcMedia(KivGstWebrtc* sink, KivGstWebrtcParam& param);
    KivGstEncoder* connectWebrtcEncoder(int encoderId);
    bool isVirtualVideoDeviceFed(const QString& deviceId) const;

    KivGstGraphOutputHost& mHost;
    KivGstGraphOutputs& mOutputs;
    KivGstGraphTees& mTees;
    KivGstGraphEncoders& mEncoders;
    KivGstGraphSinks& mSinks;
    QRecursiveMutex& mGraphChangeLock;
};
