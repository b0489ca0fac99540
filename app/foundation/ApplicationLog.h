#pragma once

#include <QString>
#include <QtGlobal>

class QTextStream;

// The level words that let a message through; "critical_warning" until main reads the log_level file.
extern QString logOutputFilter;
// The open log file's stream; null while no file is open (second instance, after shut-down).
extern QTextStream* logOutput;

// Qt's message handler: filters by logOutputFilter, writes to standard error and to logOutput.
void kivMessageOutput(QtMsgType type, const QMessageLogContext& context, const QString& text);

// Opening and closing of the log file around the handler.
namespace ApplicationLog {

// <data folder>/Brevant Nova/logs/BrevantNova.log; usable before the application object exists.
QString logFilePath();
// Replaces the filter by the whole content of the file; false (filter unchanged) when unreadable.
bool readFilter(const QString& path);
// Removes the previous run's file and starts a new one as logOutput; false when it cannot be created.
bool openLogFile(const QString& path);
// Clears logOutput and closes the file under the handler's lock.
void closeLogFile();

} // namespace ApplicationLog
