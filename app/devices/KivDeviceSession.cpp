/*
 * Runs one locked exchange with a device: the constructor takes the facade's lock, open() creates
 * and opens the model's controller, and finish() undoes both. The signature is kept as a bare
 * pointer, so its text must outlive the session.
 */
#include "devices/KivDeviceSession.h"

#include "devices/KivDeviceController.h"

#include "device/controllers/KivGstDeviceController.h"

#include <QDebug>

namespace {
constexpr int kLockTimeoutMs = 1000;
}

KivDeviceSession::KivDeviceSession(KivDeviceController& facade, const char* signature)
    : mFacade(facade), mSignature(signature)
{
    mLocked = mFacade.deviceControlMutex.tryLock(kLockTimeoutMs);
    if (!mLocked)
        qDebug() << mSignature << "Leave, cannot get lock";
}

KivDeviceSession::~KivDeviceSession()
{
    finish();
}

bool KivDeviceSession::open(const QString& path, KivGstDevice::PRODUCT product, bool supported, Gate gate)
{
    // No log line here, as the constructor has already written one. A session that was finished
    // also ends here.
    if (!mLocked)
        return false;
    if (!supported) {
        if (gate == Gate::Warn)
            qWarning() << mSignature << "not support product:" << int(product);
        return false;
    }
    std::unique_ptr<KivGstDeviceController> controller(mFacade.getDeviceController(product));
    if (!controller) {
        qWarning() << mSignature << "not support product:" << int(product);
        return false;
    }
    if (!controller->open(path)) {
        // A controller that did not open is deleted without close().
        qCritical() << mSignature << "open device:" << path << "failed!!";
        return false;
    }
    mController = std::move(controller);
    return true;
}

void KivDeviceSession::finish()
{
    // The device is closed while the lock is still held, so the next holder never meets it open.
    // Clearing both members makes a second call, such as the destructor's, do nothing.
    if (mController) {
        mController->close();
        mController.reset();
    }
    if (mLocked) {
        mFacade.deviceControlMutex.unlock();
        mLocked = false;
    }
}

void KivDeviceSession::logOtherModel() const
{
    qCritical() << mSignature << "controller is not of the product's model";
}
