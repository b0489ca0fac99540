/*
 * Builds a fixed-size form around the stored Niconico account name and routes its three buttons.
 * The constructor lays out the widgets and connects them; initialNiconicoData then supplies the
 * page and the name, and has to run before the dialog is shown, because the name label is filled
 * only there and sign-out passes the page on. OK and Cancel do the same thing, as there is no
 * input to save or discard.
 */
#include "accounts/dialogs/DialogCdnNiconicoEdit.h"

#include "accounts/dialogs/CdnFormKit.h"
#include "accounts/store/CdnStreamingManager.h"
#include "accounts/dialogs/DialogCdnLogout.h"
#include "foundation/KivTestAnswers.h"

#include <QLabel>
#include <QPushButton>

namespace Ui {

class DialogCdnNiconicoEdit {
public:
    QWidget* widget = nullptr;
    QLabel* labelNiconicoUserName = nullptr;
    QPushButton* btnNiconicoLogout = nullptr;
    QPushButton* btnNiconicoConfirm = nullptr;
    QPushButton* btntNiconicoCancel = nullptr;

    void setupUi(QDialog* dialog)
    {
        const CdnFormKit kit("DialogCdnNiconicoEdit");
        kit.dialog(dialog, "DialogCdnNiconicoEdit", 526, 685);
        widget = kit.titleBar(dialog, "widget", "label_13", 526, "LAB_EDIT_STREAM_PROFILE");
        kit.button(dialog, "btnNiconicoTabGeneral", {16, 44, 120, 30}, "LAB_GENERAL");
        kit.label(dialog, "label_5", {30, 90, 300, 24}, "LAB_STREAM_PLATFORM");
        kit.picture(dialog, "label_6", {30, 120, 120, 60}, QStringLiteral(":/images/platform_btn_niconico_select_n.png"));
        kit.label(dialog, "label_7", {30, 200, 300, 24}, "LAB_STREAM_ACCOUNT");
        labelNiconicoUserName = kit.label(dialog, "labelNiconicoUserName", {30, 230, 340, 30});
        btnNiconicoLogout = kit.button(dialog, "btnNiconicoLogout", {386, 230, 110, 30}, "LAB_STREAM_LOGOUT");
        btntNiconicoCancel = kit.button(dialog, "btntNiconicoCancel", {290, 639, 100, 30}, "LAB_CANCEL");
        btnNiconicoConfirm = kit.button(dialog, "btnNiconicoConfirm", {400, 639, 100, 30}, "LAB_OK");
    }
};

} // namespace Ui

DialogCdnNiconicoEdit::DialogCdnNiconicoEdit(QWidget* parent)
    : KivDialog(parent)
    , ui(new Ui::DialogCdnNiconicoEdit)
{
    ui->setupUi(this);
    mTitleBar = ui->widget;
    connect(ui->btnNiconicoConfirm, &QPushButton::clicked, this, &DialogCdnNiconicoEdit::on_btnNiconicoConfirm_clicked);
    connect(ui->btntNiconicoCancel, &QPushButton::clicked, this, &DialogCdnNiconicoEdit::on_btntNiconicoCancel_clicked);
    connect(ui->btnNiconicoLogout, &QPushButton::clicked, this, &DialogCdnNiconicoEdit::on_btnNiconicoLogout_clicked);
}

DialogCdnNiconicoEdit::~DialogCdnNiconicoEdit()
{
    // Frees the struct of widget pointers alone; its members are raw pointers, so deleting it
    // destroys no widget.
    delete ui;
}

void DialogCdnNiconicoEdit::initialNiconicoData(CdnAccountPage* page)
{
    mMainPage = page;
    // The name is read once, here; a later change in the store does not reach the label until this
    // is called again.
    ui->labelNiconicoUserName->setText(CdnStreamingManager::getInstance()->getNicoNicoUserAccount());
}

void DialogCdnNiconicoEdit::on_btnNiconicoConfirm_clicked()
{
    close();
}

void DialogCdnNiconicoEdit::on_btntNiconicoCancel_clicked()
{
    close();
}

void DialogCdnNiconicoEdit::on_btnNiconicoLogout_clicked()
{
    // The sign-out box gets both the page and this dialog, so initialNiconicoData must have set
    // mMainPage by now. It lives on the stack, which holds because the modal run ends before the
    // slot returns.
    DialogCdnLogout logout(nullptr);
    logout.setParentByEditMode(mMainPage, this);
    KivTestAnswers::exec(logout, "cdn-logout");
}
