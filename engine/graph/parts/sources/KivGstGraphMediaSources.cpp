/*
 * Creates the graph's film, network and server sources and carries out the film and track commands
 * on them. Each source takes its id from the shared creation part, has its signals connected to
 * that part and ends up in the common source table, where later commands find it again by id and
 * type. What depends on the graph variant, such as attaching a source or adding a track, goes
 * through the host's functions. Sources report back through signals or through static callbacks
 * that receive this object as plain data.
 */
#include "graph/parts/sources/KivGstGraphMediaSources.h"

#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "core/param/KivGstAudioOutputParam.h"
#include "core/param/KivGstMediaInfo.h"
#include "graph/parts/KivGstGraphFrontChecks.h"
#include "graph/parts/sources/KivGstGraphSourceCreation.h"
#include "graph/parts/KivGstGraphSyncCalls.h"
#include "graph/parts/sources/KivGstSourceTable.h"
#include "source/media/FilmSource.h"
#include "source/media/NetworkSource.h"
#include "source/media/ServerSource.h"

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::Source2::MediaSource;
using ZuririVEV::Source2::ServerSource;

namespace {
void logFilmArguments(const QString& path, FILM_PLAY_MODE mode, bool autoPlay,
                      const QString& outputDevice, bool monitor)
{
    KIVLOG(LOG_LEVEL_INFO, "path: %s, mode: %d, autoplay: %d, output device: %s, monitor %d",
           qPrintable(path), int(mode), int(autoPlay), qPrintable(outputDevice), int(monitor));
}

// A locator may carry a password or, in its query, a passphrase: neither reaches the log.
QString loggableMrl(const QUrl& mrl)
{
    return mrl.toDisplayString(QUrl::RemovePassword | QUrl::RemoveQuery);
}
} // namespace

KivGstGraphMediaSources::KivGstGraphMediaSources(KivGstGraphSourceCreation& creation, Host host)
    : mCreation(creation), mHost(std::move(host))
{
}

KivGstGraphMediaSources::~KivGstGraphMediaSources() = default;

int KivGstGraphMediaSources::createFilmSourceAsync(QString path, FILM_PLAY_MODE mode, bool autoPlay,
                                                   QString outputDevice, bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logFilmArguments(path, mode, autoPlay, outputDevice, monitor);
    return onCreateFilmSource(true, path, mode, autoPlay, outputDevice, monitor);
}

// The worker waits for the probing's callback, which gives the turn back.
int KivGstGraphMediaSources::createFilmSourceSync(QString path, FILM_PLAY_MODE mode, bool autoPlay,
                                                  QString outputDevice, bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logFilmArguments(path, mode, autoPlay, outputDevice, monitor);
    // When the turn is refused, no film has been made and no id used up.
    if (!mCreation.syncCalls().begin(-1))
        return -1;
    return onCreateFilmSource(false, path, mode, autoPlay, outputDevice, monitor);
}

// An asynchronous film is filed at once; its probing's verdict is the creation status.
int KivGstGraphMediaSources::onCreateFilmSource(bool async, QString path, FILM_PLAY_MODE mode,
                                                bool autoPlay, QString outputDevice, bool monitor)
{
    // Settings and connections are in place before setFilmPath hands over the path, so that no
    // result of the probing comes before someone listens for it.
    mHost.checkFilm(autoPlay);
    const int id = mCreation.takeSourceId();
    auto* film = new FilmSource(id);
    film->setFilmPlayMode(mode);
    film->setAutoPlay(autoPlay);
    film->setAudioMonitor(outputDevice, monitor);
    mHost.filmMediaFound(film);
    QObject::connect(film, &FilmSource::filmStopped, &mCreation,
                     &KivGstGraphSourceCreation::filmStopped);
    if (async) {
        QObject::connect(film, &FilmSource::finishParsingMediaType, &mCreation,
                         &KivGstGraphSourceCreation::onFinishParsingMediaType);
        // Filed before the path is set, so the film is already in the table when the verdict
        // arrives.
        mCreation.file(SOURCE_TYPE_FILM, film);
        film->setFilmPath(path);
        KIVLOG(LOG_LEVEL_DEBUG, "film source is created [source id: %d]", id);
        return id;
    }
    film->setFilmPath(path, &KivGstGraphSourceCreation::onProbed, &mCreation);
    // Two different failures follow: false here means that the probing did not end, while a
    // probing that ended may still have found no usable film.
    const bool probed = mCreation.syncCalls().await("probing the film", id);
    if (probed && !film->getParsingResult()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to parse film [source id: %d]", id);
        // The film is not in the table yet, so deleting it here leaves no entry behind.
        delete film;
        return -1;
    }
    // A probing that never ended keeps its callback target: the graph frees it with the rest.
    mCreation.file(SOURCE_TYPE_FILM, film);
    // The caller gets -1 although the film stays filed, because its id must not be used as that of
    // a finished source.
    if (!probed)
        return -1;
    KIVLOG(LOG_LEVEL_DEBUG, "film source is created [source id: %d]", id);
    return id;
}

