#pragma once

#include "core/types/KivGstDevice.h"

#include <QVariant>

class KivGstDeviceController;

// The numbered properties one model serves: which controller operation stands behind each value,
// in which direction, and the log line of its failure. One instance per model family.
class DeviceModelProperties {
public:
    // The family's log lines around a property operation.
    struct Texts {
        const char* getFailure;    // the dispatcher's line for the text and bool forms
        const char* getIntFailure; // the dispatcher's line for the int form
        const char* setFailure;
        const char* openFailure;
        const char* unknown;
        bool enterLeave;           // "Enter" and "Leave" lines at level 5
        bool getsIntAndBool;       // the int and bool read forms are served
        bool setsInt;
        bool setsBool;
    };

    explicit DeviceModelProperties(const Texts& texts) : mTexts(texts) {}
    virtual ~DeviceModelProperties() = default;

    const Texts& texts() const { return mTexts; }
    // Reads the value's native form; false, with the row's or the unknown line, on failure.
    virtual bool read(KivGstDeviceController& controller, int property, QVariant& value) const = 0;
    // Writes the value given as an integer; false, with the row's or the unknown line, on failure.
    virtual bool write(KivGstDeviceController& controller, int property, int value) const = 0;

    // The family of a product; null for a product without numbered properties.
    static const DeviceModelProperties* of(KivGstDevice::PRODUCT product);

private:
    Texts mTexts;
};

// The picture controls 0 to 3, which every controller serves, each model in its own way.
struct DeviceProcAmp {
    bool (KivGstDeviceController::*get)(int&);
    bool (KivGstDeviceController::*set)(int);
    bool (KivGstDeviceController::*range)(int&, int&, int&, int&);
    const char* name;

    // Null for a value outside 0 to 3.
    static const DeviceProcAmp* of(int property);
};
