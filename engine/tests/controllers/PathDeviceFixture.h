#pragma once

#include "ControllerFixture.h"
#include "KivTestDeviceProvider.h"

#include "device/KivGstDeviceMonitor.h"

// A camera that the device monitor lists, reached through the UVC control object that a
// controller opens by the camera's location id.
class ListedCamera {
public:
    static constexpr unsigned int kLocation = 0x01200000;

    // Lists a camera with these USB ids at kLocation; call once, first in the test.
    explicit ListedCamera(int vendorId = 0x046D, int productId = 0x0825)
    {
        device = factory.addLocation(kLocation);
        device->videoControl = VideoControlBuilder()
                                   .cameraTerminal(1, bytes({0xFF, 0xFF, 0x03}))
                                   .processingUnit(2, bytes({0xFF, 0xFF}))
                                   .extensionUnit(3)
                                   .build();
        KivTestDeviceProvider::prepare();
        KivTestDeviceProvider::clear();
        KivTestDeviceProvider::add(KivTestDeviceProvider::makeDevice(
            QStringLiteral("Listed camera"), QStringLiteral("Video/Source"),
            QStringLiteral("video/x-raw, format=YUY2, width=640, height=480, framerate=30/1"),
            QStringLiteral("p, device.vendor.id=(string)%1, device.product.id=(string)%2, "
                           "device.locationId=(string)01200000, device.device-index=(int)0, device.uid=(string)u1")
                .arg(vendorId, 4, 16, QLatin1Char('0'))
                .arg(productId, 4, 16, QLatin1Char('0'))));
        KivTestDeviceProvider::start();
        // A monitor of an earlier test of the process may still list that test's camera.
        KivGstDeviceMonitor::destroyInstance();
        KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
        monitor->scan();
        for (int i = 0; i < monitor->videoDeviceSize(); ++i) {
            if (monitor->videoDevice(i).name == QStringLiteral("Listed camera"))
                path = monitor->videoDevice(i).path;
        }
    }

    // Every standard control answers with this range and holds its default.
    void offerRange(int entity, int selector, int size, int minimum, int maximum, int defaultValue, int step)
    {
        auto le = [size](int v) {
            QByteArray out;
            for (int i = 0; i < size; ++i)
                out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
            return out;
        };
        device->answer(0x82, entity, selector, le(minimum));
        device->answer(0x83, entity, selector, le(maximum));
        device->answer(0x87, entity, selector, le(defaultValue));
        device->answer(0x84, entity, selector, le(step));
        device->answer(0x86, entity, selector, bytes({0x03}));
        device->hold(entity, selector, le(defaultValue));
    }

    QList<WireRequest> takeRequests() { return device->take(); }

    FakeUvcTransportFactory factory;
    std::shared_ptr<FakeUvcDevice> device;
    QString path;
};
