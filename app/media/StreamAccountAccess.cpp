/*
 * Refreshes the tokens and stream keys of streaming platforms and produces the server and key that
 * a stream is sent to. streamAddress() starts from the stored values and hands them to the
 * platform's own address method, which refreshes through the platform client and may replace them.
 * Most refreshes start a request with a callback and then turn the event loop in
 * waitForCompletion() until it reports back. Fresh values are checked before they go into the
 * account store, and a failure that matters to the stream is shown to the user in a dialog.
 */
#include "media/StreamAccountAccess.h"

#include "media/StreamDestinationKind.h"

#include "accounts/store/CdnStreamingManager.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnFacebook.h"
#include "accounts/clients/KIVCdnMixer.h"
#include "accounts/clients/KIVCdnRestream.h"
#include "accounts/clients/KIVCdnYoutube.h"
#include "accounts/dialogs/DialogCdnMessageBox.h"
#include "accounts/dialogs/DialogCdnNiconicoErrorTip.h"
#include "foundation/KivTestAnswers.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QSettings>

namespace {

const char* const kYoutubeIngestHostKey = "youtube_primary_ingest_host";
const char* const kDefaultYoutubeIngestHost = "a.rtmp.youtube.com";
// The pass times limit how long one round of event handling may take. How long to wait in total is
// set by m_completionTimeoutMs.
constexpr int kYoutubeTokenPassMs = 300;
constexpr int kCompletionPassMs = 100;
// These numbers are the indexes under which the controller is asked for its clients, so each must
// match the client type requested with it.
constexpr int kYoutube = 0;
constexpr int kFacebook = 1;
constexpr int kMixer = 3;
// The channel id, "-" and the key: anything shorter holds no key.
constexpr int kMixerKeyMinLength = 5;
constexpr int kRestream = 4;
constexpr int kRelayRefused = 401;

// The cast gives null both for a missing client and for one of another type, so a wrong index
// shows up as an error in the log instead of a call on the wrong class.
template <typename Client>
Client* client(int index)
{
    auto* found = qobject_cast<Client*>(KIVCdnController::getInstance()->queryCdnInterface(index));
    if (!found)
        qCritical() << "StreamAccountAccess" << "no platform client" << index;
    return found;
}

CdnStreamingManager* tokenAccounts()
{
    return CdnStreamingManager::getInstance();
}

} // namespace

QString StreamAccountAccess::youtubeIngestUrl()
{
    const QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    // The host can be replaced in the settings file; the default applies when the key is absent.
    // The scheme and the "live2" path are fixed.
    const QString host = settings.value(kYoutubeIngestHostKey, kDefaultYoutubeIngestHost).toString();
    return QStringLiteral("rtmp://%1/live2").arg(host);
}

// Handles events while it waits, so a client that completes from the event loop is seen.
bool StreamAccountAccess::waitForCompletion(const bool& done, int passMs) const
{
    QElapsedTimer waited;
    waited.start();
    // done is a reference to the caller's flag, which the callback sets during processEvents(). A
    // client that completes before returning skips the loop. The time is checked between passes,
    // so the wait can run over the limit by the length of the last pass.
    while (!done && waited.elapsed() < m_completionTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, passMs);
    if (!done)
        qWarning() << Q_FUNC_INFO << "platform client did not complete within" << m_completionTimeoutMs << "ms";
    return done;
}

bool StreamAccountAccess::updateYoutubeToken()
{
    auto* youtube = client<KIVCdnYoutube>(kYoutube);
    if (!youtube)
        return false;
    bool done = false;
    bool refreshed = false;
    int code = 0;
    // The callback just notes the outcome. The token itself is read from the client afterwards,
    // once the wait has shown that the request is finished.
    youtube->updateTokens(tokenAccounts()->getCdnToken(), tokenAccounts()->getCdnRefreshToken(),
                          [&](bool ok, int result) {
                              refreshed = ok;
                              code = result;
                              done = true;
                          });
    // A refused refresh keeps the old token in the client: only the flag tells it apart.
    if (!waitForCompletion(done, kYoutubeTokenPassMs) || !refreshed || youtube->getAccessToken().isEmpty()) {
        qWarning() << Q_FUNC_INFO << "token not refreshed, code:" << code;
        return false;
    }
    // The access token alone is written back; the stored refresh token stays as it was.
    tokenAccounts()->updateCdnToken(youtube->getAccessToken());
    return true;
}

