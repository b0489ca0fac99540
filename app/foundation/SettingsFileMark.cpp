#include "foundation/SettingsFileMark.h"

#include "foundation/OwnedDescriptor.h"
#include "platform/KivRuntimeFolder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <memory>

namespace {

// The head line says that a check line ends the file, so that a file cut before its check line is
// told from one written before files had a check line.
constexpr char kHead[] = "; settings file: its last line checks every line above it\n";
constexpr char kCheckWord[] = "; check sha256 ";
constexpr char kScratchPrefix[] = ".settings-scratch-";
constexpr int kScratchInUseSeconds = 60;

QByteArray checkLineOf(const QByteArray& above)
{
    return QByteArray(kCheckWord) + QCryptographicHash::hash(above, QCryptographicHash::Sha256).toHex() + '\n';
}

// A scratch file for Qt's INI writer or reader, in the private runtime folder (the user's alone),
// which the next start clears: beside the settings a run ended during the write left it for good.
std::unique_ptr<QTemporaryFile> scratchFor(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    if (!file || file->fileName().isEmpty()) {
        qCritical() << "SettingsFileMark" << "a settings file is written to a device without a name";
        return nullptr;
    }
    const QString runtime = KivRuntimeFolder::path();
    const QString folder = runtime.isEmpty() ? QFileInfo(file->fileName()).absolutePath() : runtime;
    auto scratch = std::make_unique<QTemporaryFile>(folder + QLatin1Char('/') + QLatin1String(kScratchPrefix) + QStringLiteral("XXXXXX"));
    // An unnamed file gets its name only when asked: a settings object on an empty name would write
    // beside the program's working folder.
    if (!scratch->open() || scratch->fileName().isEmpty()) {
        qCritical() << "SettingsFileMark" << "cannot make a scratch file for" << file->fileName() << scratch->errorString();
        return nullptr;
    }
    return scratch;
}

bool writeWhole(int descriptor, const QByteArray& content)
{
    qsizetype written = 0;
    while (written < content.size()) {
        const ssize_t count = ::write(descriptor, content.constData() + written, size_t(content.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

// The content in memory, under a name Qt's INI reader opens: no copy of it is ever on disk, and a run
// ended while it is read leaves nothing. Each copy gets a modification time of its own, since Qt
// keeps what it read under a name and reads it again only when the file's size or time changed.
OwnedDescriptor memoryCopyOf(const QByteArray& content)
{
    OwnedDescriptor copy(::memfd_create("settings-read", MFD_CLOEXEC));
    if (!copy.valid() || !writeWhole(copy.get(), content))
        return OwnedDescriptor();
    static std::atomic<qint64> stamp{0};
    const qint64 milliseconds = ++stamp;
    const struct timespec time {static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000};
    const struct timespec times[2] = {time, time};
    return ::futimens(copy.get(), times) == 0 ? std::move(copy) : OwnedDescriptor();
}

// The name under which Qt's INI reader opens the copy in memory; empty when /proc does not show it
// (a reader of a name that is not there would read no setting at all).
QString nameOfCopy(const OwnedDescriptor& copy)
{
    if (!copy.valid())
        return {};
    const QString name = QStringLiteral("/proc/self/fd/%1").arg(copy.get());
    struct stat own {};
    struct stat named {};
    const bool same = ::fstat(copy.get(), &own) == 0 && ::stat(QFile::encodeName(name).constData(), &named) == 0
        && own.st_dev == named.st_dev && own.st_ino == named.st_ino;
    return same ? name : QString();
}

// Qt's own INI writer gives the lines, so that they stay those every settings object reads.
bool writeMarked(QIODevice& device, const QSettings::SettingsMap& values)
{
    // As an INI file that holds nothing: no byte, and so no check line either.
    if (values.isEmpty())
        return true;
    const std::unique_ptr<QTemporaryFile> scratch = scratchFor(device);
    if (!scratch)
        return false;
    {
        QSettings lines(scratch->fileName(), QSettings::IniFormat);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            lines.setValue(value.key(), value.value());
        lines.sync();
        if (lines.status() != QSettings::NoError) {
            qCritical() << "SettingsFileMark" << "cannot write the scratch file" << scratch->fileName() << lines.status();
            return false;
        }
    }
    QFile written(scratch->fileName());
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = SettingsFileMark::marked(written.readAll());
    return written.error() == QFileDevice::NoError && device.write(content) == content.size();
}

// The file the device has open, under another name: a settings object on the file's own name would
// wait forever for the one that is reading it.
QString openedFileOf(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    return file && file->handle() >= 0 ? QStringLiteral("/proc/self/fd/%1").arg(file->handle()) : QString();
}

// Keeps whatever reads, as Qt's INI reader does with a file it cannot read whole.
bool readMarked(QIODevice& device, QSettings::SettingsMap& values)
{
    const QByteArray content = device.readAll();
    const OwnedDescriptor copy = memoryCopyOf(content);
    QString source = nameOfCopy(copy);
    std::unique_ptr<QTemporaryFile> scratch;
    if (source.isEmpty()) {
        scratch = scratchFor(device);
        if (scratch && scratch->write(content) == content.size() && scratch->flush())
            source = scratch->fileName();
    }
    // Without room for a copy the open file itself still reads. A copy comes first, since the name of a
    // descriptor serves the next file opened under that number too.
    if (source.isEmpty()) {
        qWarning() << "SettingsFileMark" << "no room for a copy: the settings are read where they lie";
        source = openedFileOf(device);
    }
    if (source.isEmpty())
        return false;
    const QSettings lines(source, QSettings::IniFormat);
    for (const QString& key : lines.allKeys())
        values.insert(key, lines.value(key));
    if (lines.status() != QSettings::NoError)
        qWarning() << "SettingsFileMark" << "read what reads of a file that is not whole, status" << lines.status();
    return true;
}

} // namespace

QSettings::Format SettingsFileMark::format()
{
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("conf"), readMarked, writeMarked, Qt::CaseSensitive);
    return registered;
}

QByteArray SettingsFileMark::marked(const QByteArray& lines)
{
    const QByteArray above = QByteArray(kHead) + lines;
    return above + checkLineOf(above);
}

SettingsFileMark::Mark SettingsFileMark::markOf(const QByteArray& content)
{
    const bool headed = content.startsWith(kHead);
    const qsizetype lastLine = content.endsWith('\n') ? content.lastIndexOf('\n', content.size() - 2) + 1 : -1;
    const bool checked = lastLine >= 0 && content.mid(lastLine).startsWith(kCheckWord);
    if (!checked)
        return headed ? Mark::Broken : Mark::None;
    const QByteArray above = content.left(lastLine);
    return content.mid(lastLine) == checkLineOf(above) ? Mark::Matching : Mark::Broken;
}

void SettingsFileMark::removeLeftScratchFiles(const QString& folder)
{
    const QFileInfoList files = QDir(folder).entryInfoList({QLatin1String(kScratchPrefix) + QLatin1Char('*')},
                                                          QDir::Files | QDir::Hidden | QDir::System);
    const QDateTime inUseSince = QDateTime::currentDateTime().addSecs(-kScratchInUseSeconds);
    for (const QFileInfo& file : files) {
        if (file.lastModified() > inUseSince)
            continue;
        if (QFile::remove(file.absoluteFilePath()))
            qInfo() << "SettingsFileMark" << "removed the scratch file" << file.fileName() << "a run left";
        else
            qWarning() << "SettingsFileMark" << "cannot remove the scratch file" << file.fileName();
    }
}

void SettingsFileMark::removeScratchFilesOfEndedWrites()
{
    const QString runtime = KivRuntimeFolder::path();
    if (runtime.isEmpty())
        return;
    const QFileInfoList files = QDir(runtime).entryInfoList({QLatin1String(kScratchPrefix) + QLatin1Char('*')},
                                                           QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        if (QFile::remove(file.absoluteFilePath()))
            qInfo() << "SettingsFileMark" << "removed the scratch file" << file.fileName() << "a run left";
        else
            qWarning() << "SettingsFileMark" << "cannot remove the scratch file" << file.fileName();
    }
}

int SettingsFileMark::removeUnfinishedSaves(const QString& folder)
{
    // Qt links the new content under this name and renames it over the file: a kill between the two leaves it.
    static const QRegularExpression kSaveName(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    int removed = 0;
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch save = kSaveName.match(file.fileName());
        if (file.isSymLink() || !save.hasMatch() || !QFileInfo(dir.filePath(save.captured(1))).isFile())
            continue;
        if (QFile::remove(file.absoluteFilePath())) {
            ++removed;
            qInfo() << "SettingsFileMark" << "removed the unfinished save" << file.fileName() << "a run left";
        }
    }
    return removed;
}

const char* SettingsFileMark::nameOf(Mark mark)
{
    switch (mark) {
    case Mark::None:
        return "without a check line";
    case Mark::Matching:
        return "checked";
    case Mark::Broken:
        return "failing its check line";
    }
    return "unknown";
}