int KivGstGraphMediaSources::createNetworkSourceAsync(const QUrl& mrl, QString outputDevice, bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "mrl: %s, output device: %s, monitor %d",
           qPrintable(loggableMrl(mrl)), qPrintable(outputDevice), int(monitor));
    return onCreateNetworkSource(true, mrl, outputDevice, monitor);
}

int KivGstGraphMediaSources::createNetworkSourceSync(const QUrl& mrl, QString outputDevice, bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "mrl: %s, output device: %s, monitor %d",
           qPrintable(loggableMrl(mrl)), qPrintable(outputDevice), int(monitor));
    return mCreation.createSync([&] { return onCreateNetworkSource(false, mrl, outputDevice, monitor); });
}

// Nothing is opened here: the stream is opened when the source joins the running graph.
int KivGstGraphMediaSources::onCreateNetworkSource(bool async, const QUrl& mrl, QString outputDevice,
                                                   bool monitor)
{
    auto* stream = new NetworkSource(mCreation.takeSourceId());
    QObject::connect(stream, &NetworkSource::ready, &mCreation,
                     &KivGstGraphSourceCreation::networkSourceReady);
    // The stream gets this object as a raw pointer, so this part has to outlive the streams it
    // creates.
    stream->setAddNetworkSourceCb(&KivGstGraphMediaSources::uriSourceAddedCb, this);
    stream->setMrl(mrl);
    mHost.streamMediaFound(stream);
    stream->setAudioMonitor(outputDevice, monitor);
    // Comes last, once the locator, callback and monitor are set. The caller receives the id
    // returned here, not the one taken above.
    const int id = mCreation.finishCreation(async, stream, SOURCE_TYPE_NETWORK);
    KIVLOG(LOG_LEVEL_DEBUG, "network source is created [source id: %d]", id);
    return id;
}

// A source deleted meanwhile is not attached, and is not reported ready.
void KivGstGraphMediaSources::onUriSourceAdded(ADD_SOURCE_STATUS status, Source* source)
{
    // The source is attached whatever the status says. The call is completed in either case as
    // well, so that a caller waiting for it is released after a failure too.
    const bool attached = mCreation.sources().attach(source);
    mCreation.syncCalls().complete();
    if (attached && status == ADD_SOURCE_STATUS_SUCCESS)
        Q_EMIT mCreation.mediaReady(source->getId());
}

// A plain function pointer carries no object, so the part travels as the last argument and is cast
// back here.
void KivGstGraphMediaSources::uriSourceAddedCb(ADD_SOURCE_STATUS status, Source* source, void* part)
{
    static_cast<KivGstGraphMediaSources*>(part)->onUriSourceAdded(status, source);
}

int KivGstGraphMediaSources::createServerSourceAsync(SERVER_SOURCE_TYPE type, int port,
                                                     const ZuririVEV::KivGstAudioOutputParam& param,
                                                     int latency, bool autoPlay)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "port: %d, output device: %s", port, qPrintable(param.outputDevice));
    return onCreateServerSource(true, type, port, param, latency, autoPlay);
}

// Nothing waits here: the server source is complete when it is constructed.
int KivGstGraphMediaSources::createServerSourceSync(SERVER_SOURCE_TYPE type, int port,
                                                    const ZuririVEV::KivGstAudioOutputParam& param,
                                                    int latency, bool autoPlay)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "port: %d, output device: %s", port, qPrintable(param.outputDevice));
    return onCreateServerSource(false, type, port, param, latency, autoPlay);
}