bool StreamAccountAccess::updateYoutubeStreamingKey()
{
    auto* youtube = client<KIVCdnYoutube>(kYoutube);
    if (!youtube)
        return false;
    bool done = false;
    bool ok = false;
    youtube->requestStreamingData([&done, &ok](bool success, int) {
        ok = success;
        done = true;
    });
    qInfo() << Q_FUNC_INFO << "Stream key is empty !!";
    // A refresh that brings no key or server keeps the stored ones: the stream starts with them.
    if (!waitForCompletion(done, kCompletionPassMs) || !ok || youtube->getStreamKey().isEmpty() ||
        youtube->getServerUrl().isEmpty()) {
        qWarning() << Q_FUNC_INFO << "streaming data not fetched, the stored key stays";
        return false;
    }
    // Key and server are stored together, after both were found non-empty, so the account does not
    // end up with a new key beside an old server.
    tokenAccounts()->updateCurrentCdnStreamKey(youtube->getStreamKey());
    tokenAccounts()->updateCurrentCdnServerUrl(youtube->getServerUrl());
    return true;
}

bool StreamAccountAccess::updateFacebookToken()
{
    auto* facebook = client<KIVCdnFacebook>(kFacebook);
    if (!facebook)
        return false;
    bool done = false;
    int code = 0;
    // Starts as the stored token, which the request needs, and is overwritten in the callback with
    // the one the client holds after the refresh.
    QString token = tokenAccounts()->getCdnToken();
    facebook->refreshFacebookToken(token, tokenAccounts()->getCdnRefreshToken(), [&](bool, int result) {
        code = result;
        done = true;
        token = facebook->getAccessToken();
    });
    // The token and the code decide, not the callback's flag: a non-empty token that comes with
    // code 401 still counts as refused.
    if (!waitForCompletion(done, kCompletionPassMs) || token.isEmpty() || code == kRelayRefused) {
        qWarning() << Q_FUNC_INFO << "token not refreshed, code:" << code;
        return false;
    }
    // Stored before the key is requested, because that request can fail on its own and the
    // refreshed token is worth keeping even then.
    tokenAccounts()->updateCdnToken(token);
    return requestFacebookStreamKey();
}

bool StreamAccountAccess::requestFacebookStreamKey()
{
    auto* facebook = client<KIVCdnFacebook>(kFacebook);
    bool done = false;
    // The callback's result is not looked at. Whether the request worked is judged by the key and
    // server that the client holds afterwards.
    facebook->requestStreamKeyByParams(tokenAccounts()->getFacebookDesc(), tokenAccounts()->getFacebookTitle(),
                                       tokenAccounts()->getFacebookPrivacyIndex(), tokenAccounts()->getFacebookUserId(),
                                       [&done](bool, int) { done = true; });
    const bool fetched = waitForCompletion(done, kCompletionPassMs);
    if (!fetched || facebook->getStreamKey().isEmpty() || facebook->getServerUrl().isEmpty()) {
        qWarning() << Q_FUNC_INFO << "no stream address";
        return false;
    }
    tokenAccounts()->updateCurrentCdnServerUrl(facebook->getServerUrl());
    tokenAccounts()->updateCurrentCdnStreamKey(facebook->getStreamKey());
    return true;
}

bool StreamAccountAccess::updateRestreamToken()
{
    auto* restream = client<KIVCdnRestream>(kRestream);
    // The stored tokens belong to the account in use, so they are sent to Restream when that
    // account is a Restream one and both tokens exist.
    if (!restream || tokenAccounts()->getCurrentCdnType() != CdnStreamingManager::CDN_TYPE_RESTREAM ||
        tokenAccounts()->getCdnToken().isEmpty() || tokenAccounts()->getCdnRefreshToken().isEmpty())
        return false;
    bool done = false;
    bool ok = false;
    restream->updateTokens(tokenAccounts()->getCdnToken(), tokenAccounts()->getCdnRefreshToken(), [&](bool success, int) {
        ok = success;
        done = true;
    });
    // A timeout ends the refresh here, without trying the sign-in: that is for a client that did
    // answer and refused.
    if (!waitForCompletion(done, kCompletionPassMs))
        return false;
    // A refused refresh leaves the client with the old tokens: only a new sign-in renews them.
    if (!ok && !restream->login()) {
        qWarning() << Q_FUNC_INFO << "refresh and sign-in failed";
        return false;
    }
    // Checked after a refresh and after a sign-in alike. Both tokens must be present before either
    // is stored, so that the saved pair stays together.
    if (restream->getAccessToken().isEmpty() || restream->getRefreshToken().isEmpty())
        return false;
    tokenAccounts()->updateCdnToken(restream->getAccessToken());
    tokenAccounts()->updateCdnRefreshToken(restream->getRefreshToken());
    return true;
}

