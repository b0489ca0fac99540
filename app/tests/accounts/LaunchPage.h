#pragma once

#include "support/AppTestEnvironment.h"

#include <QString>

// The address that the page handed to xdg-open sends the browser on to; empty when it holds none.
inline QString addressOfLaunchPage(const QString& path)
{
    const QString page = QString::fromUtf8(AppTestEnvironment::readFile(path));
    const QString marker = QStringLiteral("content=\"0;url=");
    const qsizetype start = page.indexOf(marker);
    if (start < 0)
        return QString();
    const qsizetype from = start + marker.size();
    return page.mid(from, page.indexOf(QLatin1Char('"'), from) - from).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}
