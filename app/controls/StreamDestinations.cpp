// The destination row of the stream tab: adding destinationAccounts through the platform picker and the
// platform sign-in, editing and removing them, and selecting one.
#include "controls/StreamDestinations.h"
#include "controls/RecordStreamPanel.h"

#include "media/KivMediaController.h"
#include "media/KivMediaGraph.h"
#include "ui/CaptureStateMachine.h"

#include "accounts/dialogs/CdnAccountRemoval.h"
#include "accounts/store/CdnStreamingManager.h"
#include "accounts/dialogs/DialogCdn.h"
#include "accounts/dialogs/DialogCdnCustomEdit.h"
#include "accounts/dialogs/DialogCdnFacebookEdit.h"
#include "accounts/dialogs/DialogCdnLogout.h"
#include "accounts/dialogs/DialogCdnMessageBox.h"
#include "accounts/dialogs/DialogCdnMixerEdit.h"
#include "accounts/dialogs/DialogCdnNiconicoEdit.h"
#include "accounts/dialogs/DialogCdnTwitchEdit.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnFacebook.h"
#include "accounts/clients/KIVCdnMixer.h"
#include "accounts/signin/OauthSession.h"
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

#include <memory>

namespace {

// A wait for a client lasts about 5 seconds at most. kDestinationStepMs bounds one round of event
// handling at 100 ms; it is no pause, since processEvents returns once no event is pending.
constexpr int kDestinationWaitMs = 5000;
constexpr int kDestinationStepMs = 100;
// What the Facebook client holds as its key until a stream key was really given.
const QString kDestinationKeyPlaceholder = QStringLiteral("facebook-StreamKey");

CdnStreamingManager* destinationAccounts()
{
    return CdnStreamingManager::getInstance();
}

// Goes through QVariant so that a number becomes text too: an id sent as 42 gives "42", where
// QJsonValue::toString would give an empty string. A missing key gives a null string, which
// storeAccount tells apart from an empty one.
QString payloadText(const QJsonObject& payload, const char* key)
{
    return payload.value(QLatin1String(key)).toVariant().toString();
}

void showAccountListedMessage()
{
    DialogCdnMessageBox box(nullptr);
    box.showCdnLoggedInMsg();
    KivTestAnswers::exec(box, "cdn-logged-in");
}

void showAccountFailMessage()
{
    DialogCdnMessageBox box(nullptr);
    box.showCdnLoginFailMsg();
    KivTestAnswers::exec(box, "cdn-login-fail");
}

// Waits for a client's completion, handling events, at most kDestinationWaitMs.
bool waitForDestinationClient(const bool& done)
{
    // done refers to the caller's flag, set by a callback that can run inside processEvents;
    // without handling events here it might not change at all. The flag itself is returned, so
    // false means the time ran out.
    QElapsedTimer waited;
    waited.start();
    while (!done && waited.elapsed() < kDestinationWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kDestinationStepMs);
    return done;
}

// Indexed by the platform number, 1 to 4, with an empty entry for 0, which stands for no choice.
// The order matches kSignIns, which starts at platform 1.
const char* const kDestinationNextPlatform[] = {"", "Next is Youtube", "Next is Facebook", "Next is Twitch", "Next is Restream"};

} // namespace

// Keeps references, so the host and the form must outlive this object.
StreamDestinations::StreamDestinations(RecordStreamPanelHost& host, const RecordStreamForm& form)
    : m_host(host)
    , m_form(form)
{
}

void StreamDestinations::selectStreamQuality(int index)
{
    if (m_form.cbStreamQuality)
        m_form.cbStreamQuality->setCurrentIndex(index);
}

// ---- Adding

