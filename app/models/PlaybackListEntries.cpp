/*
 * Adds an entry to the playback list for a new recording, snapshot or edited file, and formats the
 * sizes and lengths kept there. Each insert method gathers the values for its kind and ends in
 * writeEntry, recordings by way of recordingEntry, and returns the entry's key, or an empty string
 * when nothing was written. A key may be reserved beforehand and is used up by the write. The
 * record settings are asked through the callbacks given to setRecordingFacts, which must be set
 * before an insert that depends on the encoder.
 */
#include "models/PlaybackListManager.h"

#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsGroupName.h"
#include "models/PlaybackListKeys.h"
#include "models/PostEditingVideoInfo.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>

using namespace PlaybackListKeys;

namespace {

// Names a recording or snapshot whose caller gave no path. It holds no slash or colon, so the
// result can stand as a file name: the time 14:07:09 ends the name as "140709".
const QString kNameFormat = QStringLiteral("yyyyMMdd-HHmmss");

// The encoder types a recording entry is written for: the two with presets and pass-through.
bool isRecordableEncoder(VIDEO_ENCODER encoder)
{
    // An encoder left out of this test makes the three insert methods that ask for it return an
    // empty key. The one for CDN streaming does not ask.
    return encoder == VIDEO_ENCODER_PASS_THROUGH || encoder == VIDEO_ENCODER_VTENC_HARDWARE_H264 ||
           encoder == VIDEO_ENCODER_VTENC_H265;
}

QString codecOf(VIDEO_ENCODER encoder)
{
    // Whatever is not H.265 counts as H.264 here, pass-through included. A caller that wants no
    // codec in the entry passes an empty string to recordingEntry instead.
    return encoder == VIDEO_ENCODER_VTENC_H265 ? QStringLiteral("H.265") : QStringLiteral("H.264");
}

// Folder (ending in "/") and name without extension of a file path.
QString folderOf(const QString& path)
{
    // With no slash in the path, lastIndexOf gives -1 and the result is empty. The "/" is kept
    // because readers join folder and name without adding one: "/v/a.mp4" gives "/v/".
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

void PlaybackListManager::setRecordingFacts(RecordingFacts facts)
{
    // Replaces the whole set of callbacks. They are called at each insert, not here, so an entry
    // gets the settings in force when it is written.
    mFacts = std::move(facts);
}

// The name of the selected video category, empty when the record settings gave none.
QString PlaybackListManager::selectedCategory() const
{
    return mFacts.category ? mFacts.category() : QString();
}

VIDEO_ENCODER PlaybackListManager::selectedEncoder() const
{
    if (!mFacts.encoder) {
        // The software encoder is one that no entry is written for.
        qCritical() << "PlaybackListManager" << "no record settings to describe the recording";
        return VIDEO_ENCODER_SOFTWARE_H264;
    }
    return mFacts.encoder();
}

QString PlaybackListManager::getInsertTime(unsigned int offset)
{
    // Seconds since the epoch plus the offset, in 32-bit unsigned arithmetic, so a sum past
    // 4294967295 starts again at 0.
    return QString::number(quint32(quint32(now().toSecsSinceEpoch()) + offset));
}

QString PlaybackListManager::freeEntryKey(const QStringList& taken) const
{
    // Keys reserved in memory count as taken along with the groups in the file. Without them, two
    // recordings reserved before either is written could be given the same key.
    return SettingsGroupName::nextFreeNumberedName(taken + mReservedKeys, entryPrefix(),
                                                   quint32(quint32(now().toSecsSinceEpoch()) + 1));
}

QString PlaybackListManager::reserveEntryKey()
{
    // The reservation lives in mReservedKeys alone. The file gets nothing until writeEntry, so a
    // reserved key that is never used leaves no empty entry behind.
    const QString key = freeEntryKey(QSettings(filePath(), SettingsFileMark::format()).childGroups());
    mReservedKeys.append(key);
    return key;
}

void PlaybackListManager::releaseEntryKey(const QString& key)
{
    mReservedKeys.removeAll(key);
}

// Writes one entry under its reserved key, or a key not yet taken; the values go in in the order
// given.
QString PlaybackListManager::writeEntry(const QList<QPair<QString, QVariant>>& values, const QString& reservedKey)
{
    QSettings settings(filePath(), SettingsFileMark::format());
    // A key can be written once: the release below takes it off the list, so a second insert with
    // the same key ends here and cannot overwrite the first entry.
    if (!reservedKey.isEmpty() && !mReservedKeys.contains(reservedKey)) {
        qCritical() << Q_FUNC_INFO << "the key" << reservedKey << "was never reserved";
        return QString();
    }
    releaseEntryKey(reservedKey);
    const QString key = reservedKey.isEmpty() ? freeEntryKey(settings.childGroups()) : reservedKey;
    settings.beginGroup(key);
    for (const auto& [name, value] : values)
        settings.setValue(name, value);
    settings.endGroup();
    // Puts the entry on disk before the key is handed out, because the update methods open the
    // file again through a settings object of their own.
    settings.sync();
    return key;
}

QString PlaybackListManager::recordingEntry(const QString& outputPath, const QString& format,
                                            const QString& resolution, const QString& videoBitrate,
                                            const QString& fps, bool facebookFlag, const QString& codec,
                                            const QString& reservedKey)
{
    // With an output path, folder, name and format all come from that path, and the format
    // argument is ignored. Without one, the current record folder, the time and the given format
    // are used.
    const QString folder = outputPath.isEmpty() ? getCurrentRecordPath() : folderOf(outputPath);
    // Taken once, so that the date, the time and a name made from the time cannot fall on
    // different sides of a second or of midnight.
    const QDateTime time = now();
    // completeBaseName cuts at the last dot and suffix takes what follows it, so "a.b.mp4" splits
    // into "a.b" and "mp4" and joins back to the same file name.
    const QString name = outputPath.isEmpty() ? time.toString(kNameFormat) : QFileInfo(outputPath).completeBaseName();
    const QString fileFormat = outputPath.isEmpty() ? format : QFileInfo(outputPath).suffix();
    QList<QPair<QString, QVariant>> values = {
        {kPath, folder},
        {kDate, time.toString(QStringLiteral("yyyy/MM/dd"))},
        {kDateTime, time.toString(QStringLiteral("HH:mm:ss"))},
        {kName, name},
        {kFormat, fileFormat},
        {kResolution, resolution},
        {kSize, QString::fromLatin1(kStartedSize)},
        {kLength, QStringLiteral("00:00:00")},
        {kVideoBitrate, videoBitrate},
        {kFps, fps},
        {kCategory, selectedCategory()},
        {kNeedUpload, false},
        {kUploadedYoutube, false},
    };
    if (facebookFlag)
        values.append({kUploadedFacebook, false});
    // An empty codec leaves the key out of the entry, which differs from a snapshot, where the key
    // is present with an empty value.
    if (!codec.isEmpty())
        values.append({kVideoCodec, codec});
    return writeEntry(values, reservedKey);
}

QString PlaybackListManager::insertNewVideoInfo(const QString& outputPath, const QString& reservedKey)
{
    const VIDEO_ENCODER encoder = selectedEncoder();
    // Returns before writeEntry, so a reserved key is still reserved afterwards and the caller has
    // to release it.
    if (!isRecordableEncoder(encoder)) {
        qCritical() << "QString PlaybackListManager::insertNewVideoInfo()" << "video encoder type is unkonwn!";
        return QString();
    }
    // Pass-through has no preset to describe it, so its entry takes the fields of a default
    // RecordQualityInfo. The same happens when no preset callback was set.
    const bool hasPreset = encoder != VIDEO_ENCODER_PASS_THROUGH && mFacts.preset;
    const RecordQualityInfo preset = hasPreset ? mFacts.preset() : RecordQualityInfo();
    return recordingEntry(outputPath, preset.fileFormat, preset.resolution, preset.videoBitrate, preset.fps, false,
                          encoder == VIDEO_ENCODER_PASS_THROUGH ? QString() : codecOf(encoder), reservedKey);
}

QString PlaybackListManager::insertNewVideoInfoForRd4x(RecordQualityRd4xInfo info, const QString& outputPath,
                                                       const QString& reservedKey)
{
    const VIDEO_ENCODER encoder = selectedEncoder();
    if (!isRecordableEncoder(encoder)) {
        qCritical() << "QString PlaybackListManager::insertNewVideoInfoForRd4x(RecordQualityRd4xInfo)"
                    << "video encoder type is unkonwn!";
        return QString();
    }
    return recordingEntry(outputPath, info.fileFormat, info.resolution, info.videoBitrate, info.fps, true,
                          codecOf(encoder), reservedKey);
}

QString PlaybackListManager::insertNewVideoInfoForRm22(RecordQualityRm22Info info, const QString& outputPath,
                                                       const QString& reservedKey)
{
    const VIDEO_ENCODER encoder = selectedEncoder();
    if (!isRecordableEncoder(encoder)) {
        qCritical() << "QString PlaybackListManager::insertNewVideoInfoForRm22(RecordQualityRm22Info)"
                    << "video encoder type is unkonwn!";
        return QString();
    }
    return recordingEntry(outputPath, info.fileFormat, info.resolution, info.videoBitrate, info.fps, true,
                          encoder == VIDEO_ENCODER_PASS_THROUGH ? QString() : codecOf(encoder), reservedKey);
}

QString PlaybackListManager::insertNewVideoInfo(CdnStreamingQualityInfo info, const QString& outputPath,
                                                const QString& reservedKey)
{
    // The codec is fixed and the record settings' encoder is not asked, so this insert works even
    // when no encoder callback was set.
    return recordingEntry(outputPath, info.fileFormat, info.resolution, info.videoBitrate, info.fps, true,
                          QStringLiteral("H.264"), reservedKey);
}

QString PlaybackListManager::insertNewSnapshotInfo(QString resolution, const QString& filePath)
{
    const QString category = selectedCategory();
    const QDateTime time = now();
    const QString folder = filePath.isEmpty() ? getCurrentSnapshotPath() : folderOf(filePath);
    const QString name = filePath.isEmpty() ? time.toString(kNameFormat) : QFileInfo(filePath).completeBaseName();
    // Length, bitrate, frame rate and codec are stored empty because a still picture has none. The
    // size stays at the started value until updateSnapshotInfoSize reads the file.
    return writeEntry({{kPath, folder},
                           {kDate, time.toString(QStringLiteral("yyyy/MM/dd"))},
                           {kDateTime, time.toString(QStringLiteral("HH:mm:ss"))},
                           {kName, name},
                           {kFormat, QStringLiteral("png")},
                           {kResolution, resolution},
                           {kSize, QString::fromLatin1(kStartedSize)},
                           {kLength, QString()},
                           {kVideoBitrate, QString()},
                           {kFps, QString()},
                           {kCategory, category},
                           {kNeedUpload, false},
                           {kUploadedYoutube, false},
                           {kUploadedFacebook, false},
                           {kVideoCodec, QString()}});
}

QString PlaybackListManager::insertNewFileInfo(PostEditingVideoInfo info)
{
    qDebug() << "Insert new file info";
    qDebug() << info.category << "\n" << info.format << "\n" << info.name << "\n" << info.resolution << "\n"
             << info.videoBitrate << "\n" << info.fps << "\n";
    const QDateTime time = now();
    // The file is already finished, so its real size and length go in at once and no later update
    // is needed to replace a started value.
    return writeEntry({{kPath, info.path},
                           {kDate, time.toString(QStringLiteral("yyyy/MM/dd"))},
                           {kDateTime, time.toString(QStringLiteral("HH:mm:ss"))},
                           {kName, info.name},
                           {kFormat, info.format},
                           {kResolution, info.resolution},
                           {kSize, convertVideoSize(info.size)},
                           {kLength, convertVideoLenght(info.length)},
                           {kVideoBitrate, info.videoBitrate},
                           {kFps, info.fps},
                           {kCategory, info.category},
                           {kNeedUpload, false},
                           {kUploadedYoutube, false},
                           {kUploadedFacebook, false},
                           {kVideoCodec, QStringLiteral("H.264")}});
}

QString PlaybackListManager::convertVideoSize(qint64 bytes)
{
    // Units are decimal: 999999 bytes give "999 KB" with the rest cut off, 1500000 give "1.50 MB"
    // and 2500000000 give "2.50 GB". getChangedSizeKeys compares this text with the stored one, so
    // another format would make unchanged files look changed.
    const double mb = double(bytes) / 1000.0 / 1000.0;
    if (mb < 1.0)
        return QString::number(bytes / 1000) + QStringLiteral(" KB");
    const double gb = mb / 1000.0;
    if (gb < 1.0)
        return QString::number(mb, 'f', 2) + QStringLiteral(" MB");
    return QString::number(gb, 'f', 2) + QStringLiteral(" GB");
}

int PlaybackListManager::shownSeconds(qint64 milliseconds)
{
    // Cuts to whole seconds, so 1999 gives 1. Zero and negative durations give 0.
    return milliseconds > 0 ? int(milliseconds / 1000) : 0;
}

QString PlaybackListManager::convertVideoLenght(int seconds)
{
    const int ss = seconds % 60;
    const int mm = (seconds / 60) % 60;
    const int hh = seconds / 3600;
    // Hours are padded to two digits below ten hours and written as they are from there on: 3661
    // seconds give "01:01:01" and 360000 give "100:00:00".
    const QString hours = seconds < 36000 ? QStringLiteral("%1").arg(hh, 2, 10, QLatin1Char('0')) : QString::number(hh);
    return QStringLiteral("%1:%2:%3").arg(hours).arg(mm, 2, 10, QLatin1Char('0')).arg(ss, 2, 10, QLatin1Char('0'));
}
