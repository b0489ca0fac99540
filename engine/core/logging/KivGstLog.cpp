/*
 * Filters log entries by level and writes them to a file or to Qt's message output, either at once
 * or through a queue that the log thread empties. Until a KivGstLog object has been constructed,
 * entries take the early path with its own fixed level. After that, logMutex guards the queue and
 * the writing of entries, while queueDrained decides whether an entry may still be queued. On stop
 * the thread first clears that flag and then empties the queue a last time.
 */
#include "core/logging/KivGstLog.h"

#include "core/logging/KivGstLogMessage.h"
#include "core/types/KivGstVersion.h"

#include <QDateTime>
#include <QFile>
#include <QMessageLogger>
#include <QMutexLocker>

#include <cstdarg>

int KivGstLog::logLevel = 0;
int KivGstLog::logType = 0;
FILE* KivGstLog::pLogFile = nullptr;
QMutex KivGstLog::logMutex;
QList<KivGstLogMessage*> KivGstLog::logMessageList;
bool KivGstLog::enableLog = false;
std::atomic<bool> KivGstLog::queueDrained{false};

namespace {
constexpr int kDrainIntervalMs = 200;
constexpr size_t kTextBufferSize = 512;
// What is written before init(), when no level has been chosen yet.
constexpr int kEarlyLevel = LOG_LEVEL_WARNING;

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}
} // namespace

KivGstLog::KivGstLog()
{
    enableLog = true;
    // Set before the thread runs, so entries queued in between wait for its first pass.
    queueDrained = true;
}

KivGstLog::~KivGstLog()
{
    queueDrained = false;
}

void KivGstLog::writeLog(const char* module, LOG_LEVEL level, const char* function, int line,
                         const char* text)
{
    if (!enableLog) {
        writeEarly(module, level, function, line, text);
        return;
    }
    // Larger numbers mean more detail: with the limit at LOG_LEVEL_WARNING, an INFO entry is
    // dropped here.
    if (level > logLevel)
        return;

    // The time is taken here, so a queued entry shows when it was logged, not when it was written.
    auto* message = new KivGstLogMessage(QDateTime::currentDateTime(), module, level, function,
                                         line, text);
    QMutexLocker lock(&logMutex);
    // The flag is tested under logMutex, which the last drain in run() also takes; that keeps an
    // entry from landing in a queue nobody empties.
    if (logType != LOG_TYPE_QUEUED || !queueDrained) {
        writeLog(message);
        delete message;
        return;
    }
    logMessageList.append(message);
}

// Before init() the line still reaches Qt's output: a log line never ends the process, so that a
// part that logs while the program starts (the runtime folder, say) cannot stop it.
void KivGstLog::writeEarly(const char* module, LOG_LEVEL level, const char* function, int line,
                           const char* text)
{
    if (level > kEarlyLevel)
        return;
    KivGstLogMessage message(QDateTime::currentDateTime(), module, level, function, line, text);
    QMutexLocker lock(&logMutex);
    writeLog(&message);
}

void KivGstLog::writeLogf(const char* module, LOG_LEVEL level, const char* function, int line,
                          const char* format, ...)
{
    // Before construction logLevel is not yet meaningful, so the text is formatted and
    // writeEarly() does the filtering.
    if (enableLog && level > logLevel)
        return;
    char text[kTextBufferSize];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    writeLog(module, level, function, line, text);
}

// Takes neither the level filter nor the queue, so the opening line of open() appears at any
// level.
void KivGstLog::writeLog(QString text)
{
    const QString stamp = now();
    if (pLogFile) {
        fprintf(pLogFile, "%s %s\n", qUtf8Printable(stamp), qUtf8Printable(text));
        fflush(pLogFile);
        return;
    }
    QMessageLogger().debug("%s %s", qUtf8Printable(stamp), qUtf8Printable(text));
}

// Does not free the message or take logMutex; the callers in this file do both as needed.
void KivGstLog::writeLog(KivGstLogMessage* message)
{
    const QByteArray line = message->getLog().toUtf8();
    if (pLogFile) {
        fprintf(pLogFile, "%s\n", line.constData());
        fflush(pLogFile);
        return;
    }
    switch (message->getLevel()) {
    case LOG_LEVEL_WARNING:
        // The "%s" keeps percent signs in the text from being read as a format.
        QMessageLogger().warning("%s", line.constData());
        break;
    case LOG_LEVEL_INFO:
    case LOG_LEVEL_DEBUG:
    case LOG_LEVEL_DEBUG2:
        QMessageLogger().debug("%s", line.constData());
        break;
    default:
        QMessageLogger().critical("%s", line.constData());
        break;
    }
}

void KivGstLog::open(LOG_LEVEL level, LOG_TYPE type, QString path)
{
    logLevel = level;
    logType = type;
    if (!path.isEmpty()) {
        // Mode "w" empties an existing file. If opening fails, pLogFile is null and output goes to
        // Qt.
        pLogFile = fopen(QFile::encodeName(path).constData(), "w");
        if (!pLogFile)
            writeLog(QStringLiteral("Failed to open %1. Logs will be output to stdout").arg(path));
    }
    writeLog(QStringLiteral("KivZuririVEV: v%1 Log Level: %2 Log Type: %3")
                 .arg(QLatin1String(KivGstVersion::kText))
                 .arg(int(level))
                 .arg(int(type)));
}

// Writes nothing itself: it waits until the log thread has emptied the queue, so that thread must
// be running if entries are pending.
void KivGstLog::flush()
{
    for (;;) {
        {
            // The lock ends before the sleep, or writeQueued() could not get in.
            QMutexLocker lock(&logMutex);
            if (logMessageList.isEmpty())
                return;
        }
        QThread::msleep(kDrainIntervalMs);
    }
}

void KivGstLog::close()
{
    QMutexLocker lock(&logMutex);
    if (pLogFile) {
        fclose(pLogFile);
        // Null sends later entries to Qt's output instead of the closed file.
        pLogFile = nullptr;
    }
}

void KivGstLog::stop()
{
    QMutexLocker lock(&mWakeLock);
    mStop = true;
    mWake.wakeAll();
}

void KivGstLog::writeQueued()
{
    // Held for the whole batch, so flush() sees an empty list only once the entries are written.
    QMutexLocker lock(&logMutex);
    while (!logMessageList.isEmpty()) {
        KivGstLogMessage* message = logMessageList.takeFirst();
        writeLog(message);
        delete message;
    }
}

void KivGstLog::run()
{
    for (;;) {
        {
            // Woken by stop(), so that the exit does not wait out an interval for nothing.
            QMutexLocker lock(&mWakeLock);
            // A wake-up sent while nobody waits is lost; without this test an early stop() would
            // cost a full interval.
            if (!mStop)
                mWake.wait(&mWakeLock, kDrainIntervalMs);
            if (mStop)
                break;
        }
        writeQueued();
    }
    // Entries that arrive from now on are written by their own thread.
    queueDrained = false;
    writeQueued();
}
