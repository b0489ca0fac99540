/*
 * Takes a Niconico account and password, signs in through the bridge functions and, on success,
 * registers the account and opens its edit dialog. initialNiconicoData has to be called before
 * use: it supplies the page and the pointers through which the edit handlers enable the login
 * button. An account that is already signed in or a failed sign-in shows a message and leaves this
 * form open for another try.
 */
#include "accounts/signin/DialogCdnNiconicoLogin.h"

#include "accounts/dialogs/CdnAccountPage.h"
#include "accounts/dialogs/CdnFormKit.h"
#include "accounts/store/CdnStreamingManager.h"
#include "accounts/dialogs/DialogCdnMessageBox.h"
#include "accounts/dialogs/DialogCdnNiconicoEdit.h"
#include "accounts/dialogs/DialogCdnNiconicoErrorTip.h"
#include "accounts/clients/NiconicoBridge.h"
#include "foundation/KivTestAnswers.h"
#include "models/PlatformConstants.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The framework takes Latin-1 bytes: a character beyond would go out as "?".
bool sendableAsLatin1(const QString& text)
{
    // For example, "é" (U+00E9) passes and "€" (U+20AC) does not. Characters outside the basic
    // plane fail as well, since their surrogate halves are above 0xFF; an empty text passes.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

} // namespace

namespace Ui {

class DialogCdnNiconicoLogin {
public:
    QWidget* widgetTitlebar = nullptr;
    QLineEdit* edNiconicoAccount = nullptr;
    QLineEdit* edNiconicoPassword = nullptr;
    QPushButton* btnNiconicoLogin = nullptr;
    QPushButton* btntNiconicoCancel = nullptr;

    void setupUi(QDialog* dialog)
    {
        const CdnFormKit kit("DialogCdnNiconicoLogin");
        kit.dialog(dialog, "DialogCdnNiconicoLogin", 526, 654);
        widgetTitlebar = kit.titleBar(dialog, "widgetTitlebar", "label_13", 526, "LAB_PLATFORM_AUTHENTICATION");
        QWidget* page = kit.widget(dialog, "widgetNiconicoGeneral", {0, 44, 526, 540});
        kit.label(page, "label_5", {30, 10, 300, 24}, "LAB_PLATFORM");
        kit.picture(page, "label_6", {30, 40, 120, 60}, QStringLiteral(":/images/platform_btn_niconico_select_n.png"));
        kit.label(page, "label_7", {30, 120, 300, 24}, "LAB_STREAM_ACCOUNT");
        edNiconicoAccount = kit.edit(page, "edNiconicoAccount", {30, 150, 466, 32});
        kit.label(page, "label_8", {30, 200, 300, 24}, "LAB_STREAM_PASSWORD");
        edNiconicoPassword = kit.edit(page, "edNiconicoPassword", {30, 230, 466, 32}, true);
        // Asks the input method to treat the text as hidden and sensitive, and not to capitalise
        // or predict it, which could change what is typed.
        edNiconicoPassword->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
                                                Qt::ImhNoPredictiveText);
        QWidget* bar = kit.widget(dialog, "widgetConfirmCancel", {0, 594, 526, 60});
        btntNiconicoCancel = kit.button(bar, "btntNiconicoCancel", {290, 14, 100, 30}, "LAB_CANCEL");
        btnNiconicoLogin = kit.button(bar, "btnNiconicoLogin", {400, 14, 100, 30}, "LAB_STREAM_LOGIN");
    }
};

} // namespace Ui

DialogCdnNiconicoLogin::DialogCdnNiconicoLogin(QWidget* parent)
    : KivDialog(parent)
    , ui(new Ui::DialogCdnNiconicoLogin)
    , mStore(CdnStreamingManager::getInstance())
{
    ui->setupUi(this);
    mTitleBar = ui->widgetTitlebar;
    // textEdited reports typing but not setText(), so text set by code does not update the login
    // button; initialNiconicoData works out its starting state.
    connect(ui->edNiconicoAccount, &QLineEdit::textEdited, this, &DialogCdnNiconicoLogin::on_edNiconicoAccount_textEdited);
    connect(ui->edNiconicoPassword, &QLineEdit::textEdited, this, &DialogCdnNiconicoLogin::on_edNiconicoPassword_textEdited);
    connect(ui->btnNiconicoLogin, &QPushButton::clicked, this, &DialogCdnNiconicoLogin::on_btnNiconicoLogin_clicked);
    connect(ui->btntNiconicoCancel, &QPushButton::clicked, this, &DialogCdnNiconicoLogin::on_btntNiconicoCancel_clicked);
}

