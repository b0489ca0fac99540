#include "source/media/UriDecodePipeline.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/helpers/ImageHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/system/KivFirstStartPlugins.h"
#include "core/system/KivAllocatorArenas.h"
#include "core/system/KivUsableProcessors.h"
#include "core/handles/KivThread.h"

#include <gst/base/gstbasesink.h>

#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>


#define KIV_LOG_MODULE "UriDecodePipeline"

namespace {

// Workers are swapped out under this lock and deleted outside it, since deleting one waits for
// its task, which may itself start or release workers.
QMutex workerLock;

// A loaded machine may take many seconds to hand over the first frame: that start is slow, not failed.
constexpr GstClockTime kStartStateTimeout = 20 * GST_SECOND;

constexpr GstClockTime kLongestLateness = 500 * GST_MSECOND;

// How long the removal of a bus watch waits for the engine's main loop to take it.
constexpr auto kWatchRemovalTimeout = std::chrono::seconds(10);

// A film's video decoder left to its own count starts a thread, and a frame held by each, for
// every processor of the machine, also those this process may not run on: on two of sixteen, a
// 720p film's decoder held 16 threads and tens of megabytes more, built again at every play.
void holdDecoderToProcessors(GstBin*, GstBin*, GstElement* element, gpointer)
{
    GstElementFactory* factory = gst_element_get_factory(element);
    const char* klass = factory ? gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS) : nullptr;
    if (!klass || !std::strstr(klass, "Decoder") || !std::strstr(klass, "Video"))
        return;
    GParamSpec* threads = g_object_class_find_property(G_OBJECT_GET_CLASS(element), "max-threads");
    if (!threads || threads->value_type != G_TYPE_INT)
        return;
    const int processors = KivUsableProcessors::count();
    if (processors > 0)
        g_object_set(element, "max-threads", processors, nullptr);
}

struct WatchRemoval {
    guint watch = 0;
    std::mutex lock;
    std::condition_variable removed;
    bool done = false;
};

// The bus is watched on the engine's main loop, which the owner of the pipeline does not run. The
// watch is removed on that loop, and this waits for it: no message is still being handled once it
// returns. Removed from another thread alone, a watch could still be handling the end of a repeated
// film, which builds the pipeline anew: after its owner's teardown, or on an object gone. Without a
// watch it only waits for the message under way, which may have taken the watch itself. False when
// the loop did not come to it in time: a message may still be handled there.
bool passMainLoop(guint watch)
{
    GMainContext* context = g_main_context_default();
    if (g_main_context_acquire(context)) {
        if (watch)
            g_source_remove(watch);
        g_main_context_release(context);
        return true;
    }
    auto removal = std::make_shared<WatchRemoval>();
    removal->watch = watch;
    g_main_context_invoke_full(
        context, G_PRIORITY_HIGH,
        +[](gpointer data) -> gboolean {
            auto& held = *static_cast<std::shared_ptr<WatchRemoval>*>(data);
            if (held->watch)
                g_source_remove(held->watch);
            std::lock_guard<std::mutex> lock(held->lock);
            held->done = true;
            held->removed.notify_all();
            return G_SOURCE_REMOVE;
        },
        new std::shared_ptr<WatchRemoval>(removal),
        +[](gpointer data) { delete static_cast<std::shared_ptr<WatchRemoval>*>(data); });
    std::unique_lock<std::mutex> lock(removal->lock);
    if (removal->removed.wait_for(lock, kWatchRemovalTimeout, [&] { return removal->done; }))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "the main loop did not remove the bus watch in time");
    return false;
}

KivThread* takeWorker(KivThread** worker)
{
    QMutexLocker lock(&workerLock);
    // A worker is never deleted from its own thread; the next start or the destructor does it.
    if (*worker == QThread::currentThread())
        return nullptr;
    return std::exchange(*worker, nullptr);
}

void releaseWorker(KivThread** worker)
{
    delete takeWorker(worker);
}

