#pragma once

#include <QList>
#include <QMutex>
#include <QString>

#include <gst/gst.h>

// The audio chain of a source and its controls: interleave convert, delay, volume and mute,
// level metering, pitch and echo effects, and local monitoring on an output device. The source
// calls the chain builders in that order; each adds its element to the bin, links it behind the
// previous one and hands back its src pad. Values set before the chain exists are kept and
// applied when it is built; afterwards controls act on the elements at once.
class AudioControl {
public:
    AudioControl();
    virtual ~AudioControl();
    AudioControl(const AudioControl&) = delete;
    AudioControl& operator=(const AudioControl&) = delete;

    virtual bool setVolume(double volume);
    virtual double getVolume();
    virtual bool setMute(bool mute);
    virtual bool getMute();
    virtual bool addAudioMonitor();
    virtual bool removeAudioMonitor();
    virtual bool isAudioMonitoring();

    virtual bool connectToAudioInterleavedConvert(GstElement* bin, GstElement* previous,
                                                  GstPad** output);
    virtual bool connectToAudioDelay(GstElement* bin, GstElement* previous, GstPad** output);
    virtual bool connectToAudioVolume(GstElement* bin, GstPad* previous, GstPad** output);
    virtual bool connectToAudioLevel(GstElement* bin, GstPad* previous, GstPad** output,
                                     QString name);
    virtual bool connectToAudioEffect(GstElement* bin, GstPad* previous, GstPad** output);
    virtual bool connectToAudioMonitor(GstElement* bin, GstElement* tee);

    virtual bool setAudioDelay(int delayMs);
    virtual int getAudioDelay();
    virtual bool setPitch(float pitch);
    virtual float getPitch();
    virtual bool setEcho(unsigned int delayMs, float intensity, float feedback);
    virtual bool getEcho(unsigned int& delayMs, float& intensity, float& feedback);
    virtual bool enableCalculatingAudioLevels(bool enable);
    virtual bool isCalculatingAudioLevels();
    virtual bool setAudioUpdatingInterval(int intervalMs);
    virtual int getAudioUpdatingInterval();
    // The RMS of each channel in dB from the last level message.
    virtual void setAudioLevels(GValueArray* rms);
    virtual QList<double> getAudioLevels();
    virtual GstElement* getLevelElement();
    virtual void setEffectBin(GstElement* bin);
    virtual GstElement* getEffectBin();
    virtual void setPitchElement(GstElement* element);
    virtual void setEchoElement(GstElement* element);
    // Takes effect when the source next builds its chain.
    virtual void enableAudioEffect(bool enable);
    virtual bool isEnableAudioEffect();

    // The monitor plays on the system's default output ("default", case-sensitive).
    bool isSystemAudioOutput() const;

protected:
    bool mMonitoring = false;
    QString mMonitorDevice = QStringLiteral("default");
    int mDelay = 0;
    double mVolume = 1.0;
    bool mMute = false;
    // Borrowed: the elements belong to the pipeline, the owning source removes them.
    GstElement* mVolumeElement = nullptr;
    GstElement* mInterleaveBin = nullptr;
    GstElement* mDelayElement = nullptr;
    GstElement* mMonitorSink = nullptr;
    GstElement* mMonitorBin = nullptr;
    GstElement* mLevelElement = nullptr;
    GstElement* mEffectBin = nullptr;
    GstElement* mPitchElement = nullptr;
    GstElement* mEchoElement = nullptr;
    int mLevelInterval = 100;
    bool mCalculatingLevels = false;
    bool mAudioEffect = false;
    float mPitch = 1.0f;
    unsigned int mEchoDelay = 0;
    float mEchoIntensity = 0.0f;
    float mEchoFeedback = 0.0f;
    QMutex mLevelsLock;
    QList<double> mLevels;

private:
    // Links the element behind the previous pad and hands out its src pad.
    static bool linkBehind(GstPad* previous, GstElement* element, GstPad** output);
    // The pulsesink device name for the monitor device; false when the path does not parse.
    bool monitorDeviceName(QByteArray& name) const;
};
