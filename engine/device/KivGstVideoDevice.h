#pragma once

#include "core/types/KivGstDevice.h"
#include "device/KivGstVideoProperty.h"

#include <QList>
#include <QSize>

// A camera or capture card with its capture modes.
class KivGstVideoDevice : public KivGstDevice {
public:
    KivGstVideoDevice() = default;
    ~KivGstVideoDevice() override;
    KivGstVideoDevice(const KivGstVideoDevice&) = default;
    KivGstVideoDevice& operator=(const KivGstVideoDevice&) = default;
    // Moves the lists and the unique id; the base fields are copied.
    KivGstVideoDevice(KivGstVideoDevice&& other) noexcept;
    KivGstVideoDevice& operator=(KivGstVideoDevice&& other) noexcept;

    // Distinct values in order of first appearance.
    QList<VIDEO_FORMAT> getSupportedFormat() const;
    QList<QSize> getSupportedResolution(VIDEO_FORMAT format) const;
    // The rates of the last mode with that size and format.
    QList<KivGstFrameRate> getSupportedFrameRate(QSize size, VIDEO_FORMAT format) const;
    QList<KivGstDevice::INPUT_SOURCE> getSupportedInputSource() const { return inputSources; }
    int getFrameRateMode() const { return frameRateMode; }
    // Appends after the existing modes, duplicates included.
    void importProperties(const QList<KivGstVideoProperty>& list);

    bool checkDeviceAvailablibity(bool& available) override;
    bool isDeviceAvailable(bool& available);
    bool isDeviceAvailableUvc(int vendorId, int productId, unsigned int locationId, bool& available);
    bool isDeviceAvailableCmio(bool& available);


    QList<KivGstVideoProperty> properties;
    QList<KivGstDevice::INPUT_SOURCE> inputSources;
    // The platform's unique id of the camera.
    QString uid;
    // How the application offers frame rates: 0 none, 1 capture card, 2 webcam or built-in camera.
    int frameRateMode = 0;

private:
    // Asks the camera's node; a built-in camera of an ARM machine is tried for real.
    bool isIdleByElement(int index, bool& idle);
    bool tryCapture();
};