// Waits for a state change under way; a change still pending at the bound is a failure, never a success.
bool settledState(GstElement* pipeline, GstState state)
{
    GstState current = GST_STATE_VOID_PENDING;
    const GstStateChangeReturn result
        = gst_element_get_state(pipeline, &current, nullptr, kStartStateTimeout);
    if (result == GST_STATE_CHANGE_SUCCESS && current == state)
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "graph did not reach state %d (result %d, state %d)", state, result, current);
    return false;
}

// Sets the state and waits until the pipeline holds it, or reports why not.
bool settleState(GstElement* pipeline, GstState state)
{
    if (gst_element_set_state(pipeline, state) == GST_STATE_CHANGE_FAILURE) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set graph to state %d", state);
        return false;
    }
    return settledState(pipeline, state);
}

} // namespace

UriDecodePipeline::UriDecodePipeline(const QUrl& mrl) : mMrl(mrl)
{
    // A password or a passphrase in the locator stays out of the log.
    KIVLOG(LOG_LEVEL_DEBUG, "mrl: %s",
           qPrintable(mMrl.toDisplayString(QUrl::RemovePassword | QUrl::RemoveQuery)));
}

UriDecodePipeline::~UriDecodePipeline()
{
    if (!takeDown(true))
        KIVLOG(LOG_LEVEL_ERROR, "the decode pipeline is deleted while the main loop may still handle its message");
    releaseWorker(&mStartWorker);
    releaseWorker(&mEndWorker);
    releaseWorker(&mFailureWorker);
}

void UriDecodePipeline::release(UriDecodePipeline* pipeline)
{
    if (!pipeline)
        return;
    pipeline->detachOwner();
    if (pipeline->takeDown(true)) {
        delete pipeline;
        return;
    }
    // Deleted on the loop, after the message it still handles: it calls its owner no more.
    KIVLOG(LOG_LEVEL_ERROR, "the decode pipeline is left to the main loop, which still handles its message");
    g_main_context_invoke(
        nullptr,
        +[](gpointer data) -> gboolean {
            delete static_cast<UriDecodePipeline*>(data);
            return G_SOURCE_REMOVE;
        },
        pipeline);
}

// From here on, nothing of this pipeline reaches its owner, nor plays the media again.
void UriDecodePipeline::detachOwner()
{
    mRepeat = false;
    mReadyPending = false;
    disconnect(this, &UriDecodePipeline::ready, nullptr, nullptr);
    disconnect(this, &UriDecodePipeline::end, nullptr, nullptr);
    QMutexLocker lock(&mCallbackLock);
    mNewMediaCb = nullptr;
    mFrameCb = nullptr;
    mUserData = nullptr;
    mReadyCb = nullptr;
    mReadyUserData = nullptr;
}

void UriDecodePipeline::setCallback(NewMediaCallback newMediaCb, FrameCallback frameCb, void* userData)
{
    QMutexLocker lock(&mCallbackLock);
    mNewMediaCb = newMediaCb;
    mFrameCb = frameCb;
    mUserData = userData;
}

void UriDecodePipeline::setReadyCallback(ReadyCallback readyCb, void* userData)
{
    QMutexLocker lock(&mCallbackLock);
    mReadyCb = readyCb;
    mReadyUserData = userData;
}

void UriDecodePipeline::enableRepeat(bool repeat)
{
    KIVLOG(LOG_LEVEL_DEBUG, "repeat: %s", repeat ? "true" : "false");
    mRepeat = repeat;
}

bool UriDecodePipeline::createPipeline()
{
    deletePipeline();
    // The last play's decoder freed its frames and contexts among the canvas's blocks: a repeated
    // film would leave megabytes more resident at every play.
    KivAllocatorArenas::giveBack();
    QMutexLocker lock(&mPipelineLock);
    mStreamFailed = false;
    mPipeline.reset(gst_pipeline_new(nullptr));
    if (!mPipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create uridecodebin graph");
        return false;
    }
    g_signal_connect(mPipeline.get(), "deep-element-added", G_CALLBACK(holdDecoderToProcessors), nullptr);
    if (!addBusWatch() || !addDecodeBin()) {
        lock.unlock();
        deletePipeline();
        return false;
    }
    return true;
}

