/*
 * Turns grabs of a widget into raw video frames pushed into an appsrc. The build in onCreateGraph
 * sets the caps from a first grab, hooks up the demand signals and starts the timer; each tick
 * then runs captureFrame, which hands its pixmap to pushFrame. The appsrc's need-data and
 * enough-data signals switch a shared flag that captureFrame reads before it grabs. mOverlayLock
 * covers mSourceInfo, the push and the removal of the graph.
 */
#include "source/QWidgetSource.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"

#include <QImage>
#include <QMutexLocker>
#include <QPixmap>
#include <QWidget>

#define KIV_LOG_MODULE "QWidgetSource"

namespace {
using NeedDataFlag = std::shared_ptr<std::atomic<bool>>;

// Runs when GLib lets go of a signal closure, by disconnection or with the element. It deletes
// that handler's own heap copy of the shared pointer, so the flag itself lives until its last
// holder is gone.
void dropFlag(gpointer flag, GClosure*)
{
    delete static_cast<NeedDataFlag*>(flag);
}
} // namespace

QWidgetSource::QWidgetSource(int id, QWidget* widget, int interval)
    : Source(id, SOURCE_TYPE_QWIDGET, false, true),
      mWidget(widget),
      mInterval(interval),
      mNeedData(std::make_shared<std::atomic<bool>>(false))
{
    mGrabTimer.setInterval(interval);
    // Queued delivery means a tick already posted can still arrive after the timer has stopped,
    // which is why captureFrame checks isActive().
    connect(&mGrabTimer, &QTimer::timeout, this, &QWidgetSource::captureFrame, Qt::QueuedConnection);
}

QWidgetSource::~QWidgetSource()
{
    mGrabTimer.stop();
}

bool QWidgetSource::onCreateGraph(GstElement** out)
{
    if (!mWidget) {
        KIVLOG(LOG_LEVEL_ERROR, "widget is null");
        return false;
    }
    // Must come before frameRate(), which divides 1000 by the interval: 33 ms gives 30 frames a
    // second, while 0 would divide by zero.
    if (mInterval <= 0) {
        KIVLOG(LOG_LEVEL_ERROR, "grab interval %d is not positive", mInterval);
        return false;
    }
    ElementDescriptor appsrc("appsrc");
    appsrc.addProperty("format", int(GST_FORMAT_TIME));
    appsrc.addProperty("is-live", true);
    appsrc.addProperty("do-timestamp", true);
    mSourceElement = GraphHelper::addElementToPipeline(mPipeline, appsrc);
    if (!mSourceElement) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create app source");
        return false;
    }
    // The size comes from a grab because a pixmap counts device pixels: at a pixel ratio of 2, a
    // 400x300 widget yields 800x600, and the caps have to match the pixels pushed.
    const QSize size = mWidget->grab().size();
    if (!setSourceCaps(size))
        return false;
    g_signal_connect_data(mSourceElement, "need-data", G_CALLBACK(needData),
                          new NeedDataFlag(mNeedData), dropFlag, GConnectFlags(0));
    g_signal_connect_data(mSourceElement, "enough-data", G_CALLBACK(enoughData),
                          new NeedDataFlag(mNeedData), dropFlag, GConnectFlags(0));
    {
        QMutexLocker lock(&mOverlayLock);
        mSourceInfo.setSize(size);
        mSourceInfo.setFrameRate(frameRate(), 1);
        mSourceInfo.setVideoFormat(VIDEO_FORMAT_RGBA);
    }
    *out = mSourceElement;
    // The timer belongs to the source's thread, which the build need not run on.
    QMetaObject::invokeMethod(this, [this] { mGrabTimer.start(); });
    return true;
}

// An empty size, such as that of a widget collapsed to zero width, is refused and leaves the
// appsrc's earlier caps in force.
bool QWidgetSource::setSourceCaps(QSize size)
{
    g_autoptr(GstCaps) caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGBA", "width",
                                                  G_TYPE_INT, size.width(), "height", G_TYPE_INT,
                                                  size.height(), "framerate", GST_TYPE_FRACTION, frameRate(),
                                                  1, nullptr);
    if (!caps || !mSourceElement || size.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create caps");
        return false;
    }
    g_object_set(mSourceElement, "caps", caps, nullptr);
    return true;
}

bool QWidgetSource::onDecodeSource(GstElement* input)
{
    mDecodeOutputElement = input;
    return true;
}

bool QWidgetSource::syncSourceWithGraph()
{
    Source::syncSourceWithGraph();
    return true;
}

KivGstSourceInfo QWidgetSource::getSourceInfo()
{
    QMutexLocker lock(&mOverlayLock);
    return mSourceInfo;
}

// Grabs only while the pipeline wants data, so a blocked or paused pipeline costs nothing.
void QWidgetSource::captureFrame()
{
    // The flag starts out false, so nothing is grabbed before the first need-data. mWidget turns
    // null when the widget is destroyed, which ends the grabs quietly.
    if (!*mNeedData || !mGrabTimer.isActive() || !mWidget)
        return;
    const QPixmap pixmap = mWidget->grab();
    QMutexLocker lock(&mOverlayLock);
    if (!mSourceElement)
        return;
    // A resized widget changes the caps before its frame is pushed, so that the buffer is read
    // with the right width. If the caps are refused, the frame is dropped and the old size kept,
    // and the next tick compares again.
    if (pixmap.size() != mSourceInfo.getSize()) {
        if (!setSourceCaps(pixmap.size()))
            return;
        mSourceInfo.setSize(pixmap.size());
    }
    pushFrame(pixmap);
}

// Expects the caller to hold mOverlayLock with mSourceElement set. RGBA takes 4 bytes a pixel, so
// rows carry no padding: 100x50 makes one block of 20000 bytes. The buffer has its own copy of the
// pixels, and push-buffer takes its own reference, so ours is dropped on return.
void QWidgetSource::pushFrame(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGBA8888);
    g_autoptr(GstBuffer) buffer = gst_buffer_new_memdup(image.constBits(), gsize(image.sizeInBytes()));
    GstFlowReturn flow = GST_FLOW_OK;
    g_signal_emit_by_name(mSourceElement, "push-buffer", buffer, &flow);
}

void QWidgetSource::stopCapture()
{
    mGrabTimer.stop();
}

// The timer may only be stopped on its own thread: the stop goes through the event loop.
bool QWidgetSource::removeGraph(GstElement* pipeline)
{
    QTimer::singleShot(0, this, &QWidgetSource::stopCapture);
    // captureFrame pushes under this same lock, so the graph is not taken apart in the middle of a
    // push.
    QMutexLocker lock(&mOverlayLock);
    const bool removed = Source::removeGraph(pipeline);
    if (!removed)
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove graph");
    mDecodeOutputElement = nullptr;
    return removed;
}

void QWidgetSource::needData(GstElement*, guint, gpointer flag)
{
    **static_cast<NeedDataFlag*>(flag) = true;
}

void QWidgetSource::enoughData(GstElement*, gpointer flag)
{
    **static_cast<NeedDataFlag*>(flag) = false;
}
