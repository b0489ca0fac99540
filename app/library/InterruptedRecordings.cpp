/*
 * Completes the list entries of recordings that never reached their normal stop. collect picks the
 * entries that still hold their starting size and length and whose file exists, and keeps a copy
 * of their values in mEntries. enter then measures those files and writes the real figures, so it
 * does nothing unless collect ran before it and found some.
 */
#include "library/InterruptedRecordings.h"

#include "foundation/SettingsFileCheck.h"
#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsGroupName.h"
#include "models/PlaybackListKeys.h"
#include "models/PlaybackListManager.h"
#include "source/media/MediaLengthProbe.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>

using namespace PlaybackListKeys;

namespace {

// What a recording's entry holds from its start until its stop writes the real length.
const QString kStartedLength = QStringLiteral("00:00:00");

// No separator is added, so the path must end with one: "/v/", "a" and "mp4" give "/v/a.mp4". An
// entry without these keys gives ".", a directory, which the isFile test in collect drops.
QString fileOf(const QVariantMap& values)
{
    return values.value(QLatin1String(kPath)).toString() + values.value(QLatin1String(kName)).toString()
        + QLatin1Char('.') + values.value(QLatin1String(kFormat)).toString();
}

// Both values must still be the starting ones; a real size or a real length is enough to count as
// finished.
bool isUnfinished(const QVariantMap& values)
{
    return values.value(QLatin1String(kSize)).toString() == QLatin1String(kStartedSize)
        && values.value(QLatin1String(kLength)).toString() == kStartedLength;
}

} // namespace

void InterruptedRecordings::collect()
{
    const QString list = PlaybackListManager::filePath();
    // A list that is not whole is left alone: nothing is collected, and enter then returns 0.
    if (SettingsFileCheck::stateOf(list) != SettingsFileCheck::State::Whole)
        return;
    QSettings settings(list, QSettings::IniFormat);
    for (const QString& key : SettingsGroupName::groupsWithPrefix(settings, entryPrefix())) {
        settings.beginGroup(key);
        QVariantMap values;
        for (const QString& name : settings.childKeys())
            values.insert(name, settings.value(name));
        settings.endGroup();
        const QString file = fileOf(values);
        if (!isUnfinished(values) || !QFileInfo(file).isFile())
            continue;
        qInfo() << "InterruptedRecordings" << "the recording" << QFileInfo(file).fileName() << "was not finished";
        mEntries.append({key, values, file});
    }
}

int InterruptedRecordings::enter()
{
    if (mEntries.isEmpty())
        return 0;
    QSettings settings(PlaybackListManager::filePath(), SettingsFileMark::format());
    for (const Entry& entry : std::as_const(mEntries)) {
        const qint64 lengthMs = MediaLengthProbe::readLengthMs(entry.file, kReadBoundMs);
        settings.beginGroup(entry.key);
        for (auto value = entry.values.cbegin(); value != entry.values.cend(); ++value) {
            // Puts back only keys that are missing by now; a value changed since collect stays.
            if (!settings.contains(value.key()))
                settings.setValue(value.key(), value.value());
        }
        settings.setValue(QLatin1String(kSize), PlaybackListManager::convertVideoSize(QFileInfo(entry.file).size()));
        // A negative length means none could be read: the size is still entered and the length
        // stays "00:00:00".
        if (lengthMs >= 0)
            settings.setValue(QLatin1String(kLength),
                              PlaybackListManager::convertVideoLenght(PlaybackListManager::shownSeconds(lengthMs)));
        settings.endGroup();
        qInfo() << "InterruptedRecordings" << QFileInfo(entry.file).fileName() << "entered with" << lengthMs << "ms";
    }
    // Writes now rather than in the destructor, so that the status below covers this write.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCritical() << "InterruptedRecordings" << "cannot write" << settings.fileName() << settings.status();
    return int(mEntries.size());
}
