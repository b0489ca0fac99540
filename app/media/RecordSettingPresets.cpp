/*
 * Stores and reads the quality presets of the current device, one numbered group per preset under
 * the device's prefix and the word of the encoder. A new device first gets its record with three
 * presets for H.264 and three for H.265. After that, the selected encoder chooses the list, the
 * selected index chooses the group in it, and the group's eight texts become a RecordQualityInfo.
 * Encoder types without a preset word have no list, so the methods test for that word before they
 * go to the file.
 */
#include "media/RecordSettingManager.h"

#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsGroupName.h"
#include "media/RecordSettingKeys.h"
#include "models/RecordConstants.h"

#include <QDebug>
#include <QSettings>

using namespace RecordSettingKeys;

namespace {

// The built-in presets a model starts with, High, Medium, Low per encoder.
struct ModelPresets {
    KivGstDevice::PRODUCT product;
    const RecordQualityInfo* h264[3];
    const RecordQualityInfo* h265[3];
};

// Rows may share presets with the general set: RT61 has its own High but takes the general Medium
// and Low. A product without a row gets kGeneralPresets as a whole.
const ModelPresets kModelPresets[] = {
    {KivGstDevice::PRODUCT_RT62,
     {&rt62VtencH264RecordQHigh, &rt62VtencH264RecordQMedium, &rt62VtencH264RecordQLow},
     {&rt62VtencH265RecordQHigh, &rt62VtencH265RecordQMedium, &rt62VtencH265RecordQLow}},
    {KivGstDevice::PRODUCT_RT61,
     {&rt61VtencH264RecordQHigh, &vtencH264RecordQMedium, &vtencH264RecordQLow},
     {&rt61VtencH265RecordQHigh, &vtencH265RecordQMedium, &vtencH265RecordQLow}},
    {KivGstDevice::PRODUCT_LB27,
     {&lb27VtencH264RecordQHigh, &lb27VtencH264RecordQMedium, &lb27VtencH264RecordQLow},
     {&lb27VtencH265RecordQHigh, &lb27VtencH265RecordQMedium, &lb27VtencH265RecordQLow}},
    {KivGstDevice::PRODUCT_RT60B,
     {&rt60BVtencH264RecordQHigh, &rt60BVtencH264RecordQMedium, &rt60BVtencH264RecordQLow},
     {&rt60BVtencH265RecordQHigh, &rt60BVtencH265RecordQMedium, &rt60BVtencH265RecordQLow}},
};

const ModelPresets kGeneralPresets = {KivGstDevice::PRODUCT_NONE,
                                      {&vtencH264RecordQHigh, &vtencH264RecordQMedium, &vtencH264RecordQLow},
                                      {&vtencH265RecordQHigh, &vtencH265RecordQMedium, &vtencH265RecordQLow}};

// Returns a reference into static tables, so the row stays valid after the call.
const ModelPresets& presetsOf(KivGstDevice::PRODUCT product)
{
    for (const ModelPresets& row : kModelPresets) {
        if (row.product == product)
            return row;
    }
    return kGeneralPresets;
}

// The file's keys of a preset, in the order of its fields.
const char* const kPresetKeys[] = {"FileName", "FileFormat", "Resolution", "VideoBitrate",
                                   "AudioBitrate", "Profile", "IFrame", "FPS"};

// Maps position i to a field, and must keep the order and length of kPresetKeys: position 0 pairs
// "FileName" with label, position 7 pairs "FPS" with fps. There is no range check, so i has to be
// 0 to 7.
QString* fieldsOf(RecordQualityInfo& info, int i)
{
    QString* fields[] = {&info.label,        &info.fileFormat, &info.resolution, &info.videoBitrate,
                         &info.audioBitrate, &info.profile,    &info.iFrame,     &info.fps};
    return fields[i];
}

// A key missing from the group leaves an empty text in its field. The conversions in
// getRecordQualityParam() have a result for empty text, so a partly filled group can still be
// used.
RecordQualityInfo readPreset(QSettings& settings, const QString& group)
{
    RecordQualityInfo info;
    for (int i = 0; i < 8; ++i)
        *fieldsOf(info, i) = settings.value(group + QLatin1Char('/') + QLatin1String(kPresetKeys[i])).toString();
    return info;
}

void logUnknownEncoder(const char* signature)
{
    qCritical() << signature << "video encoder type is unkonwn!";
}

void setPreset(QSettings& settings, const QString& group, const RecordQualityInfo& info)
{
    // fieldsOf() hands out writable pointers and cannot take a const preset, hence the copy.
    RecordQualityInfo copy = info;
    for (int i = 0; i < 8; ++i)
        settings.setValue(group + QLatin1Char('/') + QLatin1String(kPresetKeys[i]), *fieldsOf(copy, i));
}

} // namespace