int KivGstGraphMediaSources::onCreateServerSource(bool async, SERVER_SOURCE_TYPE type, int port,
                                                  const ZuririVEV::KivGstAudioOutputParam& param,
                                                  int latency, bool autoPlay)
{
    // The constructor already receives the track callback and the mixer's rate and channel count,
    // so the tracks brought later need no further setup from here.
    auto* source = new ServerSource(type, mCreation.takeSourceId(), port,
                                    &KivGstGraphMediaSources::addTrackCb, this, param.outputDevice,
                                    mHost.audioMixerRate(), mHost.audioMixerChannels());
    source->setAutoPlay(autoPlay);
    source->setLatency(latency);
    // The output parameters become the defaults of every track the caller will bring.
    source->setVolume(-1, param.volume);
    source->setMute(-1, param.mute);
    source->setMonitorAudio(-1, param.monitor);
    source->setAudioDelay(-1, param.audioDelay);
    // The parameter is a number, and any value but 0 turns the levels on.
    source->setCalculateAudioLevels(-1, param.calculateAudioLevels != 0);
    source->setCalculateAudioLevelsInterval(-1, param.audioLevelsInterval);
    QObject::connect(source, &ServerSource::clientStatus, &mCreation,
                     &KivGstGraphSourceCreation::serverClientStatus);
    QObject::connect(source, &ServerSource::ready, &mCreation,
                     &KivGstGraphSourceCreation::serverSourceReady);
    // Filed after all defaults and connections are set, so nobody finds a half configured source
    // in the table.
    mCreation.file(SOURCE_TYPE_SERVER, source);
    const int id = source->getId();
    KIVLOG(LOG_LEVEL_INFO, "server source is created [source id: %d]", id);
    // The signal goes out before this method returns, so a directly connected listener learns the
    // id before the caller does. The synchronous variant reports by its return value alone.
    if (async)
        Q_EMIT mCreation.createSourceStatus(SOURCE_STATUS_SUCCESS, id);
    return id;
}

// A track's element comes back from the server source through here, and the host's answer is
// returned to the source.
bool KivGstGraphMediaSources::addTrackCb(KIV_MEDIA_TYPE type, GstElement* element,
                                         MediaSource* source, int index, void* part)
{
    return static_cast<KivGstGraphMediaSources*>(part)->mHost.addTrack(type, element, source, index);
}

// Handles the end of a film's preparation, good or bad. A film seen for the first time is attached
// and reported; after a success it is then either announced as ready or, with a deferred start,
// left to the thread that starts the pipeline.
void KivGstGraphMediaSources::onFilmReady(int id, ADD_FILM_SOURCE_STATUS status)
{
    Source* film = mCreation.sources().find(id, SOURCE_TYPE_FILM, false);
    if (!film) {
        KIVLOG(LOG_LEVEL_ERROR, "source id [%d] not found", id);
        return;
    }
    // Done before the status is looked at, so a film that failed does not hold up the media
    // waiting behind it.
    mHost.startNextPendingMedia();
    // A film attached earlier is neither attached nor reported a second time. A failed film is
    // attached too, but reported with the failure status.
    if (!mHost.attached(id)) {
        mHost.attach(film);
        Q_EMIT mCreation.addSourceStatus(status == ADD_FILM_SOURCE_STATUS_SUCCESS ? ADD_SOURCE_STATUS_SUCCESS
                                                                                  : ADD_SOURCE_STATUS_FAILURE,
                                         id);
    }
    if (status != ADD_FILM_SOURCE_STATUS_SUCCESS)
        return;
    if (!mHost.deferredStart()) {
        Q_EMIT mCreation.mediaReady(id);
        return;
    }
    // Destroys the former thread object before the next is made; the assignment alone would
    // construct the new one first.
    mFilmStartThread.reset();
    mFilmStartThread = std::make_unique<KivThread>();
    mFilmStartThread->startThread(0, onDeferredFilmStart, this);
}

// The single film of a simple graph has brought its video: the pipeline can start.
int KivGstGraphMediaSources::onDeferredFilmStart(void* data)
{
    // Runs on the film start thread, and the signal below is emitted there too, so a receiver
    // living on another thread gets it queued under the default connection type.
    auto* part = static_cast<KivGstGraphMediaSources*>(data);
    if (!part->mHost.startDeferredPipeline())
        return 0;
    KivGstSourceTable& sources = part->mCreation.sources();
    // The list is read while the table is held. An empty list gives a null pointer, and then
    // nothing is reported.
    Source* first = sources.whileHeld([&] { return sources.attachedSources().value(0); });
    if (first)
        Q_EMIT part->mCreation.mediaReady(first->getId());
    return 0;
}

