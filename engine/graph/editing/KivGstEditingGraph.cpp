/*
 * Keeps the editor's films, cuts, timeline placements and effects, and checks each change against
 * them before a playback pipeline is built. A film is loaded first, a clip is cut from it once its
 * media info is there, and the clip is then placed on the timeline. mClips holds every cut in film
 * time, mTimelineClips the placed ones in timeline time, and mFilmClips the placed ones again in
 * film time under their film's id. These three have to change together. Removals that would touch
 * a timeline in use are refused while a pipeline exists.
 */
#include "graph/editing/KivGstEditingGraph.h"

#include "core/logging/KivGstLog.h"
#include "core/display/KivGstRenderer.h"
#include "core/handles/KivThread.h"
#include "graph/editing/EditingFilmInfo.h"
#include "graph/KivGesRuntime.h"

#include <algorithm>

#define KIV_LOG_MODULE "EditingGraph"

namespace {
const char* const kWaitForStop = "Wait for the graph to stop before performing the operation";
}

KivGstEditingGraph::KivGstEditingGraph() : KivGstGraph(GRAPH_TYPE_EDITING)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    KivGesRuntime::ensureStarted();
    // Queued signals carry their arguments as meta types. The thumbnail signal needs this for its
    // image pointer, as it is emitted on a film's worker thread.
    qRegisterMetaType<LOAD_FILM_STATUS>("LOAD_FILM_STATUS");
    qRegisterMetaType<PREVIEW_TIMELINE_STATUS>("PREVIEW_TIMELINE_STATUS");
    qRegisterMetaType<SAVE_TIMELINE_STATUS>("SAVE_TIMELINE_STATUS");
    qRegisterMetaType<PARSE_MEDIA_STATUS>("PARSE_MEDIA_STATUS");
    qRegisterMetaType<QImage*>("QImage *");
    connect(this, &KivGstEditingGraph::previewTimelineStatus, this,
            &KivGstEditingGraph::onPreviewTimelineStatus);
    connect(this, &KivGstEditingGraph::previewReady, this, &KivGstEditingGraph::onPreviewReady);
    connect(&mPreviewReadyTimer, &QTimer::timeout, this, &KivGstEditingGraph::onPreviewReadyTimer);
}

KivGstEditingGraph::~KivGstEditingGraph()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    // The playback thread goes first, before the films and effects are deleted.
    mPlaybackThread.reset();
    // A copy of the keys, because the loop takes entries out of mFilms.
    const QList<int> filmIds = mFilms.keys();
    for (int filmId : filmIds) {
        deleteFilmEffects(filmId);
        delete mFilms.take(filmId);
    }
    stopPlaybackPipeline();
}

int KivGstEditingGraph::loadFilm(const QString& path)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    auto parser = std::make_unique<MediaParser>();
    // Connected before parse(), so that no result can be signalled unheard.
    connect(parser.get(), &MediaParser::mediaParsed, this, &KivGstEditingGraph::onMediaParsed);
    // The id is used up even if parsing does not start: after a failure with id 3 the next film
    // gets 4.
    const int filmId = mNextFilmId++;
    if (!parser->parse(filmId, path)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to parse the media. [path: %s]", qUtf8Printable(path));
        return -1;
    }
    // The film takes the parser over here; until then the unique pointer frees it on the error
    // return.
    auto* film = new EditingFilmInfo(filmId, path, parser.release());
    connect(film, &EditingFilmInfo::getThumbnail, this, &KivGstEditingGraph::onThumbnailCaptured);
    mFilms.insert(filmId, film);
    return filmId;
}

void KivGstEditingGraph::onMediaParsed(PARSE_MEDIA_STATUS status, int id)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // Any status but success is reported as a failure. The film stays in mFilms either way, until
    // removeFilm().
    Q_EMIT loadFilmStatus(status == PARSE_MEDIA_STATUS_SUCCESS ? LOAD_FILM_STATUS_SUCCESS
                                                               : LOAD_FILM_STATUS_FAILURE,
                          id);
}

bool KivGstEditingGraph::pipelineExists()
{
    QMutexLocker locker(&mMutex);
    return mPipelinePair.pipeline != nullptr;
}

