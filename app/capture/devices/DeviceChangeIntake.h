#pragma once

#include "capture/devices/DeviceUpdateInfo.h"

#include <QList>
#include <QObject>
#include <QTimer>

// What the device-change intake asks of the capture page: the facts of a report and the plug
// and unplug handlers that settle a batch.
class DeviceChangeHost {
public:
    virtual bool isStartingUp() = 0;
    // Closes the source, device or mixer dialog that a device change makes stale.
    virtual void closeStaleDialogs() = 0;
    // The queue entry for a report; false queues nothing. waitForPartner: an RT61 half whose other
    // half is not present yet.
    virtual bool describeChange(DEVICE_EVENT event, KivGstDevice::TYPE type, const QString& id,
                                DeviceUpdateInfo& info, bool& waitForPartner) = 0;
    // The master device id of the scene's first audio-device source of that device; false when none.
    virtual bool sceneAudioMaster(const QString& deviceId, QString& master) = 0;
    virtual void onDevicePlugged(const QString& master) = 0;
    virtual void onDeviceUnplugged(const QString& master, bool isUsingNextDevice) = 0;
    virtual void onAudioDevicePlugged(const QString& deviceId) = 0;
    virtual void onAudioDeviceUnplugged(const QString& deviceId) = 0;
    // Applies the page's current mode and state to its controls again.
    virtual void reapplyState() = 0;

protected:
    ~DeviceChangeHost() = default;
};

// Collects the device monitor's reports and settles them together once the devices have been
// quiet for a while: one physical device is handed to the plug or unplug handling once.
class DeviceChangeIntake : public QObject {
    Q_OBJECT

public:
    struct Intervals {
        int quietMs = 2000;
        // While an RT61 waits for its second half.
        int partnerMs = 6000;
    };

    explicit DeviceChangeIntake(DeviceChangeHost& host, QObject* parent = nullptr);

    void setIntervals(Intervals intervals) { m_intervals = intervals; }
    // One report of the device monitor (GUI thread).
    void report(DEVICE_EVENT event, KivGstDevice::TYPE type, const QString& id);
    // Settles what is waiting now; the timer's slot.
    void drain();

    QList<DeviceUpdateInfo> waiting() const { return m_waiting; }
    bool isTimerRunning() const { return m_timer.isActive(); }
    int currentInterval() const { return m_timer.interval(); }
    bool isDraining() const { return m_draining; }

    // Closes the application's active modal widget when its class is one that a device change or
    // an input-signal change makes stale; withMixer adds the audio mixer and the RD47 audio dialog.
    static void closeStaleModal(bool withMixer);

private:
    void settle(QList<DeviceUpdateInfo> batch);
    void settleWholeDevices(QList<DeviceUpdateInfo>& batch);
    void settleAudioOnly(QList<DeviceUpdateInfo>& batch);

    DeviceChangeHost& m_host;
    Intervals m_intervals;
    QList<DeviceUpdateInfo> m_waiting;
    // One timer for the page's life: restarted by every report, never deleted from its timeout.
    QTimer m_timer;
    bool m_draining = false;
    // The timer fired inside a drain's wait: drain again once that drain has returned.
    bool m_drainAgain = false;
};
