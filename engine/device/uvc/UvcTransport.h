#pragma once

#include "device/uvc/UvcRequest.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <memory>

// The way to one device's VideoControl interface. Requests on one device never overlap: the
// capture source's thread, the caller's thread and the main loop may all reach the same device,
// each through a transport of its own, and every transport of one device shares one lock.
class UvcTransport {
public:
    virtual ~UvcTransport();

    // The longest a request waits for the device, and for the request before it.
    static constexpr int kRequestTimeoutMs = 2000;

    // Sends the request and sets its lengthDone; false when the device refused it.
    bool send(UvcRequest& request);
    // The class-specific VideoControl descriptors, from the header on; empty when unknown.
    virtual QByteArray videoControlDescriptors() const = 0;
    // Joins the lock of every other transport opened on the device with this key.
    void shareDeviceLock(const QString& deviceKey);

protected:
    // Returns the bytes moved, or -1.
    virtual int transfer(UvcRequest& request) = 0;

private:
    std::shared_ptr<QMutex> mLock = std::make_shared<QMutex>();
};
