/*
 * Asks for confirmation before a streaming account is signed out and leaves the removal to a page.
 * One of the three setParent methods must run before the dialog is shown, since the pointers they
 * store decide whom the OK button calls. Both buttons end in close(), so the result code doesn't
 * tell them apart; a caller has to look at effects, such as its edit dialog being hidden.
 */
#include "accounts/dialogs/DialogCdnLogout.h"

#include "accounts/dialogs/CdnAccountPage.h"
#include "accounts/dialogs/CdnFormKit.h"
#include "models/PlatformConstants.h"

#include <QLabel>
#include <QPushButton>

namespace Ui {

class DialogCdnLogout {
public:
    QWidget* widget = nullptr;
    QLabel* textTitle = nullptr;
    QLabel* textWarningMessage = nullptr;
    QLabel* textWarningMessage_2 = nullptr;
    QPushButton* btnLogoutCancel = nullptr;
    QPushButton* btnLogoutConfirm = nullptr;

    void setupUi(QDialog* dialog)
    {
        const CdnFormKit kit("DialogCdnLogout");
        kit.dialog(dialog, "DialogCdnLogout", 480, 216);
        // The two backgrounds come first because later siblings are stacked on top; created last,
        // they would hide the texts and buttons.
        kit.label(dialog, "labelTitlebar", {0, 0, 480, 34}, nullptr, QStringLiteral("background-color: #1c1c1c;"));
        kit.label(dialog, "labelContent", {0, 35, 480, 181}, nullptr, QStringLiteral("background-color: #292929;"));
        kit.line(dialog, "labelSplitLine_1", {0, 34, 480, 1});
        kit.line(dialog, "labelSplitLine_2", {0, 166, 480, 1});
        textTitle = kit.label(dialog, "textTitle", {15, 4, 450, 26}, "LAB_STREAM_LOGOUT",
                              QStringLiteral("font-size: 14pt;"));
        kit.picture(dialog, "label", {18, 52, 48, 48}, QStringLiteral(":/images/component_pic_warning.png"));
        textWarningMessage = kit.label(dialog, "textWarningMessage", {80, 44, 385, 44}, "LAB_MSG_STREAM_LOGOUT");
        textWarningMessage->setWordWrap(true);
        textWarningMessage_2 = kit.label(dialog, "textWarningMessage_2", {80, 90, 385, 72}, "LAB_SETTING_LOGOUT_MESSAGE");
        textWarningMessage_2->setWordWrap(true);
        textWarningMessage_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        btnLogoutCancel = kit.button(dialog, "btnLogoutCancel", {254, 175, 100, 30}, "LAB_CANCEL");
        btnLogoutConfirm = kit.button(dialog, "btnLogoutConfirm", {364, 175, 100, 30}, "LAB_OK");
        // Empty and created last, so it lies over the title strip and its text and gets the mouse
        // there. The constructor registers it as the title bar.
        widget = kit.widget(dialog, "widget", {0, 0, 480, 34});
    }
};

} // namespace Ui

DialogCdnLogout::DialogCdnLogout(QWidget* parent)
    : KivDialog(parent)
    , ui(new Ui::DialogCdnLogout)
{
    ui->setupUi(this);
    mTitleBar = ui->widget;
    connect(ui->btnLogoutConfirm, &QPushButton::clicked, this, &DialogCdnLogout::on_btnLogoutConfirm_clicked);
    connect(ui->btnLogoutCancel, &QPushButton::clicked, this, &DialogCdnLogout::on_btnLogoutCancel_clicked);
}

DialogCdnLogout::~DialogCdnLogout()
{
    delete ui;
}

// Despite the name, this doesn't change the Qt parent. It only stores two pointers, which are not
// owned and must stay valid until the dialog ends.
void DialogCdnLogout::setParentByEditMode(CdnAccountPage* page, KivDialog* editDialog)
{
    mMainPage = page;
    mEditDialog = editDialog;
}

// Sets no edit dialog, so on a fresh object OK goes straight to the page.
void DialogCdnLogout::setParentByRemoveMode(CdnAccountPage* page)
{
    mMainPage = page;
}

// Works only while no account page is set, because OK looks at that one first.
void DialogCdnLogout::setParentByShareRemoveMode(CdnSharePage* page, QString platform)
{
    mSettingPage = page;
    mPlatform = platform;
}

// The edit dialog goes first, so that the page removes an account no dialog shows any more.
void DialogCdnLogout::on_btnLogoutConfirm_clicked()
{
    // Closing hides the edit dialog, but its own exec() can return only after this nested dialog
    // has ended, so the page callback below runs before the edit dialog's caller goes on.
    if (mEditDialog)
        mEditDialog->close();
    if (mMainPage)
        mMainPage->onRemoveCdnCallback();
    else if (mSettingPage && mPlatform == YOUTUBE)
        mSettingPage->logoutYoutube();
    close();
}

void DialogCdnLogout::on_btnLogoutCancel_clicked()
{
    close();
}
