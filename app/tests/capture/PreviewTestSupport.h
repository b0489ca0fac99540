#pragma once

#include "models/AVSource.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Real pointer input through the X server (XTest), as a user's pointer gives it.
class RealPointer {
public:
    static bool available()
    {
        return QGuiApplication::platformName() == QLatin1String("xcb") &&
               !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
    }

    // Runs xdotool with arguments; each step's screen position is global.
    static bool run(const QStringList& arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), arguments);
        if (!tool.waitForFinished(10000))
            return false;
        QCoreApplication::processEvents();
        return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    static QStringList at(QPoint global)
    {
        return {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())};
    }
};

// Shows a window and waits until the X server has mapped it at its place.
inline bool showAndWait(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 5000))
        return false;
    QTest::qWait(50);
    return true;
}

// A canvas source of the given kind at rect, which resizing does not keep in shape.
inline AVSource canvasSource(int id, int z, QRect rect, int type = AVSource::IMAGE)
{
    AVSource source;
    source.srcId = id;
    source.zOrder = z;
    source.type = type;
    source.title = QStringLiteral("source %1").arg(id);
    source.createdTime = 1000 + id;
    source.x = rect.x();
    source.y = rect.y();
    source.width = rect.width();
    source.height = rect.height();
    source.keepAspectRatio = false;
    return source;
}
