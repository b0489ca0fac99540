#pragma once

#include "core/types/KivGstTypes.h"

#include <QList>
#include <QMutexLocker>
#include <QRecursiveMutex>

class Source;

// How a source of a kind joins a running canvas.
enum class KivGstAttachRecipe {
    Common,  // its own graph, one branch into the video mixer, then a wait for its first frame
    Audio,   // its own graph into the audio mixer, ready now or when it reports
    Decoded, // its decoding part hands each stream to the graph as it is found
    Server,  // its tracks join the mixers one by one as they come
    Window,  // as common, but a capture that cannot start yet still counts as attached
};

// How the graph treats the sources of one kind.
struct KivGstSourceKind {
    int kind; // one SOURCE_TYPE bit
    bool visual;        // has a picture to place on the canvas
    bool pendingMedia;  // builds its decoding part only when the one before it is ready
    bool outlivesStop;  // stays through a stop of the graph; only the pipeline's end deletes it
    KivGstAttachRecipe recipe;
    bool rebuiltAgain;  // a finished rebuild of its branch may start another one

    // The canvas creates and attaches its own graph when it starts.
    bool attachedAtStart() const
    {
        return recipe == KivGstAttachRecipe::Common || recipe == KivGstAttachRecipe::Window;
    }
    // Those and audio captures: the canvas creates their graph itself.
    bool ownGraph() const { return attachedAtStart() || recipe == KivGstAttachRecipe::Audio; }
};

// The graph's sources, each under the kind it was created as, in the order they were created;
// which of them are attached to the pipeline; and which media sources still wait to start.
class KivGstSourceTable {
public:
    KivGstSourceTable() = default;
    KivGstSourceTable(const KivGstSourceTable&) = delete;
    KivGstSourceTable& operator=(const KivGstSourceTable&) = delete;
    ~KivGstSourceTable() = default;

    static constexpr int kAllKinds = -1;
    static const KivGstSourceKind* kindOf(int kind);
    static const QList<KivGstSourceKind>& kinds();
    // The kinds with a picture, as a mask.
    static int visualKinds();
    // The row of a source's own type; a kind outside the table reads as a common one.
    static const KivGstSourceKind& rowOf(SOURCE_TYPE type);

    void add(int kind, Source* source);
    // The one finder: the source with this id among the kinds in the mask; taken out when asked.
    Source* find(int id, int kindMask, bool take);
    QList<Source*> ofKind(int kindMask) const;
    int count(int kindMask) const;
    Source* first(int kind) const;
    // Takes every source of the kinds in the mask out of the table; the caller owns them.
    QList<Source*> takeAll(int kindMask);

    // Refuses a source that is not among the created ones.
    bool attach(Source* source);
    void detach(Source* source);
    void detachAll();
    bool isAttached(Source* source) const;
    Source* attached(int id) const;
    QList<Source*> attachedSources() const;

    // Queues the attached sources whose own type starts as pending media.
    void queueAttachedMedia();
    Source* takeNextPendingMedia();
    bool hasPendingMedia() const;
    void clearPendingMedia();

    // Runs the work with the table held, so that what it looks up stays as it is until the work
    // returns; the table's lock is recursive, as the work may look up again.
    template <class Work>
    auto whileHeld(Work&& work) const
    {
        QMutexLocker locker(&mLock);
        return work();
    }

protected:
    // Held across a look-up and the use of what it found, by the sources part only.
    QRecursiveMutex& lock() const { return mLock; }

private:
    struct Entry {
        int kind;
        Source* source;
    };

    QList<Entry> mEntries;
    QList<Source*> mAttached;
    QList<Source*> mPendingMedia;
    mutable QRecursiveMutex mLock;
};
