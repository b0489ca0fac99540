/*
 * Makes the capture element for a device index, from the installed factory if there is one, else
 * from v4l2src.
 */
#include "platform/KivVideoDeviceReader.h"

#include "core/logging/KivGstLog.h"

#include <atomic>

#define KIV_LOG_MODULE "VideoDeviceReader"

namespace {
std::atomic<KivVideoDeviceReader::Factory> sFactory{nullptr};
std::atomic<void*> sFactoryData{nullptr};
} // namespace

QString KivVideoDeviceReader::nodePath(int deviceIndex)
{
    return QStringLiteral("/dev/video%1").arg(deviceIndex);
}

void KivVideoDeviceReader::setFactory(Factory factory, void* data)
{
    // The data is stored before the factory and loaded after it, so a create() that sees the new
    // factory finds its data in place.
    sFactoryData = data;
    sFactory = factory;
}

GstElement* KivVideoDeviceReader::create(int deviceIndex)
{
    if (const Factory factory = sFactory.load())
        return factory(deviceIndex, sFactoryData.load());
    GstElement* reader = gst_element_factory_make("v4l2src", nullptr);
    if (!reader) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create v4l2src element");
        return nullptr;
    }
    g_object_set(reader, "device", nodePath(deviceIndex).toUtf8().constData(), nullptr);
    return reader;
}
