#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "source/media/FilmSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
void logFilmArguments(const QString& path, FILM_PLAY_MODE mode, bool autoPlay,
                      const QString& outputDevice, bool monitor)
{
    KIVLOG(LOG_LEVEL_INFO, "path: %s, mode: %d, autoplay: %d, output device: %s, monitor %d",
           qPrintable(path), int(mode), int(autoPlay), qPrintable(outputDevice), int(monitor));
}
} // namespace

int KivGstBaseGraph::createFilmSourceAsync(QString path, FILM_PLAY_MODE mode, bool autoPlay,
                                           QString outputDevice, bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logFilmArguments(path, mode, autoPlay, outputDevice, monitor);
    return onCreateFilmSource(true, path, mode, autoPlay, outputDevice, monitor);
}

// The worker waits for the probing's callback, which gives the turn back.
int KivGstBaseGraph::createFilmSourceSync(QString path, FILM_PLAY_MODE mode, bool autoPlay,
                                          QString outputDevice, bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logFilmArguments(path, mode, autoPlay, outputDevice, monitor);
    if (!mSyncCalls.begin(-1))
        return -1;
    return onCreateFilmSource(false, path, mode, autoPlay, outputDevice, monitor);
}

// An asynchronous film is filed at once; its probing's verdict is the creation status.
int KivGstBaseGraph::onCreateFilmSource(bool async, QString path, FILM_PLAY_MODE mode,
                                        bool autoPlay, QString outputDevice, bool monitor)
{
    checkFilmSourceParam(autoPlay);
    const int id = mNextSourceId++;
    auto* film = new FilmSource(id);
    film->setFilmPlayMode(mode);
    film->setAutoPlay(autoPlay);
    film->setAudioMonitor(outputDevice, monitor);
    setFilmMediaFoundCallback(film);
    connect(film, &FilmSource::filmStopped, this, &KivGstBaseGraph::onStopFilmSource);
    if (async) {
        connect(film, &FilmSource::finishParsingMediaType, this,
                &KivGstBaseGraph::onFinishParsingMediaType);
        {
            QMutexLocker locker(&mSources.lock());
            mSources.add(SOURCE_TYPE_FILM, film);
        }
        film->setFilmPath(path);
        KIVLOG(LOG_LEVEL_DEBUG, "film source is created [source id: %d]", id);
        return id;
    }
    film->setFilmPath(path, &KivGstBaseGraph::finishParsingMediaType, this);
    const bool probed = mSyncCalls.await("probing the film", id);
    if (probed && !film->getParsingResult()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to parse film [source id: %d]", id);
        delete film;
        return -1;
    }
    // A probing that never ended keeps its callback target: the graph frees it with the rest.
    QMutexLocker locker(&mSources.lock());
    mSources.add(SOURCE_TYPE_FILM, film);
    if (!probed)
        return -1;
    KIVLOG(LOG_LEVEL_DEBUG, "film source is created [source id: %d]", id);
    return id;
}

FilmSource* KivGstBaseGraph::filmSourceOf(int sourceId)
{
    auto* film = dynamic_cast<FilmSource*>(findFilmSource(sourceId, false));
    if (!film)
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", sourceId);
    return film;
}

FilmSource* KivGstBaseGraph::runningFilmSourceOf(int sourceId)
{
    if (!mRunning) {
        KIVLOG(LOG_LEVEL_WARNING, "Graph is not running");
        return nullptr;
    }
    return filmSourceOf(sourceId);
}

FilmSource* KivGstBaseGraph::filmReadyTo(int sourceId, const char* action, bool (*stateAllows)(FILM_STATE))
{
    FilmSource* film = runningFilmSourceOf(sourceId);
    if (!film)
        return nullptr;
    const FILM_STATE state = film->getFilmState();
    if (!stateAllows(state)) {
        KIVLOG(LOG_LEVEL_WARNING, "wrong state to %s film [current state: %d]", action, int(state));
        return nullptr;
    }
    return film;
}

bool KivGstBaseGraph::setFilmPlayMode(int sourceId, FILM_PLAY_MODE mode)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, mode: %d", sourceId, int(mode));
    auto* film = dynamic_cast<FilmSource*>(findFilmSource(sourceId, false));
    if (!film)
        return false;
    film->setFilmPlayMode(mode);
    return true;
}

bool KivGstBaseGraph::playFilm(int sourceId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "source id: %d", sourceId);
    FilmSource* film = filmReadyTo(sourceId, "play", [](FILM_STATE state) {
        return state == FILM_STATE_STOPPED || state == FILM_STATE_PAUSED;
    });
    if (!film)
        return false;
    if (!film->play()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to play film");
        return false;
    }
    Q_EMIT playFilmSourceStatus(PLAY_FILM_SOURCE_STATUS_SUCCESS, sourceId);
    return true;
}

bool KivGstBaseGraph::pauseFilm(int sourceId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "source id: %d", sourceId);
    FilmSource* film = filmReadyTo(sourceId, "pause", [](FILM_STATE state) {
        return state == FILM_STATE_PLAYING;
    });
    if (!film)
        return false;
    if (!film->pause()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to pause film");
        return false;
    }
    Q_EMIT pauseFilmSourceStatus(PAUSE_FILM_SOURCE_STATUS_SUCCESS, sourceId);
    return true;
}

// The stop itself is reported by the film, through stopFilmSourceStatus.
bool KivGstBaseGraph::stopFilm(int sourceId, bool stopAtFirstFrame)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, stop at first frame: %d", sourceId, int(stopAtFirstFrame));
    FilmSource* film = filmReadyTo(sourceId, "stop", [](FILM_STATE state) {
        return state != FILM_STATE_STOPPED;
    });
    if (!film)
        return false;
    if (!film->stop(stopAtFirstFrame)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to stop film");
        return false;
    }
    return true;
}

bool KivGstBaseGraph::getFilmDuration(int sourceId, qint64& ms)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d", sourceId);
    FilmSource* film = runningFilmSourceOf(sourceId);
    if (!film)
        return false;
    const qint64 duration = film->getDuration();
    if (duration < 1) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get film duration");
        return false;
    }
    ms = duration;
    return true;
}

bool KivGstBaseGraph::getFilmPosition(int sourceId, qint64& ms)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d", sourceId);
    FilmSource* film = filmSourceOf(sourceId);
    if (!film)
        return false;
    const qint64 position = film->getPosition();
    if (position < 0) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get position");
        return false;
    }
    ms = position;
    return true;
}

bool KivGstBaseGraph::setFilmPosition(int sourceId, qint64 ms)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, position: %lld", sourceId, static_cast<long long>(ms));
    FilmSource* film = filmSourceOf(sourceId);
    if (!film)
        return false;
    if (!film->seek(ms)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set film position to %lld [source id: %d]",
               static_cast<long long>(ms), sourceId);
        return false;
    }
    return true;
}

bool KivGstBaseGraph::getFilmState(int sourceId, FILM_STATE& state)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    auto* film = dynamic_cast<FilmSource*>(findFilmSource(sourceId, false));
    if (!film)
        return false;
    state = film->getFilmState();
    return true;
}
