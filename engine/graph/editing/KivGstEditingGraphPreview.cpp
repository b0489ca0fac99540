/*
 * Runs the preview: it builds a pipeline with its own video and audio sinks, starts it on a worker
 * thread, and offers transport, position, snapshots and teardown on top. preview() commits the
 * timeline and hands over to playTimeline(); onPreviewReady() then runs a short countdown before
 * success is reported. All of this shares one pipeline pair under a non-recursive mutex, so a
 * method that locks must be entered with the mutex released. A finished or failed run keeps its
 * pipeline, and stop() must come before the next start. The bus watch and the teardown serve
 * renders too.
 */
#include "graph/editing/KivGstEditingGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/helpers/ImageHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/display/KivGstQWidgetRenderer.h"
#include "core/handles/KivThread.h"
#include "graph/editing/EditingFilmInfo.h"
#include "graph/KivGesApi.h"

#include <QWidget>

#include <gst/video/videooverlay.h>

#define KIV_LOG_MODULE "EditingGraph"

namespace {
// Interval and tick count make a countdown of 6 x 100 ms, so success is reported about 600 ms
// after onPreviewReady().
constexpr int kPreviewReadyInterval = 100;
constexpr int kPreviewReadyTicks = 6;
constexpr GstClockTime kPreviewStateTimeout = 5 * GST_SECOND;

// The sink that stands in for a missing sound output has no volume.
void setSoundVolume(GstElement* sink, double volume)
{
    if (sink && g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "volume"))
        g_object_set(sink, "volume", volume, nullptr);
}
} // namespace

// Keeps a renderer of its own around the caller's view, not the caller's object. A null argument
// leaves the current renderer in place, while an unknown type clears it, and preview() then fails
// until a valid one is set.
bool KivGstEditingGraph::setVideoRenderer(KivGstRenderer* renderer)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    if (!renderer) {
        KIVLOG(LOG_LEVEL_ERROR, "Invalid renderer");
        return false;
    }
    mRenderer.reset();
    if (renderer->getType() != KivGstRenderer::TYPE_QWIDGET) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown renderer type %d", renderer->getType());
        return false;
    }
    mRenderer = std::make_unique<KivGstQWidgetRenderer>(
        static_cast<KivGstQWidgetRenderer*>(renderer)->getView());
    return true;
}

// The returned sink carries a reference owned by the graph, which stopPlaybackPipeline() releases.
// The type check is what makes the cast to the widget renderer valid.
GstElement* KivGstEditingGraph::getVideoSink()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!mRenderer) {
        KIVLOG(LOG_LEVEL_ERROR, "Video renderer not set");
        return nullptr;
    }
    if (mRenderer->getType() != KivGstRenderer::TYPE_QWIDGET) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown renderer type %d", mRenderer->getType());
        return nullptr;
    }
    GstElement* sink = gst_element_factory_make("glimagesink", nullptr);
    if (!sink) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create videosink");
        return nullptr;
    }
    KivGstQWidgetRenderer::attachSink(static_cast<KivGstQWidgetRenderer*>(mRenderer.get())->getView(), sink);
    return GST_ELEMENT(gst_object_ref_sink(sink));
}

// The system's audio output on this platform; where no sound server answers, a sink that keeps
// the preview's time without sound, so that the clips still preview.
GstElement* KivGstEditingGraph::getAudioSink()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    const char* factory = "pulsesink";
    GstElement* sink = gst_element_factory_make(factory, nullptr);
    if (!sink) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create %s", factory);
        return nullptr;
    }
    gst_object_ref_sink(sink);
    // Going to READY makes the sink connect to its sound server, so a failure here shows a missing
    // output before the preview depends on it. The sink returns to NULL at once, because an
    // element must be in that state before it is released.
    const bool answers = gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
    gst_element_set_state(sink, GST_STATE_NULL);
    if (!answers) {
        KIVLOG(LOG_LEVEL_WARNING, "no sound output answers: the preview plays without sound");
        gst_object_unref(sink);
        sink = GST_ELEMENT(gst_object_ref_sink(gst_element_factory_make("fakesink", nullptr)));
    }
    // A fakesink does not synchronise by default; without this it would take audio as fast as it
    // arrives instead of keeping the clock's pace.
    g_object_set(sink, "sync", TRUE, nullptr);
    return sink;
}

