#pragma once

#include "core/param/KivGstWebrtcParam.h"
#include "output/sink/KivGstSink.h"
#include "source/webrtc/KivWebrtcSignalling.h"

#include <QString>

#include <gst/gst.h>

#include <atomic>

// The output that sends one capture source's H.264 video and Opus audio to one WebRTC peer. It
// is the caller of the signalling protocol carried over MQTT: it answers "areyouready" with
// "ready", asks its graph for media on "start", offers, and takes the callee's answer.
class KivGstWebrtc : public KivGstSink, public KivWebrtcSignalling {
    Q_OBJECT

public:
    // ICE states of the WebRTC element, plus one of ours: the broker could not be reached.
    static constexpr int kIceBrokerUnreachable = 7;

    KivGstWebrtc(int sinkId, GstElement* pipeline, SinkCallbackData* callbackData,
                 KivGstWebrtcParam& param);
    ~KivGstWebrtc() override;

    void stop() override;
    bool createGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec,
                     const InputFormat* inputFormat) override;
    void onStopGraph() override;
    bool connectGraph(GstPad* videoPad, GstPad* audioPad) override;
    GstPad* getVideoSinkPad() override;
    GstPad* getAudioSinkPad() override;
    virtual bool createGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec);

    void connectMqttBroker();
    int getWebrtcStatus();
    // The graph could not start the media the peer asked for: the status reads as failed (4)
    // until a later start succeeds.
    void setStartFailed(bool failed);
    bool padIsLinked() const;
    bool reconnectGraph(GstPad*, GstPad*) { return false; }

Q_SIGNALS:
    void connectSource(KivGstWebrtcParam& webrtcParam);
    void webrtcStopped(int sinkId);

public Q_SLOTS:
    void onConnected(bool error);
    void onMessageArrived(QString message);

protected:
    void onTeePadStopped(GstPad* teePad) override;

private:
    static GstPadProbeReturn stopPadProbeCb(GstPad* pad, GstPadProbeInfo* info, gpointer sink);
    static void onNegotiationNeeded(GstElement* webrtc, gpointer sink);
    bool addPayloadChain(GstElement* bin, const char* payloader, const char* ghostName);

    GstElement* mSinkBin = nullptr;
    std::atomic<int> mIceState{0};
    std::atomic<bool> mStartFailed{false};
    KivGstWebrtcParam mParam;
    std::atomic<bool> mStopReported{false};
};
