#include "source/media/FilmSource.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "source/MediaTypeParser.h"
#include "source/media/FilmCodecParser.h"
#include "source/media/UriDecodePipeline.h"

#include <QMetaType>
#include <QUrl>

#include <memory>
#include <utility>

#define KIV_LOG_MODULE "FilmSource"

FilmSource::FilmSource(int id) : DecodedMediaSource(id, SOURCE_TYPE_FILM)
{
    qRegisterMetaType<MEDIA_CODEC>("MEDIA_CODEC");
    qRegisterMetaType<ADD_FILM_SOURCE_STATUS>("ADD_FILM_SOURCE_STATUS");
    qRegisterMetaType<STOP_FILM_SOURCE_STATUS>("STOP_FILM_SOURCE_STATUS");
    qRegisterMetaType<Source*>("Source*");
    qRegisterMetaType<SOURCE_STATUS>("SOURCE_STATUS");
}

FilmSource::~FilmSource()
{
    stopProbing();
    stopMonitorCheck();
    QMutexLocker lock(&mFilmLock);
    releaseDecodePipeline();
}

void FilmSource::setFilmPlayMode(FILM_PLAY_MODE mode)
{
    mPlayMode = mode;
    QMutexLocker lock(&mFilmLock);
    if (mDecodePipeline)
        mDecodePipeline->enableRepeat(mode == FILM_PLAY_MODE_REPEAT);
}

void FilmSource::setAddFilmCb(AddFilmCallback callback, void* userData)
{
    mAddFilmCallback = callback;
    mAddFilmUserData = userData;
}

bool FilmSource::onCreateGraph(GstElement**)
{
    // Set before the pipeline runs: a callback-mode readiness may come from its worker at once.
    if (mAutoPlay)
        mFilmState = FILM_STATE_STARTING;
    if (!createFilmPipeline(mAutoPlay, mCreateGraphMode)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create film pipeline");
        mFilmState = FILM_STATE_STOPPED;
        return false;
    }
    return true;
}

void FilmSource::releaseDecodePipeline()
{
    UriDecodePipeline::release(std::exchange(mDecodePipeline, nullptr));
}

bool FilmSource::createFilmPipeline(bool autoPlay, bool useSignals)
{
    QMutexLocker lock(&mFilmLock);
    releaseDecodePipeline();
    mDecodePipeline = new UriDecodePipeline(QUrl::fromLocalFile(mFilmPath));
    if (useSignals)
        connect(mDecodePipeline, &UriDecodePipeline::ready, this, &FilmSource::onFilmReady);
    else
        mDecodePipeline->setReadyCallback(onFilmReadyCb, this);
    connect(mDecodePipeline, &UriDecodePipeline::end, this, &FilmSource::onFilmEnd);
    if (!mDecodePipeline->createPipeline())
        return false;
    mDecodePipeline->setCallback(newMediaCb, frameCb, this);
    mDecodePipeline->enableRepeat(mPlayMode == FILM_PLAY_MODE_REPEAT);
    if (!mDecodePipeline->runPipeline(autoPlay)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to play film pipeline");
        return false;
    }
    return true;
}

bool FilmSource::newMediaCb(KIV_MEDIA_TYPE type, GstCaps* caps, void* data)
{
    auto* self = static_cast<FilmSource*>(data);
    // A rebuilt decode pipeline feeds the appsrcs that the first one made.
    if (self->mMediaConfigured)
        return true;
    return type == KIV_MEDIA_TYPE_VIDEO ? self->onNewVideoType(caps, &self->mNeedVideoData)
                                        : self->onNewAudioType(caps, &self->mNeedAudioData);
}

// Only what the graph asks for is pushed: a film is decoded faster than it plays.
void FilmSource::frameCb(KIV_MEDIA_TYPE type, GstBuffer* buffer, GstClockTime lateness, void* data)
{
    auto* self = static_cast<FilmSource*>(data);
    if (type == KIV_MEDIA_TYPE_VIDEO ? self->mNeedVideoData : self->mNeedAudioData)
        self->pushFrame(type, buffer, lateness);
}

void FilmSource::onFilmReady(bool ok)
{
    QMutexLocker lock(&mFilmLock);
    if (sender() != mDecodePipeline)
        return; // a pipeline replaced since
    const int status = ok ? 0 : 1;
    if (!mMediaConfigured) {
        mMediaConfigured = true;
        mDuration = mDecodePipeline->getDuration();
        settleStartingState(ok);
        Q_EMIT filmReady(mId, ADD_FILM_SOURCE_STATUS(status));
        return;
    }
    if (mFilmState == FILM_STATE_STOPPING) {
        mFilmState = FILM_STATE_STOPPED;
        Q_EMIT filmStopped(mId, STOP_FILM_SOURCE_STATUS(status));
    }
}

