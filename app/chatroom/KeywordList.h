#pragma once

#include "chatroom/KeywordEffectParam.h"

#include <QList>
#include <QString>
#include <QStringList>

// The user's keyword rules and the keyword switch as common_setting stores them.
class KeywordList {
public:
    explicit KeywordList(QString settingsFile);

    // Refills the rules from the stored array; values are kept as stored.
    void load();
    void save() const;
    void replace(const QList<KeywordEffectParam>& rules) { mRules = rules; }
    const QList<KeywordEffectParam>& rules() const { return mRules; }
    // The rules' keywords in list order.
    QStringList keywords() const;

    bool filterEnabled() const;
    void setFilterEnabled(bool enabled);

private:
    QString mSettingsFile;
    QList<KeywordEffectParam> mRules;
};
