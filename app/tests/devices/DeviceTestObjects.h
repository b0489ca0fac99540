#pragma once

#include "devices/CheckedDeviceInfo.h"
#include "devices/KivDeviceManager.h"
#include "devices/KivInputSignalStep.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QThread>

// The device manager as the capture page derives from it: it provides the availability slot
// that the manager connects by name.
class TestDeviceManager : public KivDeviceManager {
    Q_OBJECT
public:
    using KivDeviceManager::KivDeviceManager;

    QList<CheckedDeviceInfo> received;

public Q_SLOTS:
    void onDeviceAvailable(CheckedDeviceInfo device) { received.append(device); }
};

// A capture page's input-signal step and one of its result signals, for the detection thread.
class FakeCapturePage : public QObject, public KivInputSignalStep {
    Q_OBJECT
public:
    FakeCapturePage() { clock.start(); }

    void onTimerKivDeviceInputSignalProcessing() override
    {
        QMutexLocker locker(&mutex);
        tickTimes.append(clock.elapsed());
        tickThreads.append(QThread::currentThread());
    }
    QList<qint64> ticks()
    {
        QMutexLocker locker(&mutex);
        return tickTimes;
    }
    QList<QThread*> threads()
    {
        QMutexLocker locker(&mutex);
        return tickThreads;
    }

    QElapsedTimer clock;
    int statesReceived = 0;

Q_SIGNALS:
    void inputStatesChanged(int states);

public Q_SLOTS:
    void onInputStatesChanged(int) { ++statesReceived; }

private:
    QMutex mutex;
    QList<qint64> tickTimes;
    QList<QThread*> tickThreads;
};
