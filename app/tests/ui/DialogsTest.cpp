/*
 * Drives the application's frameless dialogs with hand-made events and checks where they move,
 * what they show and how they answer. Mouse input goes through drag, which sends a press, a move
 * and a release straight to the dialog, so no real pointer takes part. Children are looked up by
 * object name, which ties these tests to the names the dialogs give them. Answers are read from
 * result() after open(), which returns at once where exec() would wait for the user.
 */
#include "ui/DialogEndUserLicenseAgreement.h"
#include "ui/DialogInfoMessage.h"
#include "ui/KivDialog.h"
#include "ui/KivFontFit.h"
#include "ui/KivMessageDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A dialog with a 480 x 34 title strip at its top, as the application's dialogs have.
class TitledDialog : public KivDialog {
public:
    // The base class drags by mTitleBar, so setting it is what makes the strip respond; left
    // unset, the mouse has nothing to grab. The expected positions in the tests are counted from
    // the start position (300, 200).
    explicit TitledDialog(bool withTitleBar = true)
    {
        resize(480, 200);
        move(300, 200);
        if (withTitleBar) {
            mTitleBar = new QWidget(this);
            mTitleBar->setGeometry(0, 0, 480, 34);
        }
    }
};

void mouse(KivDialog& dialog, QEvent::Type type, QPoint position)
{
    // A released button is no longer among those held, so a release reports none, as Qt does when
    // a single button was down.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(position), dialog.mapToGlobal(QPointF(position)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &event);
}

// The points are local to the dialog and become global ones as each event is made. With the dialog
// at (300, 200), a drag from (10, 5) to (60, 25) runs from global (310, 205) to (360, 225) and
// moves it by (50, 20). The release then maps to global (410, 245), so a dialog that also moved on
// release would end up elsewhere.
void drag(KivDialog& dialog, QPoint from, QPoint to)
{
    mouse(dialog, QEvent::MouseButtonPress, from);
    mouse(dialog, QEvent::MouseMove, to);
    mouse(dialog, QEvent::MouseButtonRelease, to);
}

QImage labelPicture(const QLabel* label)
{
    return label->pixmap().toImage();
}

} // namespace

TEST(KivDialogTest, IsFramelessAndMovesByItsTitleStrip)
{
    TitledDialog dialog;
    // Qt::Dialog is 0x3 and Qt::FramelessWindowHint is 0x800. Comparing the whole value also rules
    // out any further window hint.
    EXPECT_EQ(int(dialog.windowFlags()), 0x803);

    drag(dialog, {10, 5}, {60, 25});
    EXPECT_EQ(dialog.pos(), QPoint(350, 220));

    // Elsewhere than on the title strip nothing moves, and a release always ends a drag.
    drag(dialog, {10, 100}, {60, 150});
    // No press comes before this move: if the drag above were still going on, the dialog would
    // follow it.
    mouse(dialog, QEvent::MouseMove, {0, 0});
    EXPECT_EQ(dialog.pos(), QPoint(350, 220));
}

TEST(KivDialogTest, NeverGoesAboveTheMenuBarAndStaysWhenFixed)
{
    TitledDialog dialog;
    // The offscreen screen has no menu bar: the top edge may reach 0 but not -1.
    drag(dialog, {10, 5}, {10, 5 - 201});
    // The move is refused whole, not cut short at the edge: 200 - 201 = -1 leaves y at 200, while
    // the next drag ends exactly at 0 and is taken.
    EXPECT_EQ(dialog.pos(), QPoint(300, 200));
    drag(dialog, {10, 5}, {10, 5 - 200});
    EXPECT_EQ(dialog.pos(), QPoint(300, 0));

    dialog.fixPosition(true);
    drag(dialog, {10, 5}, {60, 55});
    EXPECT_EQ(dialog.pos(), QPoint(300, 0));
    // Fixing can be undone: the same drag that did nothing now moves the dialog by (50, 50), from
    // (300, 0) to (350, 50).
    dialog.fixPosition(false);
    drag(dialog, {10, 5}, {60, 55});
    EXPECT_EQ(dialog.pos(), QPoint(350, 50));
}

