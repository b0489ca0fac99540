// The destination row of the stream tab: adding accounts through the platform picker and the
// platform sign-in, editing and removing them, and selecting one.
#include "capture/MainPage.h"

#include "accounts/CdnAccountRemoval.h"
#include "accounts/CdnStreamingManager.h"
#include "accounts/DialogCdn.h"
#include "accounts/DialogCdnCustomEdit.h"
#include "accounts/DialogCdnFacebookEdit.h"
#include "accounts/DialogCdnLogout.h"
#include "accounts/DialogCdnMessageBox.h"
#include "accounts/DialogCdnMixerEdit.h"
#include "accounts/DialogCdnNiconicoEdit.h"
#include "accounts/DialogCdnTwitchEdit.h"
#include "accounts/KIVCdnController.h"
#include "accounts/KIVCdnFacebook.h"
#include "accounts/KIVCdnMixer.h"
#include "accounts/OauthSession.h"
#include "controls/CaptureAccountPage.h"
#include "controls/OutputMessages.h"
#include "foundation/KivTestAnswers.h"
#include "models/PlatformConstants.h"
#include "ui/KivMessageDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>

namespace {

// The total wait for a client and the longest single slice of event handling within it. The total
// is checked between slices, so a wait can end somewhat after 5000 ms.
constexpr int kCompletionWaitMs = 5000;
constexpr int kCompletionStepMs = 100;
// What the Facebook client holds as its key until a stream key was really given.
const QString kFacebookKeyPlaceholder = QStringLiteral("facebook-StreamKey");

CdnStreamingManager* accounts()
{
    return CdnStreamingManager::getInstance();
}

// Reads a payload value as text whatever its JSON type, so a numeric id comes out as digits. A key
// that is not there gives a null string, which the callers see as empty and storeAccount sees as
// "no refresh token".
QString text(const QJsonObject& payload, const char* key)
{
    return payload.value(QLatin1String(key)).toVariant().toString();
}

void showLoggedInMessage()
{
    DialogCdnMessageBox box(nullptr);
    box.showCdnLoggedInMsg();
    KivTestAnswers::exec(box, "cdn-logged-in");
}

void showLoginFailMessage()
{
    DialogCdnMessageBox box(nullptr);
    box.showCdnLoginFailMsg();
    KivTestAnswers::exec(box, "cdn-login-fail");
}

// Waits for a client's completion, handling events, at most kCompletionWaitMs.
bool waitForClient(const bool& done)
{
    // The caller's flag is taken by reference: its completion callback sets it while processEvents
    // runs, and the loop sees the change at its next test. The return value is false when the time
    // ran out first.
    QElapsedTimer waited;
    waited.start();
    while (!done && waited.elapsed() < kCompletionWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kCompletionStepMs);
    return done;
}

// Indexed directly by the picker's result. Entry 0 is a filler, since results start at 1.
const char* const kNextPlatform[] = {"", "Next is Youtube", "Next is Facebook", "Next is Twitch", "Next is Restream"};

} // namespace

// Made at first use and owned by m_accountPage. The dialogs get the bare pointer and must not
// delete it.
CdnAccountPage* MainPage::accountPage()
{
    if (!m_accountPage)
        m_accountPage = std::make_unique<CaptureAccountPage>(*this);
    return m_accountPage.get();
}

void MainPage::selectStreamQuality(int index)
{
    if (m_cbStreamQuality)
        m_cbStreamQuality->setCurrentIndex(index);
}

// ---- Adding

