/*
 * Turns the clip model into a GES timeline for preview and render alike. For each film one source
 * clip is made, given its effects, cut at the ends of its entries, and the pieces are moved to
 * their places on the timeline. A null size means preview; a size means render, which adds a queue
 * and positions each picture in output pixels. commitTimeline() is the entry point and expects a
 * pipeline pair to exist and the mutex to be free.
 */
#include "graph/editing/KivGstEditingGraph.h"

#include "core/logging/KivGstLog.h"
#include "graph/editing/EditingFilmInfo.h"
#include "graph/editing/GesHelper.h"
#include "graph/KivGesApi.h"

#include <algorithm>

#define KIV_LOG_MODULE "EditingGraph"

namespace {

constexpr const char* kSquarePixels = "capsfilter caps=video/x-raw,pixel-aspect-ratio=1/1";
// A render must not stall on a film whose audio and video are far apart.
constexpr const char* kRenderQueue = "queue max-size-buffers=0  max-size-bytes=0 max-size-time=60000000000";

// Returns the 64-bit type the GES time properties read from a variable argument list, where a
// plain int would not be widened. Input must not be negative, as the result is unsigned.
GstClockTime ns(int milliseconds)
{
    return GstClockTime(gint64(milliseconds) * GST_MSECOND);
}

void addEffect(GESClip* clip, const char* description)
{
    const KivGesApi& ges = KivGesRuntime::api();
    GESEffect* made = ges.effect_new(description);
    if (!made)
        return;
    // The container holds its own reference, so this one can go on return.
    g_autoptr(GESEffect) effect = KivGes::effect(g_object_ref_sink(made));
    ges.container_add(KivGes::container(clip), KivGes::timelineElement(effect));
}

} // namespace

bool KivGstEditingGraph::createTimeline(const QSize* size)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (mFilmClips.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "Film clip not found");
        return false;
    }
    // A film has one entry per clip, so its key can repeat; unique keys make it one source clip
    // that is cut afterwards. A film that yields no clip is skipped and the others are still
    // built.
    const QList<int> filmIds = mFilmClips.uniqueKeys();
    for (int filmId : filmIds)
        addFilmToTimeline(filmId, size);
    return true;
}

bool KivGstEditingGraph::commitTimeline(const QSize* size)
{
    if (!createTimeline(size)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create timeline");
        stopPlaybackPipeline();
        return false;
    }
    QMutexLocker locker(&mMutex);
    const KivGesApi& ges = KivGesRuntime::api();
    // GES applies edits only on commit. From the next call on the pipeline owns the timeline, and
    // releasing the pipeline releases both.
    ges.timeline_commit_sync(mPipelinePair.timeline);
    ges.pipeline_set_timeline(mPipelinePair.pipeline, mPipelinePair.timeline);
    return true;
}

bool KivGstEditingGraph::addFilmToTimeline(int filmId, const QSize* size)
{
    EditingFilmInfo* film = mFilms.value(filmId);
    GESClip* clip = film ? film->getClip(mPipelinePair.timeline) : nullptr;
    if (!clip)
        return false;
    QList<ClipInfo> entries = mFilmClips.values(filmId);
    std::sort(entries.begin(), entries.end());
    // The list has at least one entry because filmId came from its keys. The cutting below relies
    // on the sort order giving rising end times.
    g_object_set(clip, "duration", ns(entries.last().end), nullptr);
    const QList<KivGstEditingEffect*> effects = mFilmEffects.value(filmId);
    if (!effects.isEmpty())
        GesHelper::applyClipEffects(clip, effects);
    addEffect(clip, kSquarePixels);
    // Buffer and byte limits of 0 mean none, so the queue is bounded by time alone: 60,000,000,000
    // ns is 60 seconds.
    if (size)
        addEffect(clip, kRenderQueue);
    // Effects go on before the cuts, so every piece carries them.
    GESClip* current = clip;
    for (const ClipInfo& entry : std::as_const(entries)) {
        if (!current)
            break;
        // Split before placing, since placeClip() changes the start and duration the split depends
        // on. With entries 0-2000 and 5000-8000 the clip is 8000 long: the first cut leaves 0-2000
        // and 2000-8000, and the second falls on the end, gives no further piece and ends the
        // loop.
        GESClip* next = KivGesRuntime::api().clip_split(current, ns(entry.end));
        placeClip(current, entry, filmId, size);
        current = next;
    }
    return true;
}

