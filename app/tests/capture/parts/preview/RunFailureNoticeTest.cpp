#include "capture/parts/preview/RunFailureNotice.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The notice names the troubleshooting page in its sentence: the mark becomes the link, and no
// brace is left for the user to read.
TEST(RunFailureNoticeTest, TheFaqMarkOfTheSentenceIsTheLink)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    const QString text = RunFailureNotice::text();
    QCoreApplication::removeTranslator(&english);
    EXPECT_TRUE(text.contains(
        QStringLiteral("Refer to our <a href=\"https://www.brevant-nova.invalid/gaming/support_faq/brevant_nova#faq_part\">"
                       "<span style=\" text-decoration: underline; color:#3caafc;\">FAQ</span></a> for troubleshooting "
                       "steps")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('{'))) << text.toStdString();
}

} // namespace
