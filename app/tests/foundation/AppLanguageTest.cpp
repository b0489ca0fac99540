/*
 * Covers how the program picks, stores and loads its interface language. The first tests go from a
 * saved value and a system locale to a translation file; the later ones load these files from the
 * resources and look at the texts they give. Installed translators act on the whole process, so
 * each test has to leave none behind for the next.
 */
#include "foundation/AppLanguage.h"
#include "foundation/AppTranslators.h"
#include "support/AppTestEnvironment.h"
#include "window/MainWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTranslator>

#include <gtest/gtest.h>

TEST(AppLanguageTest, SavedLanguageWinsThenSystemLocaleThenEnglish)
{
    // An empty saved value lets the system locale decide; any other saved value decides alone. So
    // "de_de", which differs from the table only in case, gives English even on a de_DE system.
    // The locale must match as well: de_AT and zh_HK fall to English.
    const struct {
        const char* saved;
        const char* system;
        const char* file;
    } cases[] = {
        {"", "de_DE", ":/brevant_de.qm"},        {"", "de_AT", ":/brevant_en.qm"},
        {"en_US", "de_DE", ":/brevant_en.qm"},   {"nl_NL", "en_US", ":/brevant_nl.qm"},
        {"de_de", "de_DE", ":/brevant_en.qm"},   {"xx_YY", "de_DE", ":/brevant_en.qm"},
        {"pt_BR", "en_US", ":/brevant_pt.qm"},   {"", "zh_TW", ":/brevant_zh_tw.qm"},
        {"", "zh_CN", ":/brevant_zh_cn.qm"},     {"", "zh_HK", ":/brevant_en.qm"},
        {"ja_JP", "", ":/brevant_ja.qm"},        {"", "", ":/brevant_en.qm"},
    };
    for (const auto& c : cases) {
        const AppLanguage& language = chooseAppLanguage(QString::fromUtf8(c.saved), QString::fromUtf8(c.system));
        EXPECT_EQ(language.translationFile.toStdString(), c.file) << c.saved << " / " << c.system;
    }
}

TEST(AppLanguageTest, ChoiceIsSavedAndAValueOutsideTheTableBecomesEnglish)
{
    AppTestEnvironment environment;
    setUserLanguage(QStringLiteral("de_de"));
    EXPECT_EQ(getAppLanguageFile(), QStringLiteral(":/brevant_en.qm"));
    // The rejected value does not stay: "de_de" was set, "en_US" is read back.
    EXPECT_EQ(getUserLanguage(), QStringLiteral("en_US"));

    setUserLanguage(QStringLiteral("nl_NL"));
    EXPECT_EQ(getAppLanguageFile(), QStringLiteral(":/brevant_nl.qm"));
    // Reads the settings file by its key, so the check does not rest on getUserLanguage() alone.
    QSettings stored(MainWindow::getCommonSettingsFilePath(), QSettings::NativeFormat);
    EXPECT_EQ(stored.value("user_language").toString(), QStringLiteral("nl_NL"));
}

TEST(AppLanguageTest, EveryTranslationIsInTheResourcesAndEnglishHasTheTexts)
{
    ASSERT_EQ(appLanguages().size(), 15);
    for (const AppLanguage& language : appLanguages()) {
        QTranslator translator;
        EXPECT_TRUE(translator.load(language.translationFile)) << language.translationFile.toStdString();
    }
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    EXPECT_EQ(QObject::tr("LAB_OK"), QStringLiteral("OK"));
    EXPECT_EQ(QObject::tr("LAB_RESET_TO_NORMAL_SETTING_TITLE"), QStringLiteral("Restore to Previous Normal State"));
    EXPECT_EQ(QCoreApplication::translate("KivMessageDialog", "LAB_CANCEL"), QStringLiteral("Cancel"));
    EXPECT_EQ(QCoreApplication::translate("DialogEndUserLicenseAgreement", "LAB_QUIT"), QStringLiteral("Quit"));
    // The last test expects an untranslated key to come back as itself, which an English
    // translator left installed would prevent.
    QCoreApplication::removeTranslator(&english);
}

TEST(AppLanguageTest, SettingsPageListsFourteenLanguagesAndTagsComeInTheirOwnOrder)
{
    // Counts the languages with a display name: 14 of the 15, so one entry of the table has none.
    int offered = 0;
    for (const AppLanguage& language : appLanguages())
        offered += language.displayName.isEmpty() ? 0 : 1;
    EXPECT_EQ(offered, 14);
    EXPECT_EQ(supportLangList(), QStringList({"en", "zh-Hant", "cs", "de", "es", "it", "hu", "pt", "ru", "fr",
                                              "ja", "ko", "zh-Hans", "pl", "nl"}));
    EXPECT_EQ(appLanguages().last().localeName, QStringLiteral("en_US"));
}

TEST(AppLanguageTest, ATextTheChosenLanguageLacksShowsInEnglishNotAsItsKey)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/test/partial_de.qm")));
    // Precondition of the test: the fallback is exercised only by a key that the German file
    // lacks. This translator is never installed and serves as the reference for what German holds.
    ASSERT_TRUE(german.translate("SettingPage", "LAB_RESTART_APP_TITLE").isEmpty()) << "pick a key German lacks";
    {
        AppTranslators translators;
        EXPECT_TRUE(translators.install(QStringLiteral(":/test/partial_de.qm")));
        EXPECT_EQ(QCoreApplication::translate("SettingPage", "LAB_RESTART_APP_TITLE"),
                  QStringLiteral("Please restart this program."));
        // A key that German has must keep its German text, so English only fills the gaps.
        EXPECT_EQ(QCoreApplication::translate("QObject", "LAB_OK"), german.translate("QObject", "LAB_OK"));
    }
    // With no translator installed, Qt returns the key itself.
    EXPECT_EQ(QCoreApplication::translate("SettingPage", "LAB_RESTART_APP_TITLE"), QStringLiteral("LAB_RESTART_APP_TITLE"))
        << "the translators leave with their owner";

    AppTranslators missing;
    // A language file that cannot be loaded is reported by false, yet the English texts are
    // installed all the same.
    EXPECT_FALSE(missing.install(QStringLiteral(":/brevant_xx.qm")));
    EXPECT_EQ(QCoreApplication::translate("SettingPage", "LAB_RESTART_APP_TITLE"), QStringLiteral("Please restart this program."));
}
