// Every language ships a text for each label English shows, with the same placeholders.
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TranslatedLabel {
    QString context;
    QString key;
};

// The (context, key) pairs of English's source file, read back so the test follows it as it grows.
std::vector<TranslatedLabel> englishLabels()
{
    std::vector<TranslatedLabel> labels;
    QFile file(QStringLiteral(KIV_TRANSLATIONS_DIR "/brevant_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return labels;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            labels.push_back({context, xml.readElementText()});
    }
    return labels;
}

std::multiset<std::string> labelPlaceholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?\\d+|<[^>]+>|\\{[^}]*\\}|\\n"));
    std::multiset<std::string> found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured().toStdString());
    return found;
}

TEST(TranslationsComplete, EveryLanguageTranslatesEveryEnglishLabelWithItsPlaceholders)
{
    const std::vector<TranslatedLabel> labels = englishLabels();
    ASSERT_GT(labels.size(), 700u) << "English's source file was not read";
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    for (const char* language : {"cs", "de", "es", "fr", "hu", "it", "ja", "ko", "nl", "pl", "pt", "ru", "zh_cn",
                                 "zh_tw"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/brevant_%1.qm").arg(QLatin1String(language)))) << language;
        int missing = 0;
        for (const TranslatedLabel& label : labels) {
            const QByteArray context = label.context.toUtf8();
            const QByteArray key = label.key.toUtf8();
            const QString source = english.translate(context, key);
            if (source.isEmpty())
                continue;
            const QString text = translator.translate(context, key);
            missing += text.isEmpty() ? 1 : 0;
            EXPECT_FALSE(text.isEmpty()) << language << " " << context.constData() << "/" << key.constData();
            if (!text.isEmpty()) {
                EXPECT_EQ(labelPlaceholders(text), labelPlaceholders(source))
                    << language << " " << context.constData() << "/" << key.constData() << ": " << text.toStdString();
            }
        }
        EXPECT_EQ(missing, 0) << language;
    }
}

} // namespace
