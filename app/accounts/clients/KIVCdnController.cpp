#include "accounts/clients/KIVCdnController.h"

#include "accounts/clients/KIVCdnFacebook.h"
#include "accounts/clients/KIVCdnMixer.h"
#include "accounts/clients/KIVCdnNicoVideo.h"
#include "accounts/clients/KIVCdnRestream.h"
#include "accounts/clients/KIVCdnTwitch.h"
#include "accounts/clients/KIVCdnYoutube.h"

#include <QMutex>

namespace {

QMutex gInstanceLock;
KIVCdnController* gInstance = nullptr;

} // namespace

KIVCdnController::KIVCdnController()
{
    mClients[0] = std::make_unique<KIVCdnYoutube>();
    mClients[1] = std::make_unique<KIVCdnFacebook>();
    mClients[2] = std::make_unique<KIVCdnTwitch>();
    mClients[3] = std::make_unique<KIVCdnMixer>();
    mClients[4] = std::make_unique<KIVCdnRestream>();
    mClients[5] = std::make_unique<KIVCdnNicoVideo>();
}

KIVCdnController::~KIVCdnController()
{
    for (std::unique_ptr<QObject>& client : mClients)
        client.reset();
}

KIVCdnController* KIVCdnController::getInstance()
{
    QMutexLocker locker(&gInstanceLock);
    if (!gInstance)
        gInstance = new KIVCdnController;
    return gInstance;
}

void KIVCdnController::deleteInstance()
{
    QMutexLocker locker(&gInstanceLock);
    delete gInstance;
    gInstance = nullptr;
}

QObject* KIVCdnController::queryCdnInterface(int index) const
{
    if (index < 0 || index >= kCdnTypeCount)
        return nullptr;
    return mClients[size_t(index)].get();
}

void KIVCdnController::replaceCdnInterface(int index, std::unique_ptr<QObject> client)
{
    if (index >= 0 && index < kCdnTypeCount)
        mClients[size_t(index)] = std::move(client);
}
