/*
 * Keeps the two account rows of the settings form in step with the login store and runs the
 * YouTube sign-in and removal. bind comes first: it finds the widgets, marks the buttons and fills
 * the rows. A click then leads to the removal dialog or to a sign-in, depending on the key cached
 * by the last updateCdnShareStatus. A completed sign-in or removal changes the store and the
 * capture page's list, then refreshes the rows so that the cached keys follow the store.
 */
#include "settings/SettingAccountsPanel.h"

#include "accounts/store/CdnStreamingManager.h"
#include "accounts/dialogs/DialogCdnLogout.h"
#include "accounts/signin/DialogCdnLogin.h"
#include "accounts/dialogs/DialogCdnMessageBox.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnYoutube.h"
#include "foundation/KivTestAnswers.h"
#include "models/PlatformConstants.h"
#include "settings/SettingFormLookup.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The function-local static is made on first use, and the returned reference lets setClientFactory
// replace it. An empty factory stands for the real client.
SettingAccountsPanel::ClientFactory& youtubeClientFactory()
{
    static SettingAccountsPanel::ClientFactory factory;
    return factory;
}

QString accountsText(const char* key)
{
    return QCoreApplication::translate("PageSetting", key);
}

// Which row a button serves, as the form's binding marks it.
constexpr int kYoutubeRow = 1;
// toInt() gives 0 for a property that was not set, so the YouTube mark has to stay non-zero to be
// told from an unmarked sender.
constexpr int kFacebookRow = 0;

} // namespace

SettingAccountsPanel::SettingAccountsPanel() = default;
SettingAccountsPanel::~SettingAccountsPanel() = default;

void SettingAccountsPanel::setClientFactory(ClientFactory factory)
{
    youtubeClientFactory() = std::move(factory);
}

void SettingAccountsPanel::bind(QWidget* root, CapturePageList list)
{
    captureList = std::move(list);
    youtube = {findFormWidget<QLineEdit>(root, "edYoutubeAccount"), findFormWidget<QLabel>(root, "labelSpaceYoutube"),
               findFormWidget<QPushButton>(root, "btnYoutubeAddandLogout")};
    facebook = {findFormWidget<QLineEdit>(root, "edFacebookAccount"), findFormWidget<QLabel>(root, "labelSpaceFacebook"),
                findFormWidget<QPushButton>(root, "btnFacebookAddandLogout")};
    for (const auto& [row, type] : {std::pair{&youtube, kYoutubeRow}, std::pair{&facebook, kFacebookRow}}) {
        if (row->name) {
            row->name->setReadOnly(true);
            row->name->setFocusPolicy(Qt::NoFocus);
        }
        if (!row->button)
            continue;
        row->button->setProperty("cdnLogoutType", type);
        connect(row->button, &QPushButton::clicked, this, &SettingAccountsPanel::showLogoutDialog);
    }
    updateCdnShareStatus();
}

// An empty key means no stored account: name and spacer are hidden and the button offers to add.
// Otherwise the button offers to remove.
void SettingAccountsPanel::showRow(Row& row, const QString& key)
{
    const bool stored = !key.isEmpty();
    if (row.spacer)
        row.spacer->setVisible(stored);
    if (row.name) {
        row.name->setText(stored ? CdnStreamingManager::getInstance()->getUserNameByKey(key) : QString());
        row.name->setVisible(stored);
    }
    if (row.button)
        row.button->setText(accountsText(stored ? "LAB_REMOVE" : "LAB_ADD"));
}

void SettingAccountsPanel::updateCdnShareStatus()
{
    CdnStreamingManager* store = CdnStreamingManager::getInstance();
    facebookKey = store->getFirstFacebookLoginKey();
    showRow(facebook, facebookKey);
    // The key is kept because a click and logoutYoutube act on the account last shown in the row.
    youtubeKey = store->getFirstYoutubeLoginKey();
    showRow(youtube, youtubeKey);
}

