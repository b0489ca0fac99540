#pragma once

#include "support/AppTestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

// While it lives the desktop's opener exists and succeeds, and the query for a file type's program
// names the given one (none when empty): a desktop with or without a player set. The search path
// comes back when it goes.
class FakeDesktop {
public:
    FakeDesktop(const QString& folder, const QString& player)
        : m_path(qgetenv("PATH"))
    {
        QDir().mkpath(folder);
        script(folder + QStringLiteral("/xdg-mime"), player.isEmpty() ? QStringLiteral("exit 0") : QStringLiteral("echo ") + player);
        script(folder + QStringLiteral("/xdg-open"), QStringLiteral("exit 0"));
        qputenv("PATH", (folder + QLatin1Char(':')).toUtf8() + m_path);
    }
    ~FakeDesktop() { qputenv("PATH", m_path); }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

private:
    static void script(const QString& path, const QString& body)
    {
        AppTestEnvironment::writeFile(path, ("#!/bin/sh\n" + body + "\n").toUtf8());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QByteArray m_path;
};
