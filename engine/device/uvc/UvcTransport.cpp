#include "device/uvc/UvcTransport.h"

#include "core/logging/KivGstLog.h"

#include <QHash>
#include <QMutexLocker>

#include <memory>

#define KIV_LOG_MODULE "UvcTransport"

namespace {
// One lock per device for as long as a transport of it is open.
QMutex gDeviceLocksMutex;
QHash<QString, std::weak_ptr<QMutex>> gDeviceLocks;
} // namespace

UvcTransport::~UvcTransport() = default;

void UvcTransport::shareDeviceLock(const QString& deviceKey)
{
    const QMutexLocker guard(&gDeviceLocksMutex);
    std::shared_ptr<QMutex> shared = gDeviceLocks.value(deviceKey).lock();
    if (!shared) {
        shared = std::make_shared<QMutex>();
        gDeviceLocks.insert(deviceKey, shared);
    }
    mLock = std::move(shared);
}

bool UvcTransport::send(UvcRequest& request)
{
    // A request stuck on the device must not hang every later caller (a graph thread among them).
    // Held for the call: a transport may be dropped while another thread still uses the lock.
    const std::shared_ptr<QMutex> lock = mLock;
    if (!lock->tryLock(kRequestTimeoutMs)) {
        KIVLOG(LOG_LEVEL_ERROR, "the device did not finish its previous request in time");
        return false;
    }
    request.lengthDone = 0;
    const int done = transfer(request);
    lock->unlock();
    // A reply that moves nothing carries no value.
    if (done < 0 || (done == 0 && request.length > 0))
        return false;
    request.lengthDone = static_cast<uint16_t>(done);
    return true;
}
