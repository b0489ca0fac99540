/*
 * Keeps post-editing's state in one settings file: the single choices, the custom profile and the
 * editing list, each kind in a group of its own. No settings object is held between calls; a
 * function that needs one opens it on the same file. Profile index, output format and custom
 * profile are checked when read rather than when stored. The editing list is written and read with
 * the same nesting, an array of media that each hold an array of clips, so its two functions have
 * to change together.
 */
#include "postediting/PostEditingSettings.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "postediting/KIVMedia.h"
#include "postediting/OutputProfiles.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace PostEditingSettings {

// The strings are the keys in the stored file: changing one makes the value saved under it
// unreachable and brings back the default.
const QString kGroupPostEditing = QStringLiteral("kiv.postediting");
const QString kFilmStorePath = QStringLiteral("kiv.film.store.path");
const QString kIsMergeOutput = QStringLiteral("KIV.IS.MERGE.OUTPUT");
const QString kCurrentProfileIndex = QStringLiteral("KIV.CURRENT.PROFILE.INDEX");
const QString kCurrentFileOutputFormat = QStringLiteral("kiv.current.output.file.format");
const QString kGroupCustomProfile = QStringLiteral("kiv.custom.profile");
const QString kCustomProfileEncoder = QStringLiteral("encoder");
const QString kCustomProfileProfile = QStringLiteral("profile");
const QString kCustomProfileResolution = QStringLiteral("resolution");
const QString kCustomProfileFpsN = QStringLiteral("fpsN");
const QString kCustomProfileFpsD = QStringLiteral("fpsD");
const QString kCustomProfileVideoBR = QStringLiteral("videoBitrate");
const QString kCustomProfileInterval = QStringLiteral("keyframeInterval");
const QString kCustomProfileAudioEncoder = QStringLiteral("audioEncoder");
const QString kCustomProfileSampleRate = QStringLiteral("sampleRate");
const QString kCustomProfileAudioBR = QStringLiteral("audioBitrate");

