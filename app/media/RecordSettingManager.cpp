/*
 * Keeps the general part of `record_setting`: the current device, its selected encoder and preset
 * index, and the video categories. Device values are found through a chain: the current id gives
 * the group prefix, the prefix leads to the encoder group, and the selected encoder decides which
 * preset list carries the index. A missing link gives a default: without a current device the
 * encoder reads as hardware H.264 and the index as 0. Creating the singleton first checks the
 * format version, then gives the recordings list callbacks that read encoder, preset and category
 * on demand.
 */
#include "media/RecordSettingManager.h"

#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsValue.h"
#include "models/PlaybackListManager.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsGroupName.h"
#include "media/HardwareEncoderQuality.h"
#include "media/RecordSettingKeys.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

using namespace RecordSettingKeys;

namespace {

// Raising this number makes checkVersion() delete stores written with the earlier one: a file
// holding 1 does not survive a constant of 2.
constexpr int kFileVersion = 1;

} // namespace

// Built on the first call and destroyed at program exit. The constructor must not lead back here,
// since re-entering the initialization of a local static is undefined behaviour.
RecordSettingManager* RecordSettingManager::getInstance()
{
    static RecordSettingManager instance;
    return &instance;
}

RecordSettingManager::RecordSettingManager()
    : mClock([] { return QDateTime::currentSecsSinceEpoch(); })
    , mHardware(std::make_unique<HardwareEncoderQuality>())
{
    qDebug() << "RecordSettingManager::RecordSettingManager()";
    // Comes before the callbacks are handed over, so a file of another format is gone before one
    // of them can read it.
    checkVersion();
    // The recordings list owns the record folder and asks these settings for nothing itself.
    PlaybackListManager::RecordingFacts facts;
    // The callbacks capture this and hold no values, so each reads the settings as they are when
    // it runs.
    facts.encoder = [this] { return getSelectedVideoEncoderType(); };
    facts.preset = [this] { return selectedPreset(); };
    facts.category = [this] { return selectedCategoryName(); };
    PlaybackListManager::getInstance()->setRecordingFacts(std::move(facts));
}

RecordSettingManager::~RecordSettingManager()
{
    // Empty facts replace the callbacks, which would otherwise point to a destroyed object.
    PlaybackListManager::getInstance()->setRecordingFacts({});
}

QString RecordSettingManager::selectedCategoryName()
{
    const QList<QStringList> categories = getVideoCategoryKeyAndValue();
    // Anything but two lists means the file is missing, and at(1) below would be out of range.
    if (categories.size() != 2)
        return QString();
    const int index = getVideoCategorySelectedIndex();
    // With three names, 0 to 2 give a name, while -1 or 3 gives an empty string.
    return index >= 0 && index < categories.at(1).size() ? categories.at(1).at(index) : QString();
}

QString RecordSettingManager::filePath()
{
    return BREvantNova::getStandardPath() + QStringLiteral("/record_setting");
}

void RecordSettingManager::checkVersion()
{
    qDebug() << "check version of setting file";
    // A missing file or key yields kFileVersion and passes. Text that is no number converts to 0
    // and counts as another version.
    const int version = QSettings(filePath(), SettingsFileMark::format()).value(kVersion, kFileVersion).toInt();
    if (version == kFileVersion)
        return;
    for (const QString& file : {filePath(), backupPathOf(filePath())}) {
        if (QFileInfo::exists(file))
            QFile::remove(file);
    }
}

// Writes the starting content only where no file exists, so calling it again leaves stored
// settings alone. Index 0 selects the one category written here.
void RecordSettingManager::createRecordSettingFile()
{
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    if (QFileInfo::exists(filePath()))
        return;
    protectSettingFile(filePath());
    QSettings settings(filePath(), SettingsFileMark::format());
    settings.setValue(kCategoryIndex, 0);
    settings.setValue(kVersion, kFileVersion);
    // With the clock at 1700000000 the group is VideoCategoryGroup_1700000001. It has the prefix
    // categoryGroups() looks for, so this category is listed and can be deleted like an added one.
    settings.beginGroup(QLatin1String(kCategoryWord) + QLatin1Char('_') + getInsertTime(1));
    settings.setValue(kCategoryName, QStringLiteral("Kivora"));
    settings.endGroup();
    settings.sync();
}

