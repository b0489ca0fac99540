#pragma once

#include "core/param/KivGstOverlayParam.h"

#include <QHash>

// The rebuild of one canvas branch whose new size its elements cannot take live: the branch is
// detached, attached again at the new size, and, when another size arrived meanwhile, rebuilt once
// more from the main loop. Sizes and moves that arrive during a rebuild wait here for its end.
// Used under the graph-change lock.
class KivGstCanvasRebuild {
public:
    enum class State {
        Idle,        // no rebuild: changes apply at once
        Detaching,   // the branch is leaving the canvas
        Reattaching, // the branch is joining again at its new size
        NextQueued,  // another size arrived: the next detach starts from the main loop
    };

    State state() const { return mState; }
    bool busy() const { return mState != State::Idle; }
    void enter(State state) { mState = state; }

    // The last size asked for a branch during the rebuild; it starts one more rebuild.
    void holdResize(int sourceId, const KivGstOverlayParam& param) { mResizes.insert(sourceId, param); }
    bool takeResize(int sourceId, KivGstOverlayParam& param);
    // A move of another source during the rebuild; applied when the rebuild ends.
    void holdMove(int sourceId, const KivGstOverlayParam& param) { mMoves.insert(sourceId, param); }
    // Back to idle; the moves that waited, for the caller to apply.
    QHash<int, KivGstOverlayParam> finish();
    // The graph stopped: nothing waits any more.
    void reset();

private:
    State mState = State::Idle;
    QHash<int, KivGstOverlayParam> mResizes;
    QHash<int, KivGstOverlayParam> mMoves;
};
