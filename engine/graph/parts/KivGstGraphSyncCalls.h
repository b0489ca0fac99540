#pragma once

#include "core/handles/KivPermit.h"

#include <QSemaphore>

// The turn of the graph's synchronous calls, one at a time. A caller takes the turn and hands it
// to whatever completes its call (a worker, a source's callback, a readiness report), which
// releases it; the caller then waits for that release. Both waits are bounded: a caller that
// gives up leaves the turn with the completion, and the late completion hands it on.
class KivGstGraphSyncCalls {
public:
    // Takes the turn and hands it to the call's completion; false when an earlier call still
    // holds it after the timeout.
    bool begin(int id);
    // The call in progress has completed and its turn is released. Nothing when no call holds
    // the turn: an asynchronous call's completion, or a second report of the same one.
    void complete();
    // Waits for the completion of the call begun last.
    bool await(const char* step, int id);

    void setTimeout(int ms) { mTimeoutMs = ms; }
    // Free turns: 1 while no call is in progress.
    int available() const { return mSemaphore.available(); }

private:
    QSemaphore mSemaphore{1};
    KivPermitHandOff mTurn;
    int mTimeoutMs = 10000;
};