// An empty function brings back the system clock, so mClock stays callable; currentSeconds() calls
// it without a check.
void RecordSettingManager::setSecondsClock(std::function<qint64()> clock)
{
    mClock = clock ? std::move(clock) : [] { return QDateTime::currentSecsSinceEpoch(); };
}

qint64 RecordSettingManager::currentSeconds() const
{
    return mClock();
}

QString RecordSettingManager::getInsertTime(unsigned int offset)
{
    // The sum is kept in 32 bits and wraps to 0 after 4294967295, so the text still fits the
    // toUInt() applied to it when groups are numbered.
    return QString::number(quint32(quint32(currentSeconds()) + offset));
}

bool RecordSettingManager::isRecordInfoExistByDevice(QString deviceId)
{
    QSettings settings(filePath(), SettingsFileMark::format());
    return !SettingsGroupName::groupsWithPrefix(settings, devicePrefix(deviceId)).isEmpty();
}

void RecordSettingManager::updateCurrentDeviceId(QString deviceId)
{
    QSettings settings(filePath(), SettingsFileMark::format());
    if (setChangedValue(settings, kCurrentDevice, deviceId))
        settings.sync();
}

QString RecordSettingManager::getCurrentDeviceId()
{
    return QSettings(filePath(), SettingsFileMark::format()).value(kCurrentDevice).toString();
}

// "<id>_<word>" of a device group, empty for an empty device, which owns no group.
QString RecordSettingManager::deviceGroup(const QString& deviceId, const char* word) const
{
    const QString prefix = devicePrefix(deviceId);
    return prefix.isEmpty() ? QString() : prefix + QLatin1String(word);
}

// The current device's encoder group when the file holds it.
QString RecordSettingManager::encoderGroup()
{
    const QString group = deviceGroup(getCurrentDeviceId(), kEncoderWord);
    QSettings settings(filePath(), SettingsFileMark::format());
    // A current id is not enough: its encoder group must be in the file, which is the case once
    // createRecordInfoByDevice() has run for it.
    return !group.isEmpty() && settings.childGroups().contains(group) ? group : QString();
}

// There are two fallbacks: without a group the result is hardware H.264, the type new devices are
// given, while a group without the key reads as 0.
VIDEO_ENCODER RecordSettingManager::getSelectedVideoEncoderType()
{
    const QString group = encoderGroup();
    if (group.isEmpty())
        return VIDEO_ENCODER_VTENC_HARDWARE_H264;
    QSettings settings(filePath(), SettingsFileMark::format());
    return VIDEO_ENCODER(settings.value(group + QLatin1Char('/') + QLatin1String(kEncoderWord), 0).toInt());
}

void RecordSettingManager::updateSelectedVideoEncoderType(VIDEO_ENCODER type)
{
    const QString group = encoderGroup();
    if (group.isEmpty()) {
        qDebug() << Q_FUNC_INFO << "the current device has no record";
        return;
    }
    QSettings settings(filePath(), SettingsFileMark::format());
    if (setChangedValue(settings, group + QLatin1Char('/') + QLatin1String(kEncoderWord), int(type)))
        settings.sync();
}

int RecordSettingManager::getRecordQualitySelectedIndex()
{
    const QString word = presetWord(getSelectedVideoEncoderType());
    if (word.isEmpty()) {
        qCritical() << "int RecordSettingManager::getRecordQualitySelectedIndex()" << "video encoder type is unkonwn!";
        return -1;
    }
    const QStringList presets = presetGroups(getSelectedVideoEncoderType());
    if (presets.isEmpty())
        return 0;
    // The index is stored inside the first preset group of the list, under the list's own word, so
    // H.264 and H.265 each remember their own selection.
    return QSettings(filePath(), SettingsFileMark::format()).value(presets.first() + QLatin1Char('/') + word, 0).toInt();
}

