/*
 * Runs the platform picker: the user types a custom server or presses a platform button, and
 * mSelection records the choice. Next probes the chosen platform's site and then takes one of two
 * ways. YouTube, Facebook, Twitch and Restream end the dialog with a result code and leave the
 * sign-in to the caller; the other kinds are handled here by the add methods, which work with the
 * account store and open a follow-up dialog. Those that store an account themselves append it,
 * select it and only then report it to the page, which may be null.
 */
#include "accounts/dialogs/DialogCdn.h"

#include "accounts/dialogs/CdnAccountPage.h"
#include "accounts/dialogs/CdnAccountRemoval.h"
#include "accounts/dialogs/CdnFormKit.h"
#include "accounts/dialogs/CdnReachability.h"
#include "accounts/store/CdnStreamingManager.h"
#include "accounts/dialogs/DialogCdnCustomEdit.h"
#include "accounts/dialogs/DialogCdnFacebookRTMP.h"
#include "accounts/dialogs/DialogCdnMessageBox.h"
#include "accounts/dialogs/DialogCdnMixerEdit.h"
#include "accounts/signin/DialogCdnNiconicoLogin.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnMixer.h"
#include "accounts/signin/KIVCdnSettings.h"
#include "foundation/KivTestAnswers.h"
#include "models/PlatformConstants.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

namespace {

using PickerKind = CdnStreamingManager::CDN_TYPE;

// The platform buttons: their selection and pictures.
struct PlatformButton {
    const char* name;
    int kind;
    const char* unselected;
    const char* selected;
};

// The order is shared: setupUi() creates the buttons, cdnDidSelect() paints them and the
// constructor picks their slots by the same index. A new row or a swap needs the same change in
// all three places.
const PlatformButton kPlatformButtons[] = {
    {"btnYoutube", PickerKind::CDN_TYPE_YOUTUBE, ":/images/platform_btn_youtube_unselect_n.png",
     ":/images/platform_btn_youtube_select_n.png"},
    {"btnFacebook", PickerKind::CDN_TYPE_FACEBOOK, ":/images/platform_btn_facebook_select_d.png",
     ":/images/platform_btn_facebook_select_n.png"},
    {"btnTwitch", PickerKind::CDN_TYPE_TWITCH, ":/images/platform_btn_twitch_unselect_n.png",
     ":/images/platform_btn_twitch_select_n.png"},
    {"btnRestream", PickerKind::CDN_TYPE_RESTREAM, ":/images/platform_btn_restreamio_unselect_n.png",
     ":/images/platform_btn_restreamio_select_n.png"},
    {"btnNiconico", PickerKind::CDN_TYPE_NICONICO, ":/images/platform_btn_niconico_unselect_n.png",
     ":/images/platform_btn_niconico_select_n.png"},
    {"btnMixer", PickerKind::CDN_TYPE_MIXER, ":/images/platform_btn_mixer_unselect_n.png",
     ":/images/platform_btn_mixer_select_n.png"},
};

// The sheet is set on the button itself, so hover and pressed rules are repeated here beside the
// picture.
QString buttonStyle(const char* picture)
{
    return QStringLiteral("QPushButton { background-image: url(%1); border: 0px; }"
                          "QPushButton:hover { border: 1px solid #ff9900; }"
                          "QPushButton:pressed { background-color: #FF9900; }")
        .arg(QLatin1String(picture));
}

// The registration page that the link opens for a selection; empty for the custom server.
QUrl registrationPage(int kind)
{
    using namespace KIVCdnSettings;
    switch (kind) {
    case PickerKind::CDN_TYPE_YOUTUBE: {
        QUrl page(text(YoutubeAccountsHost) + QStringLiteral("/signup/v2/webcreateaccount"));
        QUrlQuery query;
        // QUrlQuery expects values that are already percent-encoded. Encoding turns the colon and
        // slashes of the nested address into %3A and %2F, so it stays one value.
        query.addQueryItem(QStringLiteral("continue"),
                           QString::fromLatin1(QUrl::toPercentEncoding(text(GoogleAccountSite) + QLatin1Char('/'))));
        query.addQueryItem(QStringLiteral("flowName"), QStringLiteral("GlifWebSignIn"));
        query.addQueryItem(QStringLiteral("flowEntry"), QStringLiteral("SignUp"));
        page.setQuery(query);
        return page;
    }
    case PickerKind::CDN_TYPE_FACEBOOK:
    case PickerKind::CDN_TYPE_FACEBOOK_RTMP:
        return QUrl(text(FacebookSite) + QLatin1Char('/'));
    case PickerKind::CDN_TYPE_TWITCH:
        return QUrl(text(TwitchSite) + QLatin1Char('/'));
    case PickerKind::CDN_TYPE_NICONICO:
        return QUrl(text(NiconicoAccountSite) + QStringLiteral("/register/email?"));
    case PickerKind::CDN_TYPE_MIXER:
        return QUrl(text(MicrosoftSignupSite) + QStringLiteral("/signup"));
    case PickerKind::CDN_TYPE_RESTREAM:
        return QUrl(text(RestreamSite) + QStringLiteral("/signup"));
    // The empty address tells on_btnNewAccount_clicked() to open nothing.
    default:
        return {};
    }
}

} // namespace

