#include "output/camengine/DeviceManager.h"

namespace ZuririVEV::CamEngine {

namespace {
DeviceManager* sInstance = nullptr;
}

DeviceManager* DeviceManager::getInstance()
{
    if (!sInstance)
        sInstance = new DeviceManager();
    return sInstance;
}

DeviceManager::~DeviceManager()
{
    if (sInstance == this)
        sInstance = nullptr;
}

} // namespace ZuririVEV::CamEngine
