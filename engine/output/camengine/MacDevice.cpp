/*
 * Keeps the guid beside the inherited id, and copies a device by rebuilding its id, name and
 * properties through the inherited accessors.
 */
#include "output/camengine/MacDevice.h"

namespace ZuririVEV::CamEngine {

MacDevice::MacDevice(const QString& id, unsigned long long guid) : VideoDevice(id), mGuid(guid) {}

MacDevice::MacDevice(const MacDevice& other) : VideoDevice(other.getId()), mGuid(other.mGuid)
{
    setName(other.getName());
    addProperty(other.getProperty());
}

void MacDevice::addProperty(const VideoProperty& property)
{
    VideoDevice::addProperty(property);
}

} // namespace ZuririVEV::CamEngine