namespace Ui {

// Holds plain pointers to the form's widgets. The dialog owns the widgets as their parent, so
// deleting this object frees none of them.
class DialogCdn {
public:
    QWidget* widgetTitlebar = nullptr;
    QLabel* customPicture = nullptr;
    QLineEdit* edCdnServerUrl = nullptr;
    QLineEdit* edCdnStreamingKey = nullptr;
    QPushButton* btnNewAccount = nullptr;
    QPushButton* btnCdnCancel = nullptr;
    QPushButton* btnCdnLogin = nullptr;
    // In the order of kPlatformButtons.
    QList<QPushButton*> platforms;

    void setupUi(QDialog* dialog)
    {
        const CdnFormKit kit("DialogCdn");
        kit.dialog(dialog, "DialogCdn", 526, 506);
        widgetTitlebar = kit.titleBar(dialog, "widgetTitlebar", "label_12", 526, "LAB_NEW_PLATFORM");
        kit.label(dialog, "label_7", {30, 48, 300, 24}, "LAB_PLATFORM");
        customPicture = kit.picture(dialog, "label_8", {30, 80, 120, 60}, QStringLiteral(":/images/platform_btn_customrtmp_select_n.png"));
        kit.label(dialog, "label_9", {170, 74, 320, 20}, "LAB_STREAM_URL");
        edCdnServerUrl = kit.edit(dialog, "edCdnServerUrl", {170, 96, 326, 30});
        kit.label(dialog, "label_10", {170, 134, 320, 20}, "LAB_STREAM_KEY");
        edCdnStreamingKey = kit.edit(dialog, "edCdnStreamingKey", {170, 156, 326, 30}, true);
        kit.line(dialog, "line", {30, 206, 466, 1});
        kit.label(dialog, "label_11", {30, 220, 300, 24}, "LAB_STREAM_PLATFORM");
        // One cell for each of the first four table rows: columns 140 apart at 30, 170 and 310,
        // then the start of a second row.
        const QRect cells[] = {{30, 254, 120, 60}, {170, 254, 120, 60}, {310, 254, 120, 60}, {30, 330, 120, 60}};
        for (int i = 0; i < 4; ++i)
            platforms << kit.button(dialog, kPlatformButtons[i].name, cells[i], nullptr);
        // Niconico and Mixer have no height: they take no room and cannot be pressed.
        platforms << kit.button(dialog, "btnNiconico", {170, 330, 120, 0}, nullptr);
        platforms << kit.button(dialog, "btnMixer", {170, 330, 120, 0}, nullptr);
        btnNewAccount = kit.link(dialog, "btnNewAccount", {246, 400, 250, 28},
                                 QCoreApplication::translate("DialogCdn", "LAB_NEW_ACCOUNT"));
        kit.line(dialog, "line_2", {0, 444, 526, 1});
        // Siblings stack in order of creation, so the frame must come before Cancel and Next,
        // which lie within its area; created later it would cover them.
        auto* frame = new QFrame(dialog);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setGeometry(0, 445, 526, 61);
        btnCdnCancel = kit.button(dialog, "btnCdnCancel", {290, 460, 100, 30}, "LAB_CANCEL");
        btnCdnLogin = kit.button(dialog, "btnCdnLogin", {400, 460, 100, 30}, "LAB_NEXT");
    }
};

} // namespace Ui