TEST(KivDialogTest, WithoutATitleStripTheMouseIsIgnored)
{
    TitledDialog dialog(false);
    drag(dialog, {10, 5}, {60, 25});
    EXPECT_EQ(dialog.pos(), QPoint(300, 200));
}

TEST(DialogInfoMessageTest, ClosesWhenAnotherWindowBecomesActive)
{
    DialogInfoMessage popup;
    EXPECT_EQ(int(popup.windowFlags()), 0x803);
    popup.show();
    // Both events are sent by hand, so the result does not depend on the platform really switching
    // windows. Activation must leave the popup open, or it would close as soon as it is shown.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&popup, &activate);
    EXPECT_TRUE(popup.isVisible());
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&popup, &deactivate);
    EXPECT_FALSE(popup.isVisible());
}

TEST(KivMessageDialogTest, MessageTypeChoosesIconAndButtons)
{
    const QImage info = QImage(":/images/component_pic_info.png");
    const QImage warning = QImage(":/images/component_pic_warning.png");
    const QImage done = QImage(":/images/component_pic_done.png");
    // A null picture would compare equal to another null picture, so a missing resource has to
    // stop the test here.
    ASSERT_FALSE(info.isNull());
    const struct {
        int type;
        const QImage* icon; // null: no icon
        bool secondButton;
    } cases[] = {
        {1, &info, false},    {2, &warning, false}, {3, &warning, false}, {4, nullptr, true},
        {5, &done, false},    {0, &warning, true},  {6, &warning, true},
    };
    // Types 0 and 6 show that a value outside 1 to 5 gets the warning icon and both buttons. The
    // dialog is never shown here, so isVisible() would be false for every child; isHidden() tells
    // which ones were hidden on purpose.
    for (const auto& c : cases) {
        KivMessageDialog dialog(KIV_MESSAGE_TYPE(c.type), "Title", "Text", "LAB_OK", "LAB_CANCEL");
        const auto* icon = dialog.findChild<QLabel*>("labelIcon");
        const auto* cancel = dialog.findChild<QPushButton*>("btnCancel");
        EXPECT_EQ(icon->isHidden(), c.icon == nullptr) << "type " << c.type;
        if (c.icon) {
            // QImage counts images of different formats as unequal, and the trip through a pixmap
            // may change the format, so the icon is converted before comparing.
            EXPECT_EQ(labelPicture(icon), c.icon->convertToFormat(labelPicture(icon).format())) << "type " << c.type;
        }
        EXPECT_EQ(!cancel->isHidden(), c.secondButton) << "type " << c.type;
    }
}

