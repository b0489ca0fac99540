#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

// Keeps a screenshot for a person to look at when KIV_SCREENSHOT_DIR names a folder; else does nothing.
inline void keepScreenshot(const QImage& shot, const QString& name)
{
    const QString folder = qEnvironmentVariable("KIV_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
