#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QProcess>
#include <QStringList>

// The pointer and keys of a test's own X server, given by xdotool.
namespace XdoTool {

// Runs xdotool with the arguments; true when it succeeded. The events it sent are taken in after.
inline bool run(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    const bool ended = tool.waitForFinished(10000);
    QCoreApplication::processEvents();
    return ended && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// Moves the pointer to a point of the screen and clicks its first button there.
inline bool clickAt(QPoint at)
{
    return run({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}) &&
           run({QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace XdoTool