bool KivGstEditingGraph::removeFilm(int filmId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    // A film without a placed clip may go even while a pipeline exists.
    if (pipelineExists() && mFilmClips.contains(filmId)) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", kWaitForStop);
        return false;
    }
    for (auto it = mClips.begin(); it != mClips.end();) {
        if (it->filmId == filmId) {
            mTimelineClips.remove(it.key());
            // erase() returns the next entry, so only the other branch advances the iterator.
            it = mClips.erase(it);
        } else {
            ++it;
        }
    }
    mFilmClips.remove(filmId);
    deleteFilmEffects(filmId);
    // Deleting the film also cancels its running capture. For an unknown id take() gives null, the
    // delete does nothing and the call still returns true.
    delete mFilms.take(filmId);
    return true;
}

KivGstMediaInfo* KivGstEditingGraph::getMediaInfo(int filmId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    EditingFilmInfo* film = mFilms.value(filmId);
    if (!film) {
        KIVLOG(LOG_LEVEL_ERROR, "film id %d not found", filmId);
        return nullptr;
    }
    return film->getMediaInfo();
}

int KivGstEditingGraph::createClip(int filmId, int startPosition, int endPosition)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    if (!isClipValid(filmId, startPosition, endPosition)) {
        KIVLOG(LOG_LEVEL_ERROR, "Invalid clip");
        return -1;
    }
    // Unlike a film id, a clip id is used up only by a valid clip.
    const int clipId = mNextClipId++;
    mClips.insert(clipId, ClipInfo{clipId, filmId, startPosition, endPosition});
    return clipId;
}

bool KivGstEditingGraph::isClipValid(int filmId, int start, int end)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    EditingFilmInfo* film = mFilms.value(filmId);
    if (!film) {
        KIVLOG(LOG_LEVEL_ERROR, "film id %d not found", filmId);
        return false;
    }
    const KivGstMediaInfo* info = film->getMediaInfo();
    if (!info) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get media info");
        return false;
    }
    // An empty range, with start equal to end, passes this test.
    if (start > end || end > info->duration) {
        KIVLOG(LOG_LEVEL_ERROR, "Invalid parameters. [filmeId: %d, startPosition: %d endPosition: %d",
               filmId, start, end);
        return false;
    }
    // In id order, so that the first clip met is the same on every run.
    QList<int> ids = mClips.keys();
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        const ClipInfo& clip = mClips[id];
        // Only cuts of the same film compete. Beside a cut of 0 to 1000, a range of 1000 to 2000
        // is accepted and one of 999 to 2000 is refused.
        if (clip.filmId == filmId && clip.overlaps(start, end)) {
            KIVLOG(LOG_LEVEL_ERROR, "conflict with clip id %d", clip.clipId);
            return false;
        }
    }
    return true;
}

bool KivGstEditingGraph::deleteClip(int clipId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    // A cut that is not on the timeline can be deleted at any time.
    if (pipelineExists() && mTimelineClips.contains(clipId)) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", kWaitForStop);
        return false;
    }
    mClips.remove(clipId);
    mTimelineClips.remove(clipId);
    removeClipFromFilmClipList(clipId);
    return true;
}

bool KivGstEditingGraph::addClipToTimeline(int clipId, int position)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    if (mTimelineClips.contains(clipId)) {
        KIVLOG(LOG_LEVEL_ERROR, "clip id %d has already in timeline", clipId);
        return false;
    }
    if (!mClips.contains(clipId)) {
        KIVLOG(LOG_LEVEL_ERROR, "clip id %d not found", clipId);
        return false;
    }
    const ClipInfo& clip = mClips[clipId];
    // The length is kept and only the start moves: a cut of 2000 to 5000 placed at 10000 covers
    // 10000 to 13000.
    const ClipInfo placed{clipId, clip.filmId, position, position + (clip.end - clip.start)};
    if (!isClipPositionValid(placed)) {
        KIVLOG(LOG_LEVEL_ERROR, "Invalid position");
        return false;
    }
    mTimelineClips.insert(clipId, placed);
    // Stored with its film times, not the placed ones, which mTimelineClips has.
    mFilmClips.insert(clip.filmId, clip);
    return true;
}