// Builds the form first, since everything after it uses the widgets, then starts in the custom
// server state: link hidden, URL field focused, and Next disabled because both fields are still
// empty.
DialogCdn::DialogCdn(QWidget* parent)
    : KivDialog(parent)
    , ui(new Ui::DialogCdn)
    , mStore(CdnStreamingManager::getInstance())
{
    ui->setupUi(this);
    setFixedSize(526, 506);
    mTitleBar = ui->widgetTitlebar;
    // The filter lets eventFilter() see a press on a field even while it is disabled, and the
    // pointer entering or leaving the link.
    ui->edCdnServerUrl->installEventFilter(this);
    ui->edCdnStreamingKey->installEventFilter(this);
    ui->btnNewAccount->installEventFilter(this);
    ui->btnNewAccount->hide();
    ui->btnCdnLogin->setEnabled(false);
    ui->edCdnServerUrl->setFocus();
    // This only paints; mSelection keeps its initial value.
    cdnDidSelect(PickerKind::CDN_TYPE_CUSTOM);

    // The slots carry the names that QMetaObject::connectSlotsByName() looks for. Calling it as
    // well would run each matching slot twice per signal.
    connect(ui->edCdnServerUrl, &QLineEdit::textEdited, this, &DialogCdn::on_edCdnServerUrl_textEdited);
    connect(ui->edCdnStreamingKey, &QLineEdit::textEdited, this, &DialogCdn::on_edCdnStreamingKey_textEdited);
    // Entry i belongs to button i, so the order must match kPlatformButtons.
    void (DialogCdn::*const platformSlots[])() = {&DialogCdn::on_btnYoutube_clicked, &DialogCdn::on_btnFacebook_clicked,
                                                  &DialogCdn::on_btnTwitch_clicked, &DialogCdn::on_btnRestream_clicked,
                                                  &DialogCdn::on_btnNiconico_clicked, &DialogCdn::on_btnMixer_clicked};
    for (int i = 0; i < ui->platforms.size(); ++i)
        connect(ui->platforms[i], &QPushButton::clicked, this, platformSlots[i]);
    connect(ui->btnCdnLogin, &QPushButton::clicked, this, &DialogCdn::on_btnCdnLogin_clicked);
    connect(ui->btnCdnCancel, &QPushButton::clicked, this, &DialogCdn::on_btnCdnCancel_clicked);
    connect(ui->btnNewAccount, &QPushButton::clicked, this, &DialogCdn::on_btnNewAccount_clicked);
}

DialogCdn::~DialogCdn()
{
    delete ui;
}

// The page is not owned and must outlive its use here. Without one, accounts are still stored but
// no combo entry is added.
void DialogCdn::setComboBoxCdnSelectInstance(CdnAccountPage* page)
{
    mMainPage = page;
}

void DialogCdn::cdnDidSelect(int kind)
{
    // Both Facebook kinds share one button, so the RTMP kind lights up Facebook's. The custom kind
    // matches no row and leaves all buttons unselected.
    const int painted = kind == PickerKind::CDN_TYPE_FACEBOOK_RTMP ? int(PickerKind::CDN_TYPE_FACEBOOK) : kind;
    for (int i = 0; i < ui->platforms.size(); ++i) {
        const PlatformButton& button = kPlatformButtons[i];
        ui->platforms[i]->setStyleSheet(buttonStyle(button.kind == painted ? button.selected : button.unselected));
    }
    // The custom server's picture stays; drawn disabled, its orange frame greys while a platform is picked.
    ui->customPicture->setEnabled(kind == PickerKind::CDN_TYPE_CUSTOM);
}

bool DialogCdn::isServerAvailable(int kind)
{
    return CdnReachability::isServerAvailable(kind);
}

