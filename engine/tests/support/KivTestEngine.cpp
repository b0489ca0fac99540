#include "KivTestEngine.h"

#include "graph/KivGstStreamCore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace KivTestEngine {

namespace {
QString sLogPath;
}

QString start(LOG_LEVEL level, LOG_TYPE type)
{
    if (!sLogPath.isEmpty())
        return sLogPath;
    static QTemporaryDir dir;
    sLogPath = dir.filePath(QStringLiteral("engine.log"));
    KivGstStreamCore::init(level, type, sLogPath);
    return sLogPath;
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