// Destroys the film start thread's object; without a deferred start there is none and the call
// does nothing.
void KivGstGraphMediaSources::endFilmStart()
{
    mFilmStartThread.reset();
}

// The base of the film lookups, without a log line. An unknown id and a source of another type
// both give null. The lookups below build on one another: filmSourceOf logs the miss,
// runningFilmSourceOf also wants a running graph, and filmReadyTo also wants a fitting film state.
FilmSource* KivGstGraphMediaSources::findFilm(int sourceId)
{
    return dynamic_cast<FilmSource*>(mCreation.sources().find(sourceId, SOURCE_TYPE_FILM, false));
}

FilmSource* KivGstGraphMediaSources::filmSourceOf(int sourceId)
{
    FilmSource* film = findFilm(sourceId);
    if (!film)
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", sourceId);
    return film;
}

FilmSource* KivGstGraphMediaSources::runningFilmSourceOf(int sourceId)
{
    // Asked first, so on a stopped graph the log names that reason and not the id.
    if (!mHost.running()) {
        KIVLOG(LOG_LEVEL_WARNING, "Graph is not running");
        return nullptr;
    }
    return filmSourceOf(sourceId);
}

// stateAllows is a plain function pointer, so the callers can pass lambdas that capture nothing.
// The state is read once, so the log shows the very value that was tested.
FilmSource* KivGstGraphMediaSources::filmReadyTo(int sourceId, const char* action,
                                                 bool (*stateAllows)(FILM_STATE))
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

bool KivGstGraphMediaSources::setFilmPlayMode(int sourceId, FILM_PLAY_MODE mode)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, mode: %d", sourceId, int(mode));
    // The unlogged lookup is enough here because refuse is told the reason. The mode can also be
    // set while the graph is not running.
    FilmSource* film = findFilm(sourceId);
    if (!film)
        return KivGstFrontChecks::refuse(__func__, "source", QStringLiteral("%1 is no film of the graph").arg(sourceId));
    film->setFilmPlayMode(mode);
    return true;
}

bool KivGstGraphMediaSources::playFilm(int sourceId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "source id: %d", sourceId);
    // A film that is already playing is refused, not treated as a success.
    FilmSource* film = filmReadyTo(sourceId, "play", [](FILM_STATE state) {
        return state == FILM_STATE_STOPPED || state == FILM_STATE_PAUSED;
    });
    if (!film)
        return false;
    if (!film->play()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to play film");
        return false;
    }
    // Emitted on success alone; a failure reaches the caller through the return value.
    Q_EMIT mCreation.playFilmSourceStatus(PLAY_FILM_SOURCE_STATUS_SUCCESS, sourceId);
    return true;
}

bool KivGstGraphMediaSources::pauseFilm(int sourceId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "source id: %d", sourceId);
    // Pausing works from the playing state alone, so a second pause in a row returns false.
    FilmSource* film = filmReadyTo(sourceId, "pause", [](FILM_STATE state) {
        return state == FILM_STATE_PLAYING;
    });
    if (!film)
        return false;
    if (!film->pause()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to pause film");
        return false;
    }
    Q_EMIT mCreation.pauseFilmSourceStatus(PAUSE_FILM_SOURCE_STATUS_SUCCESS, sourceId);
    return true;
}

// The stop itself is reported by the film, through stopFilmSourceStatus.
bool KivGstGraphMediaSources::stopFilm(int sourceId, bool stopAtFirstFrame)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, stop at first frame: %d", sourceId, int(stopAtFirstFrame));
    // Any state but stopped will do, so a paused film can be stopped without being played first.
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

bool KivGstGraphMediaSources::getFilmDuration(int sourceId, qint64& ms)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d", sourceId);
    FilmSource* film = runningFilmSourceOf(sourceId);
    if (!film)
        return false;
    // Below 1 means that no length is known, so 0 is a failure here. In that case ms keeps the
    // caller's value.
    const qint64 duration = film->getDuration();
    if (duration < 1) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get film duration");
        return false;
    }
    ms = duration;
    return true;
}

