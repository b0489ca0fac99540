/*
 * Receives Qt's log messages: each is matched to a row of the kind table, checked against the
 * filter words, then written to standard error and, while a file is open, to the log file. Opening
 * and closing the file swap the shared stream under the lock that the handler holds while writing.
 */
#include "foundation/ApplicationLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>
#include <memory>

QString logOutputFilter = QStringLiteral("critical_warning");
QTextStream* logOutput = nullptr;

namespace {

// One lock makes each message atomic across the threads that log.
QMutex logMutex;
// Owns the device that logOutput writes to, so it must outlive that stream.
std::unique_ptr<QFile> logFile;

struct MessageKind {
    QtMsgType type;
    const char* levelWord;
    const char* fileTag;
    const char* stderrName;
};

const MessageKind kMessageKinds[] = {
    {QtDebugMsg, "debug", "[Debug] ", "Debug"},
    {QtWarningMsg, "warning", "[Warning] ", "Warning"},
    {QtCriticalMsg, "critical", "[Critical] ", "Critical"},
    {QtFatalMsg, "fatal", "[Fatal] ", "Fatal"},
    {QtInfoMsg, "info", "[Info] ", "Info"},
};

const MessageKind* kindOf(QtMsgType type)
{
    for (const MessageKind& kind : kMessageKinds) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

void writeStandardError(const MessageKind& kind, const QByteArray& time, const QByteArray& text,
                        const QMessageLogContext& context)
{
    if (kind.type == QtFatalMsg) {
        // Qt leaves file and function null when a message carries no context, and a null must not
        // reach %s.
        fprintf(stderr, "%s Fatal: %s (%s:%u, %s)\n", time.constData(), text.constData(),
                context.file ? context.file : "", unsigned(context.line),
                context.function ? context.function : "");
        return;
    }
    fprintf(stderr, "%s %s: %s\n", time.constData(), kind.stderrName, text.constData());
}

} // namespace

void kivMessageOutput(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QByteArray localText = text.toLocal8Bit();
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("[hh:mm:ss zzz] "));
    const MessageKind* kind = kindOf(type);
    if (!kind)
        return;
    // This is a plain substring search: "critical_warning" lets critical and warning through and
    // stops debug, info and fatal. An empty filter stops every kind.
    if (!logOutputFilter.contains(QLatin1String(kind->levelWord), Qt::CaseSensitive))
        return;

    QMutexLocker lock(&logMutex);
    writeStandardError(*kind, time.toLocal8Bit(), localText, context);
    // Qt::endl also flushes, so a line has left the stream's buffer before the next message is
    // handled.
    if (logOutput)
        *logOutput << time << kind->fileTag << text << Qt::endl;
}

namespace ApplicationLog {

QString logFilePath()
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return dataFolder + QStringLiteral("/Brevant Nova/logs/BrevantNova.log");
}

bool readFilter(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    logOutputFilter = QString::fromUtf8(file.readAll());
    return true;
}

// The log may name the user's files and devices: its folder and the file are the user's alone.
bool openLogFile(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    // Set after mkpath because the folder may already exist or have been made with the user's
    // wider umask.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // NewOnly below fails if anything is still at the path, so the previous run's file has to go
    // first.
    QFile::remove(path);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::NewOnly,
                    QFile::ReadOwner | QFile::WriteOwner))
        return false;

    // Taken only after the file work: a Qt warning raised there would enter the handler, which
    // locks this same non-recursive mutex.
    QMutexLocker lock(&logMutex);
    logFile = std::move(file);
    logOutput = new QTextStream(logFile.get());
    return true;
}

void closeLogFile()
{
    QMutexLocker lock(&logMutex);
    // The stream goes before the file, since its destructor flushes what is left into it. With
    // logOutput null, later messages reach standard error alone.
    delete logOutput;
    logOutput = nullptr;
    logFile.reset();
}

} // namespace ApplicationLog