// This decides which encoder types have presets at all. A further type needs a word here and its
// own list in createRecordInfoByDevice(), or new devices start with no presets for it.
QString RecordSettingManager::presetWord(VIDEO_ENCODER type)
{
    if (type == VIDEO_ENCODER_VTENC_HARDWARE_H264)
        return QLatin1String(kH264PresetWord);
    if (type == VIDEO_ENCODER_VTENC_H265)
        return QLatin1String(kH265PresetWord);
    return QString();
}

QStringList RecordSettingManager::presetGroups(VIDEO_ENCODER type)
{
    const QString word = presetWord(type);
    const QString prefix = devicePrefix(getCurrentDeviceId());
    // An empty part would make the prefix match groups that are not presets of this device and
    // encoder.
    if (word.isEmpty() || prefix.isEmpty())
        return {};
    QSettings settings(filePath(), SettingsFileMark::format());
    return SettingsGroupName::groupsWithPrefix(settings, prefix + word + QLatin1Char('_'));
}

void RecordSettingManager::writePreset(const QString& group, const RecordQualityInfo& info)
{
    QSettings settings(filePath(), SettingsFileMark::format());
    setPreset(settings, group, info);
    settings.sync();
}

// Gives a device its starting record once. One existing group with the device's prefix is enough
// to leave everything as it is, so edited presets are not reset when the device comes back.
void RecordSettingManager::createRecordInfoByDevice(QString deviceId, KivGstDevice::PRODUCT product)
{
    const QString prefix = devicePrefix(deviceId);
    if (prefix.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "a device without id gets no record";
        return;
    }
    if (isRecordInfoExistByDevice(deviceId))
        return;
    // The device's record lands in one write of the file: each write syncs the disk.
    QSettings settings(filePath(), SettingsFileMark::format());
    // The word serves as group suffix and as key, giving "<id>_VideoEncoderType/VideoEncoderType".
    // encoderGroup() and getSelectedVideoEncoderType() build the same path.
    settings.setValue(prefix + kEncoderWord + QLatin1Char('/') + kEncoderWord, int(VIDEO_ENCODER_VTENC_HARDWARE_H264));
    settings.setValue(prefix + kHardwareIndexWord + QLatin1Char('/') + kHardwareIndexWord, 0);
    settings.setValue(prefix + kDeviceTypeWord + QLatin1Char('/') + kDeviceTypeWord, int(product));
    const ModelPresets& presets = presetsOf(product);
    const struct {
        const char* word;
        const RecordQualityInfo* const* list;
    } lists[] = {{kH264PresetWord, presets.h264}, {kH265PresetWord, presets.h265}};
    for (const auto& list : lists) {
        const QString listPrefix = prefix + list.word + QLatin1Char('_');
        for (unsigned int i = 0; i < 3; ++i) {
            // childGroups() already includes the groups set in earlier rounds, even before the
            // sync. With the clock at 1700000000, High, Medium and Low start from 1700000001,
            // 1700000002 and 1700000003. Both lists can use the same numbers because their words
            // differ.
            const QString group = SettingsGroupName::nextFreeNumberedName(settings.childGroups(), listPrefix,
                                                                          getInsertTime(1 + i).toUInt());
            setPreset(settings, group, *list.list[i]);
        }
    }
    settings.sync();
}