bool KivGstGraphMediaSources::getFilmPosition(int sourceId, qint64& ms)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d", sourceId);
    FilmSource* film = filmSourceOf(sourceId);
    if (!film)
        return false;
    // Unlike a duration, 0 is a valid position, the start of the film, and only a negative value
    // is a failure. This query does not ask whether the graph runs.
    const qint64 position = film->getPosition();
    if (position < 0) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get position");
        return false;
    }
    ms = position;
    return true;
}

bool KivGstGraphMediaSources::setFilmPosition(int sourceId, qint64 ms)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, position: %lld", sourceId, static_cast<long long>(ms));
    FilmSource* film = filmSourceOf(sourceId);
    if (!film)
        return false;
    // A film of unknown length is sought anywhere ahead; one of known length within it.
    const qint64 duration = film->getDuration();
    // A film of 90000 ms gives the limits 0 and 90000. A duration of 0 or -1 gives INT64_MAX as
    // the upper limit, so only the lower one matters in practice.
    const KivGstFrontLimit position{"position (ms)", 0, duration > 0 ? double(duration) : double(INT64_MAX)};
    if (!KivGstFrontChecks::within("setFilmPosition", position, double(ms)))
        return false;
    if (!film->seek(ms)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set film position to %lld [source id: %d]",
               static_cast<long long>(ms), sourceId);
        return false;
    }
    return true;
}

// Works on a stopped graph as well. An unknown id returns false without an error in the log and
// leaves state as it was.
bool KivGstGraphMediaSources::getFilmState(int sourceId, FILM_STATE& state)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    FilmSource* film = findFilm(sourceId);
    if (!film)
        return false;
    state = film->getFilmState();
    return true;
}

// Finds server sources alone: the type is part of the lookup, so the id of a film or network
// source gives null and an error in the log.
MediaSource* KivGstGraphMediaSources::serverSourceOf(int sourceId)
{
    auto* source = dynamic_cast<MediaSource*>(mCreation.sources().find(sourceId, SOURCE_TYPE_SERVER, false));
    if (!source)
        KIVLOG(LOG_LEVEL_ERROR, "invalid source id %d", sourceId);
    return source;
}

bool KivGstGraphMediaSources::addTrack(KIV_MEDIA_TYPE type, int sourceId, int index)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "Type [%d] Source ID [%d] index [%d]", int(type), sourceId, index);
    MediaSource* source = serverSourceOf(sourceId);
    if (!source)
        return false;
    // The source is asked, not the host; the host comes in when the source calls addTrackCb with
    // the track's element.
    if (!source->addTrack(type, index)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add track");
        return false;
    }
    return true;
}

bool KivGstGraphMediaSources::removeTrack(KIV_MEDIA_TYPE type, int sourceId, int index)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d] index [%d]", sourceId, index);
    MediaSource* source = serverSourceOf(sourceId);
    if (!source)
        return false;
    // The source stops the track before the host takes it out of the graph. If the stop fails, the
    // host is not asked; if the removal fails, the track stays stopped although the result is
    // false.
    if (!source->stopTrack(type, index)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to stop track");
        return false;
    }
    if (!mHost.removeTrack(type, source, index)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove track");
        return false;
    }
    return true;
}

bool KivGstGraphMediaSources::getTrackStatus(KIV_MEDIA_TYPE type, int sourceId, int index, bool& added)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    MediaSource* source = serverSourceOf(sourceId);
    if (!source)
        return false;
    // The answer is in added. A return value of false means that the question failed, not that the
    // track is absent.
    if (!source->isTrackAdded(type, index, added)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get track status");
        return false;
    }
    return true;
}

bool KivGstGraphMediaSources::getSourceMediaInfo(int sourceId, KivGstMediaInfo& info)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", sourceId);
    MediaSource* source = serverSourceOf(sourceId);
    if (!source)
        return false;
    KivGstMediaInfo* media = source->getMediaInfo();
    // A source may have no media info to give; info then keeps the caller's content.
    if (!media) {
        KIVLOG(LOG_LEVEL_ERROR, "no media info found");
        return false;
    }
    // Assigned to the caller's own object, so the caller is left with no pointer into the source.
    info = *media;
    return true;
}
