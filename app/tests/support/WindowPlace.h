#pragma once

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

// Where the X server and its window manager put a test's windows.
namespace WindowPlace {

// Waits until the window manager has put the window where it stays: its place unchanged over
// three reads in a row.
inline bool settled(QWidget* window)
{
    if (!QTest::qWaitForWindowActive(window, 5000))
        return false;
    QRect last = window->frameGeometry();
    for (int round = 0, same = 0; round < 100; ++round) {
        QTest::qWait(100);
        same = window->frameGeometry() == last ? same + 1 : 0;
        last = window->frameGeometry();
        if (same == 3)
            return true;
    }
    return false;
}

// Where the X server has the window on the screen, as xwininfo reads it; empty when it cannot tell.
inline QRect placeOf(WId window)
{
    QProcess tool;
    tool.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return QRect();
    const QString text = QString::fromLocal8Bit(tool.readAllStandardOutput());
    const auto field = [&text](const char* name) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return line.match(text).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

inline std::string described(const QRect& rect)
{
    return QStringLiteral("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y()).toStdString();
}

} // namespace WindowPlace
