#pragma once

#include "source/FakeSinkBranch.h"
#include "source/VideoCaptureSource.h"
#include "source/audio/AudioControl.h"

#include <atomic>
#include <memory>

class TransportStreamProbe;

// A device that delivers one MPEG transport stream with H.264 video and AAC audio. A probe
// learns the stream's codecs first; the branch is then capture element → caps filter → tsdemux,
// whose pads feed a caps filter, a tee and a decoder each, the audio going on through the
// per-source audio chain.
class VideoAudioCaptureSource : public VideoCaptureSource, public AudioControl {
    Q_OBJECT
public:
    VideoAudioCaptureSource(int id, bool isMultipleOutput, bool isDecodeSource);
    ~VideoAudioCaptureSource() override;

    void setProperty(QSize size, VIDEO_FORMAT format, KivGstFrameRate rate) override;
    bool removeGraph(GstElement* pipeline) override;
    // The device reader that delivers the stream untouched.
    GstElement* createCaptureElement() override;

    void setAudioMonitor(QString outputDevice, bool enable);
    // Answers with finishParsingMediaType, once.
    void startCodecParser();
    void stopCodecParser();
    MEDIA_CODEC getVideoCodec() const { return mVideoCodec; }
    MEDIA_CODEC getAudioCodec() const { return mAudioCodec; }
    GstElement* getAudioSourceTeeElement() const { return mAudioTee; }
    GstElement* getAudioDecodeOutputElement() const { return mAudioDecodeOutput; }

    static constexpr int kCodecProbeTimeoutMs = 5000;

Q_SIGNALS:
    void finishParsingMediaType(Source* pSource, SOURCE_STATUS status);

protected:
    bool onDecodeSource(GstElement* input) override;
    bool connectSourceCapsFilter() override;
    bool connectH264Decode(GstElement* input) override;
    bool connectSourceTee(GstElement* out) override;
    // The stream is demuxed here: its format stays the transport stream's.
    void updateSourcePluginOutputFormat() override;

private:
    GstElement* readerForDevice();
    void reportParsing(SOURCE_STATUS status);
    bool connectDemux();
    GstElement* createSourceCapsFilter(MEDIA_CODEC codec);
    bool connectAacDecode();
    void connectAudioChain();
    static void onDemuxPadAdded(GstElement* demux, GstPad* pad, gpointer data);

    std::atomic<MEDIA_CODEC> mVideoCodec{MEDIA_CODEC_UNKNOWN};
    std::atomic<MEDIA_CODEC> mAudioCodec{MEDIA_CODEC_UNKNOWN};
    std::unique_ptr<TransportStreamProbe> mCodecParser;
    GstElement* mStreamCapsFilter = nullptr;
    GstElement* mDemux = nullptr;
    GstElement* mH264Parser = nullptr;
    GstElement* mAacParser = nullptr;
    GstElement* mAudioCapsFilter = nullptr;
    GstElement* mAudioTee = nullptr;
    GstElement* mAudioTeeQueue = nullptr;
    GstElement* mAudioDecoder = nullptr;
    GstElement* mAudioDecodeOutput = nullptr;
    FakeSinkBranch mAudioFakeSinkBranch;
    GstElement* mAudioOutputTee = nullptr;
    GstElement* mAudioOutputQueue = nullptr;
};
