#include "support/TestCaptureDevices.h"

#include "KivTestDeviceProvider.h"
#include "platform/KivVideoDeviceReader.h"

namespace TestCaptureDevices {

GstDevice* camera(const QString& name, int vendorId, int productId, int index, const QString& caps,
                  const QString& uniqueId, const QString& factoryName)
{
    const QString properties =
        QStringLiteral("p, device.vendor.id=(string)%1, device.product.id=(string)%2, device.uid=(string)u%3, "
                       "device.device-index=(int)%3, device.locationId=(string)0%4, device.uniqueid=(string)%5")
            .arg(vendorId, 4, 16, QLatin1Char('0'))
            .arg(productId, 4, 16, QLatin1Char('0'))
            .arg(index)
            .arg(index * 0x1000000 + 0x100000, 7, 16, QLatin1Char('0'))
            .arg(uniqueId.isEmpty() ? QStringLiteral("DEV%1").arg(index) : uniqueId);
    return KivTestDeviceProvider::makeDevice(name, QStringLiteral("Video/Source"), caps, properties, factoryName);
}

GstDevice* card(const QString& name, int vendorId, int productId, unsigned int location)
{
    const QString properties =
        QStringLiteral("p, device.vendor.id=(string)%1, device.product.id=(string)%2, device.locationId=(string)%3, "
                       "device.device-index=(int)0, device.uid=(string)%4")
            .arg(vendorId, 4, 16, QLatin1Char('0'))
            .arg(productId, 4, 16, QLatin1Char('0'))
            .arg(location, 8, 16, QLatin1Char('0'))
            .arg(name);
    return KivTestDeviceProvider::makeDevice(name, QStringLiteral("Video/Source"),
                                             QStringLiteral("video/x-raw, format=YUY2, width=640, height=480, framerate=30/1"),
                                             properties);
}

GstDevice* microphone(const QString& name, int index, int vendorId, int productId, const QString& uniqueId,
                      bool builtIn)
{
    const QString properties =
        QStringLiteral("p, transport=(guint64)1970496032, model-uid=(string)M:%1:%2, uid=(string)E:V:M:%3:%4, "
                       "device.class=(string)sound, alsa.card=(string)%4, alsa.device=(string)0, "
                       "device.uniqueid=(string)%3, built-in=(boolean)%5")
            .arg(vendorId, 4, 16, QLatin1Char('0'))
            .arg(productId, 4, 16, QLatin1Char('0'))
            .arg(uniqueId)
            .arg(index)
            .arg(builtIn ? QStringLiteral("true") : QStringLiteral("false"));
    return KivTestDeviceProvider::makeDevice(name, QStringLiteral("Audio/Source"),
                                             QStringLiteral("audio/x-raw, format=S16LE, rate=48000, channels=2"),
                                             properties, QStringLiteral("pulsesrc"), QString::number(index));
}

DeviceReader::DeviceReader(int index, GstDevice* device)
    : mIndex(index), mDevice(GST_OBJECT(gst_object_ref(device)))
{
    KivVideoDeviceReader::setFactory(&DeviceReader::makeReader, this);
}

DeviceReader::~DeviceReader()
{
    KivVideoDeviceReader::setFactory(nullptr, nullptr);
}

GstElement* DeviceReader::makeReader(int index, void* reader)
{
    auto* self = static_cast<DeviceReader*>(reader);
    if (index != self->mIndex)
        return nullptr;
    GstElement* element = gst_device_create_element(GST_DEVICE(self->mDevice.get()), nullptr);
    if (!element)
        return nullptr;
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(element), "is-live"))
        g_object_set(element, "is-live", TRUE, nullptr);
    ++self->mOpenings;
    return element;
}

} // namespace TestCaptureDevices
