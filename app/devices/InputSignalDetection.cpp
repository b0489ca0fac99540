#include "devices/InputSignalDetection.h"

#include "devices/DetectInputSignalStates.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <memory>

InputSignalDetection::InputSignalDetection() = default;

InputSignalDetection::~InputSignalDetection()
{
    stop();
}

void InputSignalDetection::start(QObject* page, KivInputSignalStep* step, const QList<ResultConnection>& results)
{
    stop();
    qDebug() << Q_FUNC_INFO << "start detecting thread!";
    mThread = std::make_unique<QThread>();
    mThread->setObjectName(QStringLiteral("detect input signal thread"));
    mWorker = std::make_unique<DetectInputSignalStates>(step, nullptr);
    mWorker->moveToThread(mThread.get());
    // Unique: a second run of the graph without a stop in between must not deliver twice.
    for (const ResultConnection& result : results)
        result.link(page, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    QObject::connect(mThread.get(), &QThread::finished, mWorker.get(), &DetectInputSignalStates::stopDetect);
    QObject::connect(mThread.get(), &QThread::started, mWorker.get(), &DetectInputSignalStates::startDetect);
    mThread->start(QThread::InheritPriority);
}

bool InputSignalDetection::stop()
{
    if (!mThread || !mWorker)
        return true;
    mThread->quit();
    if (mThread->wait(QDeadlineTimer(kStopWaitMs))) {
        mWorker.reset();
        mThread.reset();
        return true;
    }
    // A step stuck in a device call must not hang the caller: the thread takes its worker and
    // itself away once it ends.
    qCritical() << Q_FUNC_INFO << "detection thread did not end within" << kStopWaitMs << "ms";
    QThread* thread = mThread.release();
    DetectInputSignalStates* worker = mWorker.release();
    auto released = std::make_shared<std::atomic_bool>(false);
    auto release = [thread, worker, released] {
        if (released->exchange(true))
            return;
        delete worker;
        delete thread;
    };
    QObject::connect(thread, &QThread::finished, QCoreApplication::instance(), release, Qt::QueuedConnection);
    // It may have ended between the wait and the connection.
    if (thread->isFinished())
        release();
    return false;
}

void InputSignalDetection::disconnectResults(QObject* page, const QList<ResultConnection>& results)
{
    for (const ResultConnection& result : results)
        result.unlink(page);
}