// A refresh without a usable stream key stores nothing: the stored key must not be replaced.
bool StreamAccountAccess::updateMixerToken()
{
    const QString token = tokenAccounts()->getCdnToken();
    const QString tokenType = tokenAccounts()->getMixerTokenType();
    const QString refreshToken = tokenAccounts()->getCdnRefreshToken();
    if (token.isEmpty() || tokenType.isEmpty() || refreshToken.isEmpty())
        return false;
    auto* mixer = client<KIVCdnMixer>(kMixer);
    if (!mixer)
        return false;
    // The order matters: the refresh works on the token set here, and the user info is requested
    // with the refreshed one. There is no callback to wait for, and the key is read right after
    // the calls return.
    mixer->setMixerAccessToken(token, tokenType);
    mixer->refreshMixerToken(refreshToken);
    mixer->requestUserInfoAndStreamKey();
    // The length counts the channel id and the dash as well: "12-" has 3 characters and is turned
    // down, "12-ab" has 5 and passes.
    if (mixer->getStreamKey().size() < kMixerKeyMinLength) {
        qWarning() << Q_FUNC_INFO << "no stream key after the refresh";
        return false;
    }
    if (mixer->getAccessToken().isEmpty())
        return false;
    // Reached once the key and the access token have both been checked, so an early return leaves
    // the whole stored account as it was.
    tokenAccounts()->updateCdnToken(mixer->getAccessToken());
    tokenAccounts()->updateMixerTokenType(mixer->getTokenType());
    tokenAccounts()->updateCdnRefreshToken(mixer->getRefreshToken());
    return true;
}

// Server and key of the platform, after the refresh that the platform needs; false (with the
// user told) when the platform refused.
bool StreamAccountAccess::streamAddress(int type, QString& server, QString& key)
{
    server = tokenAccounts()->getCurrentCdnServerUrl();
    key = tokenAccounts()->getCurrentCdnStreamKey();
    const StreamDestinationKind& destination = StreamDestinationKind::of(type);
    // A kind without an address method needs no refresh, and the stored server and key go out
    // unchanged with true. Otherwise the method is called through its member pointer and may
    // overwrite both.
    return !destination.address || (this->*destination.address)(server, key);
}

bool StreamAccountAccess::youtubeAddress(QString& server, QString& key)
{
    // Without a fresh token nothing further is asked of YouTube; verified() has told the user by
    // then.
    if (!verified(updateYoutubeToken()))
        return false;
    // A key refresh that brings nothing keeps the stored key, which the stream then uses.
    updateYoutubeStreamingKey();
    // The server comes from the settings, not from the account, even when the key refresh has just
    // stored a server there.
    server = youtubeIngestUrl();
    // Read again, because the refresh may have replaced the key that streamAddress() read before
    // it.
    key = tokenAccounts()->getCurrentCdnStreamKey();
    return true;
}

bool StreamAccountAccess::facebookAddress(QString& server, QString& key)
{
    if (!verified(updateFacebookToken()))
        return false;
    // Both are read anew, since a successful token refresh has also stored a new server and key.
    server = tokenAccounts()->getCurrentCdnServerUrl();
    key = tokenAccounts()->getCurrentCdnStreamKey();
    return true;
}

// The parameters are unnamed because the refresh renews tokens alone: the stream uses the server
// and key that streamAddress() has already filled in.
bool StreamAccountAccess::restreamAddress(QString&, QString&)
{
    if (updateRestreamToken())
        return true;
    qCritical() << Q_FUNC_INFO << "Restream Add Stream But Failed to Get Restream Token...";
    return verified(false);
}

// Passes its argument through, so a caller can show the error and return the result in one
// expression. The dialog runs before the method returns.
bool StreamAccountAccess::verified(bool refreshed)
{
    if (!refreshed) {
        DialogCdnMessageBox box(nullptr);
        box.showCdnVerifyError();
        KivTestAnswers::exec(box, "cdn-verify-error");
    }
    return refreshed;
}

bool StreamAccountAccess::niconicoAddress(QString& server, QString& key)
{
    const QStringList info = tokenAccounts()->getNicoNicoStreamInfo();
    // value() gives an empty string when the list is too short, so an empty answer ends in the
    // error tip below and not in an out-of-range access.
    server = info.value(0);
    key = info.value(1);
    if (!server.isEmpty())
        return true;
    qWarning() << Q_FUNC_INFO << "Niconico gave no publish address";
    DialogCdnNiconicoErrorTip tip(nullptr);
    KivTestAnswers::exec(tip, "niconico-error");
    return false;
}

// Over FTL the ingest is chosen by the client ("auto") and the refresh must succeed; over RTMP
// the stored server and key serve whatever the refresh gave.
bool StreamAccountAccess::mixerAddress(QString& server, QString&)
{
    // Runs in both modes, so the stored tokens are renewed over RTMP too, although the result does
    // not decide anything there.
    const bool refreshed = updateMixerToken();
    if (!tokenAccounts()->getMixerFtlMode())
        return true;
    server = QStringLiteral("auto");
    return verified(refreshed);
}
