/*
 * Hands added formats to the property object that the device keeps.
 */
#include "output/camengine/VideoDevice.h"

namespace ZuririVEV {

void VideoDevice::addProperty(const VideoProperty& property)
{
    mProperty.addSupportedProperty(property);
}

} // namespace ZuririVEV
