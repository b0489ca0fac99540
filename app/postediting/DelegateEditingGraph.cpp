/*
 * Owns a KivGstEditingGraph, forwards calls to it and relays its signals. addFilm and preview
 * start work in the engine and then sit in waitFor, a nested event loop, until onLoadFilmStatus or
 * onPreviewTimelineStatus sets the flag being waited for. The films hash maps engine ids to paths
 * and is changed along with the engine's own set of films. After uninitalize there is no graph,
 * and the forwarding calls then do nothing or return false, -1, 0 or null.
 */
#include "postediting/DelegateEditingGraph.h"

#include "core/param/KivGstRecordParam.h"
#include "output/encoder/KivGstEncodingProfile.h"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// The text must be a string literal, since it is joined to the prefix. __VA_OPT__ drops the comma
// when no arguments follow, so both KIV_REFUSED("failed to create clip") and a call with an id
// compile.
#define KIV_REFUSED(text, ...) qDebug("[%s][%d] " text, __func__, __LINE__ __VA_OPT__(, ) __VA_ARGS__)

namespace {

// Runs a nested loop until done() holds, quit is emitted, or the bound passes; whether done() held.
template <typename Signal, typename Sender>
bool waitFor(Sender* sender, Signal signal, int boundMs, const std::function<bool()>& done)
{
    // Covers a report that arrived before the wait began; its signal would not come again, and the
    // loop would run to the bound.
    if (done())
        return true;
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Slots run in the order they were connected. The class connected its own in initalize, so
    // they have set the flag by the time done() is tested here. With the loop as context, the
    // connection ends when this function returns, and the captured references with it.
    QObject::connect(sender, signal, &loop, [&] {
        if (done())
            loop.quit();
    });
    bound.start(boundMs);
    // Other events are delivered meanwhile, so further slots and calls on the same object can run
    // before this returns.
    loop.exec();
    return done();
}

} // namespace

DelegateEditingGraph::DelegateEditingGraph(QObject* parent) : QObject(parent)
{
    initalize();
}

DelegateEditingGraph::~DelegateEditingGraph()
{
    uninitalize();
}

void DelegateEditingGraph::initalize()
{
    // The graph gets no parent, so uninitalize is what frees it and has to run before another
    // initalize.
    graph = new KivGstEditingGraph;
    connect(graph, &KivGstEditingGraph::loadFilmStatus, this, &DelegateEditingGraph::onLoadFilmStatus);
    connect(graph, &KivGstEditingGraph::previewTimelineStatus, this, &DelegateEditingGraph::onPreviewTimelineStatus);
    connect(graph, &KivGstEditingGraph::getThumbnailStatus, this, &DelegateEditingGraph::getThumbnailStatus);
    connect(graph, &KivGstEditingGraph::playCompleted, this, &DelegateEditingGraph::playCompleted);
    connect(graph, &KivGstEditingGraph::saveCompleted, this,
            [this](SAVE_TIMELINE_STATUS status) { Q_EMIT saveCompleted(status); });
}

// Can be called more than once: deleting null does nothing, so an explicit call followed by the
// destructor is fine.
void DelegateEditingGraph::uninitalize()
{
    delete graph;
    graph = nullptr;
    films.clear();
}

int DelegateEditingGraph::addFilm(const QString& path)
{
    if (!graph) {
        KIV_REFUSED("graph is not initialized");
        return -1;
    }
    // Cleared before the load starts, so that a result left from an earlier film cannot count for
    // this one.
    loadReported = false;
    lastLoadStatus = LOAD_FILM_STATUS_FAILURE;
    const int id = graph->loadFilm(path);
    if (id < 0) {
        KIV_REFUSED("failed to add film");
        return -1;
    }
    // Entered before the wait because the failure slot removes the entry by id; inserting
    // afterwards would bring a failed film back.
    films.insert(id, QFileInfo(path));
    awaitedFilm = id;
    const bool reported = waitFor(graph, &KivGstEditingGraph::loadFilmStatus, kLoadWaitMs, [this] { return loadReported; });
    // Ids in films are 0 or higher, so -1 matches none of them and a late report no longer sets
    // loadReported.
    awaitedFilm = -1;
    if (!reported) {
        qWarning() << "No load report within" << kLoadWaitMs << "ms for" << path;
        films.remove(id);
        // The graph is tested again because uninitalize may have run inside the nested loop.
        if (graph)
            graph->removeFilm(id);
        return -1;
    }
    // No cleanup is needed here, since onLoadFilmStatus has already dropped the failed film from
    // the hash.
    if (lastLoadStatus != LOAD_FILM_STATUS_SUCCESS)
        return -1;
    lastLoadStatus = LOAD_FILM_STATUS_FAILURE;
    return id;
}

bool DelegateEditingGraph::removeFilm(const int& id)
{
    if (!graph) {
        KIV_REFUSED("graph is not initialized");
        return false;
    }
    if (!graph->removeFilm(id)) {
        KIV_REFUSED("failed to remove film id %d", id);
        return false;
    }
    // Dropped only once the engine agrees, so after a refusal filmExisted still finds the film.
    films.remove(id);
    return true;
}

bool DelegateEditingGraph::filmExisted(const QString& path) const
{
    return filmId(path) >= 0;
}

int DelegateEditingGraph::filmId(const QString& path) const
{
    const QFileInfo wanted(path);
    for (auto it = films.cbegin(); it != films.cend(); ++it) {
        // QFileInfo compares file locations rather than strings, so two spellings of one path can
        // match. If a file was loaded twice, either id may be returned, as QHash has no fixed
        // order.
        if (it.value() == wanted)
            return it.key();
    }
    return -1;
}

