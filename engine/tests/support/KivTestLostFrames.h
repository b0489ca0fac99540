#pragma once

#include "KivTestEngine.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <cmath>

// What a live recording lost, read two ways: from its file, and from what the engine said.
namespace KivTestLostFrames {

// The frames missing between the first and the last of a recording's frame times.
inline int missingIn(const QList<double>& times, int fps = 30)
{
    int missing = 0;
    for (qsizetype i = 1; i < times.size(); ++i)
        missing += qMax(0, int(std::lround((times.at(i) - times.at(i - 1)) * fps)) - 1);
    return missing;
}

// Each gap between the frames, as "[index] time -> time", for a failure's message.
inline QString gapsIn(const QList<double>& times, int fps = 30)
{
    QString gaps;
    for (qsizetype i = 1; i < times.size(); ++i) {
        if (std::lround((times.at(i) - times.at(i - 1)) * fps) > 1)
            gaps += QStringLiteral(" [%1] %2 -> %3").arg(i).arg(times.at(i - 1)).arg(times.at(i));
    }
    return gaps;
}

// The frames a recording's end said it lost ("sink N ends: K video frames dropped"), -1 before it ended.
inline int saidAtTheEnd(int sinkId)
{
    const QRegularExpression ended(QStringLiteral("sink %1 ends: (\\d+) video frames dropped").arg(sinkId));
    const QRegularExpressionMatch end = ended.match(KivTestEngine::logText());
    return end.hasMatch() ? end.captured(1).toInt() : -1;
}

} // namespace KivTestLostFrames
