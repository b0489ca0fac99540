#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// While it lives the desktop has no program to hand a file to: the search path names an empty
// folder and no browser is set. What was there before comes back when it goes.
class NoDesktopPlayer {
public:
    explicit NoDesktopPlayer(const QString& emptyFolder)
        : m_path(qgetenv("PATH"))
        , m_browser(qgetenv("BROWSER"))
        , m_defaultBrowser(qgetenv("DEFAULT_BROWSER"))
    {
        qputenv("PATH", emptyFolder.toUtf8());
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }
    ~NoDesktopPlayer()
    {
        qputenv("PATH", m_path);
        restore("BROWSER", m_browser);
        restore("DEFAULT_BROWSER", m_defaultBrowser);
    }
    NoDesktopPlayer(const NoDesktopPlayer&) = delete;
    NoDesktopPlayer& operator=(const NoDesktopPlayer&) = delete;

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (!value.isEmpty())
            qputenv(name, value);
    }

    QByteArray m_path;
    QByteArray m_browser;
    QByteArray m_defaultBrowser;
};