void StreamDestinations::onBtnAddCdnClicked()
{
    // Stays off during the picker and the sign-in, so that a second sign-in cannot be started from
    // it meanwhile. It comes back on below when no platform was picked, or in onCdnLoginResult.
    if (m_form.btnAddCdn)
        m_form.btnAddCdn->setEnabled(false);
    int platform = 0;
    {
        // The inner block destroys the picker before the sign-in starts.
        DialogCdn picker(nullptr);
        picker.setWindowModality(Qt::ApplicationModal);
        picker.setComboBoxCdnSelectInstance(m_host.accountPage());
        picker.setModal(true);
        const int result = KivTestAnswers::exec(picker, "cdn-picker");
        // Results 1 to 4 are platform numbers; another value, such as 0 from a rejected dialog,
        // leaves platform at 0 and ends the action.
        if (result >= 1 && result <= 4) {
            platform = result;
            qInfo() << kDestinationNextPlatform[result];
        }
    }
    if (platform == 0) {
        if (m_form.btnAddCdn)
            m_form.btnAddCdn->setEnabled(true);
        return;
    }
    signInTo(platform);
}

// The session's results arrive queued; after the last of them, a sign-in that brought nothing to
// store and that the user did not end tells the user it failed.
void StreamDestinations::signInTo(int platform)
{
    // Shared by the two queued lambdas, which may run after this function has returned and its
    // locals are gone.
    auto brought = std::make_shared<bool>(false);
    OauthSession session(platform);
    // The receiver is this object and not the session, so results still waiting in the queue are
    // delivered after the session is destroyed.
    connect(&session, &OauthSession::loginResult, this,
            [this, platform, brought](int result, const QJsonObject& payload) {
                *brought = *brought || !payload.isEmpty();
                onCdnLoginResult(platform, result, payload);
            },
            Qt::QueuedConnection);
    session.start();
    // Copied out while the session exists, because the lambda below runs later.
    const bool canceled = session.canceledByUser();
    // Posted to the same object as the results, so it runs after them. With two empty payloads
    // brought stays false and the failure message appears; a single non-empty one sets it, and
    // this message is left out.
    QMetaObject::invokeMethod(
        this,
        [brought, canceled, platform] {
            if (*brought || canceled)
                return;
            qWarning() << "StreamDestinations" << "the sign-in to platform" << platform << "brought nothing";
            showAccountFailMessage();
        },
        Qt::QueuedConnection);
}

void StreamDestinations::onCdnLoginResult(int platform, int result, const QJsonObject& payload)
{
    qInfo() << "----" << "Result" << result;
    // Acts on the payload only: a failed step may still bring one, an empty one brings nothing.
    if (!payload.isEmpty() && platform >= 1 && platform <= 4) {
        qInfo() << "Now we can deal with payload" << platform;
        using SignIn = bool (StreamDestinations::*)(const QJsonObject&);
        // Platform numbers start at 1, so 3 picks entry 2, signInTwitch. The entries must stay in
        // the order of kDestinationNextPlatform.
        static constexpr SignIn kSignIns[] = {&StreamDestinations::signInYoutube, &StreamDestinations::signInFacebook,
                                              &StreamDestinations::signInTwitch, &StreamDestinations::signInRestream};
        (this->*kSignIns[platform - 1])(payload);
    }
    // Reached with an empty payload too. After a sign-in it runs once the dialogs opened there
    // have returned, so the button does not come back on while one of them is open.
    if (m_form.btnAddCdn)
        m_form.btnAddCdn->setEnabled(true);
}

// The new account is appended to the login order, selected, and gets its combo entry.
void StreamDestinations::storeAccount(const QString& groupKey, const QString& refreshToken, const QString& entry)
{
    destinationAccounts()->insertCdnLoginGroupKey(groupKey);
    // The newest key is the last one: with 2 accounts before, the index becomes 2. It is set
    // before the token is written, because updateCdnRefreshToken names no account, and before
    // addCdnItemCallback, which asks for the current account's type.
    destinationAccounts()->updateCurrentLoginCdnIndex(destinationAccounts()->getCdnLoginGroupKeyList().size() - 1);
    // signInTwitch passes a null string, which writes nothing; an empty but non-null token would
    // be written.
    if (!refreshToken.isNull())
        destinationAccounts()->updateCdnRefreshToken(refreshToken);
    addCdnItemCallback(entry);
}

