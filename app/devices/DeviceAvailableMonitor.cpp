#include "devices/DeviceAvailableMonitor.h"

#include <QDebug>
#include <QTimer>

DeviceAvailableMonitor::DeviceAvailableMonitor(Callback callback, int intervalMs, QList<CheckedDeviceInfo> devices,
                                               QObject* parent)
    : QObject(parent), intervalMs(intervalMs), callback(callback)
{
    qRegisterMetaType<CheckedDeviceInfo>();
    for (const CheckedDeviceInfo& device : devices)
        addDeviceInfo(device);
}

DeviceAvailableMonitor::~DeviceAvailableMonitor()
{
    stopMonitoring();
    clearCheckedDeviceInfoList();
}

void DeviceAvailableMonitor::startMonitoring()
{
    stopMonitoring();
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &DeviceAvailableMonitor::onTimerCheckDeviceAvailable);
    qDebug() << Q_FUNC_INFO << "start Monitoring(" << intervalMs << ")! ";
    timer->start(intervalMs);
}

void DeviceAvailableMonitor::stopMonitoring()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (timer) {
        qDebug() << Q_FUNC_INFO << "stop Monitoring! ";
        timer->stop();
        timer->disconnect();
        delete timer;
        timer = nullptr;
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

bool DeviceAvailableMonitor::isMonitoring() const
{
    return timer && timer->isActive();
}

int DeviceAvailableMonitor::indexOf(const CheckedDeviceInfo& device) const
{
    for (int i = 0; i < checkedDeviceInfoList.size(); ++i) {
        if (checkedDeviceInfoList.at(i).isSameDevice(device))
            return i;
    }
    return -1;
}

void DeviceAvailableMonitor::addDeviceInfo(const CheckedDeviceInfo& device)
{
    if (isDeviceInfoExist(device))
        return;
    qDebug() << Q_FUNC_INFO << "add device id:" << device.deviceId << "to monitor";
    checkedDeviceInfoList.append(device);
}

bool DeviceAvailableMonitor::isDeviceInfoExist(const CheckedDeviceInfo& device) const
{
    return indexOf(device) >= 0;
}

void DeviceAvailableMonitor::removeDeviceInfo(const CheckedDeviceInfo& device)
{
    const int index = indexOf(device);
    if (index < 0)
        return;
    qDebug() << Q_FUNC_INFO << "remove device id:" << device.deviceId << "from monitor";
    checkedDeviceInfoList.removeAt(index);
    if (checkedDeviceInfoList.isEmpty()) {
        qDebug() << Q_FUNC_INFO << "stop monitor";
        stopMonitoring();
    }
}

void DeviceAvailableMonitor::clearCheckedDeviceInfoList()
{
    checkedDeviceInfoList.clear();
}

void DeviceAvailableMonitor::onTimerCheckDeviceAvailable()
{
    qDebug() << Q_FUNC_INFO << "entry, count:" << checkedDeviceInfoList.size();
    // A receiver connected directly may change the list; the tick walks the devices it began with.
    const QList<CheckedDeviceInfo> devices = checkedDeviceInfoList;
    for (const CheckedDeviceInfo& device : devices) {
        if (!timer)
            break;
        if (!callback || !callback(parent(), device.type, device.deviceId))
            continue;
        qDebug() << Q_FUNC_INFO << "device id:" << device.deviceId << "is available!";
        Q_EMIT deviceAvailable(device);
        qDebug() << Q_FUNC_INFO << "emitted singal";
    }
    qDebug() << Q_FUNC_INFO << "leave";
}
