/*
 * Stores the canvas scenes, each a list of AVSource records, in a settings file and loads them
 * again, and searches and renumbers such lists. One table of keys drives both reading and writing,
 * so a field's stored name and conversion are defined in one place. Two formats are read: version
 * 1 with a single unnamed scene, and version 2 with one array for each scene name. Saving always
 * writes version 2 and carries an old scene over when needed. The controller holds nothing but the
 * path, so each load or save opens the file anew, and the list helpers work on the caller's list.
 */
#include "models/AVSourceController.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "models/SourceKind.h"

#include <QDebug>
#include <QSettings>

#include <algorithm>
#include <functional>

namespace {

const QString kVersionKey = QStringLiteral("av_source_version");
const QString kVersion1Array = QStringLiteral("pip_source");
// The scene name is appended: "multiple_default" is stored in the array
// "pip_source_multiple_default", apart from version 1's "pip_source".
const QString kVersion2ArrayPrefix = QStringLiteral("pip_source_");
// A canvas holds a few dozen sources; a stored count far beyond that is damage, and reading it
// would make that many records.
constexpr int kMaxStoredSources = 1000;

// Opens a stored array for reading; 0 records (array still open) when its count is out of bounds.
int beginReadStoredArray(QSettings& settings, const QString& array)
{
    // The count comes from the file and is checked before any record is made: 1000 is still
    // loaded, 1001 is not. The caller must call endArray in both cases.
    const int count = settings.beginReadArray(array);
    if (count <= kMaxStoredSources)
        return count;
    qWarning() << "AVSourceController: stored source count" << count << "of" << array
               << "exceeds" << kMaxStoredSources << ", not loaded";
    return 0;
}

// Version 1 kept only the canvas of multiple mode.
const QString kVersion1SceneName = QStringLiteral("multiple_default");

// One stored key of a source: how it is written and read, and whether version 1 has it.
struct SourceKey {
    // The stored name without array or index; QSettings adds those from the array that is open.
    const char* key;
    // False for a key that version 1 never held; reading a version-1 record then leaves the field
    // at its constructor value.
    bool inVersion1;
    // An invalid QVariant as the result means that the key is left out of the record.
    std::function<QVariant(const AVSource&)> write;
    // May receive an invalid QVariant for an absent key, so it must give a sensible value for that
    // too.
    std::function<void(AVSource&, const QVariant&)> read;
};

// Row for a field that QVariant can hold directly. Reading an invalid value gives T's default, so
// an absent version-1 key becomes 0, false or an empty text.
template <typename T>
SourceKey plain(const char* key, bool inVersion1, T AVSource::*member)
{
    return {key, inVersion1, [member](const AVSource& s) { return QVariant::fromValue(s.*member); },
            [member](AVSource& s, const QVariant& v) { s.*member = v.value<T>(); }};
}

// Row for an enum field, which goes through int so that the file holds a plain number and the enum
// need not be known to QVariant.
template <typename E>
SourceKey enumerated(const char* key, bool inVersion1, E AVSource::*member)
{
    return {key, inVersion1, [member](const AVSource& s) { return QVariant(int(s.*member)); },
            [member](AVSource& s, const QVariant& v) { s.*member = E(v.toInt()); }};
}

// Stores the key colour as one number with the top byte always 0xFF. The default colour (0, 177,
// 64) is written as 0xFF00B140.
SourceKey keyColor()
{
    return {"source_background_color_value", true,
            [](const AVSource& s) { return QVariant(uint(0xFF000000u | (s.backgroundColor.rgb() & 0xFFFFFFu))); },
            [](AVSource& s, const QVariant& v) {
                // The stored top byte is ignored and the record keeps its own alpha; just red,
                // green and blue are taken from the number.
                const uint rgb = v.toUInt();
                s.backgroundColor.setRgb(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF),
                                         s.backgroundColor.alpha());
            }};
}

// A mute state of -1 is stored by leaving the key out, and an absent key is read back as -1, so
// the value survives a save and load.
SourceKey muteState()
{
    return {"source_is_mute", true, [](const AVSource& s) { return s.isMute == -1 ? QVariant() : QVariant(s.isMute); },
            [](AVSource& s, const QVariant& v) { s.isMute = v.isValid() ? v.toInt() : -1; }};
}