// Call with the mutex held. A false result can leave a pipeline without a timeline, so the caller
// must release the mutex and run stopPlaybackPipeline().
bool KivGstEditingGraph::createPipelinePair()
{
    if (!KivGesRuntime::ensureStarted()) {
        KIVLOG(LOG_LEVEL_ERROR, "The editing services are not available");
        return false;
    }
    const KivGesApi& ges = KivGesRuntime::api();
    GESPipeline* pipeline = ges.pipeline_new();
    if (!pipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create pipeline");
        return false;
    }
    // Sinking the floating reference makes the graph an owner until teardown. The timeline made
    // next stays floating until commitTimeline() gives it to the pipeline.
    mPipelinePair.pipeline = KivGes::pipeline(gst_object_ref_sink(pipeline));
    mPipelinePair.timeline = ges.timeline_new_audio_video();
    if (!mPipelinePair.timeline)
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create timeline");
    return mPipelinePair.timeline != nullptr;
}

// True means only that the start was handed to the worker; the outcome arrives through
// previewTimelineStatus. With play false the preview ends up paused on its first picture.
bool KivGstEditingGraph::preview(bool play)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    {
        QMutexLocker locker(&mMutex);
        if (mPipelinePair.pipeline) {
            KIVLOG(LOG_LEVEL_ERROR, "Wait for the graph to stop before performing the operation");
            return false;
        }
        if (mFilmClips.isEmpty()) {
            KIVLOG(LOG_LEVEL_ERROR, "No clip found");
            return false;
        }
        mVideoSink = getVideoSink();
        if (!mVideoSink) {
            KIVLOG(LOG_LEVEL_ERROR, "Failed to create video sink");
            return false;
        }
        mAudioSink = getAudioSink();
        mPlayOnPreview = play;
        if (!createPipelinePair()) {
            // stopPlaybackPipeline() takes the same mutex and would deadlock if it were still held
            // here. It also releases the two sinks made above.
            locker.unlock();
            stopPlaybackPipeline();
            return false;
        }
        const KivGesApi& ges = KivGesRuntime::api();
        ges.pipeline_preview_set_video_sink(mPipelinePair.pipeline, mVideoSink);
        if (mAudioSink)
            ges.pipeline_preview_set_audio_sink(mPipelinePair.pipeline, mAudioSink);
    }
    // Runs outside the lock because commitTimeline() locks for itself and tears the pipeline down
    // when it fails.
    if (!commitTimeline(nullptr))
        return false;
    {
        QMutexLocker locker(&mMutex);
        addBusWatch();
    }
    mPlaybackThread.reset();
    // The view stays hidden while the pipeline starts and jumps back to 0;
    // onPreviewTimelineStatus() shows it again.
    if (mRenderer)
        mRenderer->setVisible(false);
    mPlaybackThread = std::make_unique<KivThread>();
    mPlaybackThread->startThread(0, playTimelineCb, this);
    return true;
}

int KivGstEditingGraph::playTimelineCb(void* graph)
{
    static_cast<KivGstEditingGraph*>(graph)->playTimeline();
    return 0;
}

// Runs on the worker and holds the mutex throughout, so a stop() made meanwhile waits for the
// state changes. If stop() came first, the pipeline is gone and a failure is reported. The signals
// are emitted with the mutex held, so a slot that locks it must be reached through a queued
// connection.
void KivGstEditingGraph::playTimeline()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    QMutexLocker locker(&mMutex);
    if (!mPipelinePair.pipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "pipeline is nullptr");
        Q_EMIT previewTimelineStatus(PREVIEW_TIMELINE_STATUS_FAILURE);
        return;
    }
    // Even a preview that should not play goes through PLAYING first and is then paused; the
    // volume is 0 meanwhile so that this short run is not heard.
    QList<GstState> states{GST_STATE_PLAYING};
    if (!mPlayOnPreview) {
        setSoundVolume(mAudioSink, 0.0);
        states.append(GST_STATE_PAUSED);
    }
    for (GstState state : states) {
        if (!GraphHelper::changePipelineState(GST_ELEMENT(mPipelinePair.pipeline), state)) {
            KIVLOG(LOG_LEVEL_ERROR, "Failed to change pipeline state [%d]", int(state));
            Q_EMIT previewTimelineStatus(PREVIEW_TIMELINE_STATUS_FAILURE);
            return;
        }
    }
    Q_EMIT previewReady();
}