void DialogCdn::showNetworkErrorDlg()
{
    CdnReachability::showNetworkErrorDlg();
}

// Keeps the URL and key for addFacebookRtmp(), which reads them once its dialog has returned.
void DialogCdn::onFacebookRTMPCallback(QString url, QString key)
{
    mFacebookRtmpUrl = url;
    mFacebookRtmpKey = key;
}

void DialogCdn::onLoginOtherCallback()
{
}

// Puts the controls into the same state as choosePlatform(), but leaves the selection and the
// button pictures alone.
void DialogCdn::cdnButtonPressed()
{
    ui->btnNewAccount->show();
    ui->edCdnServerUrl->setEnabled(false);
    ui->edCdnStreamingKey->setEnabled(false);
    ui->btnCdnLogin->setEnabled(true);
}

// Returning true stops an event here, and false lets it go on to the widget. Filters run before
// the widget's own handling, which drops mouse input while it is disabled; that is why a greyed
// field can still be pressed back to life.
bool DialogCdn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->edCdnServerUrl || watched == ui->edCdnStreamingKey) {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        // The press is consumed, so returnToCustom() has to enable and focus the field itself.
        returnToCustom(static_cast<QWidget*>(watched));
        return true;
    }
    if (watched == ui->btnNewAccount && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        // The cursor is set on the dialog, and the link shows it because it sets none of its own.
        setCursor(event->type() == QEvent::Enter ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return true;
    }
    return KivDialog::eventFilter(watched, event);
}

// A press on a field, enabled or not, goes back to the custom server.
void DialogCdn::returnToCustom(QWidget* field)
{
    // Only the pressed field is enabled; the other stays as it was until it gets a press of its
    // own. Text typed earlier is kept, so Next can be enabled at once if both fields still hold
    // some.
    ui->btnNewAccount->hide();
    mSelection = PickerKind::CDN_TYPE_CUSTOM;
    field->setEnabled(true);
    field->setFocus();
    cdnDidSelect(PickerKind::CDN_TYPE_CUSTOM);
    ui->btnCdnLogin->setEnabled(!ui->edCdnServerUrl->text().isEmpty() && !ui->edCdnStreamingKey->text().isEmpty());
}

void DialogCdn::on_edCdnServerUrl_textEdited(const QString& text)
{
    // The signal carries this field's new text, so only the other field has to be read. It fires
    // for the user's edits and not for setText().
    ui->btnCdnLogin->setEnabled(!text.isEmpty() && !ui->edCdnStreamingKey->text().isEmpty());
}

void DialogCdn::on_edCdnStreamingKey_textEdited(const QString& text)
{
    ui->btnCdnLogin->setEnabled(!text.isEmpty() && !ui->edCdnServerUrl->text().isEmpty());
}

// Common path of the platform buttons. Next is enabled whatever the fields hold, since a platform
// needs neither URL nor key, and the fields are disabled until one is pressed.
void DialogCdn::choosePlatform(int kind)
{
    cdnDidSelect(kind);
    mSelection = kind;
    ui->btnNewAccount->show();
    ui->edCdnServerUrl->setEnabled(false);
    ui->edCdnStreamingKey->setEnabled(false);
    ui->btnCdnLogin->setEnabled(true);
}

void DialogCdn::on_btnYoutube_clicked()
{
    choosePlatform(PickerKind::CDN_TYPE_YOUTUBE);
}

void DialogCdn::on_btnFacebook_clicked()
{
    choosePlatform(PickerKind::CDN_TYPE_FACEBOOK);
}

void DialogCdn::on_btnTwitch_clicked()
{
    choosePlatform(PickerKind::CDN_TYPE_TWITCH);
}

void DialogCdn::on_btnNiconico_clicked()
{
    choosePlatform(PickerKind::CDN_TYPE_NICONICO);
}

void DialogCdn::on_btnMixer_clicked()
{
    choosePlatform(PickerKind::CDN_TYPE_MIXER);
}

void DialogCdn::on_btnRestream_clicked()
{
    choosePlatform(PickerKind::CDN_TYPE_RESTREAM);
}

