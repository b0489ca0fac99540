/*
 * Takes a film's thumbnails on the worker thread, through a paused GES pipeline of its own that
 * holds just this film. The pipeline is built once per request, sought to each position in turn
 * and released at the end. Each picture leaves with the getThumbnail signal, and every way out of
 * the run emits one last signal with complete set, so a receiver can wait for that flag.
 */
#include "graph/editing/EditingFilmInfo.h"

#include "core/logging/KivGstLog.h"
#include "graph/KivGesApi.h"

#include <QFileInfo>
#include <QThread>

#include <cstring>

#define KIV_LOG_MODULE "EditingFilmInfo"

namespace {

// A stalled file must not hold the worker, and through it the caller that waits for it.
constexpr GstClockTime kStateTimeout = 5 * GST_SECOND;
// With a sleep of 1 ms before each poll, the wait for a position takes about a second at the least
// before it is given up.
constexpr int kPositionPolls = 1000;

// The sample's RGB bytes in an image of its own; rows are 4-byte aligned in both.
QImage* imageOf(GstSample* sample, int width, int height)
{
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_READ))
        return nullptr;
    // The copy lets the picture outlive the sample, which captureAt() releases on return. QImage
    // does not own foreign bytes, hence the cleanup function that deletes them with the last image
    // sharing them.
    auto* bytes = new unsigned char[map.size];
    std::memcpy(bytes, map.data, map.size);
    gst_buffer_unmap(buffer, &map);
    // Rounds a row up to a multiple of 4: a width of 5 gives 15 bytes and a stride of 16, a width
    // of 4 stays at 12.
    const qsizetype stride = (width * 3 + 3) & ~3;
    return new QImage(bytes, width, height, stride, QImage::Format_RGB888,
                      [](void* data) { delete[] static_cast<unsigned char*>(data); }, bytes);
}

} // namespace

bool EditingFilmInfo::createThumbnailPipeline()
{
    if (!KivGesRuntime::ensureStarted()) {
        KIVLOG(LOG_LEVEL_ERROR, "The editing services are not available");
        return false;
    }
    const KivGesApi& ges = KivGesRuntime::api();
    GstElement* videoSink = gst_element_factory_make("fakesink", nullptr);
    if (!videoSink) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create video sink element");
        return false;
    }
    GstElement* audioSink = gst_element_factory_make("fakesink", nullptr);
    if (!audioSink) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create audio sink element");
        // A new element carries a floating reference; it is claimed first, so that the unref then
        // frees the element.
        gst_object_unref(gst_object_ref_sink(videoSink));
        return false;
    }
    mCapturePipeline = ges.pipeline_new();
    if (!mCapturePipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create thumbnail pipeline");
        gst_object_unref(gst_object_ref_sink(videoSink));
        gst_object_unref(gst_object_ref_sink(audioSink));
        return false;
    }
    // Turns the floating reference into one held here, the one releaseThumbnailPipeline() gives
    // back.
    gst_object_ref_sink(mCapturePipeline);
    ges.pipeline_preview_set_video_sink(mCapturePipeline, videoSink);
    ges.pipeline_preview_set_audio_sink(mCapturePipeline, audioSink);
    GESUriClip* clip = QFileInfo::exists(mPath) ? ges.uri_clip_new(mUri.toUtf8().constData()) : nullptr;
    if (!clip) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create clip [uri: %s]", qUtf8Printable(mUri));
        releaseThumbnailPipeline();
        return false;
    }
    mCaptureTimeline = ges.timeline_new_audio_video();
    GESLayer* layer = ges.timeline_append_layer(mCaptureTimeline);
    ges.layer_add_clip(layer, KivGes::clip(clip));
    ges.timeline_commit_sync(mCaptureTimeline);
    if (!ges.pipeline_set_timeline(mCapturePipeline, mCaptureTimeline)) {
        mCaptureTimeline = nullptr;
        releaseThumbnailPipeline();
        return false;
    }
    // Pausing prerolls the pipeline, which is asynchronous. The wait below treats a timeout like a
    // failure, since only a completed change returns success.
    gst_element_set_state(GST_ELEMENT(mCapturePipeline), GST_STATE_PAUSED);
    if (gst_element_get_state(GST_ELEMENT(mCapturePipeline), nullptr, nullptr, kStateTimeout)
        != GST_STATE_CHANGE_SUCCESS) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to change pipeline state to PAUSE");
        releaseThumbnailPipeline();
        return false;
    }
    return true;
}

void EditingFilmInfo::releaseThumbnailPipeline()
{
    if (!mCapturePipeline)
        return;
    // GStreamer wants an element in the NULL state before its last reference goes. The early
    // return above makes a second call do nothing.
    gst_element_set_state(GST_ELEMENT(mCapturePipeline), GST_STATE_NULL);
    gst_object_unref(mCapturePipeline);
    mCapturePipeline = nullptr;
    mCaptureTimeline = nullptr;
}

QImage* EditingFilmInfo::captureAt(int position, bool& seeked)
{
    auto* pipeline = GST_ELEMENT(mCapturePipeline);
    const gint64 target = gint64(position) * GST_MSECOND;
    // The target is in nanoseconds: 1500 ms become 1500000000. The flush drops the data of the
    // previous position, so the pipeline prerolls anew.
    seeked = gst_element_seek_simple(pipeline, GST_FORMAT_TIME, GST_SEEK_FLAG_FLUSH, target);
    if (!seeked)
        return nullptr;
    for (int poll = 0; poll < kPositionPolls && !mCancel; ++poll) {
        QThread::msleep(1);
        gint64 now = -1;
        if (gst_element_query_position(pipeline, GST_FORMAT_TIME, &now) && now >= target)
            break;
    }
    // Also reached when the polls ran out or a cancel ended them; the picture is then taken from
    // whatever the pipeline holds.
    gst_element_get_state(pipeline, nullptr, nullptr, kStateTimeout);
    g_autoptr(GstSample) sample =
        KivGesRuntime::api().pipeline_get_thumbnail_rgb24(mCapturePipeline, mRequest.width, mRequest.height);
    if (!sample)
        return nullptr;
    return imageOf(sample, mRequest.width, mRequest.height);
}

void EditingFilmInfo::captureThumbnails()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    const Request request = mRequest;
    if (!createThumbnailPipeline()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create thumbnail pipeline");
        Q_EMIT getThumbnail(mFilmId, -1, 0, nullptr, true);
        return;
    }
    // A single position needs no interval: with a step of 1 the loop below ends after its first
    // picture.
    const int step = request.start == request.end ? 1 : request.interval;
    if (step <= 0 || (request.start != request.end && request.start + step > request.end)) {
        Q_EMIT getThumbnail(mFilmId, 0, 0, nullptr, true);
        releaseThumbnailPipeline();
        return;
    }
    int index = 0;
    for (int position = request.start; position <= request.end; position += step, ++index) {
        // For 0 to 1000 with an interval of 300 the pictures are at 0, 300, 600 and 900; at 900
        // the next would be 1200, so index 3 is the complete one. A cancel during a picture shows
        // in the next round, which sends a null image with complete set.
        const bool complete = position + step > request.end || mCancel;
        bool seeked = false;
        QImage* image = mCancel ? nullptr : captureAt(position, seeked);
        Q_EMIT getThumbnail(mFilmId, index, position, image, complete);
        if (complete)
            break;
    }
    releaseThumbnailPipeline();
}
