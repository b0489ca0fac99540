#pragma once

#include "core/logging/KivGstLog.h"

#include <QByteArray>
#include <QString>

#include <cstdarg>

// Where a shared helper's log line belongs: the calling model's module tag and operation, so
// that a failure in the common protocol reads as the model's own.
struct KivLogSite {
    const char* module;
    const char* function;
    int line;

    void error(const char* text) const
    {
        if (text)
            KivGstLog::writeLog(module, LOG_LEVEL_ERROR, function, line, text);
    }
};

#define KIV_LOG_SITE KivLogSite{KIV_LOG_MODULE, __func__, __LINE__}

// A log text with values, for the helpers that take finished texts.
inline QByteArray kivText(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline QByteArray kivText(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const QString text = QString::vasprintf(format, arguments);
    va_end(arguments);
    return text.toUtf8();
}

// The word a "%s" of a switch's log text takes.
inline const char* kivAction(bool on)
{
    return on ? "enable" : "disable";
}
