/*
 * Keeps the recordings list and the recording folder in one QSettings file: an entry is a group
 * named after its time stamp, the folder a top-level value beside the groups. The insert methods
 * differ in where path, category and codec come from and all end in writeEntry, whose returned key
 * lets entry read the values back. The file is opened anew for each access; Qt shares its state
 * within the process, so a write is seen by the next read.
 */
#include "library/PlaybackListManager.h"

#include "foundation/SettingFiles.h"
#include "settings/QualityText.h"
#include "settings/RecordSettingManager.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const char* const kRecordPathKey = "RecordPath";

QString listFile()
{
    return BREvantNova::getStandardPath() + QStringLiteral("/playback_list");
}

QString withSlash(QString folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The key of an entry made at this stamp.
QString keyOf(const QDateTime& stamp)
{
    // Whole seconds plus one: epoch second 1000 gives VideoListGroup_1001. Milliseconds are
    // dropped, so stamps within the same second share a key and thus a group.
    return QStringLiteral("VideoListGroup_%1").arg(stamp.toSecsSinceEpoch() + 1);
}

} // namespace

PlaybackListManager* PlaybackListManager::getInstance()
{
    static PlaybackListManager instance;
    return &instance;
}

// The result ends with a slash in either case, so a file name can be appended directly. The folder
// is not created here.
QString PlaybackListManager::getCurrentRecordPath()
{
    const QString stored = QSettings(listFile(), QSettings::NativeFormat).value(kRecordPathKey).toString();
    if (!stored.isEmpty())
        return withSlash(stored);
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + QStringLiteral("/Brevant Nova/");
}

void PlaybackListManager::setCurrentRecordPath(const QString& folder)
{
    QSettings(listFile(), QSettings::NativeFormat).setValue(kRecordPathKey, withSlash(folder));
}

QString PlaybackListManager::insertEntry(const QDateTime& stamp, const QString& extension, const QString& category,
                                         const QString& codec)
{
    // These exact texts mark the entry as unfinished until real values replace them, so they must
    // not be reworded here alone.
    return writeEntry(stamp, RecordSettingManager::outputPath(stamp, extension),
                      {{QStringLiteral("Size"), QStringLiteral("0 Kb")},
                       {QStringLiteral("Length"), QStringLiteral("00:00:00")},
                       {QStringLiteral("Category"), category},
                       {QStringLiteral("Codec"), codec}});
}

// One entry: the file's name, path, format and date, and the values of its kind.
QString PlaybackListManager::writeEntry(const QDateTime& stamp, const QString& path, const QVariantMap& values)
{
    const QString key = keyOf(stamp);
    QSettings list(listFile(), QSettings::NativeFormat);
    list.beginGroup(key);
    list.setValue(QStringLiteral("FileName"), QFileInfo(path).fileName());
    list.setValue(QStringLiteral("FilePath"), path);
    list.setValue(QStringLiteral("Format"), QFileInfo(path).suffix());
    list.setValue(QStringLiteral("Date"), stamp.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    // Written last, so a value named like one of those above replaces it. Other values already in
    // the group stay.
    for (auto value = values.begin(); value != values.end(); ++value)
        list.setValue(value.key(), value.value());
    list.endGroup();
    return key;
}

QString PlaybackListManager::insertNewVideoInfo(const QDateTime& stamp)
{
    const RecordQualityInfo preset = RecordSettingManager::getInstance()->selectedPreset();
    return insertEntry(stamp, RecordSettingManager::getFileExt(preset.fileFormat), preset.label,
                       QStringLiteral("H.264"));
}

QString PlaybackListManager::insertNewVideoInfoForRd4x(const RecordQualityRd4xInfo& quality, const QDateTime& stamp)
{
    return insertEntry(stamp, RecordSettingManager::getFileExt(quality.fileFormat), QString(), QStringLiteral("H.264"));
}

QString PlaybackListManager::insertNewVideoInfoForRm22(const RecordQualityRm22Info& quality, const QDateTime& stamp)
{
    return insertEntry(stamp, RecordSettingManager::getFileExt(quality.fileFormat), QString(), QStringLiteral("H.264"));
}

QString PlaybackListManager::insertNewVideoInfo(const CdnStreamingQualityInfo& quality, const QDateTime& stamp)
{
    return insertEntry(stamp, QualityText::streamExtension(quality.fileFormat), quality.label,
                       QStringLiteral("H.264"));
}

// Takes the path from the caller, where insertEntry derives it from the stamp and extension.
QString PlaybackListManager::insertRecordingEntry(const QDateTime& stamp, const QString& path,
                                                 const QString& category, const QString& codec)
{
    return writeEntry(stamp, path,
                      {{QStringLiteral("Size"), QStringLiteral("0 Kb")},
                       {QStringLiteral("Length"), QStringLiteral("00:00:00")},
                       {QStringLiteral("Category"), category},
                       {QStringLiteral("Codec"), codec}});
}

// Nothing is looked up: the key is computed from the stamp, whether or not such an entry exists.
QString PlaybackListManager::entryKey(const QDateTime& stamp)
{
    return keyOf(stamp);
}

// Writes no size or length, so a snapshot does not bear the marks of an unfinished recording. Its
// key comes from the time of this call, not from the file.
QString PlaybackListManager::insertNewSnapshotInfo(const QString& path)
{
    return writeEntry(QDateTime::currentDateTime(), path, {});
}

// An unknown key gives an empty map, as its group holds no values.
QVariantMap PlaybackListManager::entry(const QString& key)
{
    QSettings list(listFile(), QSettings::NativeFormat);
    list.beginGroup(key);
    QVariantMap values;
    for (const QString& name : list.childKeys())
        values.insert(name, list.value(name));
    return values;
}
