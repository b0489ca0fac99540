#include "models/PlaybackListManager.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsGroupName.h"
#include "models/PlaybackListKeys.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

using namespace PlaybackListKeys;

namespace {

QString defaultRecordFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + QStringLiteral("/Brevant Nova/");
}

QString defaultSnapshotFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Brevant Nova/");
}

} // namespace

PlaybackListManager* PlaybackListManager::getInstance()
{
    static PlaybackListManager instance;
    return &instance;
}

PlaybackListManager::PlaybackListManager() : mClock([] { return QDateTime::currentDateTime(); }) {}

PlaybackListManager::~PlaybackListManager() = default;

QString PlaybackListManager::filePath()
{
    return BREvantNova::getStandardPath() + QStringLiteral("/playback_list");
}

void PlaybackListManager::setClock(std::function<QDateTime()> clock)
{
    mClock = clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); };
}

QDateTime PlaybackListManager::now() const
{
    return mClock();
}

void PlaybackListManager::createPlaybckListFile()
{
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    if (!QFileInfo::exists(filePath())) {
        protectSettingFile(filePath());
        QSettings settings(filePath(), SettingsFileMark::format());
        settings.setValue(kRecordPath, defaultRecordFolder());
        settings.setValue(kSnapshotPath, defaultSnapshotFolder());
        settings.setValue(kOrderByFile, 0);
        settings.setValue(kOrderByIncrDecr, 0);
        settings.sync();
    }
    QDir().mkpath(defaultRecordFolder());
    QDir().mkpath(defaultSnapshotFolder());
}

namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The list's own values (its folders and sort order), read again only once the file was written:
// the status bar asks for the record folder every second, and reading a list of 10,000 entries
// each time held the window's thread for seconds.
struct ListHead {
    bool read = false;
    struct stat file {};
    QVariantMap values;
};

ListHead& listHead()
{
    static ListHead head;
    return head;
}

QVariant headValue(const char* key)
{
    ListHead& head = listHead();
    struct stat now {};
    if (::stat(QFile::encodeName(PlaybackListManager::filePath()).constData(), &now) != 0)
        return QVariant();
    if (!head.read || !sameFile(head.file, now)) {
        // Read as the plain INI lines it holds, as the entries are: its head and check lines are comments.
        const QSettings settings(PlaybackListManager::filePath(), QSettings::IniFormat);
        head.values.clear();
        for (const QString& name : settings.childKeys())
            head.values.insert(name, settings.value(name));
        head.file = now;
        head.read = true;
    }
    return head.values.value(QLatin1String(key));
}

} // namespace

void PlaybackListManager::keepHeadAcrossWrite(const std::function<void()>& write)
{
    ListHead& head = listHead();
    struct stat before {};
    const QByteArray path = QFile::encodeName(filePath());
    const bool current = head.read && ::stat(path.constData(), &before) == 0 && sameFile(head.file, before);
    write();
    struct stat after {};
    if (current && ::stat(path.constData(), &after) == 0)
        head.file = after;
}

namespace {

QString folderValue(const char* key, const QString& fallback)
{
    if (!QFileInfo::exists(PlaybackListManager::filePath())) {
        PlaybackListManager::getInstance()->createPlaybckListFile();
        return fallback;
    }
    return headValue(key).toString();
}

void storeValue(const char* key, const QVariant& value)
{
    QDir().mkpath(QFileInfo(PlaybackListManager::filePath()).absolutePath());
    QSettings settings(PlaybackListManager::filePath(), SettingsFileMark::format());
    settings.setValue(key, value);
    settings.sync();
}

int orderValue(const char* key)
{
    if (!QFileInfo::exists(PlaybackListManager::filePath())) {
        PlaybackListManager::getInstance()->createPlaybckListFile();
        return 0;
    }
    bool ok = false;
    const int index = headValue(key).toInt(&ok);
    return ok ? index : 0;
}

} // namespace

QString PlaybackListManager::getCurrentRecordPath()
{
    return folderValue(kRecordPath, defaultRecordFolder());
}

QString PlaybackListManager::newRecordingPath(const QDateTime& stamp, const QString& extension)
{
    const QString folder = getCurrentRecordPath();
    const QString name = stamp.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = QStringLiteral("%1%2.%3").arg(folder, name, extension);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1%2-%3.%4").arg(folder, name, QString::number(n), extension);
    return path;
}

void PlaybackListManager::updateCurrentRecordPath(QString path)
{
    storeValue(kRecordPath, path);
}

QString PlaybackListManager::getCurrentSnapshotPath()
{
    return folderValue(kSnapshotPath, defaultSnapshotFolder());
}

void PlaybackListManager::updateCurrentSnapshotPath(QString path)
{
    storeValue(kSnapshotPath, path);
}

int PlaybackListManager::getCurrentOrderByFileIndex()
{
    currentOrderByFileIndex = orderValue(kOrderByFile);
    return currentOrderByFileIndex;
}

void PlaybackListManager::updateCurrentOrderByFileIndex(int index)
{
    if (!QFileInfo::exists(filePath()))
        return;
    storeValue(kOrderByFile, index);
    currentOrderByFileIndex = index;
}

int PlaybackListManager::getCurrentOrderByIncrDecrIndex()
{
    currentOrderByIncrDecrIndex = orderValue(kOrderByIncrDecr);
    return currentOrderByIncrDecrIndex;
}

void PlaybackListManager::updateCurrentOrderByIncrDecrIndex(int index)
{
    if (!QFileInfo::exists(filePath()))
        return;
    storeValue(kOrderByIncrDecr, index);
    currentOrderByIncrDecrIndex = index;
}

QStringList PlaybackListManager::getPlaybackListKey()
{
    if (!QFileInfo::exists(filePath()))
        return {};
    QSettings settings(filePath(), SettingsFileMark::format());
    return SettingsGroupName::groupsWithPrefix(settings, entryPrefix());
}

bool PlaybackListManager::isEntryKey(const QString& key)
{
    if (!key.startsWith(entryPrefix()) || !QFileInfo::exists(filePath()))
        return false;
    return QSettings(filePath(), SettingsFileMark::format()).childGroups().contains(key);
}

bool PlaybackListManager::backupPlaybackList()
{
    return backupSettingFile(filePath());
}

QVariantMap PlaybackListManager::entry(const QString& key)
{
    QVariantMap values;
    if (!isEntryKey(key))
        return values;
    QSettings list(filePath(), SettingsFileMark::format());
    list.beginGroup(key);
    for (const QString& name : list.childKeys())
        values.insert(name, list.value(name));
    return values;
}
