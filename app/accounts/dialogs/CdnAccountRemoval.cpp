/*
 * Removes the store's selected account: signOutOfPlatform() has the matching client end or forget
 * its sign-in, then the store deletes the login and selects index 0. The platform step reads the
 * account's kind and tokens from the store, so it must run before the deletion. Only Facebook's
 * logout can turn the result false, and the account is deleted either way.
 */
#include "accounts/dialogs/CdnAccountRemoval.h"

#include "accounts/store/CdnStreamingManager.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnFacebook.h"
#include "accounts/clients/KIVCdnMixer.h"
#include "accounts/clients/KIVCdnTwitch.h"
#include "accounts/clients/KIVCdnYoutube.h"

namespace CdnAccountRemoval {

namespace {

template <typename Client>
Client* client(int index)
{
    // The cast gives null when the object at this index is not a Client, so callers test the
    // pointer before use.
    return qobject_cast<Client*>(KIVCdnController::getInstance()->queryCdnInterface(index));
}

// Custom, Niconico, Restream and Facebook RTMP accounts reach no client.
bool signOutOfPlatform(CdnStreamingManager* store)
{
    bool signedOut = true;
    switch (store->getCurrentCdnType()) {
    case CdnStreamingManager::CDN_TYPE_FACEBOOK:
        if (auto* facebook = client<KIVCdnFacebook>(1)) {
            // The client answers before logout returns, whatever the platform said.
            facebook->logout(store->getCdnToken(), store->getCdnRefreshToken(), [](bool, int) {});
            // Read before reset(), so that the value is the one logout() left.
            signedOut = facebook->logoutRevoked;
            facebook->reset();
        }
        break;
    case CdnStreamingManager::CDN_TYPE_YOUTUBE:
        if (auto* youtube = client<KIVCdnYoutube>(0))
            youtube->reset();
        break;
    case CdnStreamingManager::CDN_TYPE_TWITCH:
        if (auto* twitch = client<KIVCdnTwitch>(2))
            twitch->reset();
        break;
    case CdnStreamingManager::CDN_TYPE_MIXER:
        if (auto* mixer = client<KIVCdnMixer>(3))
            mixer->reset();
        break;
    default:
        break;
    }
    return signedOut;
}

} // namespace

bool removeSelectedAccount()
{
    CdnStreamingManager* store = CdnStreamingManager::getInstance();
    const bool signedOut = signOutOfPlatform(store);
    store->deleteCdnLogin();
    store->updateCurrentLoginCdnIndex(0);
    return signedOut;
}

} // namespace CdnAccountRemoval
