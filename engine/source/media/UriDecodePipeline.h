#pragma once

#include "core/handles/KivGstHandle.h"
#include "core/types/KivGstTypes.h"

#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QUrl>

#include <gst/gst.h>

#include <atomic>

class KivThread;

// Decodes one media locator (a local file or a network stream) in a pipeline of its own and
// hands its owner the caps of each new stream, then every decoded buffer. Starts the media
// paused on the first frame or playing, reports readiness once, plays again from the start when
// repeat is on, reports the end, seeks and saves the last video frame as an image.
class UriDecodePipeline : public QObject {
    Q_OBJECT
public:
    using NewMediaCallback = bool (*)(KIV_MEDIA_TYPE type, GstCaps* caps, void* userData);
    // The buffer is only borrowed. lateness is how long after its time on the pipeline's clock the
    // buffer is handed over (0 for the frame a paused pipeline shows), so that the receiver can
    // stamp it with the time it was due rather than the time it came.
    using FrameCallback = void (*)(KIV_MEDIA_TYPE type, GstBuffer* buffer, GstClockTime lateness, void* userData);
    using ReadyCallback = void (*)(bool ok, void* userData);

    explicit UriDecodePipeline(const QUrl& mrl);
    ~UriDecodePipeline() override;

    // How an owner lets go of its pipeline: it is freed once the main loop handles none of its
    // messages, at once or, where the loop is busy beyond the bound, on the loop afterwards; from
    // this call on it calls its owner no more.
    static void release(UriDecodePipeline* pipeline);

    void setCallback(NewMediaCallback newMediaCb, FrameCallback frameCb, void* userData);
    // Replaces the ready signal.
    void setReadyCallback(ReadyCallback readyCb, void* userData);
    void enableRepeat(bool repeat);

    bool createPipeline();
    // Media that cannot preroll (live streams) play at once whatever autoPlay says.
    bool runPipeline(bool autoPlay);
    bool resume();
    bool pause();
    bool changePipelineState(GstState state);
    bool seek(qint64 ms);
    qint64 getPosition();
    qint64 getDuration() const;
    // Hands the last video frame to the frame callback again.
    void flushLastSample();
    bool saveLastSampleToImage(IMAGE_FORMAT format, const QString& path);
    // False when the main loop did not answer in time: a message may still be handled there.
    bool deletePipeline();

Q_SIGNALS:
    void ready(bool ok);
    void end();

private:
    static void newPadCb(GstElement* decodebin, GstPad* pad, gpointer data);
    static void noMorePadCb(GstElement* decodebin, gpointer data);
    static gboolean busMessageCb(GstBus* bus, GstMessage* message, gpointer data);
    static GstFlowReturn videoFrameCb(GstElement* sink, gpointer data);
    static GstFlowReturn videoPrerollCb(GstElement* sink, gpointer data);
    static GstFlowReturn audioFrameCb(GstElement* sink, gpointer data);
    static int onStart(void* data);
    static int onEnd(void* data);
    static int onPadFailure(void* data);

    bool addBusWatch();
    bool addDecodeBin();
    bool connectPad(GstPad* pad);
    bool connectAppSink(GstPad* pad, KIV_MEDIA_TYPE type);
    bool start();
    void startWorker(KivThread** worker, int (*task)(void*));
    void reportReady(bool ok);
    static GstClockTime lateness(GstElement* sink, GstSample* sample);
    GstFlowReturn deliverSample(GstElement* sink, const char* action, KIV_MEDIA_TYPE type);
    void onBusMessage(GstMessage* message);
    void detachOwner();
    bool takeDown(bool lastTime);

    const QUrl mMrl;
    QRecursiveMutex mPipelineLock;
    KivGst::Handle<GstElement> mPipeline;
    KivGst::Handle<GstBus> mBus;
    guint mBusWatchId = 0;
    bool mPrerollable = false;
    bool mAutoPlay = false;
    bool mStreamFailed = false;
    std::atomic<bool> mRepeat{false};
    std::atomic<bool> mReadyPending{true};
    KivGst::Handle<GstElement> mVideoAppSink;

    // Guards the owner's callbacks, which detachOwner clears.
    QRecursiveMutex mCallbackLock;
    NewMediaCallback mNewMediaCb = nullptr;
    FrameCallback mFrameCb = nullptr;
    void* mUserData = nullptr;

    KivThread* mStartWorker = nullptr;
    KivThread* mEndWorker = nullptr;
    KivThread* mFailureWorker = nullptr;
    std::atomic<gint64> mDuration{-1};
    ReadyCallback mReadyCb = nullptr;
    void* mReadyUserData = nullptr;
};
