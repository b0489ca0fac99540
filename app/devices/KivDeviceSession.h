#pragma once

#include "core/types/KivGstDevice.h"

#include <QString>

#include <memory>

class KivDeviceController;
class KivGstDeviceController;

// One device-control exchange of the facade, released exactly once whatever path it takes:
// the facade lock (1000 ms), the product gate, the model's controller and the open device.
// The destructor closes and deletes an opened controller and releases the lock.
class KivDeviceSession {
public:
    enum class Gate { Warn, Quiet };

    KivDeviceSession(KivDeviceController& facade, const char* signature);
    ~KivDeviceSession();
    KivDeviceSession(const KivDeviceSession&) = delete;
    KivDeviceSession& operator=(const KivDeviceSession&) = delete;

    bool isLocked() const { return mLocked; }
    // Gate, controller and open, each failure with its log line; true with the device open.
    bool open(const QString& path, KivGstDevice::PRODUCT product, bool supported, Gate gate = Gate::Warn);
    KivGstDeviceController* controller() const { return mController.get(); }
    // Makes the call on the opened controller as the first of these model classes that it is;
    // false, with a log line, when it is none of them.
    template <class... Models, class Call>
    bool call(Call&& call) const
    {
        bool result = false;
        if (!(callAs<Models>(call, result) || ...))
            logOtherModel();
        return result;
    }
    // Closes and deletes the controller and releases the lock now.
    void finish();

private:
    template <class Model, class Call>
    bool callAs(Call& call, bool& result) const
    {
        auto* model = dynamic_cast<Model*>(mController.get());
        if (!model)
            return false;
        result = call(model);
        return true;
    }
    void logOtherModel() const;

    KivDeviceController& mFacade;
    const char* mSignature;
    bool mLocked = false;
    std::unique_ptr<KivGstDeviceController> mController;
};
