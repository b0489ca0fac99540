#include "models/PlaybackListManager.h"

#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsGroupName.h"
#include "models/PlatformConstants.h"
#include "models/PlaybackListKeys.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

#include <algorithm>

using namespace PlaybackListKeys;

namespace {

// Kilobytes of a size text: "1.50 MB" is 1500, "2.00 GB" 2000000, "12 KB" 12.
float kilobytesOf(const QString& sizeText)
{
    const QStringList parts = sizeText.split(QLatin1Char(' '));
    bool ok = false;
    float size = parts.value(0).toFloat(&ok);
    size = ok ? size : 0.0f;
    const QString unit = parts.value(1);
    if (unit == QLatin1String("Gb") || unit == QLatin1String("GB"))
        return size * 1000.0f * 1000.0f;
    if (unit == QLatin1String("Mb") || unit == QLatin1String("MB"))
        return size * 1000.0f;
    return size;
}

// Reads the entry of the open group.
VideoInfoParam readEntry(QSettings& settings, const QString& key = QString())
{
    auto text = [&](const char* key) { return settings.value(QLatin1String(key)).toString(); };
    VideoInfoParam info;
    info.name = text(kName);
    info.date = text(kDate);
    info.dateTime = text(kDateTime);
    info.format = text(kFormat);
    info.resolution = text(kResolution);
    info.sizeText = text(kSize);
    info.size = kilobytesOf(info.sizeText);
    info.length = text(kLength);
    info.videoBitrate = text(kVideoBitrate);
    info.fps = text(kFps);
    info.category = text(kCategory);
    info.path = text(kPath);
    info.needUpload = settings.value(QLatin1String(kNeedUpload), false).toBool();
    info.uploadedYoutube = settings.value(QLatin1String(kUploadedYoutube), false).toBool();
    info.uploadedFacebook = settings.value(QLatin1String(kUploadedFacebook), false).toBool();
    info.videoCodec = text(kVideoCodec);
    info.damaged = settings.value(QLatin1String(kDamaged), false).toBool();
    info.key = key;
    bool ok = false;
    const qint64 bytes = settings.value(QLatin1String(kFileBytes)).toLongLong(&ok);
    info.fileBytes = ok ? bytes : -1;
    const qint64 modified = settings.value(QLatin1String(kFileModified)).toLongLong(&ok);
    info.fileModifiedMs = ok ? modified : -1;
    return info;
}

// Entries in listing order, each read with its group open.
template <class Visit>
void forEachEntry(Visit visit)
{
    if (!QFileInfo::exists(PlaybackListManager::filePath()))
        return;
    QSettings settings(PlaybackListManager::filePath(), SettingsFileMark::format());
    const QStringList groups = SettingsGroupName::groupsWithPrefix(settings, entryPrefix());
    for (const QString& group : groups) {
        settings.beginGroup(group);
        visit(group, settings);
        settings.endGroup();
    }
}

template <class Field>
bool lessBy(const VideoInfoParam& a, const VideoInfoParam& b, const QString& direction, Field field)
{
    if (direction == orderByIncrDecr.at(0))
        return field(a) < field(b);
    return field(b) < field(a);
}

// The stored order read once for a whole sort: sortBy reads it again for every comparison.
struct StoredOrder {
    bool increasing = true;
    int field = -1;

    StoredOrder()
    {
        const PlaybackListManager* store = PlaybackListManager::getInstance();
        const QString direction = orderByIncrDecr.value(store->currentOrderByIncrDecrIndex);
        field = direction.isEmpty() ? -1 : int(orderByFile.indexOf(orderByFile.value(store->currentOrderByFileIndex)));
        increasing = direction == orderByIncrDecr.at(0);
    }
    template <class Key>
    bool less(const Key& a, const Key& b) const { return increasing ? a < b : b < a; }
    bool operator()(const VideoInfoParam& a, const VideoInfoParam& b) const
    {
        switch (field) {
        case 0:
            return less(a.date, b.date);
        case 1:
            return less(a.name, b.name);
        case 2:
            return less(a.format, b.format);
        case 3:
            return less(a.size, b.size);
        case 4:
            return less(a.length, b.length);
        default:
            return false;
        }
    }
};

} // namespace

bool sortBy(VideoInfoParam a, VideoInfoParam b)
{
    const PlaybackListManager* store = PlaybackListManager::getInstance();
    const QString direction = orderByIncrDecr.value(store->currentOrderByIncrDecrIndex);
    const QString field = orderByFile.value(store->currentOrderByFileIndex);
    if (direction.isEmpty())
        return false;
    switch (orderByFile.indexOf(field)) {
    case 0:
        return lessBy(a, b, direction, [](const VideoInfoParam& v) { return v.date; });
    case 1:
        return lessBy(a, b, direction, [](const VideoInfoParam& v) { return v.name; });
    case 2:
        return lessBy(a, b, direction, [](const VideoInfoParam& v) { return v.format; });
    case 3:
        return lessBy(a, b, direction, [](const VideoInfoParam& v) { return v.size; });
    case 4:
        return lessBy(a, b, direction, [](const VideoInfoParam& v) { return v.length; });
    default:
        return false;
    }
}

