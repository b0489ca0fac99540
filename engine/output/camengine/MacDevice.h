#pragma once

#include "output/camengine/VideoDevice.h"

namespace ZuririVEV::CamEngine {

// A published virtual camera: the device and the number under which the camera bridge knows it.
class MacDevice : public VideoDevice {
public:
    MacDevice(const QString& id, unsigned long long guid);
    MacDevice(const MacDevice& other);
    ~MacDevice() override = default;

    unsigned long long getGuid() const { return mGuid; }
    void addProperty(const VideoProperty& property) override;

private:
    unsigned long long mGuid = 0;
};

} // namespace ZuririVEV::CamEngine
