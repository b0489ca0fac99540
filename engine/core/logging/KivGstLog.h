#pragma once

#include "core/types/KivGstTypes.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <cstdio>

class KivGstLogMessage;

// The engine log: one static entry for every class, a level filter, and output to a file or,
// when none is open, to Qt's message output. Queued entries are written by this thread every
// 200 ms, and once more when it stops.
class KivGstLog : public QThread {
public:
    KivGstLog();
    ~KivGstLog() override;

    static void writeLog(const char* module, LOG_LEVEL level, const char* function, int line,
                         const char* text);
    // printf-style text, cut to 512 bytes; the filter is checked before anything is formatted.
    static void writeLogf(const char* module, LOG_LEVEL level, const char* function, int line,
                          const char* format, ...) __attribute__((format(printf, 5, 6)));
    static void writeLog(QString text);
    static void writeLog(KivGstLogMessage* message);

    static void open(LOG_LEVEL level, LOG_TYPE type, QString path);
    static void flush();
    static void close();

    static bool isLevelEnabled(int level) { return level <= logLevel; }

    void stop();

protected:
    void run() override;

private:
    static void writeQueued();
    static void writeEarly(const char* module, LOG_LEVEL level, const char* function, int line, const char* text);

    static int logLevel;
    static int logType;
    static FILE* pLogFile;
    static QMutex logMutex;
    static QList<KivGstLogMessage*> logMessageList;
    static bool enableLog;
    // Set while the log thread drains the queue; afterwards queued entries are written at once
    // so that nothing piles up after shut-down.
    static std::atomic<bool> queueDrained;

    // Taken only by stop() and run(): stop() wakes the thread out of its interval at once.
    QMutex mWakeLock;
    QWaitCondition mWake;
    bool mStop = false;
};

// Logs under the module tag that the including file defines as KIV_LOG_MODULE.
#define KIVLOG(level, ...) \
    KivGstLog::writeLogf(KIV_LOG_MODULE, static_cast<LOG_LEVEL>(level), __func__, __LINE__, __VA_ARGS__)

// Writes "Enter" now and "Leave" when the scope ends.
class KivGstLogScope {
public:
    KivGstLogScope(const char* module, LOG_LEVEL level, const char* function, int line)
        : mModule(module), mLevel(level), mFunction(function), mLine(line)
    {
        KivGstLog::writeLog(mModule, mLevel, mFunction, mLine, "Enter");
    }
    ~KivGstLogScope() { KivGstLog::writeLog(mModule, mLevel, mFunction, mLine, "Leave"); }
    KivGstLogScope(const KivGstLogScope&) = delete;
    KivGstLogScope& operator=(const KivGstLogScope&) = delete;

private:
    const char* mModule;
    LOG_LEVEL mLevel;
    const char* mFunction;
    int mLine;
};

#define KIVLOG_SCOPE(level) \
    KivGstLogScope kivLogScope_(KIV_LOG_MODULE, static_cast<LOG_LEVEL>(level), __func__, __LINE__)
