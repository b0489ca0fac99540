/*
 * Sets a pipeline playing and, when that change is asynchronous, blocks the caller until
 * asyncDone() or the timeout ends the wait.
 */
#include "graph/parts/KivGstGraphStartWait.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

bool KivGstGraphStartWait::start(GstElement* pipeline)
{
    {
        // Cleared before the state change, because the report may arrive before the wait begins;
        // clearing it later would lose it.
        QMutexLocker locker(&mLock);
        mDone = false;
    }
    const GstStateChangeReturn change = gst_element_set_state(pipeline, GST_STATE_PLAYING);
    if (change == GST_STATE_CHANGE_ASYNC)
        return waitForPlaying(pipeline);
    return change == GST_STATE_CHANGE_SUCCESS || change == GST_STATE_CHANGE_NO_PREROLL;
}

void KivGstGraphStartWait::asyncDone()
{
    QMutexLocker locker(&mLock);
    if (!mDone) {
        mDone = true;
        mDoneCondition.wakeOne();
    }
}

bool KivGstGraphStartWait::waitForPlaying(GstElement* pipeline)
{
    QDeadlineTimer deadline(mTimeoutMs);
    bool done = false;
    {
        QMutexLocker locker(&mLock);
        while (!mDone && !deadline.hasExpired())
            mDoneCondition.wait(&mLock, deadline);
        done = mDone;
    }
    // After async-done the pipeline still moves its children on to playing, also when it was done
    // before the wait began; let it finish.
    const GstClockTime settle = done ? GstClockTime(deadline.remainingTime()) * GST_MSECOND : 0;
    // With a 4000 ms bound and a report after 1500 ms, about 2500 ms remain for settling; without
    // a report the query returns at once.
    GstState current = GST_STATE_NULL;
    const GstStateChangeReturn query = gst_element_get_state(pipeline, &current, nullptr, settle);
    return query == GST_STATE_CHANGE_SUCCESS && current == GST_STATE_PLAYING;
}