bool UriDecodePipeline::addBusWatch()
{
    mBus.reset(gst_pipeline_get_bus(GST_PIPELINE(mPipeline.get())));
    if (!mBus) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get graph bus");
        return false;
    }
    mBusWatchId = gst_bus_add_watch(mBus.get(), busMessageCb, this);
    return true;
}

bool UriDecodePipeline::addDecodeBin()
{
    // What it plugs comes from the whole registry: a first start's is completed first.
    KivFirstStartPlugins::waitUntilComplete("a film's decoding");
    ElementDescriptor descriptor(QStringLiteral("uridecodebin"));
    descriptor.addProperty(QStringLiteral("uri"), mMrl.toString(QUrl::FullyEncoded).toUtf8().constData());
    descriptor.addProperty(QStringLiteral("message-forward"), true);
    descriptor.conncetSignal(QStringLiteral("pad-added"), G_CALLBACK(newPadCb), this);
    descriptor.conncetSignal(QStringLiteral("no-more-pads"), G_CALLBACK(noMorePadCb), this);
    if (!GraphHelper::addElementToPipeline(mPipeline.get(), descriptor)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add uridecodebin");
        return false;
    }
    return true;
}

bool UriDecodePipeline::runPipeline(bool autoPlay)
{
    KIVLOG(LOG_LEVEL_DEBUG, "auto play: %s", autoPlay ? "true" : "false");
    QMutexLocker lock(&mPipelineLock);
    if (!mPipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "graph does not exist");
        return false;
    }
    const GstStateChangeReturn result = gst_element_set_state(mPipeline.get(), GST_STATE_PAUSED);
    if (result == GST_STATE_CHANGE_FAILURE) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set graph to paused");
        return false;
    }
    if (result != GST_STATE_CHANGE_NO_PREROLL) {
        mPrerollable = true;
        KIVLOG(LOG_LEVEL_DEBUG, "it is a prerollable media");
        mAutoPlay = autoPlay;
        return true;
    }
    mPrerollable = false;
    KIVLOG(LOG_LEVEL_DEBUG, "it is not a prerollable media");
    if (!autoPlay)
        KIVLOG(LOG_LEVEL_WARNING, "set to auto play because it is a non-prerollable media");
    mAutoPlay = true;
    if (gst_element_set_state(mPipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set graph to playing");
        return false;
    }
    return true;
}

bool UriDecodePipeline::resume()
{
    return changePipelineState(GST_STATE_PLAYING);
}

bool UriDecodePipeline::pause()
{
    return changePipelineState(GST_STATE_PAUSED);
}

bool UriDecodePipeline::changePipelineState(GstState state)
{
    QMutexLocker lock(&mPipelineLock);
    if (!mPipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "graph does not exist");
        return false;
    }
    if (!GraphHelper::changePipelineState(mPipeline.get(), state)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set graph to state %d", state);
        return false;
    }
    return true;
}

void UriDecodePipeline::newPadCb(GstElement*, GstPad* pad, gpointer data)
{
    auto* self = static_cast<UriDecodePipeline*>(data);
    if (self->connectPad(pad))
        return;
    {
        QMutexLocker lock(&self->mPipelineLock);
        self->mStreamFailed = true;
    }
    {
        // A teardown under way waits for this very thread: a second one is not needed.
        QMutexLocker lock(&workerLock);
        if (self->mFailureWorker && !self->mFailureWorker->isFinished())
            return;
    }
    // The pipeline cannot be stopped from one of its own streaming threads.
    self->startWorker(&self->mFailureWorker, onPadFailure);
}

bool UriDecodePipeline::connectPad(GstPad* pad)
{
    QMutexLocker pipelineLock(&mPipelineLock);
    QMutexLocker callbackLock(&mCallbackLock);
    if (!mPipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "graph does not exist");
        return true; // torn down already: nothing left to fail
    }
    const KIV_MEDIA_TYPE type = GraphHelper::getPadType(pad);
    if (!connectAppSink(pad, type))
        return false;
    if (!mNewMediaCb)
        return true;
    KivGst::Handle<GstCaps> caps = KivGst::adopt(gst_pad_get_current_caps(pad));
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get caps from pad");
        return false;
    }
    const bool accepted = mNewMediaCb(type, caps.get(), mUserData);
    if (!accepted)
        KIVLOG(LOG_LEVEL_ERROR, "failed to set new media");
    return accepted;
}