void MainPage::onBtnAddCdnClicked()
{
    // The button stays off for the picker and the sign-in, so a second sign-in cannot be started
    // from it meanwhile. It comes back here when the picker gives no platform, otherwise at the
    // end of onCdnLoginResult.
    if (m_btnAddCdn)
        m_btnAddCdn->setEnabled(false);
    // 0 stands for "no platform chosen". A picker result outside 1 to 4, such as a plain cancel,
    // leaves it so. The inner block destroys the picker before the sign-in starts.
    int platform = 0;
    {
        DialogCdn picker(nullptr);
        picker.setWindowModality(Qt::ApplicationModal);
        picker.setComboBoxCdnSelectInstance(accountPage());
        picker.setModal(true);
        const int result = KivTestAnswers::exec(picker, "cdn-picker");
        if (result >= 1 && result <= 4) {
            platform = result;
            qInfo() << kNextPlatform[result];
        }
    }
    if (platform == 0) {
        if (m_btnAddCdn)
            m_btnAddCdn->setEnabled(true);
        return;
    }
    // The platform number is captured in the handler, as the signal carries just a result and a
    // payload. The queued connection makes the handler run from the event loop and not inside the
    // signal's emission, which matters because the sign-in steps open modal dialogs.
    OauthSession session(platform);
    connect(&session, &OauthSession::loginResult, this,
            [this, platform](int result, const QJsonObject& payload) { onCdnLoginResult(platform, result, payload); },
            Qt::QueuedConnection);
    session.start();
}

void MainPage::onCdnLoginResult(int platform, int result, const QJsonObject& payload)
{
    qInfo() << "----" << "Result" << result;
    // Acts on the payload only: a failed step may still bring one, an empty one brings nothing.
    if (!payload.isEmpty() && platform >= 1 && platform <= 4) {
        qInfo() << "Now we can deal with payload" << platform;
        using SignIn = bool (MainPage::*)(const QJsonObject&);
        // The order must match the platform numbers of the picker and kNextPlatform: platform 3,
        // for instance, takes entry 2, signInTwitch. The range test above keeps the index within
        // the table. The sign-in's return value is not used here, as the steps show their own
        // messages.
        static constexpr SignIn kSignIns[] = {&MainPage::signInYoutube, &MainPage::signInFacebook,
                                              &MainPage::signInTwitch, &MainPage::signInRestream};
        (this->*kSignIns[platform - 1])(payload);
    }
    // Reached after the sign-in step and its modal dialogs have returned, and also when there was
    // no payload, so the button does not stay off after a failed sign-in.
    if (m_btnAddCdn)
        m_btnAddCdn->setEnabled(true);
}

// The new account is appended to the login order, selected, and gets its combo entry.
void MainPage::storeAccount(const QString& groupKey, const QString& refreshToken, const QString& entry)
{
    // The order counts. The key goes in first, so that size() - 1 is its position: with two
    // accounts stored before, the list holds three keys and index 2 is selected. The refresh token
    // call names no account and so relies on that selection, as does addCdnItemCallback, which
    // reads the current account's type.
    accounts()->insertCdnLoginGroupKey(groupKey);
    accounts()->updateCurrentLoginCdnIndex(accounts()->getCdnLoginGroupKeyList().size() - 1);
    // A null token means the platform gave none, and nothing is written. The test is for null, not
    // empty: an empty string that is not null would still be stored.
    if (!refreshToken.isNull())
        accounts()->updateCdnRefreshToken(refreshToken);
    addCdnItemCallback(entry);
}

// Nothing is stored until the checks have passed: an access token must be there, the account must
// not be logged in already, and the user name must not be empty. False means that a message was
// shown and the accounts are unchanged.
bool MainPage::signInYoutube(const QJsonObject& payload)
{
    const QString accessToken = text(payload, "access token");
    if (accessToken.isEmpty()) {
        showLoginFailMessage();
        return false;
    }
    const QString userName = text(payload, "user name");
    if (accounts()->isCdnLoggedIn(CdnStreamingManager::CDN_TYPE_YOUTUBE, userName)) {
        showLoggedInMessage();
        return false;
    }
    if (userName.isEmpty()) {
        showLoginFailMessage();
        return false;
    }
    qDebug() << "Insert Youtube Account to Settings: " << userName;
    const QString key = accounts()->createYoutubeLoginInfo(userName, text(payload, "stream url"),
                                                           text(payload, "stream key"), accessToken);
    storeAccount(key, text(payload, "refresh token"), YOUTUBE + QLatin1Char('-') + userName);
    return true;
}

