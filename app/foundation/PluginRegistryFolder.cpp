#include "foundation/PluginRegistryFolder.h"

#include "foundation/OwnedDescriptor.h"
#include "platform/KivRuntimeFolder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace PluginRegistryFolder {

namespace {

constexpr char kOwnFolder[] = "brevant-nova";
constexpr char kRegistryFolder[] = "gstreamer-1.0";
constexpr char kRegistryName[] = "registry.bin";
// GStreamer writes its registry to a g_mkstemp() file of this name and six characters, then renames it.
constexpr char kWritePrefix[] = "registry.bin.tmp";
constexpr int kWriteSuffixLength = 6;
// What a folder of ours that others may enter becomes: the registry folder is refused, since others
// may have put files in it; the program's folder, which holds only the registry folder that is
// checked whole, is made 0700 (older versions made it with the user's umask).
enum class OpenMode { Refused, Tightened };

QString errorText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The folder `name` in `parent`, made 0700 when missing and opened without following a link; why it
// is refused, or nothing.
QString openOwnFolder(int parent, const char* name, OpenMode open, OwnedDescriptor& folder)
{
    if (::mkdirat(parent, name, 0700) != 0 && errno != EEXIST)
        return QStringLiteral("%1 cannot be made (%2)").arg(QLatin1String(name), errorText());
    folder = OwnedDescriptor(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.valid()) {
        const QString why = errorText();
        struct stat named {};
        const bool link = ::fstatat(parent, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(named.st_mode);
        return link ? QStringLiteral("%1 is a link").arg(QLatin1String(name))
                    : QStringLiteral("%1 is not a folder (%2)").arg(QLatin1String(name), why);
    }
    struct stat info {};
    if (::fstat(folder.get(), &info) != 0)
        return QStringLiteral("%1 cannot be read (%2)").arg(QLatin1String(name), errorText());
    if (info.st_uid != ::getuid())
        return QStringLiteral("%1 was made by another user (uid %2)").arg(QLatin1String(name)).arg(info.st_uid);
    if ((info.st_mode & 0077) == 0 || (open == OpenMode::Tightened && ::fchmod(folder.get(), 0700) == 0))
        return {};
    return QStringLiteral("%1 has mode %2").arg(QLatin1String(name)).arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
}

// The registry folder in `base`, opened: why it is refused, or nothing.
QString openRegistryFolder(const QString& base, bool withOwnFolder, OwnedDescriptor& folder)
{
    QDir().mkpath(base);
    const OwnedDescriptor parent(::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.valid())
        return QStringLiteral("%1 cannot be opened (%2)").arg(base, errorText());
    if (!withOwnFolder)
        return openOwnFolder(parent.get(), kRegistryFolder, OpenMode::Refused, folder);
    OwnedDescriptor own;
    const QString refusal = openOwnFolder(parent.get(), kOwnFolder, OpenMode::Tightened, own);
    return refusal.isEmpty() ? openOwnFolder(own.get(), kRegistryFolder, OpenMode::Refused, folder) : refusal;
}

// Leaves at the registry's name in the opened folder nothing or a regular file of this user, without
// ever opening a FIFO for a blocking read or following a link. Why something else stays, or nothing.
QString keepOnlyOwnRegistryFile(int folder, const QString& path)
{
    struct stat named {};
    if (::fstatat(folder, kRegistryName, &named, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? QString() : QStringLiteral("%1 cannot be read (%2)").arg(path, errorText());
    if (S_ISREG(named.st_mode) && named.st_uid == ::getuid()) {
        const OwnedDescriptor file(::openat(folder, kRegistryName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened {};
        if (file.valid() && ::fstat(file.get(), &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::getuid())
            return {};
    }
    if (::unlinkat(folder, kRegistryName, S_ISDIR(named.st_mode) ? AT_REMOVEDIR : 0) != 0)
        return QStringLiteral("%1 is no regular file of this user and cannot be removed (%2)").arg(path, errorText());
    qWarning().noquote() << "The plug-in registry" << path << "was no regular file of this user: it is removed";
    return {};
}

// The registry file in `base`'s registry folder: why it is refused, or nothing.
QString refusalOf(const QString& base, bool withOwnFolder, const QString& file)
{
    OwnedDescriptor folder;
    const QString refusal = openRegistryFolder(base, withOwnFolder, folder);
    return refusal.isEmpty() ? keepOnlyOwnRegistryFile(folder.get(), file) : refusal;
}

bool isAbandonedWriteName(const QString& name)
{
    if (!name.startsWith(QLatin1String(kWritePrefix)) || name.size() != qsizetype(sizeof(kWritePrefix) - 1 + kWriteSuffixLength))
        return false;
    for (const QChar c : name.mid(sizeof(kWritePrefix) - 1)) {
        if (c.unicode() > 0x7f || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

} // namespace

QString registryFile()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString own = QStringLiteral("%1/%2/%3").arg(cache, QLatin1String(kOwnFolder), QLatin1String(kRegistryFolder));
    const QString ownFile = own + QLatin1Char('/') + QLatin1String(kRegistryName);
    const QString refusal = refusalOf(cache, true, ownFile);
    if (refusal.isEmpty())
        return ownFile;
    const QString runtime = KivRuntimeFolder::path();
    const QString instead = runtime + QLatin1Char('/') + QLatin1String(kRegistryFolder) + QLatin1Char('/') + QLatin1String(kRegistryName);
    const QString insteadRefusal = runtime.isEmpty() ? QStringLiteral("no private runtime folder") : refusalOf(runtime, false, instead);
    qWarning().noquote() << QStringLiteral("The registry cache folder %1 is refused: %2; the registry goes to %3")
                                .arg(own, refusal, insteadRefusal.isEmpty() ? instead : QStringLiteral("no file, since ") + insteadRefusal);
    return insteadRefusal.isEmpty() ? instead : QString();
}

int removeAbandonedWrites(const QString& folder)
{
    const OwnedDescriptor opened(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!opened.valid())
        return 0;
    const QStringList names = QDir(folder).entryList({QLatin1String(kWritePrefix) + QLatin1Char('*')},
                                                     QDir::Files | QDir::Hidden | QDir::System);
    int removed = 0;
    for (const QString& name : names) {
        const QByteArray native = QFile::encodeName(name);
        struct stat info {};
        if (!isAbandonedWriteName(name) || ::fstatat(opened.get(), native.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(info.st_mode) && info.st_uid == ::getuid() && ::unlinkat(opened.get(), native.constData(), 0) == 0)
            ++removed;
    }
    if (removed > 0)
        qInfo().noquote() << "Removed" << removed << "unfinished plug-in registry writes left in" << folder;
    return removed;
}

} // namespace PluginRegistryFolder
