#pragma once

#include "core/types/KivGstDevice.h"
#include "device/KivGstAudioDevice.h"

#include <QString>

// What a capture card receives, as the source creation and the default parameters read it.
struct CaptureInputSignal {
    bool locked = false;
    int width = 0;
    int height = 0;
    int framerate = 0;
    int sampleRate = 0;
    int channels = 0;
};

// The device layer's answers that the media controller's parts ask for; tests replace them on the
// controller.
class MediaDeviceHost {
public:
    virtual QString deviceProductType(int product) const = 0;
    virtual QString deviceFirmwareVersion(const QString& devicePath, int product) = 0;
    virtual bool readInputSignal(const QString& path, KivGstDevice::PRODUCT product, CaptureInputSignal& signal) = 0;
    // The live input signal of a capture card: locked, size and rate in hundredths of a frame per second.
    virtual bool deviceInputSignal(const QString& devicePath, KivGstDevice::PRODUCT product, bool& locked,
                                   int& width, int& height, int& framerate) = 0;
    // The audio device's record with its formats; the capture card's come from its driver.
    virtual KivGstAudioDevice audioDeviceOf(const QString& deviceId) = 0;

protected:
    ~MediaDeviceHost() = default;
};