// Besides the user name a user id is required, because the later stream key request is made for
// that id and onBtnEditCdnClicked refuses an account without one.
bool MainPage::signInFacebook(const QJsonObject& payload)
{
    const QString userName = text(payload, "user name");
    if (accounts()->isCdnLoggedIn(CdnStreamingManager::CDN_TYPE_FACEBOOK, userName)) {
        showLoggedInMessage();
        return false;
    }
    if (userName.isEmpty() || text(payload, "user id").isEmpty()) {
        showLoginFailMessage();
        return false;
    }
    // The account object uses the payload's key names except for one: the payload's "access token"
    // is stored as "token".
    QJsonObject account;
    account.insert(QStringLiteral("user name"), userName);
    account.insert(QStringLiteral("stream url"), text(payload, "stream url"));
    account.insert(QStringLiteral("stream key"), text(payload, "stream key"));
    account.insert(QStringLiteral("token"), text(payload, "access token"));
    account.insert(QStringLiteral("user id"), text(payload, "user id"));
    storeAccount(accounts()->createFacebookLoginInfo(account), text(payload, "refresh token"),
                 FACEBOOK + QLatin1Char('-') + userName);
    // Must follow storeAccount: the dialog's title, description and privacy are read from the
    // current account, and a new stream key is written to it. The payload still supplies the
    // identity, token, key and address.
    editFacebookStream(true, payload);
    return true;
}

bool MainPage::signInTwitch(const QJsonObject& payload)
{
    qInfo() << "Add account for Twitch";
    const QString accessToken = text(payload, "access token");
    // This case ends without a message, while a missing profile, stream key or server address
    // further down shows the login failure.
    if (accessToken.isEmpty())
        return false;
    const QString streamKey = text(payload, "stream key");
    const QString userProfile = text(payload, "user profile");
    if (accounts()->isCdnLoggedIn(CdnStreamingManager::CDN_TYPE_TWITCH, userProfile)) {
        showLoggedInMessage();
        return false;
    }
    const QJsonArray servers = payload.value(QStringLiteral("server list")).toArray();
    qInfo() << "server list size" << servers.size();
    // The first server of the list is taken as the account's address. With an empty list the
    // address stays null, and the check below turns that into a login failure before anything is
    // stored.
    const QString serverUrl = servers.isEmpty() ? QString() : text(servers.first().toObject(), "url");
    if (userProfile.isEmpty() || streamKey.isEmpty() || serverUrl.isEmpty()) {
        showLoginFailMessage();
        return false;
    }
    // The null string in the refresh token's place makes storeAccount skip the token update.
    storeAccount(accounts()->createTwitchLoginInfo(userProfile, serverUrl, streamKey, accessToken), QString(),
                 TWITCH + QLatin1Char('-') + userProfile);
    // Opened after the account is stored and selected, so the dialog starts with the new account
    // as the current one. The account stays stored however the dialog ends.
    DialogCdnTwitchEdit dialog(nullptr);
    dialog.initialtTwitchData(accountPage());
    KivTestAnswers::exec(dialog, "cdn-twitch-edit");
    return true;
}

bool MainPage::signInRestream(const QJsonObject& payload)
{
    const QString userName = text(payload, "user name");
    if (accounts()->isCdnLoggedIn(CdnStreamingManager::CDN_TYPE_RESTREAM, userName)) {
        showLoggedInMessage();
        return false;
    }
    qInfo() << Q_FUNC_INFO << userName;
    const QString key = accounts()->createRestreamioLoginInfo(userName, text(payload, "stream url"),
                                                              text(payload, "stream key"), text(payload, "access token"));
    // The combo entry has the same form for the platforms added here: the platform constant, a
    // hyphen, then the user name.
    storeAccount(key, text(payload, "refresh token"), RESTREAM + QLatin1Char('-') + userName);
    return true;
}

