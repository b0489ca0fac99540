#pragma once

#include "devices/CheckedDeviceInfo.h"

#include <QList>
#include <QObject>

class QTimer;

// Asks every interval whether the devices under check can be opened now and reports each one
// that can, once per tick, until its check is stopped. Lives on the GUI thread.
class DeviceAvailableMonitor : public QObject {
    Q_OBJECT
public:
    // Asks whether one device is available now; the context is the monitor's parent.
    using Callback = bool (*)(void* context, KIV_CHECKED_DEVICE_TYPE type, QString id);

    DeviceAvailableMonitor(Callback callback, int intervalMs, QList<CheckedDeviceInfo> devices, QObject* parent);
    ~DeviceAvailableMonitor() override;

    void startMonitoring();
    void stopMonitoring();
    bool isMonitoring() const;
    bool hasTimer() const { return timer != nullptr; }

    void addDeviceInfo(const CheckedDeviceInfo& device);
    bool isDeviceInfoExist(const CheckedDeviceInfo& device) const;
    // Stops the timer when the last device goes.
    void removeDeviceInfo(const CheckedDeviceInfo& device);
    void clearCheckedDeviceInfoList();
    QList<CheckedDeviceInfo> getCheckedDeviceInfoList() const { return checkedDeviceInfoList; }

Q_SIGNALS:
    void deviceAvailable(CheckedDeviceInfo device);

public Q_SLOTS:
    void onTimerCheckDeviceAvailable();

private:
    int indexOf(const CheckedDeviceInfo& device) const;

    QTimer* timer = nullptr;
    int intervalMs;
    QList<CheckedDeviceInfo> checkedDeviceInfoList;
    Callback callback;
};
