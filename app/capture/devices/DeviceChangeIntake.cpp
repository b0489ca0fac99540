/*
 * Turns bursts of device reports into single plug and unplug calls on the host. report queues an
 * entry and restarts a single-shot timer; when that fires, drain takes the whole queue and settle
 * works through it, video devices first with their other halves, then the audio entries left over.
 * The host's handlers may run the event loop, so reports and timeouts can arrive in the middle of
 * a drain; m_draining and m_drainAgain keep batches from nesting.
 */
#include "capture/devices/DeviceChangeIntake.h"

#include <QApplication>
#include <QDebug>
#include <QWidget>

#include <iterator>

namespace {

// The dialogs whose choices a changed device or input signal invalidates, by class name.
const char* const kStaleDialogs[] = {
    "DialogListAddVideoDevice", "DialogAddDevice", "DialogListAddAudioInput", "DialogAddImage",
    "DialogAddText",            "DialogAddVideo",  "DialogEditVideoDeviceSetting",
};
const char* const kMixerDialog = "DialogVoiceMixer";
const char* const kRd47Audio = "DialogRd47AudioControl";

bool isClass(const QWidget* widget, const char* name)
{
    // Compares the exact class name as text, so these dialogs' headers are not needed here, but
    // renaming a dialog class means changing its string too. A null widget matches nothing.
    return widget && qstrcmp(widget->metaObject()->className(), name) == 0;
}

bool isStale(const QWidget* widget, bool withMixer)
{
    for (const char* name : kStaleDialogs) {
        if (isClass(widget, name))
            return true;
    }
    return withMixer && isClass(widget, kMixerDialog);
}

} // namespace

DeviceChangeIntake::DeviceChangeIntake(DeviceChangeHost& host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
    m_timer.setSingleShot(true);
    // The quiet interval is a promise to the devices: never earlier than asked.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DeviceChangeIntake::drain);
}

void DeviceChangeIntake::closeStaleModal(bool withMixer)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        qDebug() << Q_FUNC_INFO << "active Modal Widget is null";
        return;
    }
    qDebug() << Q_FUNC_INFO << "active Modal Widget" << modal->metaObject()->className();
    if (withMixer && isClass(modal, kRd47Audio)) {
        qDebug() << Q_FUNC_INFO << "close active Modal Widget";
        modal->close();
        // With the control dialog gone, the mixer it was opened from may be the active modal
        // widget and is stale as well. If the first dialog refused to close, it is still the
        // active one and nothing more is closed.
        QWidget* below = QApplication::activeModalWidget();
        if (below != modal && isClass(below, kMixerDialog)) {
            qDebug() << Q_FUNC_INFO << "close active Modal Widget";
            below->close();
        }
        return;
    }
    if (!isStale(modal, withMixer))
        return;
    qDebug() << Q_FUNC_INFO << "close active Modal Widget";
    modal->close();
}

void DeviceChangeIntake::report(DEVICE_EVENT event, KivGstDevice::TYPE type, const QString& id)
{
    qDebug() << Q_FUNC_INFO << "update event:" << int(event) << "type:" << int(type) << "device id:" << id;
    // Reports during start-up are dropped, not kept for later.
    if (m_host.isStartingUp()) {
        qDebug() << Q_FUNC_INFO << "leave";
        return;
    }
    m_host.closeStaleDialogs();
    m_timer.stop();
    DeviceUpdateInfo info;
    bool waitForPartner = false;
    if (m_host.describeChange(event, type, id, info, waitForPartner))
        m_waiting.append(info);
    // The latest report alone sets the interval. A half without its partner at 0 s would drain at
    // 6 s, but when the partner reports at 1 s the timer restarts with 2000 ms and drains at 3 s.
    const int interval = waitForPartner ? m_intervals.partnerMs : m_intervals.quietMs;
    if (waitForPartner)
        qDebug() << Q_FUNC_INFO << "RT61::watting timer change to" << interval << "msec!";
    // Started even when nothing was queued, so a report that describeChange turns down still
    // delays the waiting ones and still leads to reapplyState.
    m_timer.start(interval);
    qDebug() << Q_FUNC_INFO << "Leave";
}

