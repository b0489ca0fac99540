#pragma once

#include <QMutex>
#include <QWaitCondition>

#include <gst/gst.h>

// The start of the graph's pipeline: it goes to playing, and when that happens asynchronously the
// start waits, bounded, for the bus to report that the pipeline reached its state. Its lock is
// taken alone.
class KivGstGraphStartWait {
public:
    // Sets the pipeline playing; true once it plays. The bus's report comes through asyncDone().
    bool start(GstElement* pipeline);
    // The bus has reported async-done.
    void asyncDone();
    // Waits for async-done, then for the pipeline's children to reach playing, within the bound.
    bool waitForPlaying(GstElement* pipeline);

    void setTimeout(unsigned long ms) { mTimeoutMs = ms; }

private:
    QMutex mLock;
    QWaitCondition mDoneCondition;
    bool mDone = false;
    unsigned long mTimeoutMs = 4000;
};
