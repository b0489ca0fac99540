#pragma once

#include "core/param/KivGstWebrtcParam.h"
#include "source/audio/AudioControl.h"
#include "source/media/MultipleOutputSource.h"
#include "source/webrtc/KivWebrtcSignalling.h"

#include <QObject>
#include <QString>

#include <gst/gst.h>

#include <atomic>

class QTimer;

// A graph source fed by a remote WebRTC peer: the callee of the signalling protocol. It asks the
// caller "areyouready" until "ready" comes, sends "start", and answers the caller's offer. The
// H.264 video and Opus audio it receives are decoded and pushed into the graph through two app
// sources, the audio through the source's delay, volume, level and monitor chain.
class KivGstWebrtcSource : public QObject,
                           public MultipleOutputSource,
                           public AudioControl,
                           public KivWebrtcSignalling {
    Q_OBJECT

public:
    // The period of "areyouready" while the caller has not answered.
    static constexpr int kCheckIntervalMs = 2000;

    KivGstWebrtcSource(int id, KivGstWebrtcParam& param);
    ~KivGstWebrtcSource() override;

    void setAudioMonitor(QString device, bool monitoring);
    void setMediaCallback(MediaCallback callback, void* userData);
    void connectMqttBroker();

    bool removeGraph(GstElement* pipeline) override;
    bool syncSourceWithGraph() override;
    GstElement* getConvertAudioBin() override;

    // The pads the media callback handed back; null until a stream of that kind arrived.
    GstPad* getVideoOutputPad() const { return mVideoOutputPad; }
    GstPad* getAudioOutputPad() const { return mAudioOutputPad; }
    bool isCheckingCaller() const { return mCheckTimer != nullptr; }

public Q_SLOTS:
    void onCheck();
    void onConnected(bool error);
    void onMessageArrived(QString message);

protected:
    bool onCreateGraph(GstElement** out) override;

private:
    // Depayloader → decoder → type finder → app sink, and the app source that the app sink's
    // frames are pushed into, inside the graph.
    struct Bridge {
        GstElement* depay = nullptr;
        GstElement* decoder = nullptr;
        GstElement* typefind = nullptr;
        GstElement* appsink = nullptr;
        GstElement* appsrc = nullptr;
        // Set once the graph has linked the app source; frames are dropped until then.
        std::atomic<bool> open{false};
    };
    struct BridgeKind;

    static void onPadAdded(GstElement* webrtc, GstPad* pad, gpointer source);
    static void typefoundCb(GstElement* typefind, guint probability, GstCaps* caps, gpointer source);
    static GstFlowReturn videoFrameCb(GstElement* appsink, gpointer source);
    static GstFlowReturn audioFrameCb(GstElement* appsink, gpointer source);
    void pushFrame(KIV_MEDIA_TYPE type, GstElement* appsink);

    void onIncomingStream(GstPad* pad);
    bool createVideoGraph(MEDIA_CODEC codec);
    bool createAudioGraph(MEDIA_CODEC codec);
    bool createBridge(const BridgeKind& kind, MEDIA_CODEC codec);
    bool makeBridgeElements(const BridgeKind& kind, Bridge& bridge);
    bool syncBridge(const Bridge& bridge);

    void onVideoTypeFound(GstCaps* caps);
    void onAudioTypeFound(GstCaps* caps);
    GstElement* addAppSrc(GstCaps* caps);
    bool connectAudioDelay(GstPad** output);
    bool connectAudioMonitorTee(GstPad* previous);
    void connectAudioMonitor();
    void handOver(KIV_MEDIA_TYPE type, GstPad* pad, GstPad** outPad, Bridge& bridge);
    void releaseOutputPad(GstPad** pad);
    void stopChecking();

    Bridge mVideo;
    Bridge mAudio;
    KivGstWebrtcParam mParam;
    QTimer* mCheckTimer = nullptr;
    GstPad* mVideoOutputPad = nullptr;
    GstPad* mAudioOutputPad = nullptr;
    GstElement* mAudioTee = nullptr;
    GstElement* mAudioQueue = nullptr;
    MediaCallback mMediaCallback = nullptr;
    void* mMediaUserData = nullptr;
};
