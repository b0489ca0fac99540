#pragma once

#include "core/types/KivGstTypes.h"
#include "source/CaptureSource.h"
#include "source/audio/AudioControl.h"

#include <QObject>
#include <QString>

#include <memory>

class AudioConvert;
class KivThread;
class LiveCaptureWatch;

// One audio input of the PulseAudio server, processed by the per-source audio chain:
// pulsesrc → [caps filter] → [channel merge] → delay → volume → level_<id> → [effects] → tee,
// with the monitor branch and the output queue on the tee.
class AudioCaptureSource : public QObject, public CaptureSource, public AudioControl {
    Q_OBJECT
public:
    AudioCaptureSource(int id, bool isMultipleOutput, bool isDecodeSource);
    ~AudioCaptureSource() override;

    void setDevicePath(QString path) override;
    bool removeGraph(GstElement* pipeline) override;
    bool syncSourceWithGraph() override;
    bool isAudioMonitoring() override;

    void setProperty(int sampleRate, AUDIO_FORMAT format, int channels, AUDIO_INPUT input);
    void setAudioMonitor(QString device, bool enable);
    int getSampleRate() const { return mSampleRate; }
    int getChannel() const { return mChannels; }
    GstElement* getTeeElement() const { return mTee; }
    // Made empty on first request; the graph fills it and adds it to its pipeline.
    GstElement* getConvertAudioBin();
    void setConvertAudioBin(GstElement* bin) { mConvertAudioBin = bin; }
    bool needAudioConvert(int sampleRate, int channels) const;
    // Rebuilds the monitor branch on the current monitor device; always answered by exactly one
    // reconnectAudioMonitorCompleted.
    bool reconnectAudioMonitor();
    // Puts the RT62 card into the requested format; other devices need nothing.
    bool commitDeviceFormatToSystem();

Q_SIGNALS:
    void AudioCaptureSourceReady(int sourceId, bool ready);
    void reconnectAudioMonitorCompleted(int sourceId);
    // The input's sound server went away: the input is silent, the graph goes on.
    void captureLost(int sourceId);
    // The server answers again and the input's sound flows once more.
    void captureBack(int sourceId);

public Q_SLOTS:
    void onConnectAudioConvertStatus(bool done);

protected:
    bool onCreateGraph(GstElement** out) override;
    bool onDecodeSource(GstElement* input) override;
    virtual bool connectSourceCapsFilter();
    // The capture element into mSourceElement; shared by the desktop source.
    bool addCaptureElement(const QByteArray& deviceName, const char* failText);

    QString mMediaType;
    int mSampleRate = -1;
    AUDIO_FORMAT mFormat = AUDIO_FORMAT_S16LE;
    int mChannels = -1;
    AUDIO_INPUT mAudioInput = AUDIO_INPUT_PULSE;
    GstElement* mConvertAudioBin = nullptr;
    GstElement* mOutputQueue = nullptr;
    GstElement* mTee = nullptr;
    std::unique_ptr<AudioConvert> mChannelMerge;
    std::unique_ptr<KivThread> mMonitorCheckThread;
    std::unique_ptr<LiveCaptureWatch> mCaptureWatch;

private:
    struct MonitorRebuild;

    bool connectChannelMerge(GstElement** current);
    bool connectChain(GstElement* current);
    bool connectMonitor();
    void followMonitor();
    static GstPadProbeReturn onMonitorPadIdle(GstPad* pad, GstPadProbeInfo* info, gpointer data);
    static int waitForMonitor(void* data);
    void rebuildMonitor(GstPad* teePad);
    void releaseConvertAudioBin(GstElement* pipeline);
};
