#pragma once

#include "core/types/KivGstDevice.h"
#include "device/KivGstVideoDevice.h"
#include "device/controllers/KivGstKivDeviceController.h"

#include <QString>

// The device side of the colour range: the card's own setting and which attached video device
// has a path.
class ColorRangePort {
public:
    using Formula = KivGstKivDeviceController::COLOR_RANGE_FORMULA;
    // The id of the first attached video device with exactly this path; empty when none.
    virtual QString videoDeviceIdOfPath(const QString& path) = 0;
    virtual bool readColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula& formula) = 0;
    virtual bool writeColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula formula) = 0;

protected:
    ~ColorRangePort() = default;
};

// Keeps the colour range of the RT61 and RT62 per device in the common settings, so that it is
// written back into the card whenever its source is made; other models answer from the card.
class ColorRangeMemory {
public:
    using Formula = ColorRangePort::Formula;

    ColorRangeMemory(ColorRangePort& port, QString settingsFile);

    bool getColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula& formula);
    bool setColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula formula);
    // Writes a remembered model's stored range into the card again; other models are left alone.
    void reapply(const KivGstVideoDevice& device, bool logFailure);

    static bool isRemembered(KivGstDevice::PRODUCT product);
    // The settings key of a device's range; the id is encoded so that "/" stays inside the key.
    static QString keyOf(const QString& deviceId);

private:
    ColorRangePort& m_port;
    QString m_settingsFile;
};
