#pragma once

#include "output/sink/KivGstStreamSink.h"

#include <QString>

class KivGstRtspServer;
class KivGstRtspStreamParam;

// The RTSP output of one encoder: its video and audio packed into RTP and written into two
// shared-memory sockets, which the mounted stream of its RTSP server reads back for clients.
class KivGstRtspSink : public KivGstStreamSink {
    Q_OBJECT

public:
    KivGstRtspSink(int id, GstElement* pipeline, KivGstRtspStreamParam* param,
                   SinkCallbackData* callbackData, KivGstRtspServer* server, int backupSinkId);

    bool createRtspGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec, const InputFormat* inputFormat);
    bool createVideoGraph(MEDIA_CODEC codec, bool parse);
    bool createAudioGraph(MEDIA_CODEC codec);
    bool connectGraph(GstPad* videoPad, GstPad* audioPad) override;
    void onStopGraph() override;

    QString getVideoSinkPath() const { return mVideoSocketPath; }
    QString getAudioSinkPath() const { return mAudioSocketPath; }
    int getAudioClockRate() const { return mAudioClockRate; }
    QString getAudioConfig() const { return mAudioConfig; }

private:
    GstElement* addShmSink(const QString& path);
    bool linkTeePads(GstPad* videoPad, GstPad* audioPad);
    bool startAudioSink();

    GstElement* mVideoShmSink = nullptr;
    GstElement* mAudioShmSink = nullptr;
    MEDIA_CODEC mVideoCodec = MEDIA_CODEC_UNKNOWN;
    MEDIA_CODEC mAudioCodec = MEDIA_CODEC_UNKNOWN;
    int mAudioClockRate = 0;
    QString mAudioConfig;
    QString mRequestPath;
    QString mVideoSocketPath;
    QString mAudioSocketPath;
    KivGstRtspServer* mServer;
    bool mRebuilt = false;
};