void DialogCdn::on_btnNewAccount_clicked()
{
    const QUrl page = registrationPage(mSelection);
    if (!page.isEmpty())
        QDesktopServices::openUrl(page);
}

void DialogCdn::on_btnCdnCancel_clicked()
{
    close();
}

void DialogCdn::on_btnCdnLogin_clicked()
{
    // The probe runs an event loop, so without this a second click on Next would start another
    // probe inside the first, and Cancel could close the dialog during the wait.
    ui->btnCdnLogin->setEnabled(false);
    ui->btnCdnCancel->setEnabled(false);
    if (!isServerAvailable(mSelection)) {
        ui->btnCdnLogin->setEnabled(true);
        ui->btnCdnCancel->setEnabled(true);
        // Closed before the modal error dialog opens, so that the picker does not stay on screen
        // behind it.
        close();
        showNetworkErrorDlg();
        return;
    }
    // The selection is read again: the buttons still act while the probe waits.
    switch (mSelection) {
    case PickerKind::CDN_TYPE_FACEBOOK_RTMP:
        addFacebookRtmp();
        break;
    case PickerKind::CDN_TYPE_YOUTUBE:
    case PickerKind::CDN_TYPE_FACEBOOK:
    case PickerKind::CDN_TYPE_TWITCH:
        // The kind itself is the result, so these enum values must stay equal to the codes the
        // caller expects: 1, 2 and 3.
        done(mSelection);
        break;
    case PickerKind::CDN_TYPE_RESTREAM:
        // Restream's code is written out and does not follow the enum.
        done(4);
        break;
    case PickerKind::CDN_TYPE_NICONICO:
        addNiconico();
        break;
    case PickerKind::CDN_TYPE_MIXER:
        addMixer();
        break;
    default:
        addCustom();
        break;
    }
    // QDialog rejects on close only while visible. After done() has hidden the dialog, the result
    // given there stands.
    close();
    ui->btnCdnLogin->setEnabled(true);
    ui->btnCdnCancel->setEnabled(true);
}

// With three accounts stored this selects index 2. It must follow insertCdnLoginGroupKey(), or it
// would pick the account that was last before.
void DialogCdn::selectLast()
{
    mStore->updateCurrentLoginCdnIndex(int(mStore->getCdnLoginGroupKeyList().size()) - 1);
}

void DialogCdn::addFacebookRtmp()
{
    // Hides the picker before the next dialog opens. If the picker runs in exec(), that call
    // returns only when this slot has finished, so its caller finds the account already stored.
    done(0);
    DialogCdnFacebookRTMP dialog(nullptr);
    dialog.initialFacebookRTMPData(this);
    if (KivTestAnswers::exec(dialog, "cdn-facebook-rtmp") == 0) {
        ui->btnCdnLogin->setEnabled(true);
        return;
    }
    const QString account = mStore->createFacebookRTMPLoginInfo(mFacebookRtmpUrl, mFacebookRtmpKey);
    mStore->insertCdnLoginGroupKey(account);
    selectLast();
    // Takes the lowest free number as the account's name: with 1 and 2 in use the loop stops at 3.
    // If 1 to 998 are all in use, 999 remains.
    QString suffix = QStringLiteral("999");
    for (int n = 1; n < 999; ++n) {
        if (!mStore->isCdnLoggedIn(PickerKind::CDN_TYPE_FACEBOOK_RTMP, QString::number(n))) {
            suffix = QString::number(n);
            break;
        }
    }
    mStore->updateFacebookRTMPCdnInfo(suffix, mFacebookRtmpUrl, mFacebookRtmpKey);
    if (mMainPage) {
        mMainPage->addCdnItemCallback(FACEBOOK);
        // The entry is added under the bare platform name and then renamed, for example to the
        // Facebook name followed by -3.
        mMainPage->renameCdnItemCallback(FACEBOOK + QLatin1Char('-') + suffix);
    }
}