void KivGstEditingGraph::onPreviewReady()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mPreviewReadyTicks = 0;
    mPreviewReadyTimer.start(kPreviewReadyInterval);
}

void KivGstEditingGraph::onPreviewReadyTimer()
{
    // The first tick rewinds what has played since the start. The counter then goes from 1 to 6,
    // and the remaining ticks give the seek time to settle before the state changes.
    if (mPreviewReadyTicks == 0)
        seek(0);
    if (++mPreviewReadyTicks < kPreviewReadyTicks)
        return;
    mPreviewReadyTimer.stop();
    mState = STATE_PREVIEWING;
    Q_EMIT previewTimelineStatus(PREVIEW_TIMELINE_STATUS_SUCCESS);
}

// The status is ignored: sound and view come back after a failure as well, otherwise the muting
// and hiding done for the start would remain.
void KivGstEditingGraph::onPreviewTimelineStatus(PREVIEW_TIMELINE_STATUS)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    {
        QMutexLocker locker(&mMutex);
        setSoundVolume(mAudioSink, 1.0);
    }
    if (mRenderer)
        mRenderer->setVisible(true);
}

// Without a pipeline this does nothing and still returns true, as pause() and seek() do.
bool KivGstEditingGraph::play()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    QMutexLocker locker(&mMutex);
    if (mPipelinePair.pipeline)
        gst_element_set_state(GST_ELEMENT(mPipelinePair.pipeline), GST_STATE_PLAYING);
    return true;
}

bool KivGstEditingGraph::pause()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    QMutexLocker locker(&mMutex);
    if (mPipelinePair.pipeline)
        gst_element_set_state(GST_ELEMENT(mPipelinePair.pipeline), GST_STATE_PAUSED);
    return true;
}

void KivGstEditingGraph::stop()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    // Stopped first, so that a countdown still running cannot set the previewing state on a graph
    // already torn down.
    mPreviewReadyTimer.stop();
    stopPlaybackPipeline();
}

// Call with the mutex released. It can be repeated: with nothing built it only resets pointers and
// state.
void KivGstEditingGraph::stopPlaybackPipeline()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    QMutexLocker locker(&mMutex);
    if (mPipelinePair.pipeline) {
        // Done before the pipeline goes, so that no message of it reaches this graph afterwards.
        g_autoptr(GstBus) bus = gst_element_get_bus(GST_ELEMENT(mPipelinePair.pipeline));
        gst_bus_remove_watch(bus);
        gst_element_set_state(GST_ELEMENT(mPipelinePair.pipeline), GST_STATE_NULL);
        gst_object_unref(mPipelinePair.pipeline);
    } else if (mPipelinePair.timeline) {
        gst_object_unref(gst_object_ref_sink(mPipelinePair.timeline));
    }
    // These clips belong to the timeline just released; the next build must get new ones from its
    // own timeline.
    for (EditingFilmInfo* film : std::as_const(mFilms))
        film->forgetClip();
    mPipelinePair = PipelinePair{};
    if (mVideoSink)
        gst_object_unref(mVideoSink);
    if (mAudioSink)
        gst_object_unref(mAudioSink);
    mVideoSink = nullptr;
    mAudioSink = nullptr;
    mState = STATE_IDLE;
}

bool KivGstEditingGraph::seek(qint64 position)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    QMutexLocker locker(&mMutex);
    if (mPipelinePair.pipeline) {
        // Milliseconds become nanoseconds, so 1500 seeks to 1,500,000,000. The flush drops data
        // already queued, so the jump does not wait for it to play out.
        gst_element_seek_simple(GST_ELEMENT(mPipelinePair.pipeline), GST_FORMAT_TIME,
                                GST_SEEK_FLAG_FLUSH, position * GST_MSECOND);
    }
    return true;
}

