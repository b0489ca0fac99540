/*
 * Hands out each held resize once and empties the held moves as it returns them, so that nothing
 * is applied a second time.
 */
#include "graph/variants/KivGstCanvasRebuild.h"

#include <utility>

bool KivGstCanvasRebuild::takeResize(int sourceId, KivGstOverlayParam& param)
{
    if (!mResizes.contains(sourceId))
        return false;
    param = mResizes.take(sourceId);
    return true;
}

QHash<int, KivGstOverlayParam> KivGstCanvasRebuild::finish()
{
    mState = State::Idle;
    return std::exchange(mMoves, {});
}

void KivGstCanvasRebuild::reset()
{
    mState = State::Idle;
    mResizes.clear();
    mMoves.clear();
}