// ---- Facebook stream settings, after adding and when editing

void MainPage::editFacebookStream(bool adding, const QJsonObject& payload)
{
    // The identity, token, stream key and address come from the payload when adding and from the
    // current account when editing. The title, description and privacy come from the current
    // account in both cases, so the account to edit must be selected before the call.
    const QString userId = adding ? text(payload, "user id") : accounts()->getFacebookUserId();
    DialogCdnFacebookEdit dialog(nullptr);
    dialog.setTitle(accounts()->getFacebookTitle());
    dialog.setDescription(accounts()->getFacebookDesc());
    dialog.setUserName(adding ? text(payload, "user name") : accounts()->getFacebookUserName());
    dialog.setPrivacy(accounts()->getFacebookPrivacyIndex());
    KIVCdnFacebook client(nullptr);
    client.userInfo.accountId = userId;
    client.userInfo.userName = adding ? text(payload, "user name") : accounts()->getFacebookUserName();
    client.userInfo.accessToken = adding ? text(payload, "access token") : accounts()->getCdnToken();
    client.userInfo.streamKey = adding ? text(payload, "stream key") : accounts()->getCurrentCdnStreamKey();
    client.userInfo.streamUrl = adding ? text(payload, "stream url") : accounts()->getCurrentCdnServerUrl();
    // The handlers below use these locals by reference. That holds because the dialog runs modally
    // within this function. The logout handler merely notes the wish and closes the dialog; the
    // removal waits until exec has returned, so the account is not taken away under an open
    // dialog.
    bool signOut = false;
    connect(&dialog, &DialogCdnFacebookEdit::logout, &dialog, [&signOut, &dialog] {
        signOut = true;
        dialog.close();
    });
    connect(&dialog, &DialogCdnFacebookEdit::updateStreamingInfo, &dialog,
            [&client, &dialog, userId](const QString& title, const QString& description, int privacy) {
                bool done = false;
                // The answer comes through the callback, so the handler waits with events running
                // and then reads the key from the client. When the wait runs out, the code goes on
                // with what the client holds at that time.
                client.requestStreamKeyByParams(description, title, privacy, userId, [&done](bool ok, int code) {
                    qInfo() << "Result: " << ok << "Code: " << code;
                    done = true;
                });
                waitForClient(done);
                qDebug() << "cdnStreamingManager->updateCurrentCdnStreamKey()";
                // Stored whatever the request's result was, so the user's text is not lost when no
                // key comes back. The stream key is the part that depends on the answer.
                accounts()->updateFacebookStreamInfo(title, description, privacy);
                // A failed request leaves the placeholder or nothing: the stored key stays.
                const QString key = client.userInfo.streamKey;
                if (!key.isEmpty() && key != kFacebookKeyPlaceholder)
                    accounts()->updateCurrentCdnStreamKey(key);
                else
                    qWarning() << "no stream key came back, the stored key stays";
                dialog.close();
            });
    KivTestAnswers::exec(dialog, "cdn-facebook-edit");
    // The removal acts on the selected account, which is the one this dialog was opened for.
    if (signOut)
        onRemoveCdnCallback();
}

// ---- Editing

