/*
 * Keeps the list of source records, sends their placement and keying to the media graph, and loads
 * and saves the list by scene name. Record and graph confirmation can come in either order:
 * placeConfirmed sends a record it finds or notes the id, and placeIfConfirmed sends once a record
 * with a noted id turns up. Accepted placements and keyings are held per id, so an unchanged one
 * is not sent again; holdFor drops them when the graph changes. One record at a time can be
 * unconfirmed: save leaves it out and dropUnconfirmed removes it.
 */
#include "capture/parts/scene/CaptureScene.h"

#include "media/KivMediaController.h"
#include "media/KivMediaGraph.h"
#include "media/MediaCallChecks.h"
#include "models/AVSourceController.h"
#include "models/SourceKind.h"

#include <QDebug>

#include <utility>

namespace {

bool sameOverlay(const KivGstOverlayParam& a, const KivGstOverlayParam& b)
{
    // Adding 1.0 lets qFuzzyCompare handle an alpha of 0, where a relative comparison has nothing
    // to scale by.
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.rotate == b.rotate &&
           a.flip == b.flip && qFuzzyCompare(a.alpha + 1.0, b.alpha + 1.0) && a.zOrder == b.zOrder &&
           a.crop.left == b.crop.left && a.crop.top == b.crop.top && a.crop.right == b.crop.right &&
           a.crop.bottom == b.crop.bottom;
}

} // namespace

CaptureScene::CaptureScene(AVSourceController* file, GraphAccess graph)
    : m_file(file)
    , m_graph(std::move(graph))
{
}

int CaptureScene::indexOf(int srcId, qint64 createdTime) const
{
    for (int i = 0; i < m_records.size(); ++i) {
        const AVSource& record = m_records[i];
        // An id other than -1 matches on its own; for -1 the creation time must match too, since
        // several records can lack an id.
        if (record.srcId == srcId && (srcId != -1 || record.createdTime == createdTime))
            return i;
    }
    return -1;
}

// Searches from the end, where addUnconfirmed appends, so the newest record wins if two share a
// creation time.
int CaptureScene::unconfirmedIndex() const
{
    for (int i = m_records.size() - 1; i >= 0; --i) {
        if (m_records[i].createdTime == m_unconfirmedTime)
            return i;
    }
    return -1;
}

bool CaptureScene::hasIndex(int index, const char* caller) const
{
    if (index >= 0 && index < m_records.size())
        return true;
    qWarning() << caller << "no record at" << index;
    return false;
}

void CaptureScene::append(const AVSource& record)
{
    m_records.append(record);
    placeIfConfirmed(record);
}

bool CaptureScene::replace(int index, const AVSource& record)
{
    if (!hasIndex(index, Q_FUNC_INFO))
        return false;
    m_records[index] = record;
    placeIfConfirmed(record);
    return true;
}

bool CaptureScene::removeAt(int index)
{
    if (!hasIndex(index, Q_FUNC_INFO))
        return false;
    m_records.removeAt(index);
    return true;
}

AVSource CaptureScene::takeAt(int index)
{
    return hasIndex(index, Q_FUNC_INFO) ? m_records.takeAt(index) : AVSource();
}

QList<AVSource> CaptureScene::takeAll()
{
    return std::exchange(m_records, {});
}

void CaptureScene::assign(const QList<AVSource>& records)
{
    m_records = records;
    for (const AVSource& record : records)
        placeIfConfirmed(record);
}

// Each position keeps its zOrder while the records trade places: A with 1 and B with 2 become B
// with 1 and A with 2. Nothing is sent to the graph here.
bool CaptureScene::swapOrder(int a, int b)
{
    if (!hasIndex(a, Q_FUNC_INFO) || !hasIndex(b, Q_FUNC_INFO))
        return false;
    std::swap(m_records[a].zOrder, m_records[b].zOrder);
    m_records.swapItemsAt(a, b);
    return true;
}

bool CaptureScene::setEngineId(int index, int srcId)
{
    if (!hasIndex(index, Q_FUNC_INFO))
        return false;
    m_records[index].srcId = srcId;
    placeIfConfirmed(m_records[index]);
    return true;
}

// Without ids the records are told apart by createdTime until setEngineId gives them new ones.
void CaptureScene::forgetEngineIds()
{
    for (AVSource& record : m_records)
        record.srcId = -1;
}

void CaptureScene::markMediaReady(int srcId)
{
    AVSourceController::markFilmReady(m_records, srcId);
}

// The creation time marks the record as unconfirmed, so it has to be unique in the list: save
// leaves out every record that carries it.
void CaptureScene::addUnconfirmed(const AVSource& record)
{
    m_records.append(record);
    m_unconfirmedTime = record.createdTime;
    m_savedDuringAdd.clear();
    placeIfConfirmed(record);
}

void CaptureScene::confirmAdded()
{
    m_unconfirmedTime = kNone;
    m_savedDuringAdd.clear();
}

