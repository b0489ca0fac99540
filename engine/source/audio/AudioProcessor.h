#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <gst/gst.h>

class KivThread;

namespace ZuririVEV::Source2 {

// The audio chain of one track of a source that carries several: delay, volume and mute, level
// metering, local monitoring on an output device, and an output in the graph's mixer format.
// The elements live in the owner's bin; the owner removes them with remove() before deleting.
class AudioProcessor : public QObject {
    Q_OBJECT
public:
    struct AudioProcessorParam {
        // Instance name of the level element; the graph routes level messages by it.
        QString levelName;
        bool convertToInterleaved = false;
        bool calculatingLevels = false;
        int levelInterval = 100;
        int delay = 0;
        double volume = 1.0;
        bool mute = false;
        bool monitor = true;
        QString monitorDevice = QStringLiteral("default");
        int sampleRate = 48000;
        int channels = 2;
    };

    explicit AudioProcessor(const AudioProcessorParam& param);
    ~AudioProcessor() override;

    bool create(GstElement* bin);
    bool connect(GstElement* upstream);
    void run();
    void remove(GstElement* bin);
    GstElement* getOutputElement() const { return mOutputBin; }
    GstElement* getProcessor() const { return mProcessingBin; }

    // Applies each changed field in turn; a refused field stops there and returns false.
    bool setParam(const AudioProcessorParam& param);
    void getParam(AudioProcessorParam& param) const { param = mParam; }

    bool setAudioDelay(int delayMs);
    bool setVolume(double volume);
    bool setMute(bool mute);
    bool enableCalculatingAudioLevels(bool enable);
    bool setAudioUpdatingInterval(int intervalMs);
    bool setMonitor(bool monitor);
    int getAudioDelay() const { return mParam.delay; }
    double getVolume() const { return mParam.volume; }
    bool getMute() const { return mParam.mute; }
    bool isCalculatingAudioLevels() const { return mParam.calculatingLevels; }
    int getAudioUpdatingInterval() const { return mParam.levelInterval; }
    bool getMonitor() const { return mParam.monitor; }

    void setAudioLevels(const QList<double>& levels);
    void getAudioLevels(QList<double>& levels);

    // Rebuilds the monitor bin for a new output device; answered by exactly one
    // reconnectAudioMonitorCompleted(this) on every path that returns true, and on failure too.
    bool reconnectAudioMonitor();

Q_SIGNALS:
    void reconnectAudioMonitorCompleted(ZuririVEV::Source2::AudioProcessor* processor);

private:
    bool createProcessingBin();
    bool createOutputBin();
    bool createMonitorSink();
    bool linkBranches();
    void applyParam();
    void releaseProcessingBin();
    void rebuildMonitor(GstPad* teePad);
    static GstPadProbeReturn reconnectProbeCb(GstPad* pad, GstPadProbeInfo* info, gpointer data);
    static int checkMonitorState(void* data);

    AudioProcessorParam mParam;
    bool mCreated = false;
    // Borrowed from the owner's bin.
    GstElement* mProcessingBin = nullptr;
    GstElement* mDelayElement = nullptr;
    GstElement* mVolumeElement = nullptr;
    GstElement* mLevelElement = nullptr;
    GstElement* mTee = nullptr;
    GstElement* mMonitorBin = nullptr;
    GstElement* mMonitorSink = nullptr;
    GstElement* mOutputBin = nullptr;
    QMutex mLevelsLock;
    QList<double> mLevels;
    KivThread* mMonitorCheckThread = nullptr;
};

} // namespace ZuririVEV::Source2
