#include "platform/KivRuntimeFolder.h"

#include "core/logging/KivGstLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#define KIV_LOG_MODULE "RuntimeFolder"

namespace KivRuntimeFolder {

namespace {

// A folder is safe when it is a real folder of ours that nobody else can enter.
bool isPrivateFolder(const QByteArray& path)
{
    struct stat info {};
    if (lstat(path.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 0077) == 0;
}

QString basePath()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(QString::fromLocal8Bit(runtime)).exists())
        return QString::fromLocal8Bit(runtime) + QStringLiteral("/kivzuririvev");
    return QDir::tempPath() + QStringLiteral("/kivzuririvev-%1").arg(getuid());
}

// The user's own cache folder, which no other user can name in advance.
QString cachePath()
{
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    const QString base = !cache.isEmpty() ? QString::fromLocal8Bit(cache) : QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/kivzuririvev-runtime");
}

// The folder made private (mode 0700) when it is missing; empty when it is not a private folder of ours.
QString privateFolder(const QString& folder, bool withParents)
{
    const QByteArray native = QFile::encodeName(folder);
    if (withParents)
        QDir().mkpath(QFileInfo(folder).path());
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(native) ? folder : QString();
}

// When both named folders are refused, this process goes on in a folder of a name nobody could
// guess, made by us alone (mkdtemp makes it 0700 and fails on anything already there). It is
// kept for the process's life, so that every part of it finds the same sockets and files.
QString freshFolder(const QString& refused)
{
    static QMutex lock;
    static QString made;
    QMutexLocker guard(&lock);
    if (!made.isEmpty() && isPrivateFolder(QFile::encodeName(made)))
        return made;
    QByteArray name = QFile::encodeName(QDir::tempPath() + QStringLiteral("/kivzuririvev-%1-XXXXXX").arg(getuid()));
    made = mkdtemp(name.data()) && isPrivateFolder(name) ? QFile::decodeName(name) : QString();
    KIVLOG(LOG_LEVEL_ERROR, "The runtime folder %s is refused too; this process goes on in %s", qUtf8Printable(refused),
           made.isEmpty() ? "none" : qUtf8Printable(made));
    return made;
}

// Said once per folder and choice: the folder is asked for at every picture drawn.
void logRefused(const QString& folder, const QString& instead)
{
    static QMutex lock;
    static QSet<QString> said;
    QMutexLocker guard(&lock);
    const QString choice = folder + QLatin1Char('\n') + instead;
    if (said.contains(choice))
        return;
    said.insert(choice);
    KIVLOG(LOG_LEVEL_ERROR, "The runtime folder %s is refused: it is not a private folder of this user; %s%s",
           qUtf8Printable(folder), instead.isEmpty() ? "no shared private folder is left" : "using ",
           qUtf8Printable(instead));
}

} // namespace

QString sharedPath()
{
    const QString folder = basePath();
    const QString safe = privateFolder(folder, false);
    if (!safe.isEmpty())
        return safe;
    // Someone else made the folder first (the shared temporary folder allows that): ours lies
    // in the user's cache instead.
    const QString fallback = privateFolder(cachePath(), true);
    logRefused(folder, fallback);
    return fallback;
}

QString path()
{
    const QString shared = sharedPath();
    return shared.isEmpty() ? freshFolder(cachePath()) : shared;
}

} // namespace KivRuntimeFolder