bool CaptureScene::placeConfirmed(int srcId)
{
    if (srcId < 0)
        return false;
    KivMediaGraph* graph = m_graph();
    // Comes before the lookups, so that a new graph does not meet outsiders or confirmations of
    // the previous one.
    if (graph)
        holdFor(graph);
    if (m_outsiders.contains(srcId))
        return sendFirstPlacement(m_outsiders.take(srcId));
    const int index = indexOf(srcId, kNone);
    if (index < 0) {
        qDebug() << Q_FUNC_INFO << "no record yet for source" << srcId;
        // The confirmation came before a record had this id; append, replace, assign, setEngineId
        // or addUnconfirmed sends the placement later through placeIfConfirmed.
        m_confirmedUnplaced.insert(srcId);
        return false;
    }
    return sendFirstPlacement(m_records[index]);
}

// Parks a record outside the list. placeConfirmed looks here before it searches the list, and
// takes the record out as it sends it.
void CaptureScene::placeWhenConfirmed(const AVSource& record)
{
    KivMediaGraph* graph = m_graph();
    if (!graph || record.srcId < 0)
        return;
    holdFor(graph);
    m_outsiders.insert(record.srcId, record);
}

void CaptureScene::placeIfConfirmed(const AVSource& record)
{
    KivMediaGraph* graph = m_graph();
    if (!graph || record.srcId < 0)
        return;
    // What another graph confirmed says nothing of this one's ids.
    holdFor(graph);
    // remove reports whether the id was waiting, so one noted confirmation leads to one first
    // placement.
    if (m_confirmedUnplaced.remove(record.srcId))
        sendFirstPlacement(record);
}

bool CaptureScene::sendFirstPlacement(AVSource record)
{
    KivMediaGraph* graph = m_graph();
    // A single source fills the preview: only the canvas places its sources.
    if (!isPlacedKind(record.type) || !graph || graph->getType() != GRAPH_TYPE_PIP)
        return false;
    fitToCanvas(record);
    return sendPlacement(record);
}

// Only the placement is cut down: the record keeps the size it asked for.
void CaptureScene::fitToCanvas(AVSource& record) const
{
    // Each side is cut on its own, so the proportions can change: 2560 x 720 on a 1920 x 1080
    // canvas becomes 1920 x 720. Without a canvas callback the size is -1 x -1 and nothing is cut.
    const QSize canvas = m_canvas ? m_canvas() : QSize();
    if (canvas.width() > 0 && record.width > canvas.width()) {
        qCritical() << Q_FUNC_INFO << "source's width is over canvas";
        record.width = canvas.width();
    }
    if (canvas.height() > 0 && record.height > canvas.height()) {
        qCritical() << Q_FUNC_INFO << "source's height is over canvas";
        record.height = canvas.height();
    }
}

bool CaptureScene::dropUnconfirmed(bool sourceMayExist)
{
    if (!hasUnconfirmed() || m_records.isEmpty())
        return false;
    const int index = unconfirmedIndex();
    if (index < 0)
        return false;
    const AVSource record = m_records.takeAt(index);
    // Cleared before the save below; otherwise save would still see an addition in progress and
    // note the name again.
    m_unconfirmedTime = kNone;
    qWarning() << Q_FUNC_INFO << "the graph did not confirm" << record.title << "source id" << record.srcId;
    if (record.srcId >= 0) {
        forgetSource(record.srcId);
        // A source that reports late must not stay in the picture without a record.
        KivMediaGraph* graph = m_graph();
        if (graph && sourceMayExist)
            graph->removeSourceFromGraphAsync(record.srcId);
    }
    if (!m_savedDuringAdd.isEmpty())
        save(m_savedDuringAdd);
    m_savedDuringAdd.clear();
    return true;
}

// Changes the record and the graph but does not store the scene, unlike place. The record keeps
// the new rectangle even when the graph refuses it and false comes back.
bool CaptureScene::move(int index, const QRect& rect)
{
    if (!hasIndex(index, Q_FUNC_INFO))
        return false;
    AVSource& record = m_records[index];
    record.x = rect.x();
    record.y = rect.y();
    record.width = rect.width();
    record.height = rect.height();
    return sendPlacement(record);
}

bool CaptureScene::place(int index, const AVSource& record)
{
    if (!hasIndex(index, Q_FUNC_INFO))
        return false;
    m_records[index] = record;
    // The result is not used: a refused placement does not stop the store, and true only says that
    // the record was replaced.
    sendPlacement(record);
    if (m_store)
        m_store();
    return true;
}

bool CaptureScene::sendPlacement(const AVSource& record)
{
    KivMediaGraph* graph = m_graph();
    if (!graph) {
        qWarning() << Q_FUNC_INFO << "no graph for" << record.title;
        return false;
    }
    if (record.srcId < 0 || !isPlacedKind(record.type) || !MediaCallChecks::placedRecord(Q_FUNC_INFO, &record))
        return false;
    holdFor(graph);
    // Starts from the placement last accepted for this id, or from a default one, which is why
    // holdFor has to run before the lookup.
    const KivGstOverlayParam placement = placementFor(record, m_placements.value(record.srcId));
    // Keying goes out before the overlay, and its failure is only logged: the placement is still
    // sent and alone decides the result.
    if (isKeyedKind(record.type))
        sendKeyingTo(graph, record);
    if (sendOverlayTo(graph, record.srcId, placement))
        return true;
    qWarning() << Q_FUNC_INFO << "the graph refused the placement of" << record.title;
    return false;
}

