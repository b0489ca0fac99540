#include "foundation/SettingsFileMark.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryFile>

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

// A scratch file beside the settings file, so that it has the folder's protection (the user's alone).
std::unique_ptr<QTemporaryFile> scratchBeside(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    if (!file || file->fileName().isEmpty()) {
        qCritical() << "SettingsFileMark" << "a settings file is written to a device without a name";
        return nullptr;
    }
    auto scratch = std::make_unique<QTemporaryFile>(QFileInfo(file->fileName()).absolutePath()
                                                    + QLatin1Char('/') + QLatin1String(kScratchPrefix) + QStringLiteral("XXXXXX"));
    if (!scratch->open()) {
        qCritical() << "SettingsFileMark" << "cannot make a scratch file beside" << file->fileName()
                    << scratch->errorString();
        return nullptr;
    }
    return scratch;
}

// Qt's own INI writer gives the lines, so that they stay those every settings object reads.
bool writeMarked(QIODevice& device, const QSettings::SettingsMap& values)
{
    // As an INI file that holds nothing: no byte, and so no check line either.
    if (values.isEmpty())
        return true;
    const std::unique_ptr<QTemporaryFile> scratch = scratchBeside(device);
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
    const std::unique_ptr<QTemporaryFile> scratch = scratchBeside(device);
    const bool copied = scratch && scratch->write(content) == content.size() && scratch->flush();
    // A full disk leaves no room for the copy; the open file itself still reads. The copy comes first,
    // since the name of a descriptor serves the next file opened under that number too.
    const QString source = copied ? scratch->fileName() : openedFileOf(device);
    if (source.isEmpty())
        return false;
    if (!copied)
        qWarning() << "SettingsFileMark" << "no room for a scratch copy: the settings are read where they lie";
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
