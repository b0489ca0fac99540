#pragma once

#include "output/camengine/MacDevice.h"
#include "output/camengine/MacDeviceManager.h"
#include "KivTestEngine.h"
#include "PrivateRuntimeFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <utility>

// One virtual camera of the camera engine, running in this test's private runtime folder; the
// device goes with the object, so that the next test of the process can make it anew.
struct VirtualCamera {
    ZuririVEV::CamEngine::MacDeviceManager* manager = nullptr;
    ZuririVEV::CamEngine::MacDevice* device = nullptr;
    unsigned long long guid = 0;
    QString deviceId;

    VirtualCamera() = default;
    VirtualCamera(VirtualCamera&& other) noexcept { swap(other); }
    VirtualCamera& operator=(VirtualCamera&& other) noexcept
    {
        VirtualCamera gone(std::move(other));
        swap(gone);
        return *this;
    }
    ~VirtualCamera()
    {
        if (manager && !deviceId.isEmpty()) {
            EXPECT_TRUE(manager->destroyDevice(deviceId)) << deviceId.toStdString();
        }
    }
    void swap(VirtualCamera& other) noexcept
    {
        std::swap(manager, other.manager);
        std::swap(device, other.device);
        std::swap(guid, other.guid);
        deviceId.swap(other.deviceId);
    }

    // The device announces the last format it is given as its current one.
    static VirtualCamera start(VIDEO_FORMAT format, QSize size, KivGstFrameRate rate)
    {
        usePrivateRuntimeFolder();
        KivTestEngine::start();
        VirtualCamera camera;
        camera.manager = dynamic_cast<ZuririVEV::CamEngine::MacDeviceManager*>(
            ZuririVEV::CamEngine::DeviceManager::getInstance());
        EXPECT_TRUE(camera.manager->isServiceStarted() || camera.manager->startService());
        ZuririVEV::VideoProperty property;
        property.addSupportedProperty(format, size, rate);
        EXPECT_TRUE(camera.manager->createDevice(QStringLiteral("novacam"),
                                                 QStringLiteral("Nova Cam"), property, camera.deviceId));
        camera.device = dynamic_cast<ZuririVEV::CamEngine::MacDevice*>(
            camera.manager->getDeviceDetails(camera.deviceId));
        camera.guid = camera.device ? camera.device->getGuid() : 0;
        return camera;
    }
};

using FrameRing = CMIO::DPA::KIVVideo::KivVideoFrameRing;

// A camera client's view of one device's frame ring, opened by name as a client would.
class RingReader {
public:
    explicit RingReader(const std::string& name) : mFd(shm_open(name.c_str(), O_RDONLY, 0)) {}
    ~RingReader()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    bool isOpen() const { return mFd >= 0; }
    // The header as it is now; the ring grows with its frames, so it is mapped anew each time.
    FrameRing::Header header() const
    {
        FrameRing::Header copy{};
        void* memory = mmap(nullptr, sizeof(FrameRing::Header), PROT_READ, MAP_SHARED, mFd, 0);
        if (memory == MAP_FAILED)
            return copy;
        copy = *static_cast<const FrameRing::Header*>(memory);
        munmap(memory, sizeof(FrameRing::Header));
        return copy;
    }

private:
    int mFd;
};