bool UriDecodePipeline::connectAppSink(GstPad* pad, KIV_MEDIA_TYPE type)
{
    GstElement* sink = GraphHelper::addElementToPipeline(mPipeline.get(), "appsink", nullptr);
    if (!sink) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create appsink");
        return false;
    }
    g_object_set(sink, "sync", TRUE, "emit-signals", TRUE, nullptr);
    const bool video = type == KIV_MEDIA_TYPE_VIDEO;
    g_signal_connect(sink, "new-sample", video ? G_CALLBACK(videoFrameCb) : G_CALLBACK(audioFrameCb), this);
    // A paused film shows its first frame. Its first sound is played once it plays: handed over
    // at the preroll too, it would come twice, and the second time take the place of the sound
    // after it.
    if (mPrerollable && video)
        g_signal_connect(sink, "new-preroll", G_CALLBACK(videoPrerollCb), this);
    if (video) {
        mVideoAppSink = KivGst::share(sink);
    }
    if (!GraphHelper::connect(pad, sink)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to appsink");
        return false;
    }
    gst_element_set_state(sink, GST_STATE_PAUSED);
    return true;
}

int UriDecodePipeline::onPadFailure(void* data)
{
    auto* self = static_cast<UriDecodePipeline*>(data);
    self->deletePipeline();
    self->reportReady(false);
    return 0;
}

void UriDecodePipeline::noMorePadCb(GstElement*, gpointer data)
{
    auto* self = static_cast<UriDecodePipeline*>(data);
    self->startWorker(&self->mStartWorker, onStart);
}

void UriDecodePipeline::startWorker(KivThread** worker, int (*task)(void*))
{
    releaseWorker(worker);
    auto* started = new KivThread();
    {
        QMutexLocker lock(&workerLock);
        *worker = started;
    }
    started->startThread(0, task, this);
}

int UriDecodePipeline::onStart(void* data)
{
    auto* self = static_cast<UriDecodePipeline*>(data);
    if (self->start())
        return 0;
    self->deletePipeline();
    self->reportReady(false);
    return 0;
}

bool UriDecodePipeline::start()
{
    QMutexLocker lock(&mPipelineLock);
    if (!mPipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "graph does not exist");
        return false;
    }
    // A stream that failed tears the pipeline down; it must not be reported ready before.
    if (mStreamFailed) {
        KIVLOG(LOG_LEVEL_ERROR, "a stream of the media failed");
        return false;
    }
    if (mPrerollable) {
        if (!settleState(mPipeline.get(), GST_STATE_PAUSED)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to set graph to paused");
            return false;
        }
        gint64 duration = -1;
        if (!gst_element_query_duration(mPipeline.get(), GST_FORMAT_TIME, &duration)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to get media duration");
            return false;
        }
        mDuration = duration;
        if (!seek(0)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to seek the media");
            return false;
        }
        // Readiness means the first frame has been handed over, also after the seek's flush.
        if (!settledState(mPipeline.get(), GST_STATE_PAUSED)) {
            KIVLOG(LOG_LEVEL_ERROR, "the first frame did not come after the seek");
            return false;
        }
        if (!mAutoPlay) {
            reportReady(true);
            return true;
        }
    }
    if (!settleState(mPipeline.get(), GST_STATE_PLAYING)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set graph to playing");
        return false;
    }
    reportReady(true);
    return true;
}

int UriDecodePipeline::onEnd(void* data)
{
    Q_EMIT static_cast<UriDecodePipeline*>(data)->end();
    return 0;
}

void UriDecodePipeline::reportReady(bool ok)
{
    if (!mReadyPending.exchange(false))
        return;
    ReadyCallback readyCb = nullptr;
    void* userData = nullptr;
    {
        QMutexLocker lock(&mCallbackLock);
        readyCb = mReadyCb;
        userData = mReadyUserData;
    }
    if (readyCb)
        readyCb(ok, userData);
    else
        Q_EMIT ready(ok);
}

