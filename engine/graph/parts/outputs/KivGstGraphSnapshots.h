#pragma once

#include "core/handles/KivGstHandle.h"
#include "core/types/KivGstTypes.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <gst/gst.h>

#include <functional>
#include <memory>

// Canvas snapshots, one at a time: a request waits for the next frame on the graph's frame pad,
// the frame is saved on the main loop, and a frame that never comes is given up after a timeout.
// The request comes from the application's thread, the frame from a streaming thread and the
// saving and the timeout from the main loop, so the request's state is held under this part's lock.
class Source;

class KivGstGraphSnapshots {
public:
    // Receives the outcome of each accepted request, once.
    using Report = std::function<void(SNAPSHOT_STATUS)>;

    explicit KivGstGraphSnapshots(Report report);
    ~KivGstGraphSnapshots();
    KivGstGraphSnapshots(const KivGstGraphSnapshots&) = delete;
    KivGstGraphSnapshots& operator=(const KivGstGraphSnapshots&) = delete;

    // Takes the next frame that passes the pad; false while a request is pending or without a pad.
    // Frames of the Vulkan output are brought back to system memory before they are saved.
    bool request(GstPad* pad, IMAGE_FORMAT format, const QString& path, VIDEO_OUTPUT output);
    // A snapshot of the canvas (source id -1), or of a film's or network stream's last decoded
    // frame, which the source saves itself at once; false for an unknown source or format.
    bool take(int sourceId, Source* source, IMAGE_FORMAT format, const QString& path, GstPad* framePad,
              VIDEO_OUTPUT output);
    void setTimeout(int ms) { mTimeoutMs = ms; }
    int timeout() const { return mTimeoutMs; }
    // Forgets the pending request, its probe and its frame.
    void release();
    // From here on, steps still queued on the main loop find nothing to do.
    void detach();

    // The steps of a request: the frame arrives, then it is saved and the outcome reported.
    GstPadProbeReturn onFrame(GstPad* pad, GstPadProbeInfo* info);
    void saveAndReport();
    bool saveSample();
    void finish(bool saved);
    // A new RGB sample in system memory made from a Vulkan-memory sample, or null.
    static KivGst::Handle<GstSample> downloadVulkanSample(GstSample* sample, const QByteArray& name);

    static GstPadProbeReturn probeCb(GstPad* pad, GstPadProbeInfo* info, gpointer part);
    static gboolean idleCb(gpointer job);
    static gboolean timeoutCb(gpointer job);

private:
    struct Guard;
    struct Job;
    void releaseLocked();
    void onTimeout(quint64 serial);

    std::shared_ptr<Guard> mGuard;
    Report mReport;
    QMutex mLock;
    bool mPending = false;
    bool mCaptured = false;
    IMAGE_FORMAT mFormat = IMAGE_FORMAT_PNG;
    QString mPath;
    VIDEO_OUTPUT mOutput = VIDEO_OUTPUT_OPENGL;
    KivGst::Handle<GstSample> mSample;
    KivGst::Handle<GstPad> mPad;
    gulong mProbeId = 0;
    quint64 mSerial = 0;
    int mTimeoutMs = 5000;
};