namespace {

const QString kGroupEditingList = QStringLiteral("editing.list.group.editinglist");
const QString kArrayMedia = QStringLiteral("editing.list.array.media");
const QString kMediaFilePath = QStringLiteral("editing.list.media.filepath");
const QString kMediaDuration = QStringLiteral("editing.list.media.duration");
const QString kMediaResolution = QStringLiteral("editing.list.media.resolution");
const QString kMediaThumbnail = QStringLiteral("editing.list.media.thumbnail");
const QString kMediaRotateEffect = QStringLiteral("editing.list.media.rotate.effect");
const QString kMediaFlipHEnabled = QStringLiteral("editing.list.media.flip.h");
const QString kMediaFlipVEnabled = QStringLiteral("editing.list.media.flip.v");
const QString kArrayClips = QStringLiteral("editing.list.array.clips");
const QString kClipStart = QStringLiteral("editing.list.clip.start");
const QString kClipEnd = QStringLiteral("editing.list.clip.end");

// The fallback covers a missing key alone. A stored value comes back as it is, which is why
// callers with a limited range check it.
QVariant choice(const QString& key, const QVariant& fallback)
{
    QSettings settings(BREvantNova::getPostEditingSettingsFilePath(), SettingsFileMark::format());
    return settings.value(kGroupPostEditing + "/" + key, fallback);
}

// The settings object writes its changes out when it is destroyed at the end of the call.
void storeChoice(const QString& key, const QVariant& value)
{
    protectSettingFile(BREvantNova::getPostEditingSettingsFilePath());
    QSettings settings(BREvantNova::getPostEditingSettingsFilePath(), SettingsFileMark::format());
    settings.setValue(kGroupPostEditing + "/" + key, value);
}

// A null image gives an empty array, which QImage::fromData() in readMedia() turns back into a
// null image.
QByteArray pngBytes(const QImage& image)
{
    if (image.isNull()) {
        qDebug() << "Thumbnail is null";
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is encoded inside this log statement; without the line, bytes would stay empty.
    qDebug() << (image.save(&buffer, "PNG") ? "Thumbnail is saved" : "Failed to save.");
    return bytes;
}

// Expects settings to stand at the media's array index. The caller owns the returned object.
// Values missing from the file become 0, false or null, and a film stored without clips comes back
// with an empty clip list.
KIVMedia* readMedia(QSettings& settings, const QString& path)
{
    auto* media = new KIVMedia;
    media->fileInfo = QFileInfo(path);
    media->duration = settings.value(kMediaDuration).toInt();
    media->thumbnail = QImage::fromData(settings.value(kMediaThumbnail).toByteArray());
    media->resolution = settings.value(kMediaResolution).toSize();
    media->rotateEffect = settings.value(kMediaRotateEffect).toInt();
    media->flipVEnabled = settings.value(kMediaFlipVEnabled).toBool();
    media->flipHEnabled = settings.value(kMediaFlipHEnabled).toBool();
    const int clipCount = settings.beginReadArray(kArrayClips);
    for (int i = 0; i < clipCount; ++i) {
        settings.setArrayIndex(i);
        auto* clip = new KIVClip;
        clip->start = settings.value(kClipStart).toInt();
        clip->end = settings.value(kClipEnd).toInt();
        media->clips.append(clip);
    }
    settings.endArray();
    return media;
}

} // namespace

QString defaultFilmStorePath()
{
    return QStandardPaths::standardLocations(QStandardPaths::MoviesLocation).value(0) +
           QStringLiteral("/Brevant Nova/edit");
}

// Reading has a side effect: the folder is created, parents included, when it is missing, whether
// the path was stored or is the default.
QString getFilmStorePath()
{
    const QString path = choice(kFilmStorePath, defaultFilmStorePath()).toString();
    if (!QDir(path).exists())
        QDir().mkpath(path);
    qDebug() << "getFilmStorePath" << "film store path: " << path;
    return path;
}

// A path that does not exist is ignored without a message and the earlier choice stays.
void setFilmStorePath(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    storeChoice(kFilmStorePath, path);
}

bool getIsMergeFiles()
{
    const bool merged = choice(kIsMergeOutput, false).toBool();
    qDebug() << "getIsMergeFiles" << "is merged: " << (merged ? "true" : "false");
    return merged;
}

void setMergeFiles(bool merge)
{
    storeChoice(kIsMergeOutput, merge);
}

int getStoredProfile()
{
    int index = choice(kCurrentProfileIndex, 0).toInt();
    // An index outside the range falls back to 0 for this call; the stored value is left as it is,
    // so the warning returns at each read.
    if (index < OutputProfiles::OPTIMAL || index > OutputProfiles::CUSTOM) {
        qWarning() << "Stored profile index" << index << "is outside the profile table; Optimal used";
        index = 0;
    }
    qDebug() << "getStoredProfile" << "stored profile: " << index;
    return index;
}

void setProfile(int index)
{
    storeChoice(kCurrentProfileIndex, index);
}

int getFileOutputFormat()
{
    int format = choice(kCurrentFileOutputFormat, 0).toInt();
    // Formats 0, 1 and 2 are valid: a stored 3 or -1 is read as 0. Text that is no number also
    // reads as 0, since toInt() returns 0 for it, but without the warning.
    if (format < 0 || format > 2) {
        qWarning() << "Stored output format" << format << "is outside MP4, MOV and MKV; MP4 used";
        format = 0;
    }
    qInfo() << "static int DelegatePostEditing::getFileOutputFormat()" << "Get output file format: " << format;
    return format;
}

void setFileOutputFormat(int format)
{
    qInfo() << "static void DelegatePostEditing::setFileOutputFormat(int)" << "Set output file format: " << format;
    storeChoice(kCurrentFileOutputFormat, format);
}

RecorderProfile getCustomRecorderProfile()
{
    QSettings settings(BREvantNova::getPostEditingSettingsFilePath(), SettingsFileMark::format());
    settings.beginGroup(kGroupCustomProfile);
    RecorderProfile profile;
    profile.profile = settings.value(kCustomProfileProfile, 1).toInt();
    // Read before the encoder, whose default depends on the height: 1920x1080 gives 2, while a
    // height of 479 or less gives 8.
    profile.resolution = settings.value(kCustomProfileResolution, QSize(1920, 1080)).toSize();
    profile.encoder = settings.value(kCustomProfileEncoder, profile.resolution.height() > 479 ? 2 : 8).toInt();
    profile.fpsN = settings.value(kCustomProfileFpsN, 30).toInt();
    profile.fpsD = settings.value(kCustomProfileFpsD, 1).toInt();
    profile.videoBitrate = settings.value(kCustomProfileVideoBR, 60000).toInt();
    profile.audioEncoder = settings.value(kCustomProfileAudioEncoder, 4).toInt();
    profile.audioBitrate = settings.value(kCustomProfileAudioBR, 256000).toInt();
    profile.sampleRate = settings.value(kCustomProfileSampleRate, 48000).toInt();
    profile.keyframeInterval = settings.value(kCustomProfileInterval, 2).toInt();
    // Not read from the file: setCustomRecorderProfile() does not store it.
    profile.channels = 2;
    return OutputProfiles::checkedCustomProfile(profile);
}

// The keys are those getCustomRecorderProfile() reads; a field added here is lost unless it is
// read there too.
void setCustomRecorderProfile(const RecorderProfile& profile)
{
    QSettings settings(BREvantNova::getPostEditingSettingsFilePath(), SettingsFileMark::format());
    settings.beginGroup(kGroupCustomProfile);
    settings.setValue(kCustomProfileEncoder, profile.encoder);
    settings.setValue(kCustomProfileProfile, profile.profile);
    settings.setValue(kCustomProfileResolution, profile.resolution);
    settings.setValue(kCustomProfileFpsN, profile.fpsN);
    settings.setValue(kCustomProfileFpsD, profile.fpsD);
    settings.setValue(kCustomProfileVideoBR, profile.videoBitrate);
    settings.setValue(kCustomProfileAudioEncoder, profile.audioEncoder);
    settings.setValue(kCustomProfileAudioBR, profile.audioBitrate);
    settings.setValue(kCustomProfileSampleRate, profile.sampleRate);
    settings.setValue(kCustomProfileInterval, profile.keyframeInterval);
}

void loadEditingList(QList<KIVMedia*>& list)
{
    // The list owns its media, so the old ones are deleted and pointers to them taken earlier
    // become invalid.
    qDeleteAll(list);
    list.clear();
    QSettings settings(BREvantNova::getPostEditingSettingsFilePath(), SettingsFileMark::format());
    settings.beginGroup(kGroupEditingList);
    const int count = settings.beginReadArray(kArrayMedia);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString path = settings.value(kMediaFilePath).toString();
        const bool exists = QFileInfo::exists(path);
        qDebug() << "Media file path: " << path << "existed: " << (exists ? "true" : "false");
        // An entry whose file is gone is left out, so indexes can differ from the stored ones: of
        // three with the second missing, the third becomes index 1. Saving this list then drops
        // the entry from the file.
        if (exists)
            list.append(readMedia(settings, path));
    }
    settings.endArray();
    settings.endGroup();
}