// The checks go from token to duplicate to empty name, each ending with a message and nothing
// stored. Accounts are told apart by type and user name, so the same name on another platform is
// no duplicate.
bool StreamDestinations::signInYoutube(const QJsonObject& payload)
{
    const QString accessToken = payloadText(payload, "access token");
    if (accessToken.isEmpty()) {
        showAccountFailMessage();
        return false;
    }
    const QString userName = payloadText(payload, "user name");
    if (destinationAccounts()->isCdnLoggedIn(CdnStreamingManager::CDN_TYPE_YOUTUBE, userName)) {
        showAccountListedMessage();
        return false;
    }
    if (userName.isEmpty()) {
        showAccountFailMessage();
        return false;
    }
    qDebug() << "Insert Youtube Account to Settings: " << userName;
    const QString key = destinationAccounts()->createYoutubeLoginInfo(userName, payloadText(payload, "stream url"),
                                                           payloadText(payload, "stream key"), accessToken);
    // The combo entry is the platform text, a dash and the name. No settings dialog follows, as
    // onBtnEditCdnClicked has none for Youtube.
    storeAccount(key, payloadText(payload, "refresh token"), YOUTUBE + QLatin1Char('-') + userName);
    return true;
}

bool StreamDestinations::signInFacebook(const QJsonObject& payload)
{
    const QString userName = payloadText(payload, "user name");
    if (destinationAccounts()->isCdnLoggedIn(CdnStreamingManager::CDN_TYPE_FACEBOOK, userName)) {
        showAccountListedMessage();
        return false;
    }
    // The user id is required as well, since editFacebookStream requests the stream key for it.
    if (userName.isEmpty() || payloadText(payload, "user id").isEmpty()) {
        showAccountFailMessage();
        return false;
    }
    // The account object has its own key names: the payload's "access token" is filed under
    // "token" here.
    QJsonObject account;
    account.insert(QStringLiteral("user name"), userName);
    account.insert(QStringLiteral("stream url"), payloadText(payload, "stream url"));
    account.insert(QStringLiteral("stream key"), payloadText(payload, "stream key"));
    account.insert(QStringLiteral("token"), payloadText(payload, "access token"));
    account.insert(QStringLiteral("user id"), payloadText(payload, "user id"));
    // Stored and selected before the dialog opens: the key that dialog saves goes to the current
    // account, and its logout removes the selected one.
    storeAccount(destinationAccounts()->createFacebookLoginInfo(account), payloadText(payload, "refresh token"),
                 FACEBOOK + QLatin1Char('-') + userName);
    editFacebookStream(true, payload);
    return true;
}

bool StreamDestinations::signInTwitch(const QJsonObject& payload)
{
    qInfo() << "Add account for Twitch";
    const QString accessToken = payloadText(payload, "access token");
    if (accessToken.isEmpty())
        return false;
    const QString streamKey = payloadText(payload, "stream key");
    const QString userProfile = payloadText(payload, "user profile");
    // Twitch accounts are known by their profile, which takes the place of the user name in the
    // duplicate check and the combo entry.
    if (destinationAccounts()->isCdnLoggedIn(CdnStreamingManager::CDN_TYPE_TWITCH, userProfile)) {
        showAccountListedMessage();
        return false;
    }
    const QJsonArray servers = payload.value(QStringLiteral("server list")).toArray();
    qInfo() << "server list size" << servers.size();
    // The first server of the list is taken. An empty list gives an empty address, which the next
    // check turns down.
    const QString serverUrl = servers.isEmpty() ? QString() : payloadText(servers.first().toObject(), "url");
    if (userProfile.isEmpty() || streamKey.isEmpty() || serverUrl.isEmpty()) {
        showAccountFailMessage();
        return false;
    }
    storeAccount(destinationAccounts()->createTwitchLoginInfo(userProfile, serverUrl, streamKey, accessToken), QString(),
                 TWITCH + QLatin1Char('-') + userProfile);
    // The account is stored by now, and the sign-in counts as done whatever the dialog returns.
    DialogCdnTwitchEdit dialog(nullptr);
    dialog.initialtTwitchData(m_host.accountPage());
    KivTestAnswers::exec(dialog, "cdn-twitch-edit");
    return true;
}

