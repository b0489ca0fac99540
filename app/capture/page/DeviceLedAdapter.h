/*
 * Declares the port through which DeviceLedControl asks for devices, queries LED support and
 * writes LED states or effects. The page owns both objects and builds this adapter first, because
 * the control takes a reference to it.
 */
#pragma once

#include "capture/devices/DeviceLedControl.h"

#include "capture/page/MainPage.h"

// The capture page's devices and the device facade's LED writes, as the LED control sees them.
class MainPage::DeviceLedAdapter : public DeviceLedPort {
public:
    explicit DeviceLedAdapter(MainPage& page);

    QList<Device> videoDevices() override;
    QList<Device> breathingDevices() override;
    bool isSupportDeviceLed(const Device& device) override;
    bool isSupportDeviceLedStartUp(const Device& device) override;
    bool getDeviceLedStartUpStatus(const Device& device, KivGstRT62DeviceController::LED& effect, int& red, int& green,
                                   int& blue, int& speed) override;
    bool setDeviceLed(const Device& device, KIV_DEVICE_LED state) override;
    bool setDeviceLed(const Device& device, KivGstRT62DeviceController::LED effect, int red, int green, int blue,
                      int speed) override;

private:
    static Device ledDevice(const KivGstVideoDevice& device);

    // A reference, so the page must outlive the adapter, which it does as its owner.
    MainPage& m_page;
};
