/*
 * Drives card LEDs in two ways: a steady state is written at once to the supporting devices, while
 * streaming with recording starts a timer whose ticks alternate two states. The overload without
 * an id decides between the two and stops the timer before a steady write, so that a later tick
 * does not overwrite it. Both overloads share writeAll for steady writes.
 */
#include "capture/devices/DeviceLedControl.h"

#include <QDebug>

DeviceLedControl::DeviceLedControl(DeviceLedPort& port, QObject* parent)
    : QObject(parent)
    , m_port(port)
{
}

DeviceLedControl::~DeviceLedControl() = default;

bool DeviceLedControl::changeDeviceLed(KIV_DEVICE_LED state)
{
    qDebug() << "bool MainPage::changeDeviceLed(KIV_DEVICE_LED)" << "entry, value:" << int(state);
    if (state == KIV_DEVICE_LED_STREAMING_RECORDING) {
        // Asking again while breathing runs keeps the timer and its rhythm.
        if (m_breathingTimer)
            return true;
        m_breathingTimer = std::make_unique<QTimer>();
        connect(m_breathingTimer.get(), &QTimer::timeout, this, &DeviceLedControl::onTimerDeviceLedBreathing,
                Qt::QueuedConnection);
        // The first write comes one interval later, not here.
        m_breathingTimer->start(m_breathingIntervalMs);
        return true;
    }
    // Breathing ends before any device gets the new state.
    m_breathingTimer.reset();
    // A null id stands for all devices; writeAll tests isNull, so an empty but non-null string
    // would be compared as an id.
    return writeAll(state, QString());
}

bool DeviceLedControl::changeDeviceLed(const QString& deviceId, KIV_DEVICE_LED state)
{
    qDebug() << "bool MainPage::changeDeviceLed(QString, KIV_DEVICE_LED)" << "entry, value:" << int(state);
    return writeAll(state, deviceId);
}

bool DeviceLedControl::writeAll(KIV_DEVICE_LED state, const QString& onlyId)
{
    // Holds the outcome of the latest write and stays false when no device was written.
    bool result = false;
    for (const DeviceLedPort::Device& device : m_port.videoDevices()) {
        qDebug() << Q_FUNC_INFO << "device id:" << device.id << "value:" << int(state);
        if (!onlyId.isNull() && device.id != onlyId)
            continue;
        if (!m_port.isSupportDeviceLed(device))
            continue;
        // Idle is special for these cards: they get their stored start-up effect and colours back
        // instead of the idle state.
        if (state == KIV_DEVICE_LED_IDLE && m_port.isSupportDeviceLedStartUp(device)) {
            KivGstRT62DeviceController::LED effect{};
            int red = 0, green = 0, blue = 0, speed = 0;
            // An unreadable start-up setting leaves the card's LED as it is.
            if (m_port.getDeviceLedStartUpStatus(device, effect, red, green, blue, speed))
                result = m_port.setDeviceLed(device, effect, red, green, blue, speed);
            continue;
        }
        result = m_port.setDeviceLed(device, state);
    }
    qDebug() << Q_FUNC_INFO << "leave";
    return result;
}

void DeviceLedControl::onTimerDeviceLedBreathing()
{
    const KIV_DEVICE_LED state = m_phase == 1 ? KIV_DEVICE_LED_RECORDING : KIV_DEVICE_LED_STREAMING;
    bool wrote = false;
    bool lastResult = false;
    QString lastName;
    for (const DeviceLedPort::Device& device : m_port.breathingDevices()) {
        lastName = device.name;
        if (!m_port.isSupportDeviceLed(device))
            continue;
        lastResult = m_port.setDeviceLed(device, state);
        wrote = true;
    }
    // The phase moves on only after a write: from 1 this tick writes recording, the next one
    // streaming. Without a supporting device it stays, so the next tick tries the same state.
    if (wrote)
        m_phase = 1 - m_phase;
    if (!wrote || !lastResult)
        qCritical() << "void MainPage::onTimerDeviceLedBreathing()" << "set LED to device (" << lastName << ") failed!";
}
