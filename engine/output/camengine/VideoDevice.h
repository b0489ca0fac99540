#pragma once

#include "output/camengine/Device.h"
#include "output/camengine/VideoProperty.h"

namespace ZuririVEV {

// A virtual video device with the formats it offers.
class VideoDevice : public Device {
public:
    VideoDevice() = default;
    explicit VideoDevice(const QString& id) : Device(id) {}
    virtual ~VideoDevice() = default;

    VideoProperty getProperty() const { return mProperty; }
    // Merges the given formats into the device's.
    virtual void addProperty(const VideoProperty& property);

private:
    VideoProperty mProperty;
};

} // namespace ZuririVEV
