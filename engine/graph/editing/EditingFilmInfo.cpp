/*
 * Keeps one film's URI, its clip in an edit timeline and the worker that takes its thumbnails. The
 * clip is made once and then handed out again until forgetClip(). A capture request is stored in
 * mRequest before the thread starts, and the thread enters through a static callback that gets the
 * film as its argument.
 */
#include "graph/editing/EditingFilmInfo.h"

#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "graph/KivGesApi.h"

#define KIV_LOG_MODULE "EditingFilmInfo"

EditingFilmInfo::EditingFilmInfo(int filmId, const QString& path, MediaParser* parser)
    : mFilmId(filmId), mPath(path), mParser(parser)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KivGesRuntime::ensureStarted();
    g_autofree gchar* uri = gst_filename_to_uri(path.toUtf8().constData(), nullptr);
    if (uri)
        mUri = QString::fromUtf8(uri);
}

EditingFilmInfo::~EditingFilmInfo()
{
    // The worker uses this object's members, so it is stopped before they are destroyed.
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    stopWorker();
}

KivGstMediaInfo* EditingFilmInfo::getMediaInfo()
{
    return mParser ? mParser->getMediaInfo() : nullptr;
}

GESClip* EditingFilmInfo::getClip(GESTimeline* timeline)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // A kept clip is returned whatever timeline is passed, so forgetClip() has to come before a
    // call for a new timeline.
    if (mClip)
        return mClip;
    if (!KivGesRuntime::ensureStarted()) {
        KIVLOG(LOG_LEVEL_ERROR, "The editing services are not available");
        return nullptr;
    }
    const KivGesApi& ges = KivGesRuntime::api();
    GESUriClip* clip = ges.uri_clip_new(mUri.toUtf8().constData());
    if (!clip) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create clip [uri: %s]", qUtf8Printable(mUri));
        return nullptr;
    }
    GESLayer* layer = ges.timeline_append_layer(timeline);
    if (!ges.layer_add_clip(layer, KivGes::clip(clip))) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to add clip to layer");
        return nullptr;
    }
    // Set only once the layer has taken the clip; after a failure it stays null and the next call
    // tries again.
    mClip = KivGes::clip(clip);
    return mClip;
}

void EditingFilmInfo::stopWorker()
{
    if (!mWorker)
        return;
    // Every wait of the capture is bounded, so the cancelled worker ends within one picture.
    mCancel = true;
    mWorker.reset();
    // Lowered only after the reset, or the next capture would start out cancelled.
    mCancel = false;
}

bool EditingFilmInfo::captureThumbnailSequence(int startPosition, int endPosition, int interval,
                                               int width, int height)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (startPosition < 0 || startPosition > endPosition) {
        KIVLOG(LOG_LEVEL_ERROR, "Invalid parameters. [startPosition: %d endPosition: %d]",
               startPosition, endPosition);
        return false;
    }
    // Comes before the write to mRequest, which a running worker still reads for its picture size.
    stopWorker();
    mRequest = Request{startPosition, endPosition, interval, width, height};
    mWorker = std::make_unique<KivThread>();
    mWorker->startThread(0, captureThumbnailsCb, this);
    return true;
}

int EditingFilmInfo::captureThumbnailsCb(void* film)
{
    static_cast<EditingFilmInfo*>(film)->captureThumbnails();
    return 0;
}
