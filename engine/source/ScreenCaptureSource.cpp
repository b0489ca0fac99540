#include "source/ScreenCaptureSource.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/handles/GstPadProber.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "core/types/ScreenCaptureRecords.h"
#include "source/SampleRelay.h"
#include "source/SharedFrameLender.h"

#include <QMutexLocker>

#include <gst/base/gstbasesrc.h>

#include <sys/socket.h>

#define KIV_LOG_MODULE "ScreenCaptureSource"

namespace {
const QSize kLargestOutput(1920, 1080);
// The watch and the retry look once a second.
constexpr std::chrono::milliseconds kPeriod(1000);
// The fewest buffers the desktop's stream is asked for, and how many of its frames the graph may
// hold as they are: the rest are for the desktop to draw into and for the capture's own elements.
constexpr int kShareBuffers = 8;
constexpr int kLendableFrames = 4;
// How long the desktop's stream may take to start before its start is given up.
constexpr qint64 kShareStartBoundMs = 10000;
} // namespace

ScreenCaptureSource::ScreenCaptureSource(int id, const KivGstScreen& screen, int interval,
                                         const VIDEO_OUTPUT& output, bool waitForScreen)
    : Source(id, SOURCE_TYPE_SCREEN, false, true),
      mScreen(screen),
      mInterval(interval > 0 ? interval : 1),
      mVideoOutput(output),
      mWaitForScreen(waitForScreen),
      mShareEnded(mScreen.isShared() && !mScreen.pipeWireRemote.isValid()),
      mFrameLender(std::make_unique<SharedFrameLender>(kLendableFrames))
{
    if (interval <= 0)
        KIVLOG(LOG_LEVEL_WARNING, "interval %d is not positive, 1 ms is used", interval);
}

ScreenCaptureSource::~ScreenCaptureSource()
{
    interruptStart();
    mMonitorStop.raise();
    mMonitorThread.reset();
    stopScreenCapturePipeline();
    if (mSourceElement)
        g_signal_handlers_disconnect_by_data(mSourceElement, this);
}

bool ScreenCaptureSource::getScreens(QList<KivGstScreen>& screens)
{
    GstElement* made = gst_element_factory_make(ScreenCaptureRecords::kElement, nullptr);
    if (!made) {
        KIVLOG(LOG_LEVEL_ERROR, "Screen capture is not supported.");
        return false;
    }
    KivGst::Handle<GstElement> element = KivGst::adopt(GST_ELEMENT(gst_object_ref_sink(made)));
    const QList<ScreenCaptureRecords::Monitor> monitors = ScreenCaptureRecords::readMonitors(element.get());
    for (int position = 0; position < monitors.size(); ++position) {
        KivGstScreen screen;
        screen.id = position;
        screen.name = QString::number(position);
        screen.width = monitors[position].width;
        screen.height = monitors[position].height;
        screens.append(screen);
    }
    return true;
}

bool ScreenCaptureSource::isScreenIdExist()
{
    return isListed(mScreen.id);
}

bool ScreenCaptureSource::isListed(int id)
{
    QList<KivGstScreen> screens;
    if (!getScreens(screens)) {
        KIVLOG(LOG_LEVEL_ERROR, "screen capture is not supported");
        return false;
    }
    for (const KivGstScreen& screen : std::as_const(screens)) {
        if (screen.id == id)
            return true;
    }
    return false;
}

bool ScreenCaptureSource::isOversize(const QSize& size)
{
    return size.width() > kLargestOutput.width() || size.height() > kLargestOutput.height();
}

QSize ScreenCaptureSource::outputSize(const QSize& monitor)
{
    if (!isOversize(monitor))
        return monitor;
    const int w = monitor.width();
    const int h = monitor.height();
    if (w > h)
        return QSize(kLargestOutput.width(), h * kLargestOutput.width() / w);
    return QSize(w * kLargestOutput.height() / h, kLargestOutput.height());
}

void ScreenCaptureSource::updateSourceInfo(const QSize& size)
{
    QMutexLocker lock(&mOverlayLock);
    mSourceInfo.setSize(outputSize(size));
    mSourceInfo.setFrameRate(frameRate(), 1);
    mSourceInfo.setVideoFormat(capturedFormat(mVideoOutput));
}