// Written in this order; the order is part of the stored format.
const QList<SourceKey>& sourceKeys()
{
    // The list is built on first use and shared by all reads and writes. A field without a row is
    // not stored: a loaded record has srcId -1, isMediaReady false and a null widget until someone
    // sets them. A new stored field needs a row here with inVersion1 false, or version-1 files
    // would reset it to 0.
    static const QList<SourceKey> keys = {
        plain("source_type", true, &AVSource::type),
        enumerated("source_audio_subtype", false, &AVSource::audioSubtype),
        plain("source_created_time", true, &AVSource::createdTime),
        plain("source_z_order", true, &AVSource::zOrder),
        plain("source_title", true, &AVSource::title),
        plain("source_device_id", true, &AVSource::deviceId),
        plain("source_master_device_id", false, &AVSource::masterDeviceId),
        plain("source_file_path", true, &AVSource::filePath),
        plain("source_text", true, &AVSource::text),
        plain("source_device_source_width", true, &AVSource::deviceSourceWidth),
        plain("source_device_source_height", true, &AVSource::deviceSourceHeight),
        plain("source_device_source_fps_d", true, &AVSource::deviceSourceFpsD),
        plain("source_device_source_fps_n", true, &AVSource::deviceSourceFpsN),
        plain("source_device_source_format", true, &AVSource::deviceSourceFormat),
        plain("source_x", true, &AVSource::x),
        plain("source_y", true, &AVSource::y),
        plain("source_width", true, &AVSource::width),
        plain("source_height", true, &AVSource::height),
        plain("source_keep_aspect_ratio", true, &AVSource::keepAspectRatio),
        plain("source_transparency", true, &AVSource::transparency),
        plain("source_crop_top", true, &AVSource::cropTop),
        plain("source_crop_bottom", true, &AVSource::cropBottom),
        plain("source_crop_left", true, &AVSource::cropLeft),
        plain("source_crop_right", true, &AVSource::cropRight),
        enumerated("source_rotate_flip", true, &AVSource::rotateFlip),
        plain("source_text_family", true, &AVSource::textFamily),
        plain("source_font_size", true, &AVSource::fontSize),
        plain("source_text_color", true, &AVSource::textColor),
        plain("source_use_outline", true, &AVSource::useOutline),
        plain("source_outline_color", true, &AVSource::outlineColor),
        plain("source_outline_width", false, &AVSource::outlineWidth),
        plain("source_is_border", true, &AVSource::isBorder),
        plain("source_is_italic", true, &AVSource::isItalic),
        plain("source_text_align_h", true, &AVSource::textAlignH),
        plain("source_text_align_v", true, &AVSource::textAlignV),
        plain("source_playback_mode", true, &AVSource::playbackMode),
        plain("source_is_playback_at_loading", true, &AVSource::isPlaybackAtLoading),
        plain("source_is_keying_effects", true, &AVSource::isKeyingEffects),
        keyColor(),
        plain("source_smoothRange_value", true, &AVSource::smoothRange),
        plain("source_similarity_value", true, &AVSource::similarity),
        plain("source_color_spill_value", false, &AVSource::colorSpill),
        plain("source_volume", true, &AVSource::volume),
        muteState(),
        plain("source_audio_delay", true, &AVSource::audioDelay),
        plain("source_is_automatic_add", false, &AVSource::isAutomaticAdd),
        plain("source_is_monitor", false, &AVSource::isMonitor),
        plain("source_face_effect_performance", false, &AVSource::faceEffectPerformance),
        plain("source_face_effect_type", true, &AVSource::faceEffectType),
        plain("source_face_effect_is_enable", true, &AVSource::faceEffectIsEnable),
        plain("source_filter_is_enable", true, &AVSource::filterIsEnable),
        plain("source_filter_softening_skin_value", true, &AVSource::filterSofteningSkinValue),
        plain("source_filter_whitening_value", true, &AVSource::filterWhiteningValue),
        plain("source_screen_capture_mode", false, &AVSource::screenCaptureMode),
        plain("source_screen_capture_owner", false, &AVSource::screenCaptureOwner),
        plain("source_screen_capture_name", false, &AVSource::screenCaptureName),
        plain("source_screen_capture_is_hide_brevant", false, &AVSource::screenCaptureIsHideApp),
        plain("source_screen_capture_keep_position", false, &AVSource::screenCaptureKeepPosition),
        plain("source_screen_capture_full_id", false, &AVSource::screenCaptureFullId),
        plain("source_screen_capture_full_name", false, &AVSource::screenCaptureFullName),
        plain("source_screen_capture_full_width", false, &AVSource::screenCaptureFullWidth),
        plain("source_screen_capture_full_height", false, &AVSource::screenCaptureFullHeight),
        plain("source_screen_capture_restore_token", false, &AVSource::screenCaptureRestoreToken),
        plain("source_chat_room_css_data", false, &AVSource::chatRoomCssData),
        plain("source_chat_room_theme_index", false, &AVSource::chatRoomThemeIndex),
    };
    return keys;
}