// Unlike Facebook and Twitch, no dialog follows a Restream sign-in: onBtnEditCdnClicked has no
// case for it, and addCdnItemCallback turns the edit button off.
bool StreamDestinations::signInRestream(const QJsonObject& payload)
{
    const QString userName = payloadText(payload, "user name");
    if (destinationAccounts()->isCdnLoggedIn(CdnStreamingManager::CDN_TYPE_RESTREAM, userName)) {
        showAccountListedMessage();
        return false;
    }
    qInfo() << Q_FUNC_INFO << userName;
    const QString key = destinationAccounts()->createRestreamioLoginInfo(userName, payloadText(payload, "stream url"),
                                                              payloadText(payload, "stream key"), payloadText(payload, "access token"));
    storeAccount(key, payloadText(payload, "refresh token"), RESTREAM + QLatin1Char('-') + userName);
    return true;
}

// ---- Facebook stream settings, after adding and when editing

void StreamDestinations::editFacebookStream(bool adding, const QJsonObject& payload)
{
    // While adding, the account data comes from the sign-in payload; when editing, the payload is
    // empty and the same fields come from the stored account. Title, description and privacy are
    // read from the store in both cases.
    const QString userId = adding ? payloadText(payload, "user id") : destinationAccounts()->getFacebookUserId();
    DialogCdnFacebookEdit dialog(nullptr);
    dialog.setTitle(destinationAccounts()->getFacebookTitle());
    dialog.setDescription(destinationAccounts()->getFacebookDesc());
    dialog.setUserName(adding ? payloadText(payload, "user name") : destinationAccounts()->getFacebookUserName());
    dialog.setPrivacy(destinationAccounts()->getFacebookPrivacyIndex());
    KIVCdnFacebook client(nullptr);
    client.userInfo.accountId = userId;
    client.userInfo.userName = adding ? payloadText(payload, "user name") : destinationAccounts()->getFacebookUserName();
    client.userInfo.accessToken = adding ? payloadText(payload, "access token") : destinationAccounts()->getCdnToken();
    client.userInfo.streamKey = adding ? payloadText(payload, "stream key") : destinationAccounts()->getCurrentCdnStreamKey();
    client.userInfo.streamUrl = adding ? payloadText(payload, "stream url") : destinationAccounts()->getCurrentCdnServerUrl();
    // Remembers the logout until exec has returned, so the account is removed after the dialog has
    // closed and not from inside its own signal.
    bool signOut = false;
    connect(&dialog, &DialogCdnFacebookEdit::logout, &dialog, [&signOut, &dialog] {
        signOut = true;
        dialog.close();
    });
    // Runs while the dialog is still open: requests a key with the new texts, waits for the answer
    // with events handled, saves the texts and then the key, and closes the dialog.
    connect(&dialog, &DialogCdnFacebookEdit::updateStreamingInfo, &dialog,
            [&client, &dialog, userId](const QString& title, const QString& description, int privacy) {
                bool done = false;
                client.requestStreamKeyByParams(description, title, privacy, userId, [&done](bool ok, int code) {
                    qInfo() << "Result: " << ok << "Code: " << code;
                    done = true;
                });
                // The result of the wait is not used; whether a key came back is judged by the key
                // itself below. Title, description and privacy are saved either way.
                waitForDestinationClient(done);
                qDebug() << "cdnStreamingManager->updateCurrentCdnStreamKey()";
                destinationAccounts()->updateFacebookStreamInfo(title, description, privacy);
                // A failed request leaves the placeholder or nothing: the stored key stays.
                const QString key = client.userInfo.streamKey;
                if (!key.isEmpty() && key != kDestinationKeyPlaceholder)
                    destinationAccounts()->updateCurrentCdnStreamKey(key);
                else
                    qWarning() << "no stream key came back, the stored key stays";
                dialog.close();
            });
    KivTestAnswers::exec(dialog, "cdn-facebook-edit");
    if (signOut)
        onRemoveCdnCallback();
}

// ---- Editing