// A monitor has no alpha: BGRx says so, so that the canvas mixes it as an opaque input and the
// capture never passes over its pixels to make them opaque. Vulkan images are uploaded in BGRA.
VIDEO_FORMAT ScreenCaptureSource::capturedFormat(VIDEO_OUTPUT output)
{
    return output == VIDEO_OUTPUT_VULKAN ? VIDEO_FORMAT_BGRA : VIDEO_FORMAT_BGRx;
}

QString ScreenCaptureSource::getScreenCapsString(bool omitSize)
{
    QMutexLocker lock(&mOverlayLock);
    QString caps = QStringLiteral("video/x-raw, format=%1, framerate=%2/%3")
                       .arg(GraphHelper::getVideoFormatName(mSourceInfo.getVideoFormat()))
                       .arg(mSourceInfo.getFrameRateN())
                       .arg(mSourceInfo.getFrameRateD());
    if (!omitSize) {
        const QSize size = mSourceInfo.getSize();
        caps += QStringLiteral(", width=%1, height=%2").arg(size.width()).arg(size.height());
    }
    return caps;
}

KivGstSourceInfo ScreenCaptureSource::getSourceInfo()
{
    QMutexLocker lock(&mOverlayLock);
    return mSourceInfo;
}

bool ScreenCaptureSource::onCreateGraph(GstElement** out)
{
    if (runScreenCapturePipeline()) {
        if (!createSource()) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create a screen capture source");
            return false;
        }
    } else if (!mWaitForScreen) {
        // The retry thread goes on; the graph hears of the recovery.
        KIVLOG(LOG_LEVEL_ERROR, "failed to create screen capture pipeline");
        return false;
    } else if (!createBlackSource()) {
        return false;
    }
    *out = mSourceElement;
    return true;
}

bool ScreenCaptureSource::onDecodeSource(GstElement* input)
{
    mDecodeOutputElement = input;
    return true;
}

bool ScreenCaptureSource::createSource()
{
    ElementDescriptor appsrc("appsrc");
    appsrc.addProperty("do-timestamp", true);
    appsrc.addProperty("is-live", true);
    appsrc.addProperty("format", int(GST_FORMAT_TIME));
    appsrc.addProperty("caps", getScreenCapsString(false).toUtf8().constData());
    mSourceElement = GraphHelper::addElementToPipeline(mPipeline, appsrc);
    if (!mSourceElement) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create screen capture source");
        return false;
    }
    g_signal_connect(mSourceElement, "need-data", G_CALLBACK(needData), this);
    g_signal_connect(mSourceElement, "enough-data", G_CALLBACK(enoughData), this);
    return true;
}