// Version 1 reads an absent key as 0 as it always did; version 2 keeps the field's default.
AVSource readSource(const QSettings& settings, bool version1)
{
    // The constructor sets the current time and the chroma-key defaults, which stay wherever a key
    // is skipped below. The loop must finish before the version-1 opacity is turned round: a
    // stored 70 is first read into transparency and then becomes 30.
    AVSource source;
    for (const SourceKey& key : sourceKeys()) {
        // Skipping keeps the default where reading would give 0: the outline width, unknown to
        // version 1, stays 2.
        if (version1 && !key.inVersion1)
            continue;
        const QLatin1String name(key.key);
        // The mute key is read even when absent, because its absence has a meaning, -1. Without
        // this exception such a record would load with the default 0, a different state.
        if (!version1 && !settings.contains(name) && name != QLatin1String("source_is_mute"))
            continue;
        key.read(source, settings.value(name));
    }
    // Version 1 stored the opacity.
    if (version1)
        source.transparency = 100 - source.transparency;
    return source;
}

// Version 1 kept no subtype: a device's own sound and a film's are internal, other inputs external.
void deriveAudioSubtypes(QList<AVSource>& sources)
{
    // Needs the complete list, since an audio record may come before the video record that it
    // belongs to. Records that are neither films nor audio inputs keep AUDIO_SUBTYPE_NONE.
    for (AVSource& source : sources) {
        if (isFilmKind(source.type)) {
            source.audioSubtype = AVSource::AUDIO_SUBTYPE_INTERNAL;
            continue;
        }
        if (!isAudioInputKind(source.type))
            continue;
        // Sound and picture of one device share the device id: an audio record with id "A" is
        // internal if a video device record with id "A" is in the list, and external if not.
        const bool ownsVideo = AVSourceController::findIndexByDeviceID(sources, source.deviceId, true) >= 0;
        source.audioSubtype = ownsVideo ? AVSource::AUDIO_SUBTYPE_INTERNAL : AVSource::AUDIO_SUBTYPE_EXTERNAL;
    }
}

void writeScene(QSettings& settings, const QString& name, const QList<AVSource>& sources)
{
    const QString array = kVersion2ArrayPrefix + name;
    // The old array goes first. Otherwise a shorter list would leave old records behind, and a key
    // that is now left out, such as the mute state, would keep its former value.
    settings.remove(array);
    // The size is given explicitly, so an empty scene is stored too, with a count of 0.
    settings.beginWriteArray(array, int(sources.size()));
    for (int i = 0; i < sources.size(); ++i) {
        qDebug() << "AVSourceController::saveAVSourcesByName" << "set index:" << i;
        settings.setArrayIndex(i);
        for (const SourceKey& key : sourceKeys()) {
            const QVariant value = key.write(sources[i]);
            // Writing an invalid value would create the key, and readSource would no longer see it
            // as absent.
            if (value.isValid())
                settings.setValue(QLatin1String(key.key), value);
        }
    }
    settings.endArray();
}

// Everything but an audio input counts as visual here, so a film counts although it also has
// sound.
bool isVisual(const AVSource& source)
{
    return !isAudioInputKind(source.type);
}

bool isDeviceOfKind(const AVSource& source, const QString& deviceId, bool isVideo)
{
    // A camera's video and audio records can carry the same device id, so the id alone does not
    // identify a record; the type must match as well.
    const int kind = isVideo ? AVSource::VIDEO_DEVICE : AVSource::AUDIO_DEVICE;
    return source.type == kind && source.deviceId == deviceId;
}

bool hasAudioOfSubtype(const QList<AVSource>& sources, AVSource::AudioSourceSubtype subtype)
{
    return std::any_of(sources.cbegin(), sources.cend(), [subtype](const AVSource& s) {
        return isSoundingKind(s.type) && s.audioSubtype == subtype;
    });
}

// The lowest or highest z-order among the visual records; 0 when there is none.
int zOrderBound(const QList<AVSource>& sources, const char* caller, bool lowest)
{
    // An empty list is logged with the caller's name. A list with audio inputs alone also gives 0,
    // but without a log line.
    if (sources.isEmpty()) {
        qDebug("%s pip source list is empty", caller);
        return 0;
    }
    bool found = false;
    int bound = 0;
    for (const AVSource& source : sources) {
        if (!isVisual(source))
            continue;
        // The first visual record sets the bound whatever its value. Comparing with the initial 0
        // instead would go wrong: for the z-orders 3 and 5 the lowest would come out as 0, not 3.
        if (!found || (lowest ? source.zOrder < bound : source.zOrder > bound))
            bound = source.zOrder;
        found = true;
    }
    return bound;
}

} // namespace