void DeviceChangeIntake::drain()
{
    if (m_draining) {
        // Inside a drain's wait: the reports that arrived meanwhile belong to the next drain.
        m_drainAgain = true;
        return;
    }
    // Goes round again only if a timeout was swallowed during the batch and no newer report has
    // started the timer; a running timer will call drain itself.
    do {
        m_drainAgain = false;
        m_draining = true;
        // The queue is emptied before the handlers run, so a report arriving during them lands in
        // a fresh list and not in the batch being walked.
        settle(std::exchange(m_waiting, {}));
        m_draining = false;
    } while (m_drainAgain && !m_timer.isActive());
}

void DeviceChangeIntake::settle(QList<DeviceUpdateInfo> batch)
{
    qDebug() << Q_FUNC_INFO << "entry, event count:" << batch.size();
    for (const DeviceUpdateInfo& info : batch)
        qDebug() << Q_FUNC_INFO << "Waiting for Device Update List:" << int(info.event) << int(info.type)
                 << info.masterDeviceId << info.deviceId;
    // This order matters: the first pass removes the audio halves of video devices, so the audio
    // entries that the second pass finds stand alone.
    settleWholeDevices(batch);
    settleAudioOnly(batch);
    if (!batch.isEmpty())
        qCritical() << Q_FUNC_INFO << "waitted device list is not empty:" << batch.size();
    m_host.reapplyState();
    qDebug() << Q_FUNC_INFO << "leave";
}

// Calls the plug or unplug handler for each video entry and removes it together with its partners.
// Entries of other types are stepped over and stay in the batch.
void DeviceChangeIntake::settleWholeDevices(QList<DeviceUpdateInfo>& batch)
{
    qsizetype i = 0;
    while (i < batch.size()) {
        // A copy, because the entries move when partners are removed below.
        const DeviceUpdateInfo info = batch.at(i);
        if (info.type != KivGstDevice::TYPE_VIDEO_SOURCE) {
            ++i;
            continue;
        }
        const bool added = info.event == DEVICE_EVENT_ADDED;
        if (added) {
            m_host.onDevicePlugged(info.masterDeviceId);
        } else {
            qDebug() << Q_FUNC_INFO << "is using next device:" << "false";
            m_host.onDeviceUnplugged(info.masterDeviceId, false);
        }
        // The other halves of the same device, reported with the same event, go with it.
        for (qsizetype j = batch.size() - 1; j >= 0; --j) {
            // An entry with the opposite event stays, so an unplug and a replug within one batch
            // are both handled, in their order.
            const DeviceUpdateInfo& other = batch.at(j);
            if (j == i || other.masterDeviceId != info.masterDeviceId || other.deviceId == info.deviceId
                || other.event != info.event)
                continue;
            qDebug() << Q_FUNC_INFO << (added ? "remove plugged device (" : "remove unplugged device (") << j
                     << ") by master device id";
            batch.removeAt(j);
            // Removing an earlier entry shifts the current one down. With audio, video, audio of
            // one device, i is 1: removing index 2 changes nothing, removing index 0 makes i 0,
            // and removeAt(i) then takes the video entry.
            if (j < i)
                --i;
        }
        qDebug() << Q_FUNC_INFO << (added ? "remove plugged device(" : "remove unplugged device(") << i << ")";
        batch.removeAt(i);
    }
}

void DeviceChangeIntake::settleAudioOnly(QList<DeviceUpdateInfo>& batch)
{
    qsizetype i = 0;
    while (i < batch.size()) {
        const DeviceUpdateInfo info = batch.at(i);
        qDebug() << Q_FUNC_INFO << "still has" << batch.size() << "waitted device at list" << i << int(info.event)
                 << int(info.type);
        if (info.type != KivGstDevice::TYPE_AUDIO_SOURCE) {
            ++i;
            continue;
        }
        QString master;
        // When the scene uses this audio device, the event is handled as one of its master device;
        // otherwise the audio handlers get the device's own id.
        const bool inScene = m_host.sceneAudioMaster(info.deviceId, master);
        if (info.event == DEVICE_EVENT_ADDED) {
            qDebug() << Q_FUNC_INFO << "Audio Only Device Plug!";
            if (inScene)
                m_host.onDevicePlugged(master);
            else
                m_host.onAudioDevicePlugged(info.deviceId);
        } else {
            qDebug() << Q_FUNC_INFO << "Audio Only Device Unplug!";
            if (inScene)
                m_host.onDeviceUnplugged(master, true);
            else
                m_host.onAudioDeviceUnplugged(info.deviceId);
        }
        // The next entry moves into index i, so i is not advanced here.
        batch.removeAt(i);
        qDebug() << Q_FUNC_INFO << "remove:" << i << "count:" << batch.size();
    }
}