gboolean UriDecodePipeline::busMessageCb(GstBus*, GstMessage* message, gpointer data)
{
    static_cast<UriDecodePipeline*>(data)->onBusMessage(message);
    return TRUE;
}

void UriDecodePipeline::onBusMessage(GstMessage* message)
{
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
        KIVLOG(LOG_LEVEL_ERROR, "receive error message!!!! stop pipeline");
        deletePipeline();
        reportReady(false);
        return;
    }
    if (GST_MESSAGE_TYPE(message) != GST_MESSAGE_EOS)
        return;
    if (!mRepeat) {
        startWorker(&mEndWorker, onEnd);
        return;
    }
    if (!createPipeline() || !runPipeline(true))
        KIVLOG(LOG_LEVEL_ERROR, "failed to play the media again");
}

// How long after its time on the clock a playing sink hands the sample over: the sink's thread
// wakes late on a busy machine. Bounded, so that a pipeline stalled for long does not have its
// buffers stamped far back.
GstClockTime UriDecodePipeline::lateness(GstElement* sink, GstSample* sample)
{
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    const GstSegment* segment = gst_sample_get_segment(sample);
    KivGst::Handle<GstClock> clock = KivGst::adopt(gst_element_get_clock(sink));
    if (!buffer || !segment || !clock || !GST_BUFFER_PTS_IS_VALID(buffer))
        return 0;
    const GstClockTime running = gst_segment_to_running_time(segment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
    if (!GST_CLOCK_TIME_IS_VALID(running))
        return 0;
    const GstClockTime due = gst_element_get_base_time(sink) + running + gst_base_sink_get_latency(GST_BASE_SINK(sink));
    const GstClockTime now = gst_clock_get_time(clock.get());
    return now > due ? std::min(now - due, kLongestLateness) : 0;
}

GstFlowReturn UriDecodePipeline::deliverSample(GstElement* sink, const char* action, KIV_MEDIA_TYPE type)
{
    GstSample* pulled = nullptr;
    g_signal_emit_by_name(sink, action, &pulled);
    KivGst::Handle<GstSample> sample = KivGst::adopt(pulled);
    if (!sample)
        return GST_FLOW_OK;
    const bool playing = g_str_equal(action, "pull-sample");
    const GstClockTime late = playing ? lateness(sink, sample.get()) : 0;
    QMutexLocker lock(&mCallbackLock);
    if (mFrameCb)
        mFrameCb(type, gst_sample_get_buffer(sample.get()), late, mUserData);
    return GST_FLOW_OK;
}

GstFlowReturn UriDecodePipeline::videoFrameCb(GstElement* sink, gpointer data)
{
    return static_cast<UriDecodePipeline*>(data)->deliverSample(sink, "pull-sample", KIV_MEDIA_TYPE_VIDEO);
}

GstFlowReturn UriDecodePipeline::videoPrerollCb(GstElement* sink, gpointer data)
{
    return static_cast<UriDecodePipeline*>(data)->deliverSample(sink, "pull-preroll", KIV_MEDIA_TYPE_VIDEO);
}

GstFlowReturn UriDecodePipeline::audioFrameCb(GstElement* sink, gpointer data)
{
    return static_cast<UriDecodePipeline*>(data)->deliverSample(sink, "pull-sample", KIV_MEDIA_TYPE_AUDIO);
}

bool UriDecodePipeline::seek(qint64 ms)
{
    KIVLOG(LOG_LEVEL_DEBUG, "position: %lld", static_cast<long long>(ms));
    QMutexLocker lock(&mPipelineLock);
    if (!mPipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "graph does not exist");
        return false;
    }
    if (!mPrerollable) {
        KIVLOG(LOG_LEVEL_ERROR, "unsupport to seek a live media stream");
        return false;
    }
    if (!gst_element_seek(mPipeline.get(), 1.0, GST_FORMAT_TIME, GST_SEEK_FLAG_FLUSH, GST_SEEK_TYPE_SET,
                          ms * GST_MSECOND, GST_SEEK_TYPE_NONE, -1)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to seek the media");
        return false;
    }
    return true;
}