// A 1x1 black picture at the source's frame rate holds the place of a monitor that is absent.
bool ScreenCaptureSource::createBlackSource()
{
    updateSourceInfo(QSize(1, 1));
    KivGstSourceInfo info = getSourceInfo();
    ElementDescriptor pattern("videotestsrc");
    pattern.addProperty("do-timestamp", true);
    pattern.addProperty("pattern", 2);
    pattern.addProperty("is-live", true);
    ElementDescriptor filter("capsfilter");
    filter.addProperty("caps", QStringLiteral("video/x-raw,width=1,height=1,framerate=%1/%2")
                                   .arg(info.getFrameRateN())
                                   .arg(info.getFrameRateD())
                                   .toUtf8()
                                   .constData());
    QList<ElementDescriptor> list{pattern, filter};
    GstElement* bin = nullptr;
    if (!GraphHelper::createSourceBin(&bin, list))
        return false;
    if (!gst_bin_add(GST_BIN(mPipeline), bin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add black source");
        gst_object_unref(gst_object_ref_sink(bin));
        return false;
    }
    mSourceElement = bin;
    return true;
}

bool ScreenCaptureSource::runScreenCapturePipeline()
{
    mMonitorStop.raise();
    mMonitorThread.reset();
    if (createScreenCapturePipeline() && (mScreen.isShared() || startCapture())) {
        if (mScreen.isShared())
            startShareCapture();
        mMonitorThread = std::make_unique<KivThread>();
        mMonitorStop.clear();
        mMonitorThread->startThread(int(kPeriod.count()), onMonitorScreen, this);
        return true;
    }
    if (!hasCapturePipeline())
        KIVLOG(LOG_LEVEL_ERROR, "failed to create screen capture pipeline");
    else
        KIVLOG(LOG_LEVEL_ERROR, "failed to set screen capture pipeline to playing");
    if (!mErrorReported.exchange(true))
        Q_EMIT sourceError(getId());
    stopScreenCapturePipeline();
    mRetryThread = std::make_unique<KivThread>();
    mRetryStop.clear();
    mRetryThread->startThread(int(kPeriod.count()), onRetryScreenCapture, this);
    return false;
}

// The pipeline changes state on a reference of its own, outside the pipeline's lock: a release
// meanwhile is refused by the change or follows it.
bool ScreenCaptureSource::startCapture()
{
    KivGst::Handle<GstElement> pipeline;
    {
        QMutexLocker lock(&mPipelineLock);
        if (!mCapturePipeline)
            return false;
        pipeline = KivGst::share(mCapturePipeline.get());
        QMutexLocker starting(&mStartLock);
        mStartingReader = KivGst::share(mShareReader);
        mStartingSince.start();
    }
    const bool started = GraphHelper::changePipelineState(pipeline.get(), GST_STATE_PLAYING);
    QMutexLocker starting(&mStartLock);
    mStartingReader.reset();
    return started;
}

void ScreenCaptureSource::startShareCapture()
{
    mStartThread.reset();
    mStartThread = std::make_unique<KivThread>();
    mStartThread->startThread(0, onStartShareCapture, this);
}

// A stream that does not start is over, as one the desktop ended: the watch then marks the source failed.
int ScreenCaptureSource::onStartShareCapture(void* data)
{
    auto* self = static_cast<ScreenCaptureSource*>(data);
    if (self->startCapture()) {
        KIVLOG(LOG_LEVEL_INFO, "the desktop's stream of source %d plays", self->getId());
        return 0;
    }
    KIVLOG(LOG_LEVEL_ERROR, "the desktop's stream did not start for source %d; the source is marked failed", self->getId());
    self->mShareEnded = true;
    return 0;
}

// The reader stops waiting for its stream, and the remote's socket is shut so that its close
// does not wait on the far end either; the share is lost with it, as its start is given up.
void ScreenCaptureSource::interruptStart()
{
    QMutexLocker starting(&mStartLock);
    if (!mStartingReader || !GST_IS_BASE_SRC(mStartingReader.get()))
        return;
    KIVLOG(LOG_LEVEL_WARNING, "the start of the desktop's stream of source %d is given up after %lld ms", getId(),
           qlonglong(mStartingSince.elapsed()));
    GstBaseSrc* reader = GST_BASE_SRC(mStartingReader.get());
    if (GST_BASE_SRC_GET_CLASS(reader)->unlock)
        GST_BASE_SRC_GET_CLASS(reader)->unlock(reader);
    if (mScreen.pipeWireRemote.isValid())
        ::shutdown(mScreen.pipeWireRemote.fd(), SHUT_RDWR);
}

bool ScreenCaptureSource::startOverdue()
{
    QMutexLocker starting(&mStartLock);
    return mStartingReader && mStartingSince.elapsed() > kShareStartBoundMs;
}

int ScreenCaptureSource::findCapturePosition(QSize& monitor)
{
    if (mScreen.isShared()) {
        // A share the desktop ended does not come back: only its picker starts a new one.
        if (mShareEnded)
            return -1;
        monitor = QSize(mScreen.width, mScreen.height);
        mCapturedId = mScreen.id;
        return 0;
    }
    QList<KivGstScreen> screens;
    if (!getScreens(screens)) {
        KIVLOG(LOG_LEVEL_ERROR, "screen capture is not supported");
        return -1;
    }
    if (screens.isEmpty()) {
        if (!mWaitForScreen)
            KIVLOG(LOG_LEVEL_ERROR, "cannot find the screen id %d", mScreen.id);
        return -1;
    }
    int position = -1;
    for (int i = 0; i < screens.size() && position < 0; ++i) {
        if (screens[i].id == mScreen.id)
            position = i;
    }
    if (position < 0) {
        if (mWaitForScreen)
            return -1;
        KIVLOG(LOG_LEVEL_WARNING, "cannot find the screen id %d, use the first available screen",
               mScreen.id);
        position = 0;
    }
    monitor = QSize(screens[position].width, screens[position].height);
    mCapturedId = screens[position].id;
    return position;
}

bool ScreenCaptureSource::createScreenCapturePipeline()
{
    QSize monitor;
    const int position = findCapturePosition(monitor);
    if (position < 0)
        return false;
    {
        QMutexLocker lock(&mOverlayLock);
        mCapturedSize = monitor;
    }
    updateSourceInfo(monitor);
    QMutexLocker lock(&mPipelineLock);
    if (buildCapturePipeline(position, monitor))
        return true;
    lock.unlock();
    releaseCapturePipeline();
    return false;
}

// avfvideosrc ! capsfilter [! videoscale ! capsfilter] ! appsink, scaled only when the monitor
// is larger than the output.
bool ScreenCaptureSource::buildCapturePipeline(int position, const QSize& monitor)
{
    if (mCapturePipeline) {
        // What an earlier attempt left behind.
        gst_element_set_state(mCapturePipeline.get(), GST_STATE_NULL);
        mCapturePipeline.reset();
    }
    const QSize output = getSourceInfo().getSize();
    QList<ElementDescriptor> list = mScreen.isShared() ? sharedCapture() : monitorCapture(position);
    if (output != monitor) {
        ElementDescriptor scaled("capsfilter");
        scaled.addProperty("caps", QStringLiteral("video/x-raw, width=%1, height=%2")
                                       .arg(output.width())
                                       .arg(output.height())
                                       .toUtf8()
                                       .constData());
        list << ElementDescriptor("videoscale") << scaled;
    }
    ElementDescriptor sink("appsink");
    sink.addProperty("sync", false);
    sink.addProperty("emit-signals", true);
    // The frame handed on is the graph's to keep: the sink holds none of its own.
    sink.addProperty("enable-last-sample", false);
    list << sink;
    // Handed in as it is: the helper refuses to build over a pipeline that exists.
    GstElement* pipeline = mCapturePipeline.get();
    if (!GraphHelper::createTransformPipeline(&pipeline, list, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create screen capture pipeline");
        return false;
    }
    mCapturePipeline.reset(pipeline);
    mCaptureSink = list.last().getElement();
    mShareReader = mScreen.isShared() ? list.first().getElement() : nullptr;
    mNewSampleHandler = g_signal_connect(mCaptureSink, "new-sample", G_CALLBACK(frameCb), this);
    mCapsProber = std::make_unique<GstPadProber>(list.first().getElement(), "src");
    if (!mCapsProber->start(GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, changeCapsCallback, this, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to probe resolution change event");
        return false;
    }
    return true;
}

QList<ElementDescriptor> ScreenCaptureSource::monitorCapture(int position)
{
    ElementDescriptor capture("avfvideosrc");
    capture.addProperty("capture-screen", true);
    capture.addProperty("device-index", position);
    ElementDescriptor format("capsfilter");
    format.addProperty("caps", getScreenCapsString(true).toUtf8().constData());
    return {capture, format};
}

// The desktop's stream, read from its node on the share's remote. The converter passes frames
// on untouched where the desktop already gives the captured format. Frames on the desktop's own
// files stay in its buffers, and the relay copies them only while the graph holds as many as the
// stream can spare; frames in PipeWire's own mapping the reader copies (see relaySharedFrame).
QList<ElementDescriptor> ScreenCaptureSource::sharedCapture()
{
    ElementDescriptor capture("pipewiresrc");
    capture.addProperty("fd", mScreen.pipeWireRemote.fd());
    capture.addProperty("path", QByteArray::number(mScreen.pipeWireNode).constData());
    capture.addProperty("min-buffers", kShareBuffers);
    ElementDescriptor format("capsfilter");
    format.addProperty("caps", QStringLiteral("video/x-raw, format=%1")
                                   .arg(GraphHelper::getVideoFormatName(capturedFormat(mVideoOutput)))
                                   .toUtf8()
                                   .constData());
    return {capture, ElementDescriptor("videoconvert"), format};
}

bool ScreenCaptureSource::isTargetThere()
{
    if (!mScreen.isShared())
        return isListed(mCapturedId);
    watchShare();
    return !mShareEnded;
}

// The desktop's stream ends when the desktop ends the share or its node goes away: the capture
// pipeline then says so on its bus.
void ScreenCaptureSource::watchShare()
{
    QMutexLocker lock(&mPipelineLock);
    if (!mCapturePipeline || mShareEnded)
        return;
    g_autoptr(GstBus) bus = gst_element_get_bus(mCapturePipeline.get());
    g_autoptr(GstMessage) message = gst_bus_pop_filtered(bus, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS));
    // A stream whose node went away stops its reader's loop without a word.
    if (!message && !readerStopped())
        return;
    KIVLOG(LOG_LEVEL_WARNING, "the desktop's screen share of source %d ended", getId());
    mShareEnded = true;
}

// The reader's streaming loop pauses when its stream stops streaming, while its pipeline plays.
bool ScreenCaptureSource::readerStopped()
{
    if (!mShareReader)
        return false;
    GstState state = GST_STATE_NULL;
    if (gst_element_get_state(mCapturePipeline.get(), &state, nullptr, 0) != GST_STATE_CHANGE_SUCCESS || state != GST_STATE_PLAYING)
        return false;
    g_autoptr(GstPad) pad = gst_element_get_static_pad(mShareReader, "src");
    return pad && GST_PAD_TASK(pad) && gst_pad_get_task_state(pad) == GST_TASK_PAUSED;
}

void ScreenCaptureSource::endShare()
{
    if (!mScreen.isShared() || mShareEnded.exchange(true))
        return;
    KIVLOG(LOG_LEVEL_WARNING, "the desktop ended the screen share of source %d", getId());
}

// The prober, the frame handler and the pipeline; the error streak ends with a released pipeline.
void ScreenCaptureSource::releaseCapturePipeline(bool endErrorStreak)
{
    QMutexLocker lock(&mPipelineLock);
    mCapsProber.reset();
    if (!mCapturePipeline)
        return;
    disconnectNewSample();
    gst_element_set_state(mCapturePipeline.get(), GST_STATE_NULL);
    mCapturePipeline.reset();
    mCaptureSink = nullptr;
    mShareReader = nullptr;
    // The streaming thread that used the lender has stopped.
    mFrameLender->forgetMappings();
    if (endErrorStreak)
        mErrorReported = false;
}

void ScreenCaptureSource::stopScreenCapturePipeline()
{
    {
        QMutexLocker lock(&mPipelineLock);
        mCapsProber.reset();
    }
    interruptStart();
    mStartThread.reset();
    mRetryStop.raise();
    mRetryThread.reset();
    releaseCapturePipeline();
}

void ScreenCaptureSource::disconnectNewSample()
{
    const gulong handler = mNewSampleHandler.exchange(0);
    if (handler != 0 && mCaptureSink)
        g_signal_handler_disconnect(mCaptureSink, handler);
}

bool ScreenCaptureSource::hasCapturePipeline()
{
    QMutexLocker lock(&mPipelineLock);
    return mCapturePipeline != nullptr;
}

bool ScreenCaptureSource::removeGraph(GstElement* pipeline)
{
    QMutexLocker lock(&mCaptureLock);
    interruptStart();
    mMonitorStop.raise();
    mMonitorThread.reset();
    stopScreenCapturePipeline();
    if (mSourceElement)
        g_signal_handlers_disconnect_by_data(mSourceElement, this);
    if (!Source::removeGraph(pipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove graph");
        return false;
    }
    mNeedData = false;
    mDecodeOutputElement = nullptr;
    return true;
}

// The capture's streaming thread: each frame goes to the graph, stamped there on arrival.
GstFlowReturn ScreenCaptureSource::frameCb(GstElement* sink, gpointer data)
{
    auto* self = static_cast<ScreenCaptureSource*>(data);
    if (self->mScreen.isShared())
        return self->relaySharedFrame(sink);
    return relayUnstampedSample(sink, self->mSourceElement, self->mNeedData);
}

// A frame of the desktop's stream goes on in PipeWire's buffer or as a copy, as the lender has it.
GstFlowReturn ScreenCaptureSource::relaySharedFrame(GstElement* sink)
{
    GstSample* pulled = nullptr;
    g_signal_emit_by_name(sink, "pull-sample", &pulled);
    KivGst::Handle<GstSample> sample = KivGst::adopt(pulled);
    GstBuffer* frame = sample ? gst_sample_get_buffer(sample.get()) : nullptr;
    if (!frame)
        return GST_FLOW_OK;
    // Read outside PipeWire's lock, such a frame could be unmapped under the reader: it is left
    // unread, and the reader copies the next ones.
    if (SharedFrameLender::inStreamMapping(frame) && mShareReader) {
        KIVLOG(LOG_LEVEL_INFO, "the desktop's frames are in PipeWire's own memory: the reader copies them");
        g_object_set(mShareReader, "always-copy", TRUE, nullptr);
        return GST_FLOW_OK;
    }
    if (!mNeedData || !mSourceElement)
        return GST_FLOW_OK;
    KivGst::Handle<GstBuffer> handed = mFrameLender->hand(frame, gst_sample_get_caps(sample.get()));
    if (!handed)
        return GST_FLOW_OK;
    GstFlowReturn flow = GST_FLOW_OK;
    g_signal_emit_by_name(mSourceElement, "push-buffer", handed.get(), &flow);
    return GST_FLOW_OK;
}

// A monitor whose size changed stops feeding the graph, which rebuilds the source; a monitor
// that went away leaves an empty description.
GstPadProbeReturn ScreenCaptureSource::changeCapsCallback(GstPad*, GstPadProbeInfo* info,
                                                          gpointer data)
{
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (!event || GST_EVENT_TYPE(event) != GST_EVENT_CAPS)
        return GST_PAD_PROBE_OK;
    auto* self = static_cast<ScreenCaptureSource*>(data);
    // The event carries the caps that the pad takes with it.
    GstCaps* caps = nullptr;
    gst_event_parse_caps(event, &caps);
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get new caps");
        return GST_PAD_PROBE_OK;
    }
    const GstStructure* structure = gst_caps_get_structure(caps, 0);
    int width = 0;
    int height = 0;
    const bool sized = structure && gst_structure_get_int(structure, "width", &width)
        && gst_structure_get_int(structure, "height", &height);
    if (!structure)
        KIVLOG(LOG_LEVEL_ERROR, "failed to get new caps information");
    if (!sized)
        return GST_PAD_PROBE_OK;
    QMutexLocker lock(&self->mOverlayLock);
    if (QSize(width, height) == self->mCapturedSize)
        return GST_PAD_PROBE_OK;
    KIVLOG(LOG_LEVEL_INFO, "screen %d changed from %dx%d to %dx%d", self->mScreen.id,
           self->mCapturedSize.width(), self->mCapturedSize.height(), width, height);
    self->disconnectNewSample();
    lock.unlock();
    // The streaming thread never takes the pipeline's lock: a release holds it while it stops this thread.
    const bool there = self->mScreen.isShared() ? !self->mShareEnded : self->isListed(self->mCapturedId);
    if (there) {
        Q_EMIT self->resolutionChanged(self);
        return GST_PAD_PROBE_OK;
    }
    lock.relock();
    self->mSourceInfo.setSize(QSize(0, 0));
    return GST_PAD_PROBE_OK;
}

void ScreenCaptureSource::needData(GstElement*, guint, gpointer source)
{
    static_cast<ScreenCaptureSource*>(source)->mNeedData = true;
}

void ScreenCaptureSource::enoughData(GstElement*, gpointer source)
{
    static_cast<ScreenCaptureSource*>(source)->mNeedData = false;
}

void ScreenCaptureSource::reportError()
{
    mErrorReported = true;
    Q_EMIT sourceError(getId());
    Q_EMIT resolutionChanged(this);
}

void ScreenCaptureSource::reportRecovery()
{
    mErrorReported = false;
    Q_EMIT sourceRecovery(getId());
    Q_EMIT resolutionChanged(this);
}

// The graph-side element forgets what the stopped capture had queued.
void ScreenCaptureSource::flushGraphSide()
{
    if (!mSourceElement)
        return;
    gst_element_send_event(mSourceElement, gst_event_new_flush_start());
    gst_element_send_event(mSourceElement, gst_event_new_flush_stop(TRUE));
}

// The monitor thread: a capture whose monitor is gone is stopped and reported; a monitor that
// is back while nothing captures it is reported as recovered, which ends the watch.
int ScreenCaptureSource::onMonitorScreen(void* data)
{
    auto* self = static_cast<ScreenCaptureSource*>(data);
    while (!self->mMonitorStop.isRaised()) {
        if (self->startOverdue())
            self->interruptStart();
        const bool capturing = self->hasCapturePipeline();
        const bool listed = self->isTargetThere();
        if (listed && !capturing) {
            self->reportRecovery();
            return 0;
        }
        if (!listed && capturing) {
            self->stopScreenCapturePipeline();
            self->flushGraphSide();
            self->reportError();
        }
        self->mMonitorStop.waitFor(kPeriod);
    }
    return 0;
}

// The retry thread: builds and starts the capture once a second until it runs; the running
// capture is left for the graph's rebuild of the source.
int ScreenCaptureSource::onRetryScreenCapture(void* data)
{
    auto* self = static_cast<ScreenCaptureSource*>(data);
    while (!self->mRetryStop.isRaised() && !self->mShareEnded) {
        if (self->createScreenCapturePipeline() && self->startCapture()) {
            self->reportRecovery();
            return 0;
        }
        self->releaseCapturePipeline(false);
        self->mRetryStop.waitFor(kPeriod);
    }
    return 0;
}