void SettingAccountsPanel::showLogoutDialog()
{
    // The button stays off while a dialog or the sign-in is running, so a second click cannot
    // start another. The early returns of addYoutubeAccount come back here too, and the button is
    // switched on again.
    if (youtube.button)
        youtube.button->setEnabled(false);
    const QObject* clicked = sender();
    if (clicked && clicked->property("cdnLogoutType").toInt() == kYoutubeRow) {
        if (!youtubeKey.isEmpty()) {
            DialogCdnLogout dialog(nullptr);
            dialog.setParentByShareRemoveMode(this, YOUTUBE);
            KivTestAnswers::exec(dialog, "youtube-remove");
        } else {
            addYoutubeAccount();
        }
    }
    if (youtube.button)
        youtube.button->setEnabled(true);
}

// Signs in with a client of its own, which lives as long as this call.
void SettingAccountsPanel::addYoutubeAccount()
{
    std::unique_ptr<KIVCdnYoutube> client = youtubeClientFactory() ? youtubeClientFactory()() : std::make_unique<KIVCdnYoutube>();
    // The sign-in ends by itself after the sign-in bound when the browser never answers.
    const int cancels = DialogCdnLogin::cancelCount();
    if (!client->login()) {
        qInfo() << Q_FUNC_INFO << "the sign-in ended without tokens";
        // One the user ended in the Login box needs no word; any other failure is told.
        if (DialogCdnLogin::cancelCount() == cancels) {
            DialogCdnMessageBox message(nullptr);
            message.showCdnLoginFailMsg();
            KivTestAnswers::exec(message, "youtube-failed");
        }
        return;
    }
    // The flag is a local taken by reference, so the answer is expected within the call. Without
    // one, the steps below go by the email the client holds.
    bool done = false;
    client->requestStreamingData([&done](bool, int) { done = true; });
    if (!done)
        qWarning() << Q_FUNC_INFO << "the streaming data request returned without its answer";
    const QString userName = client->getEmail();
    CdnStreamingManager* store = CdnStreamingManager::getInstance();
    // The email identifies the account, so one that is stored already is reported and not added
    // twice.
    if (store->isCdnLoggedIn(CdnStreamingManager::CDN_TYPE_YOUTUBE, userName)) {
        DialogCdnMessageBox message(nullptr);
        message.showCdnLoggedInMsg();
        KivTestAnswers::exec(message, "youtube-listed");
        return;
    }
    if (userName.isEmpty()) {
        qInfo() << Q_FUNC_INFO << "User name is empty";
        DialogCdnMessageBox message(nullptr);
        message.showCdnLoginFailMsg();
        KivTestAnswers::exec(message, "youtube-failed");
        return;
    }
    qDebug() << "Insert Youtube Account to Settings: " << userName << client->getServerUrl();
    const QString key =
        store->createYoutubeLoginInfo(userName, client->getServerUrl(), client->getStreamKey(), client->getAccessToken());
    store->insertCdnLoginGroupKey(key);
    // The new key is taken to be the last in the list: with two stored before, the third gets
    // index 2. The refresh token call names no account, so it comes after the new entry is made
    // current.
    store->updateCurrentLoginCdnIndex(store->getCdnLoginGroupKeyList().size() - 1);
    store->updateCdnRefreshToken(client->getRefreshToken());
    if (captureList.add)
        captureList.add(YOUTUBE + QLatin1Char('-') + userName);
    updateCdnShareStatus();
}

// The capture page's list loses the entry while the account still exists, then the store drops it.
void SettingAccountsPanel::logoutYoutube()
{
    CdnStreamingManager* store = CdnStreamingManager::getInstance();
    // The position has to be asked for before deleteCdnLoginByKey changes the login order.
    if (captureList.remove)
        captureList.remove(store->getFirstYoutubeLoginKeyIndex());
    store->deleteCdnLoginByKey(youtubeKey);
    // The shared client forgets the removed account's tokens.
    if (auto* shared = qobject_cast<KIVCdnYoutube*>(KIVCdnController::getInstance()->queryCdnInterface(0)))
        shared->reset();
    // Another stored YouTube account, if there is one, now becomes the first and fills the row.
    updateCdnShareStatus();
}