// The stored Mixer tokens refreshed; false, with nothing sent, when a stored value is missing.
bool StreamDestinations::refreshMixerAccount()
{
    const QString token = destinationAccounts()->getCdnToken();
    const QString tokenType = destinationAccounts()->getMixerTokenType();
    const QString refreshToken = destinationAccounts()->getCdnRefreshToken();
    // qobject_cast gives null when the interface is absent or of another class, and that is
    // treated like a missing token.
    auto* mixer = qobject_cast<KIVCdnMixer*>(KIVCdnController::getInstance()->queryCdnInterface(3));
    if (token.isEmpty() || tokenType.isEmpty() || refreshToken.isEmpty() || !mixer) {
        qWarning() << Q_FUNC_INFO << "the Mixer account has no stored sign-in";
        return false;
    }
    mixer->setMixerAccessToken(token, tokenType);
    mixer->refreshMixerToken(refreshToken);
    // All three values are written back, so that the next refresh starts from what the client
    // holds now and not from the earlier ones.
    destinationAccounts()->updateCdnToken(mixer->getAccessToken());
    destinationAccounts()->updateMixerTokenType(mixer->getTokenType());
    destinationAccounts()->updateCdnRefreshToken(mixer->getRefreshToken());
    return true;
}

// Opens the settings dialog that fits the selected account's type. Types without a case, Youtube
// and Restream among them, do nothing here.
void StreamDestinations::onBtnEditCdnClicked()
{
    switch (destinationAccounts()->getCurrentCdnType()) {
    case CdnStreamingManager::CDN_TYPE_CUSTOM:
    // Both types share one dialog, which is told the type so that it can distinguish them.
    case CdnStreamingManager::CDN_TYPE_FACEBOOK_RTMP: {
        DialogCdnCustomEdit dialog(nullptr);
        dialog.initialCustomData(m_host.accountPage(), destinationAccounts()->getCurrentCdnType());
        KivTestAnswers::exec(dialog, "cdn-custom-edit");
        break;
    }
    case CdnStreamingManager::CDN_TYPE_FACEBOOK:
        // The dialog requests a stream key for this id, so without one it is not opened.
        if (destinationAccounts()->getFacebookUserId().isEmpty()) {
            showAccountFailMessage();
            break;
        }
        editFacebookStream(false, QJsonObject());
        break;
    case CdnStreamingManager::CDN_TYPE_TWITCH: {
        DialogCdnTwitchEdit dialog(nullptr);
        dialog.initialtTwitchData(m_host.accountPage());
        KivTestAnswers::exec(dialog, "cdn-twitch-edit");
        break;
    }
    case CdnStreamingManager::CDN_TYPE_NICONICO: {
        DialogCdnNiconicoEdit dialog(nullptr);
        dialog.initialNiconicoData(m_host.accountPage());
        KivTestAnswers::exec(dialog, "cdn-niconico-edit");
        break;
    }
    case CdnStreamingManager::CDN_TYPE_MIXER: {
        // The tokens are refreshed before the dialog opens; when that is not possible the user
        // gets the failure message in its place.
        if (!refreshMixerAccount()) {
            showAccountFailMessage();
            break;
        }
        DialogCdnMixerEdit dialog(nullptr);
        dialog.initialMixerData(m_host.accountPage());
        KivTestAnswers::exec(dialog, "cdn-mixer-edit");
        break;
    }
    default:
        break;
    }
}

// ---- Removing

void StreamDestinations::onBtnRemoveCdnClicked()
{
    if (destinationAccounts()->getCdnLoginUserNameList().isEmpty())
        return;
    DialogCdnLogout dialog(nullptr);
    dialog.setParentByRemoveMode(m_host.accountPage());
    KivTestAnswers::exec(dialog, "cdn-remove");
}