// Hides the picker and hands the page to the sign-in dialog; nothing is stored in this method
// itself.
void DialogCdn::addNiconico()
{
    done(0);
    ui->btnCdnLogin->setEnabled(true);
    DialogCdnNiconicoLogin dialog(nullptr);
    dialog.initialNiconicoData(mMainPage);
    KivTestAnswers::exec(dialog, "cdn-niconico-login");
}

// A sign-in without an access token, user name or server stores nothing: such an account could
// never stream.
void DialogCdn::addMixer()
{
    done(0);
    // Null if the controller holds no Mixer client at index 3, which is treated like a failed
    // login.
    auto* mixer = qobject_cast<KIVCdnMixer*>(KIVCdnController::getInstance()->queryCdnInterface(3));
    if (!mixer || !mixer->login()) {
        qWarning() << Q_FUNC_INFO << "Mixer sign-in failed";
        return;
    }
    const QString user = mixer->getUserName();
    if (mixer->getAccessToken().isEmpty() || user.isEmpty() || mStore->isCdnLoggedIn(PickerKind::CDN_TYPE_MIXER, user)) {
        // Chooses the message. A user name already in the store gives the logged-in message, even
        // if the token is empty; an empty name, or an unknown one without a token, gives the
        // failure message.
        const bool known = !user.isEmpty() && mStore->isCdnLoggedIn(PickerKind::CDN_TYPE_MIXER, user);
        DialogCdnMessageBox box(nullptr);
        known ? box.showCdnLoggedInMsg() : box.showCdnLoginFailMsg();
        KivTestAnswers::exec(box, "cdn-message");
        mixer->reset();
        return;
    }
    // The best server comes first, then the first one in the list. If neither has an address the
    // method ends before anything is stored.
    QString server = mixer->getBestServer().serverUrl;
    if (server.isEmpty()) {
        QList<KivMixerServerInfo> servers;
        mixer->getServerList(servers);
        server = servers.isEmpty() ? QString() : servers.first().serverUrl;
    }
    if (server.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "Mixer named no ingest server";
        return;
    }
    // The store calls are ordered: create the account, append its key, select it. The token type
    // and refresh token follow because those calls name no account.
    const QString account = mStore->createMixerLoginInfo(user, server, mixer->getStreamKey(), mixer->getAccessToken());
    mStore->insertCdnLoginGroupKey(account);
    selectLast();
    mStore->updateMixerTokenType(mixer->getTokenType());
    mStore->updateCdnRefreshToken(mixer->getRefreshToken());
    if (mMainPage)
        mMainPage->addCdnItemCallback(MIXER + QLatin1Char('-') + user);
    ui->btnCdnLogin->setEnabled(true);
    // Opens after the account is in the store and in the page's list, so the user edits an
    // existing account.
    DialogCdnMixerEdit edit(nullptr);
    edit.initialMixerData(mMainPage);
    KivTestAnswers::exec(edit, "cdn-mixer-edit");
}

void DialogCdn::addCustom()
{
    // Stored before the edit dialog opens, so a cancelled edit has to undo it below.
    const QString account = mStore->createCustomLoginInfo(ui->edCdnServerUrl->text(), ui->edCdnStreamingKey->text());
    mStore->insertCdnLoginGroupKey(account);
    selectLast();
    if (mMainPage)
        mMainPage->addCdnItemCallback(CUSTOM);
    ui->btnCdnLogin->setEnabled(true);
    done(0);
    DialogCdnCustomEdit edit(nullptr);
    edit.initialCustomData(mMainPage, PickerKind::CDN_TYPE_CUSTOM);
    KivTestAnswers::exec(edit, "cdn-custom-edit");
    // An account already removed in the dialog must not be removed again here: the removal acts on
    // whichever account is selected by then, which would be a different one.
    if (edit.confirmed() || edit.accountRemoved())
        return;
    // Cancelled while adding: the new destination and its key are not kept.
    qInfo() << Q_FUNC_INFO << "custom destination not confirmed, removed";
    // Both ways remove the selected account, which selectLast() made the new one. The page also
    // has a combo entry to take away; without a page only the account goes.
    if (mMainPage)
        mMainPage->onRemoveCdnCallback();
    else
        CdnAccountRemoval::removeSelectedAccount();
}
