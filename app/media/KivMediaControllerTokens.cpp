#include "media/KivMediaController.h"

#include "accounts/CdnStreamingManager.h"
#include "accounts/KIVCdnController.h"
#include "accounts/KIVCdnFacebook.h"
#include "accounts/KIVCdnMixer.h"
#include "accounts/KIVCdnRestream.h"
#include "accounts/KIVCdnYoutube.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>

namespace {

constexpr int kYoutubeTokenPassMs = 300;
constexpr int kCompletionPassMs = 100;
constexpr int kYoutube = 0;
constexpr int kFacebook = 1;
constexpr int kMixer = 3;
// The channel id, "-" and the key: anything shorter holds no key.
constexpr int kMixerKeyMinLength = 5;
constexpr int kRestream = 4;
constexpr int kRelayRefused = 401;

template <typename Client>
Client* client(int index)
{
    auto* found = qobject_cast<Client*>(KIVCdnController::getInstance()->queryCdnInterface(index));
    if (!found)
        qCritical() << "KivMediaController" << "no platform client" << index;
    return found;
}

CdnStreamingManager* tokenAccounts()
{
    return CdnStreamingManager::getInstance();
}

} // namespace

// Handles events while it waits, so a client that completes from the event loop is seen.
bool KivMediaController::waitForCompletion(const bool& done, int passMs) const
{
    QElapsedTimer waited;
    waited.start();
    while (!done && waited.elapsed() < m_cdnCompletionTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, passMs);
    if (!done)
        qWarning() << Q_FUNC_INFO << "platform client did not complete within" << m_cdnCompletionTimeoutMs << "ms";
    return done;
}

bool KivMediaController::updateYoutubeToken()
{
    auto* youtube = client<KIVCdnYoutube>(kYoutube);
    if (!youtube)
        return false;
    bool done = false;
    bool refreshed = false;
    int code = 0;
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
    tokenAccounts()->updateCdnToken(youtube->getAccessToken());
    return true;
}

bool KivMediaController::updateYoutubeStreamingKey()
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
    tokenAccounts()->updateCurrentCdnStreamKey(youtube->getStreamKey());
    tokenAccounts()->updateCurrentCdnServerUrl(youtube->getServerUrl());
    return true;
}

bool KivMediaController::updateFacebookToken()
{
    auto* facebook = client<KIVCdnFacebook>(kFacebook);
    if (!facebook)
        return false;
    bool done = false;
    int code = 0;
    QString token = tokenAccounts()->getCdnToken();
    facebook->refreshFacebookToken(token, tokenAccounts()->getCdnRefreshToken(), [&](bool, int result) {
        code = result;
        done = true;
        token = facebook->getAccessToken();
    });
    if (!waitForCompletion(done, kCompletionPassMs) || token.isEmpty() || code == kRelayRefused) {
        qWarning() << Q_FUNC_INFO << "token not refreshed, code:" << code;
        return false;
    }
    tokenAccounts()->updateCdnToken(token);
    return requestFacebookStreamKey();
}

bool KivMediaController::requestFacebookStreamKey()
{
    auto* facebook = client<KIVCdnFacebook>(kFacebook);
    bool done = false;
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

bool KivMediaController::updateRestreamToken()
{
    auto* restream = client<KIVCdnRestream>(kRestream);
    if (!restream || tokenAccounts()->getCurrentCdnType() != CdnStreamingManager::CDN_TYPE_RESTREAM ||
        tokenAccounts()->getCdnToken().isEmpty() || tokenAccounts()->getCdnRefreshToken().isEmpty())
        return false;
    bool done = false;
    bool ok = false;
    restream->updateTokens(tokenAccounts()->getCdnToken(), tokenAccounts()->getCdnRefreshToken(), [&](bool success, int) {
        ok = success;
        done = true;
    });
    if (!waitForCompletion(done, kCompletionPassMs))
        return false;
    // A refused refresh leaves the client with the old tokens: only a new sign-in renews them.
    if (!ok && !restream->login()) {
        qWarning() << Q_FUNC_INFO << "refresh and sign-in failed";
        return false;
    }
    if (restream->getAccessToken().isEmpty() || restream->getRefreshToken().isEmpty())
        return false;
    tokenAccounts()->updateCdnToken(restream->getAccessToken());
    tokenAccounts()->updateCdnRefreshToken(restream->getRefreshToken());
    return true;
}

// A refresh without a usable stream key stores nothing: the stored key must not be replaced.
bool KivMediaController::updateMixerToken()
{
    const QString token = tokenAccounts()->getCdnToken();
    const QString tokenType = tokenAccounts()->getMixerTokenType();
    const QString refreshToken = tokenAccounts()->getCdnRefreshToken();
    if (token.isEmpty() || tokenType.isEmpty() || refreshToken.isEmpty())
        return false;
    auto* mixer = client<KIVCdnMixer>(kMixer);
    if (!mixer)
        return false;
    mixer->setMixerAccessToken(token, tokenType);
    mixer->refreshMixerToken(refreshToken);
    mixer->requestUserInfoAndStreamKey();
    if (mixer->getStreamKey().size() < kMixerKeyMinLength) {
        qWarning() << Q_FUNC_INFO << "no stream key after the refresh";
        return false;
    }
    if (mixer->getAccessToken().isEmpty())
        return false;
    tokenAccounts()->updateCdnToken(mixer->getAccessToken());
    tokenAccounts()->updateMixerTokenType(mixer->getTokenType());
    tokenAccounts()->updateCdnRefreshToken(mixer->getRefreshToken());
    return true;
}