void StreamDestinations::onRemoveCdnCallback()
{
    // The account is removed first, while it is still the selected one. The result tells whether
    // the platform confirmed the sign-out; the combo, the store index and the preview are updated
    // either way.
    const bool signedOut = CdnAccountRemoval::removeSelectedAccount();
    if (m_form.cbCdnSelect) {
        m_form.cbCdnSelect->removeItem(m_form.cbCdnSelect->currentIndex());
        // The first remaining account becomes the selection; on an empty combo this leaves nothing
        // selected.
        m_form.cbCdnSelect->setCurrentIndex(0);
    }
    // Written directly as well, because setCurrentIndex emits no change when the combo is at 0
    // already.
    destinationAccounts()->updateCurrentLoginCdnIndex(0);
    reapplyPreviewState();
    // The warning comes last, when the combo, the stored index and the preview already reflect the
    // removal.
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

void StreamDestinations::reapplyPreviewState()
{
    // Used after the list of destinations changed: asks the host for the preview state of the mode
    // it is already in. Multi mode also resizes the canvas, and with no preview mode nothing
    // happens.
    if (m_host.previewMode() == PREVIEW_MODE_MULTIPLE) {
        m_host.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, true);
        m_host.resizeCanvasBySetting();
    } else if (m_host.previewMode() == PREVIEW_MODE_SINGLE) {
        m_host.changeState(PREVIEW_MODE_SINGLE, KIV_UI_STATE_PREVIEW, true);
    }
}

void StreamDestinations::addCdnItem(const QString& name)
{
    if (m_form.cbCdnSelect)
        m_form.cbCdnSelect->addItem(name);
}

// Takes just the combo entry away; the stored account stays. onRemoveCdnCallback handles both.
void StreamDestinations::removeCdnItem(int index)
{
    if (m_form.cbCdnSelect)
        m_form.cbCdnSelect->removeItem(index);
}

void StreamDestinations::setCurrentIndexOfCdnItem(int index)
{
    if (m_form.cbCdnSelect)
        m_form.cbCdnSelect->setCurrentIndex(index);
}

// Expects the new account to be the store's current one already, as storeAccount arranges, since
// the edit button is set from the current type. Without a combo neither the buttons nor the
// preview are touched.
void StreamDestinations::addCdnItemCallback(QString name)
{
    if (!m_form.cbCdnSelect)
        return;
    m_form.cbCdnSelect->addItem(QIcon(), name);
    m_form.cbCdnSelect->setCurrentIndex(m_form.cbCdnSelect->count() - 1);
    // With an entry in the combo there is a destination to stream to.
    if (m_form.btnStream)
        m_form.btnStream->setEnabled(true);
    reapplyPreviewState();
    const int type = destinationAccounts()->getCurrentCdnType();
    // These two types have no settings dialog, so there is nothing for the button to open.
    if (m_form.btnEditCdn)
        m_form.btnEditCdn->setEnabled(type != CdnStreamingManager::CDN_TYPE_YOUTUBE &&
                                 type != CdnStreamingManager::CDN_TYPE_RESTREAM);
}

void StreamDestinations::renameCdnItemCallback(QString name)
{
    // Renames the selected entry, so the account that was edited must still be the selected one.
    if (m_form.cbCdnSelect)
        m_form.cbCdnSelect->setItemText(m_form.cbCdnSelect->currentIndex(), name);
}

void StreamDestinations::onCbCdnChanged(int index)
{
    // Has to come first, because the getters below answer for the account this index selects.
    destinationAccounts()->updateCurrentLoginCdnIndex(index);
    if (m_form.cbStremingVideoEncoder)
        m_form.cbStremingVideoEncoder->setCurrentIndex(destinationAccounts()->getCurrentVideoEncordIndex());
    fillStreamQualities();
    // With an empty label there is no quality to show, and the summary keeps its text.
    const CdnStreamingQualityInfo info = destinationAccounts()->getCurrentCdnSQInfo();
    if (!info.label.isEmpty())
        showStreamSummary(info);
    setStreamQualityButtons(destinationAccounts()->getCurrentCdnSQIndex());
    const int type = destinationAccounts()->getCurrentCdnType();
    // Returns before the chat room call, so for Youtube and Restream the chat room is left as it
    // is, while the other types hide it.
    if (type == CdnStreamingManager::CDN_TYPE_YOUTUBE || type == CdnStreamingManager::CDN_TYPE_RESTREAM) {
        if (m_form.btnEditCdn)
            m_form.btnEditCdn->setEnabled(false);
        return;
    }
    // An empty combo has no account to edit, so the button stays off.
    if (m_form.btnEditCdn)
        m_form.btnEditCdn->setEnabled(m_form.cbCdnSelect && m_form.cbCdnSelect->count() > 0);
    m_host.showChatRoom(false);
}
