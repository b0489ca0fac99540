/*
 * Holds one log entry and formats it as a single line when it is written.
 */
#include "core/logging/KivGstLogMessage.h"

// Copies the strings, because a queued entry outlives the caller's text buffer; null pointers
// become empty strings.
KivGstLogMessage::KivGstLogMessage(QDateTime time, const char* module, LOG_LEVEL level,
                                   const char* function, int line, const char* text)
    : mModule(QString::fromUtf8(module ? module : ""))
    , mLevel(level)
    , mFunction(QString::fromUtf8(function ? function : ""))
    , mLine(line)
    , mText(QString::fromUtf8(text ? text : ""))
    , mTime(std::move(time))
{
}

QString KivGstLogMessage::levelWord(int level)
{
    static const char* const words[] = {"CRITICAL", "ERROR", "WARNING", "INFO", "DEBUG", "DEBUG2"};
    if (level < 0 || level > LOG_LEVEL_DEBUG2)
        return QStringLiteral("UNKNOWN");
    return QString::fromLatin1(words[level]);
}

QString KivGstLogMessage::getLog() const
{
    // The width of -8 pads on the right, so "INFO" fills the same eight columns as "CRITICAL".
    return QStringLiteral("[%1] %2 %3:%4:%5 %6")
        .arg(mTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")))
        .arg(levelWord(mLevel), -8)
        .arg(mModule, mFunction)
        .arg(mLine)
        .arg(mText);
}
