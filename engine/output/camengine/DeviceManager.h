#pragma once

namespace ZuririVEV::CamEngine {

// The virtual-camera device manager. Its service is started on demand, never by engine start.
class DeviceManager {
public:
    static DeviceManager* getInstance();
    virtual ~DeviceManager();

protected:
    DeviceManager() = default;
};

} // namespace ZuririVEV::CamEngine