int KivGstEditingGraph::getPosition()
{
    QMutexLocker locker(&mMutex);
    gint64 position = 0;
    if (!mPipelinePair.pipeline
        || !gst_element_query_position(GST_ELEMENT(mPipelinePair.pipeline), GST_FORMAT_TIME, &position))
        return 0;
    return int(position / GST_MSECOND);
}

int KivGstEditingGraph::getProgress()
{
    const int duration = getTimelineDuration();
    if (duration > 0) {
        // The product is formed in 64 bits, since position times 100 passes the int range after
        // about six hours. At 45,000 of 60,000 ms this gives 75.
        const int percent = int(qint64(getPosition()) * 100 / duration);
        // The value only rises, so a backward seek does not lower it, and it stops at 99: 100 is
        // set by the end of stream of a render.
        if (percent <= 99 && percent > mProgress)
            mProgress = percent;
    }
    return mProgress;
}

bool KivGstEditingGraph::takeSnapshot(int width, int height, IMAGE_FORMAT format, const QString& path)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    if (format != IMAGE_FORMAT_JPEG && format != IMAGE_FORMAT_PNG) {
        KIVLOG(LOG_LEVEL_ERROR, "image format[%d] is not supported", int(format));
        return false;
    }
    QMutexLocker locker(&mMutex);
    if (!mPipelinePair.pipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "graph is not running");
        return false;
    }
    // Waits up to five seconds, with the mutex held, for a pending state change. Only a failure is
    // refused; a change still under way goes on to the sample check.
    if (gst_element_get_state(GST_ELEMENT(mPipelinePair.pipeline), nullptr, nullptr, kPreviewStateTimeout)
        == GST_STATE_CHANGE_FAILURE) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get pipeline state");
        return false;
    }
    g_autoptr(GstSample) sample = nullptr;
    // The property hands over a reference, released on return. A render sets no video sink, so a
    // snapshot during one ends in the error below.
    if (mVideoSink)
        g_object_get(mVideoSink, "last-sample", &sample, nullptr);
    if (!sample) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get last sample of video sink");
        return false;
    }
    const bool saved = ImageHelper::saveGlSampleToImage(sample, format, QSize(width, height), path);
    if (!saved)
        KIVLOG(LOG_LEVEL_ERROR, "failed to save image");
    return saved;
}

void KivGstEditingGraph::addBusWatch()
{
    g_autoptr(GstBus) bus = gst_element_get_bus(GST_ELEMENT(mPipelinePair.pipeline));
    gst_bus_add_watch(bus, busMessageCb, this);
}

gboolean KivGstEditingGraph::busMessageCb(GstBus*, GstMessage* message, gpointer data)
{
    auto* graph = static_cast<KivGstEditingGraph*>(data);
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
        // One report per run: the first error ends the watch.
        graph->onBusError(message);
        return G_SOURCE_REMOVE;
    }
    if (GST_MESSAGE_TYPE(message) != GST_MESSAGE_EOS)
        return G_SOURCE_CONTINUE;
    // The state tells whose end this is. The pipeline is not torn down here, so the last picture
    // stays available until stop().
    if (graph->mState == STATE_PREVIEWING) {
        Q_EMIT graph->playCompleted();
    } else if (graph->mState == STATE_RENDERING) {
        graph->mProgress = 100;
        Q_EMIT graph->saveCompleted(SAVE_TIMELINE_STATUS_SUCCESS);
    }
    return G_SOURCE_REMOVE;
}

void KivGstEditingGraph::onBusError(GstMessage* message)
{
    g_autoptr(GError) error = nullptr;
    g_autofree gchar* debug = nullptr;
    gst_message_parse_error(message, &error, &debug);
    KIVLOG(LOG_LEVEL_ERROR, "pipeline error from %s: %s", GST_OBJECT_NAME(GST_MESSAGE_SRC(message)),
           error ? error->message : "unknown");
    // A failed render ends here: the caller waits for its completion, never for an end of stream.
    if (mState == STATE_RENDERING)
        Q_EMIT saveCompleted(SAVE_TIMELINE_STATUS_FAILURE);
    else
        Q_EMIT previewTimelineStatus(PREVIEW_TIMELINE_STATUS_FAILURE);
}