bool KivGstEditingGraph::isClipPositionValid(const ClipInfo& placed)
{
    // Here clips of all films compete, as they share one timeline. Gaps between them are allowed.
    for (const ClipInfo& other : std::as_const(mTimelineClips)) {
        if (other.overlaps(placed.start, placed.end)) {
            KIVLOG(LOG_LEVEL_ERROR, "conflict with clip id %d", other.clipId);
            return false;
        }
    }
    return true;
}

bool KivGstEditingGraph::removeClipFromTimeline(int clipId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    // Stricter than deleteClip(): any pipeline refuses the call, whether or not the clip is
    // placed. The cut itself stays in mClips and can be placed again.
    if (pipelineExists()) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", kWaitForStop);
        return false;
    }
    mTimelineClips.remove(clipId);
    removeClipFromFilmClipList(clipId);
    return true;
}

void KivGstEditingGraph::removeClipFromFilmClipList(int clipId)
{
    // The entries are keyed by film id, so the clip has to be searched for. The loop returns right
    // after the erase, which makes the iterator unusable.
    for (auto it = mFilmClips.begin(); it != mFilmClips.end(); ++it) {
        if (it->clipId == clipId) {
            mFilmClips.erase(it);
            return;
        }
    }
}

bool KivGstEditingGraph::setFilmEffects(int filmId, const QList<KivGstEditingEffect*>& effects)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    if (!mFilms.contains(filmId)) {
        KIVLOG(LOG_LEVEL_ERROR, "film id %d not found", filmId);
        return false;
    }
    // The old effects go before the new list is looked at, so an empty list simply clears them.
    deleteFilmEffects(filmId);
    if (effects.isEmpty())
        return true;
    // The graph keeps copies of its own, which deleteFilmEffects() deletes; the caller's objects
    // are only read. Null entries and types other than flip and rotate are left out.
    QList<KivGstEditingEffect*> copies;
    for (const KivGstEditingEffect* effect : effects) {
        KivGstEditingEffect* copy = nullptr;
        if (effect && effect->type == KivGstEditingEffect::EFFECT_TYPE_FLIP)
            copy = new KivGstFlipEffect;
        else if (effect && effect->type == KivGstEditingEffect::EFFECT_TYPE_ROTATE)
            copy = new KivGstRotateEffect;
        if (!copy)
            continue;
        copy->value = effect->value;
        copies.append(copy);
    }
    mFilmEffects.insert(filmId, copies);
    return true;
}

void KivGstEditingGraph::deleteFilmEffects(int filmId)
{
    qDeleteAll(mFilmEffects.take(filmId));
}

int KivGstEditingGraph::getTimelineDuration()
{
    int duration = 0;
    // The latest end counts, gaps included: clips at 0 to 3000 and 5000 to 8000 give 8000. An
    // empty timeline gives 0.
    for (const ClipInfo& clip : std::as_const(mTimelineClips))
        duration = std::max(duration, clip.end);
    return duration;
}

bool KivGstEditingGraph::getThumbnails(int filmId, int startPosition, int endPosition,
                                       int interval, int width, int height)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    KIVLOG(LOG_LEVEL_DEBUG,
           "filmId: %d, startPosition: %d, endPosition: %d, interval: %d, width: %d, height: %d",
           filmId, startPosition, endPosition, interval, width, height);
    EditingFilmInfo* film = mFilms.value(filmId);
    if (!film) {
        KIVLOG(LOG_LEVEL_ERROR, "film id %d not found", filmId);
        return false;
    }
    // Returns without waiting for pictures, which arrive later through getThumbnailStatus. Each
    // film has its own worker, so a request cancels only an earlier one for the same film.
    film->captureThumbnailSequence(startPosition, endPosition, interval, width, height);
    return true;
}

void KivGstEditingGraph::onThumbnailCaptured(int filmId, int index, int position, QImage* pImage,
                                             bool complete)
{
    // The film emits on its worker thread, and Qt's automatic connection queues the call to the
    // graph's thread. The image pointer is passed on as it is and not freed here.
    Q_EMIT getThumbnailStatus(filmId, index, position, pImage, complete);
}
