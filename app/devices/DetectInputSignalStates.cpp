/*
 * Runs the page's signal step from a repeating timer, which startDetect creates and stopDetect
 * deletes; a null page makes the ticks do nothing.
 */
#include "devices/DetectInputSignalStates.h"

#include "devices/KivInputSignalStep.h"

#include <QTimer>

namespace {
constexpr int kDetectIntervalMs = 1500;
}

DetectInputSignalStates::DetectInputSignalStates(KivInputSignalStep* page, QObject* parent)
    : QObject(parent), mPage(page)
{
}

void DetectInputSignalStates::startDetect()
{
    // A second start replaces the old timer, so two never tick together and the interval begins
    // afresh.
    if (mTimer) {
        mTimer->stop();
        delete mTimer;
        mTimer = nullptr;
    }
    mTimer = new QTimer(this);
    // Queued: a step longer than the interval delays the next tick instead of piling them up.
    connect(mTimer, &QTimer::timeout, this, &DetectInputSignalStates::onTimeout, Qt::QueuedConnection);
    mTimer->start(kDetectIntervalMs);
}

void DetectInputSignalStates::stopDetect()
{
    // Stopping without a start, or twice, does nothing.
    if (!mTimer)
        return;
    QObject::disconnect(mTimer, &QTimer::timeout, nullptr, nullptr);
    mTimer->stop();
    delete mTimer;
    mTimer = nullptr;
}

void DetectInputSignalStates::onTimeout()
{
    if (mPage)
        mPage->onTimerKivDeviceInputSignalProcessing();
}