void KivGstEditingGraph::placeClip(GESClip* clip, const ClipInfo& entry, int filmId,
                                   const QSize* size)
{
    // The entry holds the range within the film, the looked-up value the range on the timeline.
    // Film range 5000-8000 placed at 2000-5000 gives start 2000, in-point 5000, duration 3000. A
    // clip not on the timeline gets duration 0.
    const ClipInfo placed = mTimelineClips.value(entry.clipId, ClipInfo{entry.clipId, filmId, 0, 0});
    g_object_set(clip, "start", ns(placed.start), "in-point", ns(entry.start), "duration",
                 ns(placed.end - placed.start), nullptr);
    if (size)
        scaleClip(clip, filmId, *size);
}

void KivGstEditingGraph::scaleClip(GESClip* clip, int filmId, const QSize& size)
{
    const KivGesApi& ges = KivGesRuntime::api();
    g_autoptr(GESTrackElement) source = ges.clip_find_track_element(clip, nullptr, ges.video_source_get_type());
    // A clip without a video source, such as a film with sound only, has nothing to scale.
    if (!source)
        return;
    QSize scaled;
    QPoint offset;
    EditingFilmInfo* film = mFilms.value(filmId);
    getScaleSizeAndPosition(film ? film->getMediaInfo() : nullptr, mFilmEffects.value(filmId),
                            size, scaled, offset);
    ges.timeline_element_set_child_properties(KivGes::timelineElement(source), "width",
                                              scaled.width(), "height", scaled.height(), "posx",
                                              offset.x(), "posy", offset.y(), nullptr);
}

void KivGstEditingGraph::getScaleSizeAndPosition(const KivGstMediaInfo* info,
                                                 const QList<KivGstEditingEffect*>& effects,
                                                 const QSize& output, QSize& scaled,
                                                 QPoint& offset)
{
    scaled = output;
    offset = QPoint(0, 0);
    const bool turned = std::any_of(effects.begin(), effects.end(), [](const KivGstEditingEffect* e) {
        return e && e->type == KivGstEditingEffect::EFFECT_TYPE_ROTATE
            && KivGstRotateEffect::swapsWidthAndHeight(e->value);
    });
    // A null info, a missing track or a height of 0 keeps the full output size and avoids a
    // division by zero.
    const KivGstVideoTrack* track = info ? info->getVideoTrack(0) : nullptr;
    if (!turned || !track || track->height <= 0 || output.height() <= 0)
        return;
    const double ratio = double(track->width) / double(track->height);
    const double outputAspect = double(output.width()) / double(output.height());
    const int w = output.width();
    const int h = output.height();
    // 1 / ratio is the picture's aspect after the turn; if wider than the output, the width is
    // kept and the height shrinks. For 1080x1920 turned into 720x1280 the height is 0.5625 * 720 =
    // 405 and y is 640 - 202 = 438. Equal aspects fill the output.
    if (1.0 / ratio > outputAspect) {
        scaled.setHeight(int(ratio * w));
        offset = QPoint(0, h / 2 - scaled.height() / 2);
    } else if (outputAspect > 1.0 / ratio) {
        // The turned picture is narrower, so the height is kept: 1920x1080 turned into 1280x720
        // gets width 405 and x = 640 - 202 = 438.
        scaled.setWidth(int(h / ratio));
        offset = QPoint(w / 2 - scaled.width() / 2, 0);
    }
}