// Runs on the decode pipeline's start worker, which the pipeline's owner waits for.
void FilmSource::onFilmReadyCb(bool ok, void* data)
{
    auto* self = static_cast<FilmSource*>(data);
    self->mMediaConfigured = true;
    if (UriDecodePipeline* pipeline = self->mDecodePipeline)
        self->mDuration = pipeline->getDuration();
    // The callback may release a caller that asks for the state at once.
    self->settleStartingState(ok);
    if (self->mAddFilmCallback)
        self->mAddFilmCallback(ok ? ADD_SOURCE_STATUS_SUCCESS : ADD_SOURCE_STATUS_FAILURE, self,
                               self->mAddFilmUserData);
}

// A film that failed to start does not play, whatever its start asked for.
void FilmSource::settleStartingState(bool ok)
{
    FILM_STATE starting = FILM_STATE_STARTING;
    mFilmState.compare_exchange_strong(starting, ok ? FILM_STATE_PLAYING : FILM_STATE_STOPPED);
}

void FilmSource::onFilmEnd()
{
    {
        QMutexLocker lock(&mFilmLock);
        if (sender() != mDecodePipeline)
            return;
    }
    if (mPlayMode == FILM_PLAY_MODE_ONCE)
        flushFilm();
    else if (mPlayMode == FILM_PLAY_MODE_ONCE_THEN_FIRST_FRAME && !createFilmPipeline(false, true))
        KIVLOG(LOG_LEVEL_ERROR, "failed to create film pipeline");
    mFilmState = FILM_STATE_STOPPED;
    Q_EMIT filmEnd(mId);
}

bool FilmSource::play()
{
    QMutexLocker lock(&mFilmLock);
    const bool played = !mDecodePipeline || mFilmState == FILM_STATE_STOPPED
        ? createFilmPipeline(true, true)
        : mDecodePipeline->resume();
    if (!played) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to play film");
        return false;
    }
    mFilmState = FILM_STATE_PLAYING;
    return true;
}

bool FilmSource::pause()
{
    QMutexLocker lock(&mFilmLock);
    if (!mDecodePipeline || !mDecodePipeline->pause()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to pause film");
        return false;
    }
    mFilmState = FILM_STATE_PAUSED;
    return true;
}

bool FilmSource::stop(bool stopAtFirstFrame)
{
    QMutexLocker lock(&mFilmLock);
    if (!mDecodePipeline)
        return true;
    if (!stopAtFirstFrame) {
        flushFilm();
        mFilmState = FILM_STATE_STOPPED;
        Q_EMIT filmStopped(mId, STOP_FILM_SOURCE_STATUS_SUCCESS);
        return true;
    }
    if (!createFilmPipeline(false, true)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create film pipeline");
        return false;
    }
    mFilmState = FILM_STATE_STOPPING;
    return true;
}

// Drops the frames already queued in the graph along with the decode pipeline.
void FilmSource::flushFilm()
{
    QMutexLocker lock(&mFilmLock);
    releaseDecodePipeline();
    if (!mVideoAppSrc)
        return;
    gst_element_send_event(mVideoAppSrc, gst_event_new_flush_start());
    gst_element_send_event(mVideoAppSrc, gst_event_new_flush_stop(TRUE));
}

bool FilmSource::seek(qint64 ms)
{
    QMutexLocker lock(&mFilmLock);
    if (!mDecodePipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "film pipeline is null");
        return false;
    }
    if (!mDecodePipeline->seek(ms)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to seek film");
        return false;
    }
    return true;
}

qint64 FilmSource::getPosition()
{
    QMutexLocker lock(&mFilmLock);
    return mDecodePipeline ? mDecodePipeline->getPosition() : 0;
}

bool FilmSource::takeSnapshot(IMAGE_FORMAT format, QString path)
{
    QMutexLocker lock(&mFilmLock);
    return mDecodePipeline && mDecodePipeline->saveLastSampleToImage(format, path);
}

void FilmSource::flushLastSample()
{
    QMutexLocker lock(&mFilmLock);
    if (mDecodePipeline)
        mDecodePipeline->flushLastSample();
}

bool FilmSource::removeGraph(GstElement* pipeline)
{
    {
        QMutexLocker lock(&mFilmLock);
        releaseDecodePipeline();
    }
    stopProbing();
    if (!removeBranches(pipeline))
        return false;
    mMediaConfigured = false;
    return true;
}