// Places a source by id without needing a record. It shares the held placements with
// sendPlacement, so repeating what either one sent last is skipped.
bool CaptureScene::placeOutside(int srcId, const KivGstOverlayParam& placement)
{
    KivMediaGraph* graph = m_graph();
    if (!graph || srcId < 0) {
        qWarning() << Q_FUNC_INFO << "no graph or no source" << srcId;
        return false;
    }
    holdFor(graph);
    if (sendOverlayTo(graph, srcId, placement))
        return true;
    qWarning() << Q_FUNC_INFO << "the graph refused the placement of source" << srcId;
    return false;
}

bool CaptureScene::sendOverlayTo(KivMediaGraph* graph, int srcId, const KivGstOverlayParam& placement)
{
    const auto held = m_placements.constFind(srcId);
    if (held != m_placements.constEnd() && sameOverlay(placement, *held))
        return true;
    // A refused placement is not what the graph holds: the next send tries it again.
    if (!graph->setOverlayInfo(srcId, placement))
        return false;
    m_placements.insert(srcId, placement);
    return true;
}

// Ids start again at 0 with every graph, and a new graph may take the old one's address: only
// the live graph that the held sends went to holds them.
void CaptureScene::holdFor(KivMediaGraph* graph)
{
    if (m_placedGraph && m_placedGraph == graph)
        return;
    forgetAllSources();
    m_placedGraph = graph;
}

KivGstOverlayParam CaptureScene::placementFor(const AVSource& record, KivGstOverlayParam held)
{
    KivMediaController::placementFor(record, held);
    return held;
}

CaptureScene::Keying CaptureScene::keyingOf(const AVSource& record)
{
    // With keying off, colour and thresholds are left out, so changing them on such a record
    // compares equal and sends nothing.
    if (!record.isKeyingEffects)
        return Keying();
    return {true, record.backgroundColor.rgba(), record.similarity, record.smoothRange, record.colorSpill};
}

bool CaptureScene::sendKeying(const AVSource& record)
{
    KivMediaGraph* graph = m_graph();
    if (!graph || record.srcId < 0) {
        qWarning() << Q_FUNC_INFO << "no graph or no source for" << record.title;
        return false;
    }
    return sendKeyingTo(graph, record);
}

bool CaptureScene::sendKeyingTo(KivMediaGraph* graph, const AVSource& record)
{
    holdFor(graph);
    const Keying keying = keyingOf(record);
    const auto held = m_keying.constFind(record.srcId);
    if (held != m_keying.constEnd() && *held == keying)
        return true;
    // What the graph holds after a refusal is unknown: the next send goes out whatever it is.
    if (!KivMediaController::applyKeyingTo(graph, record)) {
        qWarning() << Q_FUNC_INFO << "the graph refused the keying of" << record.title;
        m_keying.remove(record.srcId);
        return false;
    }
    m_keying.insert(record.srcId, keying);
    return true;
}

// Has to cover every table keyed by id: if the id were used again, a leftover placement equal to
// the new one would suppress the send.
void CaptureScene::forgetSource(int srcId)
{
    m_placements.remove(srcId);
    m_keying.remove(srcId);
    m_confirmedUnplaced.remove(srcId);
    m_outsiders.remove(srcId);
}

void CaptureScene::forgetAllSources()
{
    m_placements.clear();
    m_keying.clear();
    m_confirmedUnplaced.clear();
    m_outsiders.clear();
}

void CaptureScene::load(bool multiple, const QString& name)
{
    // Lifts the block left by an earlier refused load; the one set below makes save leave the
    // oversized stored scene untouched.
    m_refusedScene.clear();
    m_unconfirmedTime = kNone;
    if (m_file->isStoredSceneTooLarge(multiple, name)) {
        qCritical() << "void CaptureScene::load(bool, const QString &)" << "stored scene" << name
                    << "holds too many sources; it is not loaded and stays as it is";
        m_records.clear();
        m_refusedScene = name;
        return;
    }
    m_records = m_file->loadAVSources(multiple, name);
    m_file->resetZOrderOfSourceListByMin(m_records);
}

void CaptureScene::save(const QString& name)
{
    if (name == m_refusedScene) {
        qWarning() << "void CaptureScene::save(const QString &)" << "scene" << name << "was refused at load; not saved over";
        return;
    }
    QList<AVSource> confirmed = m_records;
    if (hasUnconfirmed()) {
        m_savedDuringAdd = name;
        // Only the copy is filtered; m_records keeps the unconfirmed record, and the noted name
        // lets dropUnconfirmed save the scene once more.
        confirmed.removeIf([this](const AVSource& record) { return record.createdTime == m_unconfirmedTime; });
    }
    m_file->saveAVSourcesByName(name, confirmed);
}