// An empty path selects the common settings file; the log line shows the path as it was passed,
// not the one chosen.
AVSourceController::AVSourceController(const QString& path)
    : mPath(path.isEmpty() ? BREvantNova::getCommonSettingsFilePath() : path)
{
    qDebug() << "AVSourceController::AVSourceController(const QString &)" << "Entry , path:" << path;
}

int AVSourceController::getAVSourcesVersion() const
{
    QSettings settings(mPath, SettingsFileMark::format());
    // Version 1 wrote no version key, so a file without one counts as version 1. That includes a
    // new, empty file, which then loads as an empty scene.
    if (!settings.contains(kVersionKey))
        return 1;
    return settings.value(kVersionKey).toInt();
}

QList<AVSource> AVSourceController::loadAVSources(bool isMultipleMode, const QString& name) const
{
    // Version 1 looks at the mode and ignores the name; version 2 does the reverse. With any other
    // number the result is an empty list, because the layout is not known.
    switch (getAVSourcesVersion()) {
    case 1:
        return loadAVSourcesForVersion1(isMultipleMode);
    case 2:
        return loadAVSourcesForVersion2(name);
    default:
        return {};
    }
}

QList<AVSource> AVSourceController::loadAVSourcesForVersion1(bool isMultipleMode) const
{
    // The one scene of version 1 belongs to multiple mode, so another mode has nothing to load
    // from it.
    if (!isMultipleMode)
        return {};
    QSettings settings(mPath, SettingsFileMark::format());
    const int count = beginReadStoredArray(settings, kVersion1Array);
    qDebug() << Q_FUNC_INFO << "load pip source, count:" << count;
    QList<AVSource> sources;
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        sources.append(readSource(settings, true));
    }
    // Also needed after a refused count, since beginReadStoredArray leaves the array open then
    // too.
    settings.endArray();
    // Runs after the loop because a subtype depends on the other records of the scene.
    deriveAudioSubtypes(sources);
    return sources;
}

QList<AVSource> AVSourceController::loadAVSourcesForVersion2(const QString& name) const
{
    if (name.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "name is empty!";
        return {};
    }
    QSettings settings(mPath, SettingsFileMark::format());
    // A name that was never saved has no array, so its count is 0 and the result is an empty list,
    // the same as for a scene saved empty.
    const int count = beginReadStoredArray(settings, kVersion2ArrayPrefix + name);
    qDebug() << Q_FUNC_INFO << "load pip source, count:" << count;
    QList<AVSource> sources;
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        sources.append(readSource(settings, false));
    }
    settings.endArray();
    return sources;
}

bool AVSourceController::isStoredSceneTooLarge(bool isMultipleMode, const QString& name) const
{
    const int version = getAVSourcesVersion();
    // These are the cases in which loadAVSources returns an empty list without looking at a stored
    // count, so size is not the reason there.
    if ((version == 1 && !isMultipleMode) || (version == 2 && name.isEmpty()) || version < 1 || version > 2)
        return false;
    QSettings settings(mPath, SettingsFileMark::format());
    // Reads the raw count, because beginReadStoredArray would report an oversized scene as 0. This
    // lets a caller tell a scene that was refused from one that is really empty.
    const int count = settings.beginReadArray(version == 1 ? kVersion1Array : kVersion2ArrayPrefix + name);
    settings.endArray();
    return count > kMaxStoredSources;
}

