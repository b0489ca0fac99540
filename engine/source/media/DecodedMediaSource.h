#pragma once

#include "source/audio/AudioControl.h"
#include "source/media/MultipleOutputSource.h"

#include <QObject>
#include <QString>

#include <atomic>

class KivThread;

// The common body of films and network streams: a decode pipeline of the subclass's own hands
// every decoded buffer to this source, which pushes it into an appsrc inside the graph's pipeline,
// one for video and one for audio. The audio appsrc goes on through the source's audio chain
// (interleave, delay, volume, level, effect) into a tee with the monitor branch; the graph links
// both outputs through its media callback.
class DecodedMediaSource : public QObject, public MultipleOutputSource, public AudioControl {
    Q_OBJECT
public:
    using AddSourceCallback = void (*)(ADD_SOURCE_STATUS status, Source* source, void* userData);

    DecodedMediaSource(int id, SOURCE_TYPE type);
    ~DecodedMediaSource() override;

    void setAudioMonitor(QString device, bool monitoring);
    void setMediaCallback(MediaCallback callback, void* userData);
    // Answered by exactly one reconnectAudioMonitorCompleted(id) on every path.
    bool reconnectAudioMonitor();
    // Saves the last decoded frame as an image file; false without a decode pipeline.
    virtual bool takeSnapshot(IMAGE_FORMAT format, QString path) = 0;

    bool syncSourceWithGraph() override;

    GstElement* getVideoAppSrc() const { return mVideoAppSrc; }
    GstElement* getAudioAppSrc() const { return mAudioAppSrc; }
    GstElement* getAudioTee() const { return mAudioTee; }
    GstElement* getInterleaveBin() const { return mInterleaveBin; }

Q_SIGNALS:
    void reconnectAudioMonitorCompleted(int id);

protected:
    // The module tag of the subclass's log lines.
    virtual const char* logModule() const = 0;

    // A null needData gives an appsrc that takes every buffer it is given.
    bool onNewVideoType(GstCaps* caps, std::atomic<bool>* needData);
    bool onNewAudioType(GstCaps* caps, std::atomic<bool>* needData);
    // Pushes a copy stamped with the time it was due, lateness before now; false when no appsrc
    // takes it.
    bool pushFrame(KIV_MEDIA_TYPE type, GstBuffer* buffer, GstClockTime lateness);
    // Takes every element this source put into the pipeline out again.
    bool removeBranches(GstElement* pipeline);
    // Waits for a monitor rebuild still under way; subclasses call it before they go.
    void stopMonitorCheck();

    bool onDecodeSource(GstElement* input) override;
    bool connectSourceTee(GstElement* out) override;

    GstElement* mVideoAppSrc = nullptr;
    GstElement* mAudioAppSrc = nullptr;
    GstElement* mAudioTee = nullptr;

private:
    GstElement* addAppSrc(GstCaps* caps, std::atomic<bool>* needData);
    void dropAudioChain(std::atomic<bool>* needData);
    bool connectAudioChain(GstElement* appsrc, GstCaps* caps, GstPad** output);
    bool handOver(KIV_MEDIA_TYPE type, GstPad* pad);

    static GstPadProbeReturn reconnectAudioSinkCallback(GstPad* pad, GstPadProbeInfo* info, gpointer data);
    static int checkAudioSinkState(void* data);
    void rebuildAudioMonitor(GstPad* teePad);

    MediaCallback mMediaCallback = nullptr;
    void* mMediaUserData = nullptr;
    KivThread* mMonitorCheckThread = nullptr;
};
