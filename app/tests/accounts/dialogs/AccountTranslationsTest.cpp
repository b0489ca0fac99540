// Every shipped language names the account dialogs' texts in its own words.
#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

TEST(AccountTranslations, EachLanguageTranslatesTheAccountDialogs)
{
    // The context and the key must match the entry in the translation file; otherwise translate()
    // returns an empty string.
    struct Probe {
        const char* context;
        const char* key;
    };
    const Probe probes[] = {{"DialogCdnLogout", "LAB_MSG_STREAM_LOGOUT"}, {"DialogCdn", "LAB_NEW_PLATFORM"},
                            {"DialogCdnTwitchEdit", "LAB_19_CDN_07"}, {"DialogCdnFacebookEdit", "LAB_ONLY_ME"},
                            {"DialogCdnNiconicoErrorTip", "LAB_NICONICO_CREATE_CHANNEL"},
                            {"DialogCdnMixerVerifyCode", "LAB_MIXER_INPUT_VERIFY_CODE"}};
    // English is the reference: a language file that merely repeats the English text fails the
    // comparison below.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    for (const char* language : {"cs", "de", "es", "fr", "hu", "it", "ja", "ko", "nl", "pl", "pt", "ru", "zh_cn",
                                 "zh_tw"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/brevant_%1.qm").arg(QLatin1String(language)))) << language;
        // Each translator is asked directly and never installed, so no other language can fill a
        // gap.
        for (const Probe& probe : probes) {
            const QString text = translator.translate(probe.context, probe.key);
            EXPECT_FALSE(text.isEmpty()) << language << " " << probe.key;
            // Converted to std::string so that a failure prints readable text.
            EXPECT_NE(text.toStdString(), english.translate(probe.context, probe.key).toStdString()) << language << " " << probe.key;
        }
    }
}

} // namespace