QMap<QString, QStringList> PlaybackListManager::getAllVideoCategory()
{
    return categoryTree(readAllEntries());
}

// The file as it lies, by its bytes: its times are too coarse to tell two quick writes apart.
PlaybackListManager::FileStamp PlaybackListManager::stampOfFile()
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    return {true, qint64(content.size()), qHash(content, 1)};
}

QList<VideoInfoParam> PlaybackListManager::readAllEntries()
{
    const FileStamp stamp = stampOfFile();
    if (!stamp.exists) {
        mReadStamp = {};
        mRead.clear();
        return mRead;
    }
    if (stamp == mReadStamp)
        return mRead;
    QList<VideoInfoParam> entries;
    // Read as the plain INI lines it holds (its head and check lines are comments): the checked
    // format reads a copy of the file first, which doubled the time of a long list's reading.
    QSettings settings(filePath(), QSettings::IniFormat);
    const QStringList groups = SettingsGroupName::groupsWithPrefix(settings, entryPrefix());
    entries.reserve(groups.size());
    for (const QString& group : groups) {
        settings.beginGroup(group);
        entries.append(readEntry(settings, group));
        settings.endGroup();
    }
    mRead = entries;
    mReadStamp = stamp;
    return entries;
}

QMap<QString, QStringList> PlaybackListManager::categoryTree(const QList<VideoInfoParam>& entries)
{
    QMap<QString, QStringList> tree;
    for (const VideoInfoParam& entry : entries) {
        QStringList& dates = tree[entry.category];
        if (!dates.contains(entry.date))
            dates.append(entry.date);
    }
    return tree;
}

QStringList PlaybackListManager::getPlaybackTreeLeafKey(QString category, QString date)
{
    QStringList keys;
    forEachEntry([&](const QString& group, QSettings& settings) {
        if (settings.value(QLatin1String(kCategory)).toString() == category &&
            settings.value(QLatin1String(kDate)).toString() == date)
            keys.append(group);
    });
    return keys;
}

QList<VideoInfoParam>* PlaybackListManager::reSortVideoInfoParam(QList<VideoInfoParam>* list)
{
    if (list)
        std::sort(list->begin(), list->end(), StoredOrder());
    return list;
}

QList<VideoInfoParam>* PlaybackListManager::getAllVideoInfo()
{
    if (!allVideoInfo)
        allVideoInfo = std::make_unique<QList<VideoInfoParam>>();
    *allVideoInfo = readAllEntries();
    return reSortVideoInfoParam(allVideoInfo.get());
}

QList<VideoInfoParam>* PlaybackListManager::getTreeLeafVideoInfo(QString category, QString date)
{
    auto* list = new QList<VideoInfoParam>(readAllEntries());
    list->removeIf([&](const VideoInfoParam& entry) {
        return entry.category != category || (!date.isEmpty() && entry.date != date);
    });
    return reSortVideoInfoParam(list);
}

QString PlaybackListManager::getKeyByVideoInfo(VideoInfoParam info)
{
    QString found;
    forEachEntry([&](const QString& group, QSettings& settings) {
        if (!found.isEmpty())
            return;
        const VideoInfoParam stored = readEntry(settings);
        if (stored.name == info.name && stored.date == info.date && stored.dateTime == info.dateTime &&
            stored.format == info.format && stored.resolution == info.resolution &&
            stored.videoBitrate == info.videoBitrate && stored.fps == info.fps && stored.category == info.category &&
            stored.path == info.path && stored.videoCodec == info.videoCodec)
            found = group;
    });
    return found;
}

QString PlaybackListManager::getFileNameByGroupKey(QString groupKey)
{
    if (!QFileInfo::exists(filePath()))
        return QString();
    if (!isEntryKey(groupKey))
        return QStringLiteral(".");
    QSettings settings(filePath(), SettingsFileMark::format());
    settings.beginGroup(groupKey);
    return settings.value(QLatin1String(kPath)).toString() + settings.value(QLatin1String(kName)).toString() +
           QLatin1Char('.') + settings.value(QLatin1String(kFormat)).toString();
}

QString PlaybackListManager::getFileNameByInfo(VideoInfoParam info)
{
    return info.path + info.name + QLatin1Char('.') + info.format;
}
