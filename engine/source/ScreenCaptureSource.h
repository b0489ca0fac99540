#pragma once

#include "core/handles/KivGstHandle.h"
#include "core/types/KivGstScreen.h"
#include "core/handles/KivStopFlag.h"
#include "source/Source.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>

class ElementDescriptor;
class GstPadProber;
class SharedFrameLender;
class KivThread;

// One monitor as a source. The monitor is captured in a private pipeline whose frames are pushed
// into an app source of the graph's pipeline, so that the capture can fail, stop and be rebuilt
// while the graph keeps running. A watch thread follows whether the monitor is still listed, a
// retry thread rebuilds a capture that could not start, and the signals tell the graph when the
// source must be rebuilt, has failed or has recovered.
class ScreenCaptureSource : public QObject, public Source {
    Q_OBJECT
public:
    // With waitForScreen the source insists on the screen's id: it shows black and reports while
    // that monitor is absent; without, it falls back to the first monitor.
    ScreenCaptureSource(int id, const KivGstScreen& screen, int interval, const VIDEO_OUTPUT& output,
                        bool waitForScreen);
    ~ScreenCaptureSource() override;

    bool removeGraph(GstElement* pipeline) override;
    KivGstSourceInfo getSourceInfo() override;

    // Appends the monitors of the capture element, ids being their positions; false when the
    // element is missing (the list is then untouched).
    static bool getScreens(QList<KivGstScreen>& screens);
    bool isScreenIdExist();
    // Whether the capture element lists a monitor with this id.
    static bool isListed(int id);
    static bool isOversize(const QSize& size);
    // A monitor larger than 1920x1080 is reduced to fit, keeping its aspect.
    static QSize outputSize(const QSize& monitor);
    // The format monitors are captured in for a video output: BGRx, BGRA for Vulkan.
    static VIDEO_FORMAT capturedFormat(VIDEO_OUTPUT output);
    // The output size for a monitor of this size, the frame rate and the captured format, into
    // the description.
    void updateSourceInfo(const QSize& size);
    QString getScreenCapsString(bool omitSize);
    // The desktop ended the share this source reads (a Wayland screen share): it shows black and
    // reports, as a monitor that went away does, until the picker is asked again.
    void endShare();

Q_SIGNALS:
    void resolutionChanged(Source* source);
    void sourceError(int id);
    void sourceRecovery(int id);

protected:
    bool onCreateGraph(GstElement** out) override;
    bool onDecodeSource(GstElement* input) override;

private:
    bool runScreenCapturePipeline();
    bool createScreenCapturePipeline();
    void stopScreenCapturePipeline();
    bool createSource();
    bool createBlackSource();

    // The monitor's position in the list and its size; -1 when it is not to be captured.
    int findCapturePosition(QSize& monitor);
    bool buildCapturePipeline(int position, const QSize& monitor);
    QList<ElementDescriptor> monitorCapture(int position);
    QList<ElementDescriptor> sharedCapture();
    // The monitor is listed, or the desktop's share still runs.
    bool isTargetThere();
    void watchShare();
    bool readerStopped();
    bool startCapture();
    // The desktop's stream starts on a thread of its own, so that nobody waits on its connection.
    void startShareCapture();
    // A start of the desktop's stream still under way returns at once.
    void interruptStart();
    // A start of the desktop's stream has waited longer than its bound.
    bool startOverdue();
    void releaseCapturePipeline(bool endErrorStreak = true);
    void disconnectNewSample();
    bool hasCapturePipeline();
    void reportError();
    void reportRecovery();
    void flushGraphSide();
    // Sleeps for about a second unless the flag is set first.
    int frameRate() const { return 1000 / mInterval; }

    static GstFlowReturn frameCb(GstElement* sink, gpointer source);
    GstFlowReturn relaySharedFrame(GstElement* sink);
    static GstPadProbeReturn changeCapsCallback(GstPad* pad, GstPadProbeInfo* info, gpointer source);
    static void needData(GstElement* appsrc, guint length, gpointer source);
    static void enoughData(GstElement* appsrc, gpointer source);
    static int onMonitorScreen(void* source);
    static int onRetryScreenCapture(void* source);
    static int onStartShareCapture(void* source);

    KivGstScreen mScreen;
    int mInterval;
    VIDEO_OUTPUT mVideoOutput;
    bool mWaitForScreen;
    // The desktop's share is over (or never had a remote): only its picker starts a new one.
    std::atomic<bool> mShareEnded{false};
    std::atomic<bool> mNeedData{false};
    std::atomic<bool> mErrorReported{false};
    // Guarded by mOverlayLock: the monitor's size when the capture was built.
    QSize mCapturedSize{-1, -1};
    // The monitor the capture was built on: the screen's own, or the first one in its place;
    // the watch and the size check follow that one.
    std::atomic<int> mCapturedId{-1};

    // The capture pipeline and its parts, guarded by mPipelineLock; never held while a thread
    // of this source is waited for.
    QMutex mPipelineLock;
    KivGst::Handle<GstElement> mCapturePipeline;
    GstElement* mCaptureSink = nullptr;
    // The share's pipewiresrc; null for a monitor of X11.
    GstElement* mShareReader = nullptr;
    std::atomic<gulong> mNewSampleHandler{0};
    std::unique_ptr<GstPadProber> mCapsProber;
    // Used by the capture's streaming thread alone.
    std::unique_ptr<SharedFrameLender> mFrameLender;

    // The reader of a capture whose start is under way, and since when; guarded by mStartLock,
    // which is never held while a pipeline changes state.
    QMutex mStartLock;
    KivGst::Handle<GstElement> mStartingReader;
    QElapsedTimer mStartingSince;
    std::unique_ptr<KivThread> mStartThread;

    KivStopFlag mRetryStop{true};
    std::unique_ptr<KivThread> mRetryThread;
    KivStopFlag mMonitorStop{true};
    std::unique_ptr<KivThread> mMonitorThread;
    QMutex mCaptureLock;
};