qint64 UriDecodePipeline::getPosition()
{
    QMutexLocker lock(&mPipelineLock);
    if (!mPipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "graph does not exist");
        return -1;
    }
    gint64 position = 0;
    if (!gst_element_query_position(mPipeline.get(), GST_FORMAT_TIME, &position)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get position");
        return -1;
    }
    return position / GST_MSECOND;
}

qint64 UriDecodePipeline::getDuration() const
{
    const gint64 duration = mDuration;
    return duration < 0 ? 0 : duration / GST_MSECOND;
}

void UriDecodePipeline::flushLastSample()
{
    QMutexLocker pipelineLock(&mPipelineLock);
    QMutexLocker callbackLock(&mCallbackLock);
    if (mReadyPending) {
        KIVLOG(LOG_LEVEL_DEBUG, "the graph is not ready");
        return;
    }
    if (!mVideoAppSink) {
        KIVLOG(LOG_LEVEL_ERROR, "the video pad does not exist");
        return;
    }
    if (!mFrameCb) {
        KIVLOG(LOG_LEVEL_ERROR, "frameCb is nullptr");
        return;
    }
    GstSample* last = nullptr;
    g_object_get(mVideoAppSink.get(), "last-sample", &last, nullptr);
    KivGst::Handle<GstSample> sample = KivGst::adopt(last);
    if (!sample) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sample");
        return;
    }
    if (GstBuffer* buffer = gst_sample_get_buffer(sample.get()))
        mFrameCb(KIV_MEDIA_TYPE_VIDEO, buffer, 0, mUserData);
    else
        KIVLOG(LOG_LEVEL_ERROR, "failed to get buffer");
}

bool UriDecodePipeline::saveLastSampleToImage(IMAGE_FORMAT format, const QString& path)
{
    QMutexLocker lock(&mPipelineLock);
    if (!mVideoAppSink) {
        KIVLOG(LOG_LEVEL_ERROR, "the graph is not ready");
        return false;
    }
    GstSample* last = nullptr;
    g_object_get(mVideoAppSink.get(), "last-sample", &last, nullptr);
    KivGst::Handle<GstSample> sample = KivGst::adopt(last);
    if (!sample) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sample");
        return false;
    }
    GstCaps* caps = gst_sample_get_caps(sample.get());
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get caps");
        return false;
    }
    const VIDEO_FORMAT videoFormat = GraphHelper::getPadVideoFormat(caps);
    if (!ImageHelper::saveRawSampleToImage(videoFormat, sample.get(), format, path)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to save image");
        return false;
    }
    return true;
}

// The pipeline is taken out under the lock and stopped outside it, so that a streaming thread
// waiting for the lock can finish while the pipeline goes to NULL. A message handled meanwhile may
// have built the pipeline anew (the end of a repeated film): that one goes too.
bool UriDecodePipeline::deletePipeline()
{
    return takeDown(false);
}

// The last time, the main loop is passed even without a watch to remove: the end of a repeated
// film may be building the pipeline anew there, between the old one's watch and the new one's.
bool UriDecodePipeline::takeDown(bool lastTime)
{
    for (;;) {
        KivGst::Handle<GstElement> pipeline;
        KivGst::Handle<GstBus> bus;
        KivGst::Handle<GstElement> videoAppSink;
        guint watch = 0;
        {
            QMutexLocker lock(&mPipelineLock);
            pipeline = std::move(mPipeline);
            bus = std::move(mBus);
            videoAppSink = std::move(mVideoAppSink);
            watch = std::exchange(mBusWatchId, 0);
        }
        const bool passed = !(watch || lastTime) || passMainLoop(watch);
        if (pipeline)
            gst_element_set_state(pipeline.get(), GST_STATE_NULL);
        // The message still handled may wait for a worker: joining it here could wait for ever.
        if (!passed)
            return false;
        QMutexLocker lock(&mPipelineLock);
        if (!mPipeline && !mBusWatchId)
            break;
    }
    releaseWorker(&mStartWorker);
    releaseWorker(&mEndWorker);
    return true;
}
