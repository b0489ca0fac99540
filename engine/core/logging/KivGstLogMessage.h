#pragma once

#include "core/types/KivGstTypes.h"

#include <QDateTime>
#include <QString>

// One engine log entry, owned by the log from creation until it is written.
class KivGstLogMessage {
public:
    KivGstLogMessage(QDateTime time, const char* module, LOG_LEVEL level, const char* function,
                     int line, const char* text);

    LOG_LEVEL getLevel() const { return mLevel; }
    // "[time] LEVEL    module:function:line text"
    QString getLog() const;

    static QString levelWord(int level);

private:
    QString mModule;
    LOG_LEVEL mLevel;
    QString mFunction;
    int mLine;
    QString mText;
    QDateTime mTime;
};