bool AVSourceController::saveAVSourcesByName(const QString& name, QList<AVSource> sources)
{
    if (name.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "name is empty!";
        return false;
    }
    qDebug() << Q_FUNC_INFO << "Entry, name:" << name;
    // The version is one key for the whole file: carry a version-1 canvas over before switching.
    const bool convertVersion1 = getAVSourcesVersion() == 1 && name != kVersion1SceneName;
    // Loaded by the version-1 rules, so the records already have their transparency and audio
    // subtypes when they are written as version 2. When the scene being saved is itself
    // "multiple_default", nothing is carried over, as the new list takes its place.
    const QList<AVSource> version1Scene = convertVersion1 ? loadAVSourcesForVersion1(true) : QList<AVSource>();
    protectSettingFile(mPath);
    QSettings settings(mPath, SettingsFileMark::format());
    // Once this is stored, getAVSourcesVersion returns 2 and loads go by scene name, so the
    // conversion does not run again on later saves.
    settings.setValue(kVersionKey, QStringLiteral("2"));
    if (!version1Scene.isEmpty()) {
        qInfo() << Q_FUNC_INFO << "convert version-1 scene to" << kVersion1SceneName;
        // Writes to the version-2 array of that name; the old "pip_source" array is left in the
        // file and no longer read.
        writeScene(settings, kVersion1SceneName, version1Scene);
    }
    writeScene(settings, name, sources);
    // Forces the write now. Without it the data would go out later, and the status below could not
    // report a file that cannot be written.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qWarning() << Q_FUNC_INFO << "cannot write" << mPath << "status:" << settings.status();
        return false;
    }
    qDebug() << Q_FUNC_INFO << "Leave";
    return true;
}

int AVSourceController::getMinZOrderOfSourceList(const QList<AVSource>& sources) const
{
    return zOrderBound(sources, Q_FUNC_INFO, true);
}

int AVSourceController::getMaxZOrderOfSourceList(const QList<AVSource>& sources) const
{
    return zOrderBound(sources, Q_FUNC_INFO, false);
}

void AVSourceController::resetZOrderOfSourceListByMin(QList<AVSource>& sources) const
{
    if (sources.isEmpty()) {
        qDebug("%s pip source list is empty", Q_FUNC_INFO);
        return;
    }
    // The shift brings the lowest visual z-order to 1 and keeps all distances: 3 and 5 become 1
    // and 3. Audio inputs do not count for the minimum but are moved by the same amount, so the
    // order among all records is unchanged.
    const int shift = 1 - getMinZOrderOfSourceList(sources);
    for (AVSource& source : sources)
        source.zOrder += shift;
}

int AVSourceController::findSourceIdByDeviceID(const QList<AVSource>& sources, const QString& deviceId, bool isVideo)
{
    const int index = findIndexByDeviceID(sources, deviceId, isVideo);
    // The result -1 has two meanings: no such device in the list, or a record whose srcId is still
    // -1. Use findIndexByDeviceID where the difference matters.
    return index < 0 ? -1 : sources[index].srcId;
}

QList<AVSource> AVSourceController::findSourceByMasterDeviceID(const QList<AVSource>& sources,
                                                               const QString& masterDeviceId)
{
    QList<AVSource> found;
    // Keeps the order of the list. The results are copies, so changing them leaves the caller's
    // list as it was.
    std::copy_if(sources.cbegin(), sources.cend(), std::back_inserter(found),
                 [&](const AVSource& s) { return s.masterDeviceId == masterDeviceId; });
    return found;
}

int AVSourceController::findIndexByDeviceID(const QList<AVSource>& sources, const QString& deviceId, bool isVideo)
{
    for (int i = 0; i < sources.size(); ++i) {
        // The first match wins when several records have the same device.
        if (isDeviceOfKind(sources[i], deviceId, isVideo))
            return i;
    }
    return -1;
}

int AVSourceController::findIndexbySrcId(const QList<AVSource>& sources, int srcId, qint64 createdTime)
{
    for (int i = 0; i < sources.size(); ++i) {
        const AVSource& source = sources[i];
        // A real srcId decides alone and createdTime is ignored. Many records can have srcId -1,
        // as it is the default, so there the creation time must match too: srcId -1 with
        // createdTime 0 finds nothing.
        if (source.srcId == srcId && (srcId != -1 || (createdTime > 0 && source.createdTime == createdTime)))
            return i;
    }
    return -1;
}

bool AVSourceController::hasInternalAudioSource(const QList<AVSource>& sources)
{
    // Sounding records with AUDIO_SUBTYPE_NONE count neither as internal nor as external.
    return hasAudioOfSubtype(sources, AVSource::AUDIO_SUBTYPE_INTERNAL);
}

bool AVSourceController::hasExternalAudioSource(const QList<AVSource>& sources)
{
    return hasAudioOfSubtype(sources, AVSource::AUDIO_SUBTYPE_EXTERNAL);
}

bool AVSourceController::markFilmReady(QList<AVSource>& sources, int srcId)
{
    for (AVSource& source : sources) {
        // The kind is tested with the id, so a record of another kind with the same srcId is not
        // marked; false tells the caller that no film had this id.
        if (isFilmKind(source.type) && source.srcId == srcId) {
            // This flag is not stored with the scene, so a film loaded again starts as not ready.
            source.isMediaReady = true;
            return true;
        }
    }
    return false;
}
