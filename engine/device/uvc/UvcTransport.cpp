#include "device/uvc/UvcTransport.h"

#include <QMutexLocker>

UvcTransport::~UvcTransport() = default;

bool UvcTransport::send(UvcRequest& request)
{
    QMutexLocker lock(&mMutex);
    request.lengthDone = 0;
    const int done = transfer(request);
    // A reply that moves nothing carries no value.
    if (done < 0 || (done == 0 && request.length > 0))
        return false;
    request.lengthDone = static_cast<uint16_t>(done);
    return true;
}
