#pragma once

#include "source/VideoCaptureSource.h"

// A capture source whose capture element lends a libuvc handle the way kivuvcsrc does while it
// holds its device.
class DeviceSource : public VideoCaptureSource {
public:
    DeviceSource(const char* path, VIDEO_FORMAT format);
    ~DeviceSource() override;

    void lend(void* handle);
    void releaseElement();
};
