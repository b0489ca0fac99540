/*
 * Shows the name, server address and stream key of an RTMP account and writes the edited texts
 * back to the shared store. initialCustomData fills the fields and must run before the dialog is
 * shown. The account kind passed there decides which store update OK makes and which platform name
 * the page's item gets. Signing out runs a nested DialogCdnLogout, which closes this dialog itself
 * when the user agrees. The outcome stays behind in two flags that the caller can read once the
 * dialog has ended.
 */
#include "accounts/dialogs/DialogCdnCustomEdit.h"

#include "accounts/dialogs/CdnAccountPage.h"
#include "accounts/dialogs/CdnFormKit.h"
#include "accounts/store/CdnStreamingManager.h"
#include "accounts/dialogs/DialogCdnLogout.h"
#include "foundation/KivTestAnswers.h"
#include "models/PlatformConstants.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Ui {

// The form's widgets at fixed pixel positions. The pointers are null until setupUi has run, and
// the widgets belong to their Qt parents, not to this class.
class DialogCdnCustomEdit {
public:
    QWidget* widgetTitlebar = nullptr;
    QLineEdit* edCustomUserName = nullptr;
    QLineEdit* edCustomServerUrl = nullptr;
    QLineEdit* edCustomStreamingKey = nullptr;
    QPushButton* btnCustomLogout = nullptr;
    QPushButton* btntCustomCancel = nullptr;
    QPushButton* btnCustomConfirm = nullptr;

    void setupUi(QDialog* dialog)
    {
        const CdnFormKit kit("DialogCdnCustomEdit");
        kit.dialog(dialog, "DialogCdnCustomEdit", 526, 685);
        widgetTitlebar = kit.titleBar(dialog, "widgetTitlebar", "label_13", 520, "LAB_EDIT_STREAM_PROFILE");
        kit.button(dialog, "btnCustomTabGeneral", {16, 44, 120, 30}, "LAB_GENERAL");
        QWidget* page = kit.widget(dialog, "widgetYoutubeGeneral", {0, 80, 526, 520});
        kit.label(page, "label_5", {30, 10, 300, 24}, "LAB_STREAM_PLATFORM");
        kit.picture(page, "label_6", {30, 40, 120, 60}, QStringLiteral(":/images/platform_btn_customrtmp_select_n.png"));
        kit.line(page, "line_3", {30, 116, 466, 1});
        kit.label(page, "label_7", {30, 130, 300, 24}, "LAB_STREAM_ACCOUNT");
        edCustomUserName = kit.edit(page, "edCustomUserName", {30, 160, 340, 32});
        btnCustomLogout = kit.button(page, "btnCustomLogout", {386, 160, 110, 32}, "LAB_STREAM_LOGOUT");
        kit.label(page, "label_10", {30, 210, 300, 24}, "LAB_STREAM_URL");
        edCustomServerUrl = kit.edit(page, "edCustomServerUrl", {30, 240, 466, 32});
        kit.label(page, "label_11", {30, 290, 300, 24}, "LAB_STREAM_KEY");
        edCustomStreamingKey = kit.edit(page, "edCustomStreamingKey", {30, 320, 466, 32}, true);
        kit.line(dialog, "line_4", {0, 624, 526, 1});
        QWidget* bar = kit.widget(dialog, "widgetConfirmCancel", {0, 625, 526, 60});
        btntCustomCancel = kit.button(bar, "btntCustomCancel", {290, 14, 100, 30}, "LAB_CANCEL");
        btnCustomConfirm = kit.button(bar, "btnCustomConfirm", {400, 14, 100, 30}, "LAB_OK");
    }
};

} // namespace Ui

DialogCdnCustomEdit::DialogCdnCustomEdit(QWidget* parent)
    : KivDialog(parent)
    , ui(new Ui::DialogCdnCustomEdit)
    , mStore(CdnStreamingManager::getInstance())
{
    ui->setupUi(this);
    mTitleBar = ui->widgetTitlebar;
    // The slots are connected by hand. Adding QMetaObject::connectSlotsByName would match the same
    // on_object_signal names and run a slot twice for one click.
    connect(ui->btnCustomConfirm, &QPushButton::clicked, this, &DialogCdnCustomEdit::on_btnCustomConfirm_clicked);
    connect(ui->btntCustomCancel, &QPushButton::clicked, this, &DialogCdnCustomEdit::on_btntCustomCancel_clicked);
    connect(ui->btnCustomLogout, &QPushButton::clicked, this, &DialogCdnCustomEdit::on_btnCustomLogout_clicked);
}

DialogCdnCustomEdit::~DialogCdnCustomEdit()
{
    // Frees only the set of pointers; the widgets themselves go with the dialog as its children.
    delete ui;
}

// OK stores whatever the fields hold, so skipping this call would save empty texts over the
// account. The page isn't owned; when it is null, OK still saves but renames nothing.
void DialogCdnCustomEdit::initialCustomData(CdnAccountPage* page, int kind)
{
    mMainPage = page;
    mKind = kind;
    ui->edCustomUserName->setText(mStore->getCustomCdnUserName());
    ui->edCustomServerUrl->setText(mStore->getCustomCdnServerUrl());
    ui->edCustomStreamingKey->setText(mStore->getCustomCdnStreamingKey());
}

// The texts are stored as typed: a server may use any scheme, and blanks may belong to a name.
void DialogCdnCustomEdit::on_btnCustomConfirm_clicked()
{
    const QString name = ui->edCustomUserName->text();
    const QString server = ui->edCustomServerUrl->text();
    const QString key = ui->edCustomStreamingKey->text();
    // Any kind other than the Facebook one takes the custom branch, both for the store update and
    // for the platform name below.
    const bool facebook = mKind == CdnStreamingManager::CDN_TYPE_FACEBOOK_RTMP;
    if (facebook)
        mStore->updateFacebookRTMPCdnInfo(name, server, key);
    else
        mStore->updateCustomCdnInfo(name, server, key);
    const QString platform = facebook ? FACEBOOK : CUSTOM;
    // The store is updated before this call, so a page that reads it while renaming sees the new
    // values. The name "Studio" gives the platform name followed by "-Studio"; an empty name gives
    // the platform name alone, without a dash.
    if (mMainPage)
        mMainPage->renameCdnItemCallback(name.isEmpty() ? platform : platform + QLatin1Char('-') + name);
    mConfirmed = true;
    close();
}

void DialogCdnCustomEdit::on_btntCustomCancel_clicked()
{
    close();
}

// Cancelling the question leaves this dialog open and the flag false. Reading isVisible() after
// the nested run relies on close() merely hiding this object, so it must not be set to delete
// itself on close.
void DialogCdnCustomEdit::on_btnCustomLogout_clicked()
{
    DialogCdnLogout logout(nullptr);
    logout.setParentByEditMode(mMainPage, this);
    KivTestAnswers::exec(logout, "cdn-logout");
    // A confirmed sign-out closes this dialog before it removes the account.
    mAccountRemoved = !isVisible();
}
