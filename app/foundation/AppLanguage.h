#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One interface language: the saved locale name, its compiled translation in the resources,
// its language tag and its name in the settings page's list (empty when not offered there).
struct AppLanguage {
    QString localeName;
    QString translationFile;
    QString languageTag;
    QString displayName;
};

// The fifteen languages in the order the choice compares them; English, the fall-back, last.
const QList<AppLanguage>& appLanguages();

// Chooses the translation file (saved language, else system locale, else English) and saves the choice.
QString getAppLanguageFile();
QString getUserLanguage();
void setUserLanguage(const QString& name);
QStringList supportLangList();

// The language that a saved name and a system locale name lead to (English when neither matches).
const AppLanguage& chooseAppLanguage(const QString& savedName, const QString& systemName);
