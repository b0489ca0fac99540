#pragma once

#include "devices/KivDeviceController.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

// The devices whose LEDs the capture page drives, and the facade's writes to them.
class DeviceLedPort {
public:
    struct Device {
        QString id;
        QString name;
        QString path;
        KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE;
    };
    // Every attached video device, in the device monitor's order.
    virtual QList<Device> videoDevices() = 0;
    // The devices that breathe: the previewed one in single mode, the canvas devices in multiple
    // mode, none without a preview.
    virtual QList<Device> breathingDevices() = 0;
    virtual bool isSupportDeviceLed(const Device& device) = 0;
    virtual bool isSupportDeviceLedStartUp(const Device& device) = 0;
    virtual bool getDeviceLedStartUpStatus(const Device& device, KivGstRT62DeviceController::LED& effect, int& red,
                                           int& green, int& blue, int& speed) = 0;
    virtual bool setDeviceLed(const Device& device, KIV_DEVICE_LED state) = 0;
    virtual bool setDeviceLed(const Device& device, KivGstRT62DeviceController::LED effect, int red, int green,
                              int blue, int speed) = 0;

protected:
    ~DeviceLedPort() = default;
};

// Shows the capture page's state on the cards' LEDs; recording and streaming at once alternate
// the recording and the streaming state ("breathing") every two seconds.
class DeviceLedControl : public QObject {
    Q_OBJECT

public:
    explicit DeviceLedControl(DeviceLedPort& port, QObject* parent = nullptr);
    ~DeviceLedControl() override;

    void setBreathingInterval(int ms) { m_breathingIntervalMs = ms; }
    bool changeDeviceLed(KIV_DEVICE_LED state);
    // Writes one device only and leaves breathing alone.
    bool changeDeviceLed(const QString& deviceId, KIV_DEVICE_LED state);
    bool isBreathing() const { return m_breathingTimer != nullptr; }
    int breathingPhase() const { return m_phase; }

    void onTimerDeviceLedBreathing();

private:
    bool writeAll(KIV_DEVICE_LED state, const QString& onlyId);
    bool writeOne(const DeviceLedPort::Device& device, KIV_DEVICE_LED state);

    DeviceLedPort& m_port;
    std::unique_ptr<QTimer> m_breathingTimer;
    int m_breathingIntervalMs = 2000;
    // 1 writes the recording state, 0 the streaming state; kept from one breathing to the next.
    int m_phase = 1;
};