DialogCdnNiconicoLogin::~DialogCdnNiconicoLogin()
{
    delete ui;
}

void DialogCdnNiconicoLogin::initialNiconicoData(CdnAccountPage* page)
{
    mMainPage = page;
    mAccount = ui->edNiconicoAccount;
    mPassword = ui->edNiconicoPassword;
    mLogin = ui->btnNiconicoLogin;
    mLogin->setEnabled(!mAccount->text().isEmpty() && !mPassword->text().isEmpty());
}

void DialogCdnNiconicoLogin::on_edNiconicoAccount_textEdited(const QString& text)
{
    // The three pointers are set together in initialNiconicoData, so testing mLogin also covers
    // mPassword here and mAccount in the handler below.
    if (mLogin)
        mLogin->setEnabled(!text.isEmpty() && !mPassword->text().isEmpty());
}

void DialogCdnNiconicoLogin::on_edNiconicoPassword_textEdited(const QString& text)
{
    if (mLogin)
        mLogin->setEnabled(!text.isEmpty() && !mAccount->text().isEmpty());
}

// Returns true when the bridge has a publish address for these credentials. Text that Latin-1
// cannot hold is refused before anything is sent, so the caller handles it like any other failed
// sign-in.
bool DialogCdnNiconicoLogin::signIn(const QString& account, const QString& password)
{
    if (!sendableAsLatin1(account) || !sendableAsLatin1(password))
        return false;
    // Named local arrays are needed because the bridge takes writable char pointers, which must
    // stay valid during the call.
    QByteArray mail = account.toLatin1();
    QByteArray secret = password.toLatin1();
    setNiconicoUserInfo(mail.data(), secret.data());
    // Overwrites the password bytes in the buffer just passed on; it has to follow the call, or
    // the bridge would receive zeros.
    secret.fill('\0');
    const char* address = getNiconicoRtmpUrl();
    // A null pointer and an empty string both count as failure; null is tested first because the
    // second test dereferences the pointer.
    return address && *address;
}

void DialogCdnNiconicoLogin::on_btnNiconicoLogin_clicked()
{
    const QString account = ui->edNiconicoAccount->text();
    const QString password = ui->edNiconicoPassword->text();
    // Checked before signing in, so a duplicate account never replaces the user info held by the
    // bridge. Empty fields are not tested here; the button's enabled state keeps them out.
    if (mStore->isCdnLoggedIn(CdnStreamingManager::CDN_TYPE_NICONICO, account)) {
        DialogCdnMessageBox box(nullptr);
        box.showCdnLoggedInMsg();
        KivTestAnswers::exec(box, "cdn-message");
        return;
    }
    if (!signIn(account, password)) {
        DialogCdnNiconicoErrorTip tip(nullptr);
        KivTestAnswers::exec(tip, "niconico-error");
        return;
    }
    const QString key = mStore->createNiconicoLoginInfo(account, password);
    mStore->insertCdnLoginGroupKey(key);
    // Selects the account just added, relying on its key being last in the list: with three keys
    // the index is 2. This precedes the edit dialog, which shows the selected account.
    mStore->updateCurrentLoginCdnIndex(int(mStore->getCdnLoginGroupKeyList().size()) - 1);
    if (mMainPage)
        mMainPage->addCdnItemCallback(NICONICO + QLatin1Char('-') + account);
    // The form closes before the edit dialog opens, so the two are not on screen together; the
    // slot itself continues until that dialog ends.
    close();
    DialogCdnNiconicoEdit edit(nullptr);
    edit.initialNiconicoData(mMainPage);
    KivTestAnswers::exec(edit, "cdn-niconico-edit");
}

void DialogCdnNiconicoLogin::on_btntNiconicoCancel_clicked()
{
    close();
}
