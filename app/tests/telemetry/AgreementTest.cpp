#include "ui/DialogEndUserLicenseAgreement.h"
#include "support/KeepScreenshot.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

TEST(AgreementDialog, OkFollowsTheAcceptanceBoxAndEscapeRefuses)
{
    DialogEndUserLicenseAgreement dialog;
    auto* ok = dialog.findChild<QPushButton*>("btnOk");
    auto* accept = dialog.findChild<QCheckBox*>("checkBoxAcceptEndUserLicenseAgressment");
    auto* consent = dialog.findChild<QCheckBox*>("checkBoxAcceptPrivacyPolicy");
    ASSERT_TRUE(ok && accept && consent && dialog.findChild<QPushButton*>("btnMore"));
    dialog.show();
    EXPECT_FALSE(ok->isEnabled());
    consent->click();
    EXPECT_FALSE(ok->isEnabled()) << "consent alone accepts nothing";
    accept->click();
    EXPECT_TRUE(ok->isEnabled());
    accept->click();
    EXPECT_FALSE(ok->isEnabled());
    accept->click();
    EXPECT_TRUE(dialog.isAcceptEndUserLicenseAgressment());
    EXPECT_TRUE(dialog.isAcceptPrivacyPolicy());

    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

TEST(AgreementDialog, TheLicenceScrollsWithADarkScrollBar)
{
    DialogEndUserLicenseAgreement dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* licence = dialog.findChild<QTextEdit*>("TextLicenseAgreement");
    ASSERT_NE(licence, nullptr);
    QScrollBar* bar = licence->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible()) << "the licence is longer than its box";
    const QImage shot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    keepScreenshot(dialog.grab().toImage(), "licence");
    int light = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            light += qGray(shot.pixel(x, y)) > 180 ? 1 : 0;
            colours.insert(shot.pixel(x, y));
        }
    EXPECT_EQ(light, 0) << "no light outline or track";
    EXPECT_GE(colours.size(), 2) << "a handle stands out of the track";
}
