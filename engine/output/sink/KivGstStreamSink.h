#pragma once

#include "core/helpers/KivGstBitrateSampler.h"
#include "output/sink/KivGstSink.h"

#include <memory>

class KivGstStreamParam;
class KivGstRtpStreamParam;
struct StreamTypeKind;

// Sends one encoder's output to a live destination chosen by the stream parameter's type: RTMP,
// FTL, RTP over UDP or pushed over HTTP, or SRT. Its status and upload bit rate are polled.
class KivGstStreamSink : public KivGstSink {
    Q_OBJECT

public:
    KivGstStreamSink(int id, GstElement* pipeline, KivGstStreamParam& param,
                     SinkCallbackData* callbackData, int backupSinkId);
    ~KivGstStreamSink() override;

    bool createGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec,
                     const InputFormat* inputFormat) override;
    virtual bool createGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec, bool sync);
    // Links the encoder's tee pads; the sink takes over their references on success.
    bool connectGraph(GstPad* videoPad, GstPad* audioPad) override;
    void stop() override;
    // The muxer and the network sink go with the bin: the status and rate polls find none after.
    void onStopGraph() override;

    // STREAM_STATUS: 3 streaming, 5 and 6 failed; -1 where the destination reports none.
    int getStreamingStatus();
    // Kilobits per second.
    double getStreamingUploadBitrate();
    int getBackupSinkId() const { return mBackupSinkId; }
    bool needParse(MEDIA_CODEC videoCodec) const;

    bool connectRtmpSinkGraph(GstPad* videoSrc, GstPad* audioSrc);
    bool connectFtlSinkGraph(GstPad* videoSrc, GstPad* audioSrc);
    bool connectSrtSinkGraph(GstPad* videoSrc, GstPad* audioSrc);
    bool connectRtpSinkGraph(GstPad* videoSrc, bool sync, GstPad* audioSrc, int pushMethod);
    bool connectRtpTsGraph(GstPad* videoSrc, GstPad* audioSrc, const KivGstRtpStreamParam& param);

Q_SIGNALS:
    void errorNotify(int sinkId);

private:
    GstPad* buildBranch(bool video, MEDIA_CODEC codec);
    bool buildDestination(GstPad* videoSrc, GstPad* audioSrc, bool sync);
    int pushMethod() const;
    bool addMuxedElements(const StreamTypeKind& kind);
    bool connectMuxedSinkGraph(const StreamTypeKind& kind, GstPad* videoSrc, GstPad* audioSrc);
    bool addGhostPads(GstPad* videoSrc, GstPad* audioSrc);
    bool linkToRequestPad(GstPad* src, GstElement* element, const char* padName,
                          const char* failure);
    bool createNetworkSink(int pushMethod, bool sync);
    bool linkTeePad(GstPad* teePad, const char* ghostName, const char* failure);
    static void onHttpError(GstElement* element, gpointer sink);

    std::unique_ptr<KivGstStreamParam> mParam;
    GstElement* mMuxer = nullptr;
    GstElement* mNetworkSink = nullptr;
    int mBackupSinkId;
    KivGstBitrateSampler mBitrateSampler;
};