// The stored Mixer tokens refreshed; false, with nothing sent, when a stored value is missing.
bool MainPage::refreshMixerAccount()
{
    const QString token = accounts()->getCdnToken();
    const QString tokenType = accounts()->getMixerTokenType();
    const QString refreshToken = accounts()->getCdnRefreshToken();
    // The cast gives null when the controller has no client at this number or one of another type.
    // That counts as a missing sign-in, like an empty stored value.
    auto* mixer = qobject_cast<KIVCdnMixer*>(KIVCdnController::getInstance()->queryCdnInterface(3));
    if (token.isEmpty() || tokenType.isEmpty() || refreshToken.isEmpty() || !mixer) {
        qWarning() << Q_FUNC_INFO << "the Mixer account has no stored sign-in";
        return false;
    }
    // The client comes from the shared controller, so it is given the current account's token and
    // type before the refresh.
    mixer->setMixerAccessToken(token, tokenType);
    mixer->refreshMixerToken(refreshToken);
    // What the client holds after the refresh call is written back to the current account: access
    // token, type and refresh token together, so that the three stay a matching set for the next
    // refresh. True tells the caller that the refresh was asked for.
    accounts()->updateCdnToken(mixer->getAccessToken());
    accounts()->updateMixerTokenType(mixer->getTokenType());
    accounts()->updateCdnRefreshToken(mixer->getRefreshToken());
    return true;
}

void MainPage::onBtnEditCdnClicked()
{
    // The current account's type picks the dialog. Custom and Facebook RTMP accounts share one,
    // which is told the type. Youtube and Restream end in the default branch with nothing to edit;
    // addCdnItemCallback and onCbCdnChanged keep the edit button off for them.
    switch (accounts()->getCurrentCdnType()) {
    case CdnStreamingManager::CDN_TYPE_CUSTOM:
    case CdnStreamingManager::CDN_TYPE_FACEBOOK_RTMP: {
        DialogCdnCustomEdit dialog(nullptr);
        dialog.initialCustomData(accountPage(), accounts()->getCurrentCdnType());
        KivTestAnswers::exec(dialog, "cdn-custom-edit");
        break;
    }
    case CdnStreamingManager::CDN_TYPE_FACEBOOK:
        // Without a user id the stream key request has nobody to be made for, so the user gets the
        // login failure message and no dialog.
        if (accounts()->getFacebookUserId().isEmpty()) {
            showLoginFailMessage();
            break;
        }
        editFacebookStream(false, QJsonObject());
        break;
    case CdnStreamingManager::CDN_TYPE_TWITCH: {
        DialogCdnTwitchEdit dialog(nullptr);
        dialog.initialtTwitchData(accountPage());
        KivTestAnswers::exec(dialog, "cdn-twitch-edit");
        break;
    }
    case CdnStreamingManager::CDN_TYPE_NICONICO: {
        DialogCdnNiconicoEdit dialog(nullptr);
        dialog.initialNiconicoData(accountPage());
        KivTestAnswers::exec(dialog, "cdn-niconico-edit");
        break;
    }
    case CdnStreamingManager::CDN_TYPE_MIXER: {
        // The tokens are refreshed before the dialog opens, so it starts from the values just
        // written back.
        if (!refreshMixerAccount()) {
            showLoginFailMessage();
            break;
        }
        DialogCdnMixerEdit dialog(nullptr);
        dialog.initialMixerData(accountPage());
        KivTestAnswers::exec(dialog, "cdn-mixer-edit");
        break;
    }
    default:
        break;
    }
}

// ---- Removing

void MainPage::onBtnRemoveCdnClicked()
{
    // With no account there is nothing to choose from, so no dialog appears. Nothing is removed in
    // this method itself: the dialog gets the account page to work through.
    if (accounts()->getCdnLoginUserNameList().isEmpty())
        return;
    DialogCdnLogout dialog(nullptr);
    dialog.setParentByRemoveMode(accountPage());
    KivTestAnswers::exec(dialog, "cdn-remove");
}

