#pragma once

#include "models/AVSource.h"

#include "core/param/KivGstOverlayParam.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>

#include <functional>

class AVSourceController;
class KivMediaGraph;

// The capture page's scene: the canvas's source records with their full placement, loaded from
// and saved to the scene file, and the one place that sends a placement to the graph. The graph
// is asked, never read back: the placement a record holds is what the graph was last sent.
// Lives on the GUI thread with the page that owns it, so it takes no lock.
class CaptureScene {
public:
    // The page's current graph; null while none exists.
    using GraphAccess = std::function<KivMediaGraph*()>;
    // Writes the records to the stored scene of the page's preview mode.
    using Store = std::function<void()>;
    // The size of the page's canvas; a first placement is cut down to it.
    using CanvasAccess = std::function<QSize()>;

    CaptureScene(AVSourceController* file, GraphAccess graph);
    void setStore(Store store) { m_store = std::move(store); }
    void setCanvas(CanvasAccess canvas) { m_canvas = std::move(canvas); }

    // ---- Records: the scene is their only writer; these operations leave the storing to the
    // caller, which stores once where it always did
    const QList<AVSource>& sources() const { return m_records; }
    int indexOf(int srcId, qint64 createdTime) const;
    // A record whose source the graph already holds, or that is listed without one.
    void append(const AVSource& record);
    // The record at the index gives way to another; false when no record is at the index.
    bool replace(int index, const AVSource& record);
    bool removeAt(int index);
    // The record leaves the scene and is handed to the caller; default when none is at the index.
    AVSource takeAt(int index);
    // The whole scene leaves for another list (the sources waiting for a new graph).
    QList<AVSource> takeAll();
    // A whole scene in place of the current one.
    void assign(const QList<AVSource>& records);
    void clear() { m_records.clear(); }
    // Two records trade their places in the list and their stacking orders.
    bool swapOrder(int a, int b);
    // The engine source a record stands for; -1 when it has none (its graph went).
    bool setEngineId(int index, int srcId);
    void forgetEngineIds();
    // The film's engine source reported that its media is ready to play.
    void markMediaReady(int srcId);

    // ---- Adding: a record stays only for a source that the graph confirmed
    // Appends a record whose source the graph has not confirmed yet; the file leaves it out.
    void addUnconfirmed(const AVSource& record);
    // The user's add succeeded: the unconfirmed record is a scene record from now on.
    void confirmAdded();
    // The graph reported the source made: the record that stands for it sends its first placement,
    // no larger than the canvas. A source that no record holds yet (a returned device whose record
    // takes the new id after the wait) is placed when its record comes. False when nothing was sent.
    bool placeConfirmed(int srcId);
    // A source of the graph that is no record of the scene (the performance test's first one): its
    // first placement goes out when the graph confirms it.
    void placeWhenConfirmed(const AVSource& record);
    // A source of the graph that no record stands for (the snow pattern of the bandwidth and
    // performance tests), placed at once where its caller asks. False when nothing was sent.
    bool placeOutside(int srcId, const KivGstOverlayParam& placement);
    bool hasUnconfirmed() const { return m_unconfirmedTime != kNone; }
    // The add failed: the record and its placement are taken away, with the engine source it got
    // when the graph never answered for it, and the file is written again when it was written
    // meanwhile. False when no record waited for confirmation.
    bool dropUnconfirmed(bool sourceMayExist);

    // ---- Placement
    // Moves and sizes a record; its whole placement goes to the graph in one call.
    bool move(int index, const QRect& rect);
    // A record moved, sized or cut by the user: it takes the record's place, its placement goes
    // to the graph and the scene is stored, once. False when no record is at the index.
    bool place(int index, const AVSource& record);
    // Sends the record's placement, one call, and its keying only when that changed.
    bool sendPlacement(const AVSource& record);
    // Sends the record's keying, on or off, when it differs from what the graph was last sent.
    bool sendKeying(const AVSource& record);
    // The record's source left the graph, or the graph went.
    void forgetSource(int srcId);
    void forgetAllSources();

    // ---- The scene file
    void load(bool multiple, const QString& name);
    void save(const QString& name);
    // The last load found a stored scene too large to take: it stays on disk, never saved over.
    bool loadRefused() const { return !m_refusedScene.isEmpty(); }

    // The placement a record gives its source over the one the graph holds: what a kind does not
    // carry stays as it was.
    static KivGstOverlayParam placementFor(const AVSource& record, KivGstOverlayParam held);

private:
    friend struct CaptureSceneTestAccess;

    struct Keying {
        bool on = false;
        unsigned color = 0;
        int similarity = 0;
        int smoothRange = 0;
        int colorSpill = 0;
        bool operator==(const Keying& other) const = default;
    };
    static constexpr qint64 kNone = -1;
    static Keying keyingOf(const AVSource& record);
    int unconfirmedIndex() const;
    void fitToCanvas(AVSource& record) const;
    bool sendFirstPlacement(AVSource record);
    // A record that takes an id the graph confirmed before any record held it.
    void placeIfConfirmed(const AVSource& record);
    bool hasIndex(int index, const char* caller) const;
    bool sendKeyingTo(KivMediaGraph* graph, const AVSource& record);
    // Sends a placement unless the graph holds it already, and holds what the graph took.
    bool sendOverlayTo(KivMediaGraph* graph, int srcId, const KivGstOverlayParam& placement);
    // The held sends are forgotten unless they went to this graph.
    void holdFor(KivMediaGraph* graph);

    AVSourceController* m_file;
    GraphAccess m_graph;
    Store m_store;
    CanvasAccess m_canvas;
    QList<AVSource> m_records;
    QHash<int, KivGstOverlayParam> m_placements;
    QHash<int, Keying> m_keying;
    // Sources the graph confirmed while no record held their id, placed when one does.
    QSet<int> m_confirmedUnplaced;
    // Sources outside the records, waiting for the graph to confirm them.
    QHash<int, AVSource> m_outsiders;
    // The graph that the held placements were sent to; another graph holds none of them, and one
    // destroyed leaves this null.
    QPointer<KivMediaGraph> m_placedGraph;
    qint64 m_unconfirmedTime = kNone;
    // The scene file that was written while a record was unconfirmed, to be written again if it fails.
    QString m_savedDuringAdd;
    // The name of the stored scene that was refused as too large.
    QString m_refusedScene;
};
