#include "capture/page/DeviceLedAdapter.h"
#include "models/SourceKind.h"


#include <QDebug>
#include <QMetaObject>
#include <QThread>

#include <memory>

MainPage::DeviceLedAdapter::DeviceLedAdapter(MainPage& page)
    : m_page(page)
{
}

DeviceLedPort::Device MainPage::DeviceLedAdapter::ledDevice(const KivGstVideoDevice& device)
{
    return {device.id, device.name, device.getPath(), device.product};
}

QList<DeviceLedPort::Device> MainPage::DeviceLedAdapter::videoDevices()
{
    QList<Device> devices;
    for (const QString& id : m_page.getVideoDeviceIdList())
        devices.append(ledDevice(m_page.getVideoDeviceById(id)));
    return devices;
}

QList<DeviceLedPort::Device> MainPage::DeviceLedAdapter::breathingDevices()
{
    QList<Device> devices;
    if (m_page.getPreviewMode() == PREVIEW_MODE_SINGLE) {
        devices.append(ledDevice(m_page.getVideoDeviceById(m_page.m_videoSource.deviceId)));
    } else if (m_page.getPreviewMode() == PREVIEW_MODE_MULTIPLE) {
        for (const AVSource& source : m_page.getAVSources()) {
            if (isVideoDeviceKind(source.type))
                devices.append(ledDevice(m_page.getVideoDeviceById(source.deviceId)));
        }
    }
    return devices;
}

bool MainPage::DeviceLedAdapter::isSupportDeviceLed(const Device& device)
{
    return m_page.isSupportDeviceLed(device.path, device.product);
}

bool MainPage::DeviceLedAdapter::isSupportDeviceLedStartUp(const Device& device)
{
    return m_page.isSupportDeviceLedStartUp(device.path, device.product);
}

bool MainPage::DeviceLedAdapter::getDeviceLedStartUpStatus(const Device& device, KivGstRT62DeviceController::LED& effect,
                                                    int& red, int& green, int& blue, int& speed)
{
    return m_page.getDeviceLedStartUpStatus(device.path, device.product, effect, red, green, blue, speed);
}

bool MainPage::DeviceLedAdapter::setDeviceLed(const Device& device, KIV_DEVICE_LED state)
{
    return m_page.KivDeviceController::setDeviceLed(device.path, device.product, state);
}

bool MainPage::DeviceLedAdapter::setDeviceLed(const Device& device, KivGstRT62DeviceController::LED effect, int red,
                                       int green, int blue, int speed)
{
    return m_page.KivDeviceController::setDeviceLed(device.path, device.product, effect, red, green, blue, speed);
}
