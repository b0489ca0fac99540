/*
 * Moves the keyword rules between memory and a QSettings array, and reads and writes the switch
 * beside them. The rules live in mRules, where replace changes them without touching the file
 * until save runs. The switch has no copy in memory: both of its methods open the settings
 * themselves.
 */
#include "chatroom/KeywordList.h"
#include "foundation/SettingsFileMark.h"

#include <QDebug>
#include <QSettings>

#include <utility>

namespace {

// These names are the stored format; renaming one would make existing settings unreadable under
// it.
const QString kArray = QStringLiteral("keywords");
const QString kText = QStringLiteral("text");
const QString kEffect = QStringLiteral("video_effect");
const QString kPosition = QStringLiteral("video_effect_position");
const QString kEnabled = QStringLiteral("enable_filter_keywords");

} // namespace

KeywordList::KeywordList(QString settingsFile)
    : mSettingsFile(std::move(settingsFile))
{
}

// Starts from an empty list, so repeated calls don't pile up rules and unsaved changes are lost.
// Without a stored array the size is 0 and the list stays empty.
void KeywordList::load()
{
    mRules.clear();
    QSettings settings(mSettingsFile, SettingsFileMark::format());
    const int size = settings.beginReadArray(kArray);
    qDebug() << Q_FUNC_INFO << "load keyword list, count:" << size;
    for (int index = 0; index < size; ++index) {
        settings.setArrayIndex(index);
        KeywordEffectParam rule;
        rule.setkeyword(settings.value(kText).toString());
        // A missing or non-numeric entry reads as 0, which is EffectNone.
        rule.setVideoEffect(static_cast<KeywordEffectParam::VideoEffect>(settings.value(kEffect).toInt()));
        rule.setEffectPositionIndex(settings.value(kPosition).toInt());
        mRules.append(rule);
    }
    settings.endArray();
}

void KeywordList::save() const
{
    qDebug() << Q_FUNC_INFO << "save keyword list, count:" << mRules.size();
    QSettings settings(mSettingsFile, SettingsFileMark::format());
    // Clears the old array first. Going from five rules to two would otherwise leave the entries
    // of the last three in the file.
    settings.remove(kArray);
    settings.beginWriteArray(kArray, static_cast<int>(mRules.size()));
    for (int index = 0; index < mRules.size(); ++index) {
        settings.setArrayIndex(index);
        settings.setValue(kText, mRules.at(index).keyword());
        settings.setValue(kEffect, static_cast<int>(mRules.at(index).videoEffect()));
        settings.setValue(kPosition, mRules.at(index).effectPositionIndex());
    }
    settings.endArray();
}

// Empty and repeated keywords are kept, so positions match those in rules().
QStringList KeywordList::keywords() const
{
    QStringList keywords;
    for (const KeywordEffectParam& rule : mRules)
        keywords.append(rule.keyword());
    return keywords;
}

bool KeywordList::filterEnabled() const
{
    // Off until it has been stored once.
    return QSettings(mSettingsFile, SettingsFileMark::format()).value(kEnabled, false).toBool();
}

void KeywordList::setFilterEnabled(bool enabled)
{
    // The key lies outside the array, so save() leaves the switch as it is.
    QSettings(mSettingsFile, SettingsFileMark::format()).setValue(kEnabled, enabled);
}
