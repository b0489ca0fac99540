#include "devices/InputSignalDetection.h"

#include "devices/DetectInputSignalStates.h"

#include <QDebug>
#include <QThread>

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
        QObject::connect(page, result.signal, page, result.slot,
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    QObject::connect(mThread.get(), &QThread::finished, mWorker.get(), &DetectInputSignalStates::stopDetect);
    QObject::connect(mThread.get(), &QThread::started, mWorker.get(), &DetectInputSignalStates::startDetect);
    mThread->start(QThread::InheritPriority);
}

void InputSignalDetection::stop()
{
    if (!mThread || !mWorker)
        return;
    mThread->quit();
    mThread->wait();
    mWorker.reset();
    mThread.reset();
}

void InputSignalDetection::disconnectResults(QObject* page, const QList<ResultConnection>& results)
{
    for (const ResultConnection& result : results)
        QObject::disconnect(page, result.signal, page, result.slot);
}
