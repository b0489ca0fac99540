/*
 * Stores a callback, its argument and a delay, then runs them once on the new thread; the fields
 * are written before start(), so run() reads them without a lock.
 */
#include "core/handles/KivThread.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "KivThread"

KivThread::KivThread()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivThread::~KivThread()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // This wait has no bound, so a callback that does not return blocks the deletion.
    if (isRunning())
        wait();
}

void KivThread::startThread(int delay, int (*callback)(void*), void* argument)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mDelay = delay;
    mCallback = callback;
    mArgument = argument;
    start(QThread::InheritPriority);
}

void KivThread::run()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (mDelay > 0)
        QThread::msleep(mDelay);
    if (mCallback)
        mCallback(mArgument);
}