QStringList RecordSettingManager::getRecordQualityName()
{
    const VIDEO_ENCODER type = getSelectedVideoEncoderType();
    // Must precede the word test: pass-through has no preset word and would be logged as unknown.
    // Its three labels are fixed and need no file.
    if (type == VIDEO_ENCODER_PASS_THROUGH)
        return {QStringLiteral("LAB_OPTIMAL"), QStringLiteral("LAB_GOOD"), QStringLiteral("LAB_NORMAL")};
    if (presetWord(type).isEmpty()) {
        logUnknownEncoder("QStringList RecordSettingManager::getRecordQualityName()");
        return {};
    }
    QStringList names;
    for (const RecordQualityInfo& info : getRecordQualityInfo())
        names.append(info.label);
    return names;
}

// The presets come in the order of presetGroups(), so a position here is the same position that
// the selected index counts.
QList<RecordQualityInfo> RecordSettingManager::getRecordQualityInfo()
{
    const VIDEO_ENCODER type = getSelectedVideoEncoderType();
    if (presetWord(type).isEmpty()) {
        logUnknownEncoder("QList<RecordQualityInfo> RecordSettingManager::getRecordQualityInfo()");
        return {};
    }
    const QStringList groups = presetGroups(type);
    QSettings settings(filePath(), SettingsFileMark::format());
    QList<RecordQualityInfo> presets;
    for (const QString& group : groups)
        presets.append(readPreset(settings, group));
    return presets;
}

// Turns the selected index into a group name. With three presets, index 2 gives the third group,
// while 3 or -1 gives an empty string, which callers take as no selection.
QString RecordSettingManager::getCurrentRecordQualityKey()
{
    const VIDEO_ENCODER type = getSelectedVideoEncoderType();
    if (presetWord(type).isEmpty()) {
        logUnknownEncoder("QString RecordSettingManager::getCurrentRecordQualityKey()");
        getRecordQualitySelectedIndex();
        return QString();
    }
    const QStringList groups = presetGroups(type);
    const int index = getRecordQualitySelectedIndex();
    return index >= 0 && index < groups.size() ? groups.at(index) : QString();
}

// An empty preset stands for an unknown encoder, a device without presets and an index out of
// range alike.
RecordQualityInfo RecordSettingManager::selectedPreset()
{
    const QString group = getCurrentRecordQualityKey();
    if (group.isEmpty())
        return {};
    QSettings settings(filePath(), SettingsFileMark::format());
    return readPreset(settings, group);
}

// Adds the preset to the list of the selected encoder and returns its group name, the key
// deleteCustomRecordQuality() takes. The selected index stays as it was. An empty result means
// nothing was written.
QString RecordSettingManager::insertCustomRecordQuality(RecordQualityInfo info)
{
    const QString word = presetWord(getSelectedVideoEncoderType());
    const QString prefix = devicePrefix(getCurrentDeviceId());
    if (word.isEmpty()) {
        logUnknownEncoder("QString RecordSettingManager::insertCustomRecordQuality(RecordQualityInfo)");
        return QString();
    }
    if (prefix.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "no current device";
        return QString();
    }
    QSettings settings(filePath(), SettingsFileMark::format());
    const QString group = SettingsGroupName::nextFreeNumberedName(settings.childGroups(),
                                                                  prefix + word + QLatin1Char('_'),
                                                                  getInsertTime(1).toUInt());
    writePreset(group, info);
    return group;
}

// Overwrites the eight texts of the selected preset. If that group also holds the selected index,
// the index survives, because only the preset's own keys are set.
void RecordSettingManager::updateCustomRecordQuality(RecordQualityInfo info)
{
    const QString group = getCurrentRecordQualityKey();
    if (group.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "no selected preset to update";
        return;
    }
    writePreset(group, info);
}

void RecordSettingManager::deleteCustomRecordQuality(QString key)
{
    QSettings settings(filePath(), SettingsFileMark::format());
    // The empty key has to be caught first: QSettings::remove() with an empty string removes all
    // keys of the current group, here the whole file.
    if (key.isEmpty() || !settings.childGroups().contains(key)) {
        qWarning() << Q_FUNC_INFO << "no preset named" << key;
        return;
    }
    // Removes the group with all its keys. If it was the first of its list, the stored index goes
    // with it and the selection reads as 0 again.
    settings.remove(key);
    settings.sync();
}