void MainPage::onRemoveCdnCallback()
{
    // Comes first, while the store still points at the account to remove; the index changes below
    // would aim it at another one. The result tells whether the platform confirmed the sign-out.
    // The local account is treated as removed either way.
    const bool signedOut = CdnAccountRemoval::removeSelectedAccount();
    if (m_cbCdnSelect) {
        m_cbCdnSelect->removeItem(m_cbCdnSelect->currentIndex());
        m_cbCdnSelect->setCurrentIndex(0);
    }
    // Set here as well, so that the store points at the first account even when there is no combo.
    // With accounts A, B and C and B removed, both the combo and the store end at A.
    accounts()->updateCurrentLoginCdnIndex(0);
    reapplyPreviewState();
    // A confirmed sign-out needs no message. Otherwise the warning comes last, after the combo,
    // store and preview have been brought up to date.
    if (signedOut)
        return;
    KivMessageDialog dialog(KIV_MESSAGE_WARNING, OutputMessages::text("LAB_REMOVE_ACCOUNT", "Account Removed"),
                            OutputMessages::text("LAB_MSG_SIGN_OUT_NOT_CONFIRMED",
                                                 "The account was removed, but the platform did not confirm the "
                                                 "sign-out and may keep the sign-in."),
                            OutputMessages::text("LAB_OK", "OK"), QString(), nullptr);
    KivTestAnswers::exec(dialog, "cdn-signout-unconfirmed");
}

// ---- The combo

void MainPage::reapplyPreviewState()
{
    // Applies the present preview state again after the accounts changed. The multiple mode also
    // needs its sources resized by the settings. In a mode other than these two nothing happens.
    if (m_previewMode == PREVIEW_MODE_MULTIPLE) {
        changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, true);
        resizeMiltipleAVSourceBySetting();
    } else if (m_previewMode == PREVIEW_MODE_SINGLE) {
        changeState(PREVIEW_MODE_SINGLE, KIV_UI_STATE_PREVIEW, true);
    }
}

void MainPage::addCdnItemCallback(QString name)
{
    if (!m_cbCdnSelect)
        return;
    m_cbCdnSelect->addItem(QIcon(), name);
    // The new entry is the last one, at the same position as the key storeAccount appended, so a
    // combo index can serve as an account index.
    m_cbCdnSelect->setCurrentIndex(m_cbCdnSelect->count() - 1);
    if (m_btnStream)
        m_btnStream->setEnabled(true);
    reapplyPreviewState();
    const int type = accounts()->getCurrentCdnType();
    // The type is that of the current account, so the caller must have selected the new one in the
    // store already.
    if (m_btnEditCdn)
        m_btnEditCdn->setEnabled(type != CdnStreamingManager::CDN_TYPE_YOUTUBE &&
                                 type != CdnStreamingManager::CDN_TYPE_RESTREAM);
}

void MainPage::renameCdnItemCallback(QString name)
{
    if (m_cbCdnSelect)
        m_cbCdnSelect->setItemText(m_cbCdnSelect->currentIndex(), name);
}

void MainPage::onCbCdnChanged(int index)
{
    // The selection is stored first, because the encoder, quality and type calls that follow name
    // no account and answer for the current one. Done later, they would show the previous
    // account's values.
    accounts()->updateCurrentLoginCdnIndex(index);
    if (m_cbStremingVideoEncoder)
        m_cbStremingVideoEncoder->setCurrentIndex(accounts()->getCurrentVideoEncordIndex());
    // The quality list is filled for the new account before its stored quality index is applied to
    // the buttons.
    fillStreamQualities();
    const CdnStreamingQualityInfo info = accounts()->getCurrentCdnSQInfo();
    if (!info.label.isEmpty())
        showStreamSummary(info);
    setStreamQualityButtons(accounts()->getCurrentCdnSQIndex());
    const int type = accounts()->getCurrentCdnType();
    // These two types cannot be edited, and the early return also skips the chat room call at the
    // end.
    if (type == CdnStreamingManager::CDN_TYPE_YOUTUBE || type == CdnStreamingManager::CDN_TYPE_RESTREAM) {
        if (m_btnEditCdn)
            m_btnEditCdn->setEnabled(false);
        return;
    }
    if (m_btnEditCdn)
        m_btnEditCdn->setEnabled(m_cbCdnSelect && m_cbCdnSelect->count() > 0);
    showChatRoom(false);
}
