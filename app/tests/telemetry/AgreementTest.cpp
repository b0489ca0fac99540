#include "ui/DialogEndUserLicenseAgreement.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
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