void RecordSettingManager::updateRecordQualitySelectedIndex(int index)
{
    const QString word = presetWord(getSelectedVideoEncoderType());
    if (word.isEmpty()) {
        qCritical() << "void RecordSettingManager::updateRecordQualitySelectedIndex(int)"
                    << "video encoder type is unkonwn!";
        return;
    }
    const QStringList presets = presetGroups(getSelectedVideoEncoderType());
    // With no preset there is no group to carry the index, so it is dropped.
    if (presets.isEmpty())
        return;
    QSettings settings(filePath(), SettingsFileMark::format());
    settings.setValue(presets.first() + QLatin1Char('/') + word, index);
    settings.sync();
}

int RecordSettingManager::getVideoCategorySelectedIndex()
{
    bool ok = false;
    // The text form lets ok tell a number from anything else: "2" gives 2, a missing key or "abc"
    // gives 0. Negative numbers pass; selectedCategoryName() checks the range.
    const int index = QSettings(filePath(), SettingsFileMark::format()).value(kCategoryIndex).toString().toInt(&ok, 10);
    return ok ? index : 0;
}

void RecordSettingManager::updateVideoCategorySelectedIndex(int index)
{
    QSettings settings(filePath(), SettingsFileMark::format());
    settings.setValue(kCategoryIndex, index);
    settings.sync();
}

QStringList RecordSettingManager::categoryGroups()
{
    QSettings settings(filePath(), SettingsFileMark::format());
    return SettingsGroupName::groupsWithPrefix(settings, QLatin1String(kCategoryWord) + QLatin1Char('_'));
}

QString RecordSettingManager::insertCustomVideoCategory(QString name)
{
    const QString prefix = QLatin1String(kCategoryWord) + QLatin1Char('_');
    QSettings settings(filePath(), SettingsFileMark::format());
    const QString key = SettingsGroupName::nextFreeNumberedName(settings.childGroups(), prefix,
                                                                getInsertTime(1).toUInt());
    settings.setValue(key + QLatin1Char('/') + QLatin1String(kCategoryName), name);
    settings.sync();
    return key;
}

void RecordSettingManager::deleteCustomVideoCategory(QString key)
{
    // The prefix test keeps device groups, which live in the same file, from being touched through
    // this method.
    if (!key.startsWith(QLatin1String(kCategoryWord) + QLatin1Char('_'))) {
        qWarning() << Q_FUNC_INFO << "not a category key:" << key;
        return;
    }
    QSettings settings(filePath(), SettingsFileMark::format());
    if (!settings.childGroups().contains(key))
        return;
    // The name is the only key written to a category group, and an INI group without keys no
    // longer exists, so this takes the category off the list.
    settings.remove(key + QLatin1Char('/') + QLatin1String(kCategoryName));
    settings.sync();
}

QList<QStringList> RecordSettingManager::getVideoCategoryKeyAndValue()
{
    if (!QFileInfo::exists(filePath()))
        return {};
    // Entry i of both lists belongs to the same category; selectedCategoryName() relies on this
    // when it applies the index to the names.
    const QStringList keys = categoryGroups();
    QSettings settings(filePath(), SettingsFileMark::format());
    QStringList names;
    for (const QString& key : keys)
        names.append(settings.value(key + QLatin1Char('/') + QLatin1String(kCategoryName)).toString());
    return {keys, names};
}

bool RecordSettingManager::backupRecordProfile()
{
    return backupSettingFile(filePath());
}

void RecordSettingManager::setDeviceFacade(KivDeviceController* facade)
{
    mHardware->setFacade(facade);
}

void RecordSettingManager::releaseDeviceFacade(KivDeviceController* facade)
{
    mHardware->releaseFacade(facade);
}
