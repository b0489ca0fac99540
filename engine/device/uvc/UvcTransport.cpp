#include "device/uvc/UvcTransport.h"

#include "core/KivGstLog.h"

#define KIV_LOG_MODULE "UvcTransport"

UvcTransport::~UvcTransport() = default;

bool UvcTransport::send(UvcRequest& request)
{
    // A request stuck on the device must not hang every later caller (a graph thread among them).
    if (!mMutex.tryLock(kRequestTimeoutMs)) {
        KIVLOG(LOG_LEVEL_ERROR, "the device did not finish its previous request in time");
        return false;
    }
    request.lengthDone = 0;
    const int done = transfer(request);
    mMutex.unlock();
    // A reply that moves nothing carries no value.
    if (done < 0 || (done == 0 && request.length > 0))
        return false;
    request.lengthDone = static_cast<uint16_t>(done);
    return true;
}