void saveEditingList(const QList<KIVMedia*>& list)
{
    qInfo() << "Post editing settings path: " << BREvantNova::getPostEditingSettingsFilePath();
    QSettings settings(BREvantNova::getPostEditingSettingsFilePath(), SettingsFileMark::format());
    settings.beginGroup(kGroupEditingList);
    // Clears the group first. Otherwise saving two media over five would leave the keys of the
    // other three in the file.
    settings.remove(QString());
    settings.beginWriteArray(kArrayMedia);
    for (int i = 0; i < list.size(); ++i) {
        const KIVMedia* media = list.at(i);
        settings.setArrayIndex(i);
        settings.setValue(kMediaFilePath, media->fileInfo.absoluteFilePath());
        settings.setValue(kMediaDuration, media->duration);
        settings.setValue(kMediaResolution, media->resolution);
        settings.setValue(kMediaThumbnail, pngBytes(media->thumbnail));
        settings.setValue(kMediaRotateEffect, media->rotateEffect);
        settings.setValue(kMediaFlipHEnabled, media->flipHEnabled);
        settings.setValue(kMediaFlipVEnabled, media->flipVEnabled);
        settings.beginWriteArray(kArrayClips);
        for (int c = 0; c < media->clips.size(); ++c) {
            settings.setArrayIndex(c);
            settings.setValue(kClipStart, media->clips.at(c)->start);
            settings.setValue(kClipEnd, media->clips.at(c)->end);
        }
        // Must come before the next setArrayIndex(i), which would otherwise act on the clip array.
        settings.endArray();
    }
    settings.endArray();
    settings.endGroup();
}

} // namespace PostEditingSettings
