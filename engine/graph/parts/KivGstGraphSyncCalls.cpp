/*
 * Passes one semaphore permit from begin() to the call's completion, whose complete() releases it
 * and so lets await() succeed.
 */
#include "graph/parts/KivGstGraphSyncCalls.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "BaseGraph"

bool KivGstGraphSyncCalls::begin(int id)
{
    KivSyncCallTurn turn = KivPermit::tryTake(mSemaphore, mTimeoutMs);
    if (!turn) {
        KIVLOG(LOG_LEVEL_ERROR, "timed out waiting for an earlier synchronous call [source id: %d]", id);
        return false;
    }
    mTurn.hand(std::move(turn));
    return true;
}

void KivGstGraphSyncCalls::complete()
{
    mTurn.takeBack().release();
}

bool KivGstGraphSyncCalls::await(const char* step, int id)
{
    // Taken only to see the completion's release, and given straight back.
    const KivSyncCallTurn done = KivPermit::tryTake(mSemaphore, mTimeoutMs);
    // On a timeout the permit stays with the completion, so the next begin() waits until
    // complete() runs.
    if (!done) {
        KIVLOG(LOG_LEVEL_ERROR, "timed out %s [source id: %d]", step, id);
        return false;
    }
    return true;
}
