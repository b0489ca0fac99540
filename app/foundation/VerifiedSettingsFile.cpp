#include "foundation/VerifiedSettingsFile.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileCheck.h"

#include <QDebug>
#include <QFile>
#include <QSettings>

#include <algorithm>

#include <sys/stat.h>

namespace {

// Which file lies under the name: a settings write puts a new file in its place, the lines or not.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    timespec changed{};

    static FileIdentity of(const QString& path)
    {
        struct stat status{};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return {};
        return {true, status.st_dev, status.st_ino, status.st_ctim};
    }
    bool operator==(const FileIdentity& other) const
    {
        return exists == other.exists && device == other.device && inode == other.inode
               && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

} // namespace

VerifiedSettingsFile::VerifiedSettingsFile(QSettings& settings) : mSettings(settings) {}

void VerifiedSettingsFile::keepCurrentCopy()
{
    bool read = false;
    const QByteArray content = SettingsFileCheck::contentOf(mSettings.fileName(), read);
    if (read && SettingsFileCheck::stateOfContent(content) == SettingsFileCheck::State::Whole)
        mLastWhole = content;
}

// The settings writer puts one value on a line: the file read back holds a line for each key.
bool VerifiedSettingsFile::fileHoldsEveryValue() const
{
    bool read = false;
    const QByteArray content = SettingsFileCheck::contentOf(mSettings.fileName(), read);
    // A file that is gone holds nothing, which is right when the object holds nothing either.
    const bool gone = !QFile::exists(mSettings.fileName());
    const int written = read || gone ? SettingsFileCheck::valueCount(content) : -1;
    const int expected = int(mSettings.allKeys().size());
    if (written == expected && fileHoldsTheValues())
        return true;
    qCritical() << "VerifiedSettingsFile" << mSettings.fileName() << "holds" << written << "values of" << expected
                << "after its sync";
    return false;
}

// Each value the file gives back reads as the object's own, where it reads as text at all.
bool VerifiedSettingsFile::fileHoldsTheValues() const
{
    const QSettings file(mSettings.fileName(), mSettings.format());
    const QStringList keys = mSettings.allKeys();
    return std::all_of(keys.cbegin(), keys.cend(), [&](const QString& key) {
        return file.value(key).toString() == mSettings.value(key).toString();
    });
}

VerifiedSettingsFile::Outcome VerifiedSettingsFile::sync()
{
    keepCurrentCopy();
    // A sync on a disk without a free block leaves its lock empty, which would refuse every later
    // sync for half a minute, room or not.
    removeAbandonedSettingLocks();
    // A settings object keeps the first error it met for good: after one, only the file tells.
    const bool failedBefore = mSettings.status() != QSettings::NoError;
    const FileIdentity before = FileIdentity::of(mSettings.fileName());
    mSettings.sync();
    const bool replaced = !mWriteOwed || !(FileIdentity::of(mSettings.fileName()) == before);
    if (!replaced)
        qCritical() << "VerifiedSettingsFile" << mSettings.fileName()
                    << "is as it was: the values a failed sync left are still unwritten";
    if (replaced && (failedBefore || mSettings.status() == QSettings::NoError) && fileHoldsEveryValue()) {
        keepCurrentCopy();
        mWriteOwed = false;
        return Outcome::Written;
    }
    mWriteOwed = true;
    qCritical() << "VerifiedSettingsFile" << "cannot write" << mSettings.fileName() << "status" << mSettings.status();
    if (mLastWhole.isEmpty())
        return Outcome::Lost;
    // A sync that failed before it touched the file left the last whole copy in place: nothing to write.
    bool read = false;
    if (SettingsFileCheck::contentOf(mSettings.fileName(), read) == mLastWhole && read) {
        qWarning() << "VerifiedSettingsFile" << "the last whole copy of" << mSettings.fileName() << "is still in place";
        return Outcome::PreviousKept;
    }
    if (!replaceFileVerified(mSettings.fileName(), mLastWhole))
        return Outcome::Lost;
    qWarning() << "VerifiedSettingsFile" << "the last whole copy of" << mSettings.fileName() << "is back";
    return Outcome::PreviousKept;
}

const char* VerifiedSettingsFile::nameOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Written:
        return "written";
    case Outcome::PreviousKept:
        return "previous copy kept";
    case Outcome::Lost:
        return "lost";
    }
    return "unknown";
}