TEST(KivMessageDialogTest, QuestionShowsTextInTheIconsPlaceAndAnswersByButton)
{
    KivMessageDialog dialog(KIV_MESSAGE_QUESTION, "Restore", "Restore the previous state?", "OK", "Cancel");
    EXPECT_EQ(dialog.objectName(), QStringLiteral("KivMessageDialog"));
    EXPECT_STREQ(dialog.metaObject()->className(), "KivMessageDialog");
    const auto* description = dialog.findChild<QLabel*>("labelDescription");
    EXPECT_EQ(description->geometry(), QRect(18, 43, 436, 97));
    EXPECT_EQ(description->text(), QStringLiteral("Restore the previous state?"));
    EXPECT_EQ(dialog.findChild<QLabel*>("labelTitle")->text(), QStringLiteral("Restore"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("btnOk")->text(), QStringLiteral("OK"));

    dialog.open();
    dialog.findChild<QPushButton*>("btnOk")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.open();
    dialog.findChild<QPushButton*>("btnCancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Return and the keypad's Enter answer with the first button, the dialog's default; Escape with the second.
TEST(KivMessageDialogTest, ReturnAnswersWithTheDefaultButton)
{
    const struct {
        KIV_MESSAGE_TYPE type;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QDialog::DialogCode answer;
    } cases[] = {
        {KIV_MESSAGE_WARNING, Qt::Key_Return, Qt::NoModifier, QDialog::Accepted}, // the restore notice
        {KIV_MESSAGE_INFO, Qt::Key_Return, Qt::NoModifier, QDialog::Accepted},    // no program plays the file
        {KIV_MESSAGE_QUESTION, Qt::Key_Return, Qt::NoModifier, QDialog::Accepted},
        {KIV_MESSAGE_QUESTION, Qt::Key_Enter, Qt::KeypadModifier, QDialog::Accepted},
        {KIV_MESSAGE_QUESTION, Qt::Key_Escape, Qt::NoModifier, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        KivMessageDialog dialog(c.type, "Title", "Text", "OK", "Cancel");
        dialog.open();
        // Without this check, a dialog that never opened would pass for one the key has closed.
        ASSERT_TRUE(dialog.isVisible());
        // The key goes to the dialog itself, so the answer does not hang on which child has the
        // focus.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QCoreApplication::sendEvent(&dialog, &press);
        EXPECT_FALSE(dialog.isVisible()) << "type " << c.type << " key " << c.key;
        EXPECT_EQ(dialog.result(), c.answer) << "type " << c.type << " key " << c.key;
    }
}

TEST(KivMessageDialogTest, TitleStripDragsTheDialog)
{
    // The same drags as for TitledDialog, here on the strip the message dialog makes for itself;
    // (10, 100) lies below it.
    KivMessageDialog dialog(KIV_MESSAGE_INFO, "Title", "Text", "OK", "");
    dialog.move(300, 200);
    drag(dialog, {10, 5}, {60, 25});
    EXPECT_EQ(dialog.pos(), QPoint(350, 220));
    drag(dialog, {10, 100}, {60, 150});
    EXPECT_EQ(dialog.pos(), QPoint(350, 220));
}

TEST(DialogEndUserLicenseAgreementTest, OkOnlyWhileTheAgreementIsAccepted)
{
    DialogEndUserLicenseAgreement dialog;
    auto* ok = dialog.findChild<QPushButton*>("btnOk");
    auto* accept = dialog.findChild<QCheckBox*>("checkBoxAcceptEndUserLicenseAgressment");
    auto* consent = dialog.findChild<QCheckBox*>("checkBoxAcceptPrivacyPolicy");
    EXPECT_FALSE(ok->isEnabled());
    // The privacy consent is still unchecked here, so OK depends on the license box alone.
    accept->click();
    EXPECT_TRUE(ok->isEnabled());
    accept->click();
    EXPECT_FALSE(ok->isEnabled());

    EXPECT_FALSE(dialog.isAcceptPrivacyPolicy());
    consent->click();
    EXPECT_TRUE(dialog.isAcceptPrivacyPolicy());

    // The third click checks the box again. OK must be enabled for the next step, as click() does
    // nothing on a disabled button.
    accept->click();
    dialog.open();
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.open();
    dialog.findChild<QPushButton*>("btnCancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Only the unit changes and the number stays, fractions included: 9.5pt becomes 9.5px. Sizes
// already in pixels are left alone, and the rule works inside HTML attributes as well as in plain
// style sheets.
TEST(KivFontFitTest, PointSizesBecomePixelSizes)
{
    const struct {
        const char* given;
        const char* fitted;
    } cases[] = {
        {"font-size:14pt;", "font-size:14px;"},
        {"color:#fff; font-size: 9.5pt", "color:#fff; font-size: 9.5px"},
        {"<p style=\"font-size:13pt\">x</p>", "<p style=\"font-size:13px\">x</p>"},
        {"padding:3px; width:22px", "padding:3px; width:22px"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KivFontFit::pointsToPixels(c.given), QString(c.fitted)) << c.given;
}

TEST(DialogEndUserLicenseAgreementTest, HeaderFitsItsLine)
{
    DialogEndUserLicenseAgreement dialog;
    auto* header = dialog.findChild<QLabel*>("textReviewLicense");
    ASSERT_NE(header, nullptr);
    // The size hint is the room the text asks for; a hint larger than the label would mean a
    // header cut off.
    EXPECT_LE(header->sizeHint().width(), header->width());
    EXPECT_LE(header->sizeHint().height(), header->height());
}
