/*
 * Chooses the interface language and remembers it in the common settings file. getAppLanguageFile
 * reads the saved name, lets chooseAppLanguage match it against the table and saves the outcome if
 * it differs. From then on the saved name decides, and a change of the system locale has no effect
 * until that name is emptied.
 */
#include "foundation/AppLanguage.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"

#include <QDebug>
#include <QLocale>
#include <QSettings>

namespace {

const QString kUserLanguageKey = QStringLiteral("user_language");

} // namespace

const QList<AppLanguage>& appLanguages()
{
    // English must stay the last row, because chooseAppLanguage falls back to last(). The list is
    // static, so references to its rows stay valid after the call.
    static const QList<AppLanguage> languages = {
        {"zh_TW", ":/brevant_zh_tw.qm", "zh-Hant", "中文 (繁體, 台灣)"},
        {"cs_CZ", ":/brevant_cs.qm", "cs", "čeština (Česká republika）"},
        {"de_DE", ":/brevant_de.qm", "de", "Deutsch (Deutschland)"},
        {"es_ES", ":/brevant_es.qm", "es", "Español (España - Alfabetización internacional)"},
        {"it_IT", ":/brevant_it.qm", "it", "italiano (Italia)"},
        {"hu_HU", ":/brevant_hu.qm", "hu", "magyar (Magyarország)"},
        {"pt_BR", ":/brevant_pt.qm", "pt", "português (Portugal)"},
        {"ru_RU", ":/brevant_ru.qm", "ru", "русский (Poccи)"},
        {"fr_FR", ":/brevant_fr.qm", "fr", "français (France)"},
        {"ja_JP", ":/brevant_ja.qm", "ja", "日本語 (日本)"},
        {"ko_KR", ":/brevant_ko.qm", "ko", "한국어 (대한민국) "},
        {"zh_CN", ":/brevant_zh_cn.qm", "zh-Hans", "中文 (简体, 中国)"},
        {"pl_PL", ":/brevant_pl.qm", "pl", "polski (Polska)"},
        {"nl_NL", ":/brevant_nl.qm", "nl", ""},
        {"en_US", ":/brevant_en.qm", "en", "English (United States)"},
    };
    return languages;
}

// A saved name replaces the system name completely: an unknown saved name leads to English even if
// the system's is listed. Names must match in full, so with nothing saved de_DE gives German but
// de_AT gives English.
const AppLanguage& chooseAppLanguage(const QString& savedName, const QString& systemName)
{
    const QString name = savedName.isEmpty() ? systemName : savedName;
    for (const AppLanguage& language : appLanguages()) {
        if (language.localeName == name)
            return language;
    }
    return appLanguages().last();
}

QString getAppLanguageFile()
{
    const QString saved = getUserLanguage();
    const QString name = saved.isEmpty() ? QLocale::system().name() : saved;
    qDebug() << "QString getAppLanguageFile()" << "local langauge:" << name;

    const AppLanguage& language = chooseAppLanguage(saved, QLocale::system().name());
    // Each write of the settings is a chance for a full disk to cut them: only a change is written.
    if (language.localeName != saved)
        setUserLanguage(language.localeName);
    qDebug() << "QString getAppLanguageFile()" << "using langauge file:" << language.translationFile;
    return language.translationFile;
}

QString getUserLanguage()
{
    QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    return settings.value(kUserLanguageKey).toString();
}

void setUserLanguage(const QString& name)
{
    const QString path = BREvantNova::getCommonSettingsFilePath();
    protectSettingFile(path);
    QSettings settings(path, SettingsFileMark::format());
    // The value reaches the file at the latest when the local QSettings object is destroyed on
    // return.
    settings.setValue(kUserLanguageKey, name);
}

QStringList supportLangList()
{
    // The same tags as in the table, with English moved to the front; a new language has to be
    // added in both places.
    return {"en", "zh-Hant", "cs", "de", "es", "it", "hu", "pt", "ru", "fr", "ja", "ko", "zh-Hans", "pl", "nl"};
}
