#include "KivTestEngine.h"

#include "device/KivDeviceDetector.h"
#include "device/KivGstDeviceMonitor.h"
#include "graph/KivGstStreamCore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace KivTestEngine {

namespace {
QString sLogPath;
// Removed by finish(); a program with a main of its own leaves it to the exit.
std::unique_ptr<QTemporaryDir> sLogDir;
}

QString start(LOG_LEVEL level, LOG_TYPE type)
{
    if (!sLogPath.isEmpty())
        return sLogPath;
    sLogDir = std::make_unique<QTemporaryDir>();
    sLogPath = sLogDir->filePath(QStringLiteral("engine.log"));
    KivGstStreamCore::init(level, type, sLogPath);
    return sLogPath;
}

void finish()
{
    // Its watch and sound-server threads report device changes into the engine: they end while
    // what they report into still stands.
    KivGstDeviceMonitor::destroyInstance();
    KivDeviceDetector::stopObserver();
    // No bus watch or queued log line is handled while the exit frees what it reaches.
    KivGstStreamCore::endThreads();
    sLogDir.reset();
}

QString logText()
{
    QFile file(sLogPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

} // namespace KivTestEngine
