/*
 * Pairs each capture card that the test provider lists with a fake UVC device at the same
 * location. Add the cards first, then call start(), then build the page.
 */
#pragma once

#include "FakeUvcDevice.h"
#include "KivTestDeviceProvider.h"

#include "device/KivGstDeviceMonitor.h"
#include "support/TestCaptureDevices.h"

#include <memory>

// Listed devices of the test provider, each with a fake UVC device at a location of its own.
class ListedDevices {
public:
    std::shared_ptr<FakeUvcDevice> add(const QString& name, int vendorId, int productId, unsigned int location)
    {
        auto device = factory.addLocation(location);
        // Unit 2 carries the colour controls and unit 3 the settings block that the device tests
        // address.
        device->videoControl = VideoControlBuilder()
                                   .cameraTerminal(1, bytes({0xFF, 0xFF, 0x03}))
                                   .processingUnit(2, bytes({0xFF, 0xFF}))
                                   .extensionUnit(3)
                                   .extensionUnit(4)
                                   .build();
        KivTestDeviceProvider::add(TestCaptureDevices::card(name, vendorId, productId, location));
        return device;
    }

    void start()
    {
        KivTestDeviceProvider::start();
        // The monitor is a singleton, so one made earlier would not know these cards; the next
        // instance() builds a new one.
        KivGstDeviceMonitor::destroyInstance();
    }

    ListedDevices()
    {
        KivTestDeviceProvider::prepare();
        KivTestDeviceProvider::clear();
    }
    ~ListedDevices()
    {
        KivTestDeviceProvider::clear();
        KivGstDeviceMonitor::destroyInstance();
    }

    FakeUvcTransportFactory factory;
};
