#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

#include <climits>

// Counts the times a file was written whole since the count was opened: renamed onto its name as a
// safe save does, or closed after being changed in place (a file opened only to be locked is not a
// write). Watches the file's folder, since a safe save replaces the file itself.
class FileWrites {
public:
    explicit FileWrites(const QString& path)
        : m_name(QFileInfo(path).fileName().toLocal8Bit())
        , m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, QFileInfo(path).absolutePath().toLocal8Bit().constData(),
                                        IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~FileWrites()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    FileWrites(const FileWrites&) = delete;
    FileWrites& operator=(const FileWrites&) = delete;

    bool watching() const { return m_fd >= 0 && m_watch >= 0; }

    // The writes of the file reported so far.
    int count()
    {
        alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
        for (ssize_t got; (got = read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && QByteArray(event->name) == m_name)
                    take(event->mask);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    void take(uint32_t mask)
    {
        if (mask & IN_MODIFY)
            m_changed = true;
        if ((mask & IN_MOVED_TO) || ((mask & IN_CLOSE_WRITE) && m_changed))
            ++m_count;
        if (mask & (IN_MOVED_TO | IN_CLOSE_WRITE))
            m_changed = false;
    }

    QByteArray m_name;
    int m_fd = -1;
    int m_watch = -1;
    int m_count = 0;
    bool m_changed = false;
};