void DelegateEditingGraph::printAllFilms() const
{
    qDebug() << "All Keys: " << films.keys();
    qDebug() << "All Values: " << films.values();
}

int DelegateEditingGraph::createClip(const int& filmId, const int& start, const int& end)
{
    if (!graph) {
        KIV_REFUSED("graph is not initialized");
        return -1;
    }
    const int id = graph->createClip(filmId, start, end);
    if (id < 0) {
        KIV_REFUSED("failed to create clip");
        qDebug("\tfilm id: %d", filmId);
        qDebug("\tstart  : %d", start);
        qDebug("\tend    : %d", end);
    }
    // A negative id from the engine is logged and passed on as it is, so callers should test for
    // below 0.
    return id;
}

void DelegateEditingGraph::deleteClip(const int& clipId)
{
    if (!graph) {
        KIV_REFUSED("graph is not initialized");
        return;
    }
    if (!graph->deleteClip(clipId))
        KIV_REFUSED("failed to delete clip id %d", clipId);
}

bool DelegateEditingGraph::addClipToTimeline(const int& clipId, const int& position)
{
    if (!graph) {
        KIV_REFUSED("graph is not initialized");
        return false;
    }
    if (!graph->addClipToTimeline(clipId, position)) {
        KIV_REFUSED("failed to add clip id %d to timeline", clipId);
        return false;
    }
    return true;
}

bool DelegateEditingGraph::removeClipFromTimeline(const int& clipId)
{
    if (!graph) {
        KIV_REFUSED("graph is not initialized");
        return false;
    }
    if (!graph->removeClipFromTimeline(clipId)) {
        KIV_REFUSED("failed to remove clip id %d from timeline", clipId);
        return false;
    }
    return true;
}

bool DelegateEditingGraph::preview(bool playing)
{
    if (!graph) {
        KIV_REFUSED("graph is not initialized");
        return false;
    }
    // Both fields are reset before the engine is asked, so a report sent during graph->preview()
    // itself is kept and ends the wait at once.
    previewReported = false;
    timelineStatus = PREVIEW_TIMELINE_STATUS_FAILURE;
    if (!graph->preview(playing)) {
        KIV_REFUSED("failed to start preview");
        return false;
    }
    if (!waitFor(graph, &KivGstEditingGraph::previewTimelineStatus, kPreviewWaitMs, [this] { return previewReported; })) {
        qWarning() << "No preview report within" << kPreviewWaitMs << "ms";
        return false;
    }
    // Any status other than failure counts as ready.
    return timelineStatus != PREVIEW_TIMELINE_STATUS_FAILURE;
}

void DelegateEditingGraph::onLoadFilmStatus(LOAD_FILM_STATUS status, int id)
{
    if (status == LOAD_FILM_STATUS_FAILURE) {
        KIV_REFUSED("failed to add film");
        films.remove(id);
    } else {
        lastLoadStatus = LOAD_FILM_STATUS_SUCCESS;
    }
    // Only the awaited film ends the wait; a report on another id leaves addFilm waiting.
    if (id == awaitedFilm)
        loadReported = true;
}

void DelegateEditingGraph::onPreviewTimelineStatus(PREVIEW_TIMELINE_STATUS status)
{
    if (status == PREVIEW_TIMELINE_STATUS_FAILURE)
        KIV_REFUSED("failed to preview timeline");
    timelineStatus = status;
    previewReported = true;
}

void DelegateEditingGraph::setVideoRenderer(KivGstRenderer& renderer)
{
    if (graph)
        graph->setVideoRenderer(&renderer);
}

// Does not wait as preview does: the return value is the graph's immediate answer, and the outcome
// of the render comes through saveCompleted.
bool DelegateEditingGraph::save(KivGstEncodingProfile& profile, KivGstRecordParam& param)
{
    return graph && graph->save(profile, param);
}

bool DelegateEditingGraph::setFilmEffects(int filmId, QList<KivGstEditingEffect*>& effects)
{
    return graph && graph->setFilmEffects(filmId, effects);
}

bool DelegateEditingGraph::play() { return graph && graph->play(); }
bool DelegateEditingGraph::pause() { return graph && graph->pause(); }

void DelegateEditingGraph::stop()
{
    if (graph)
        graph->stop();
}

void DelegateEditingGraph::seek(qint64 ms)
{
    if (graph)
        graph->seek(ms);
}

// In these three getters 0 can also mean that there is no graph.
int DelegateEditingGraph::getPosition() { return graph ? graph->getPosition() : 0; }
int DelegateEditingGraph::getProgress() { return graph ? graph->getProgress() : 0; }
int DelegateEditingGraph::getTimelineDuration() { return graph ? graph->getTimelineDuration() : 0; }

KivGstMediaInfo* DelegateEditingGraph::getMediaInfo(const int& filmId)
{
    return graph ? graph->getMediaInfo(filmId) : nullptr;
}

// The images are delivered through getThumbnailStatus; the return value only tells whether the
// request was accepted.
bool DelegateEditingGraph::getThumbnails(int filmId, int start, int end, int interval, int width, int height)
{
    return graph && graph->getThumbnails(filmId, start, end, interval, width, height);
}

bool DelegateEditingGraph::takeSnapshot(int width, int height, IMAGE_FORMAT format, const QString& path)
{
    return graph && graph->takeSnapshot(width, height, format, path);
}
