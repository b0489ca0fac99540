#include "device/KivDeviceDetector.h"

#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>

#include <gst/gst.h>

#include <atomic>
#include <utility>

#define KIV_LOG_MODULE "DeviceDetector"

namespace {

// One registration: a started GStreamer monitor of the capture classes whose bus reports to us.
// Messages that its own start posts for the devices already present are not hot-plug.
struct Registration {
    KivGst::Handle<GstDeviceMonitor> monitor;
    std::atomic<bool> armed{false};
};

enum class Change { Connected, Disconnected };

class DeviceObserver {
public:
    void addObserver(void (*connected)(void*), void (*disconnected)(void*), void* context)
    {
        {
            QMutexLocker locker(&mMutex);
            mConnected = connected;
            mDisconnected = disconnected;
            mContext = context;
        }
        // A provider reports to one monitor only, and letting go of any monitor silences it:
        // the earlier observer goes before the new one takes the providers.
        unregister(mRegistration);
        mRegistration = registerObserver();
    }

    void removeObserverCallback()
    {
        QMutexLocker locker(&mMutex);
        mConnected = nullptr;
        mDisconnected = nullptr;
    }

    // Its monitor's stop lets the providers' threads end, which report into the program.
    void stop()
    {
        removeObserverCallback();
        unregister(std::exchange(mRegistration, nullptr));
    }

    // Runs on the main thread.
    void notify(Change change)
    {
        void (*callback)(void*) = nullptr;
        void* context = nullptr;
        {
            QMutexLocker locker(&mMutex);
            callback = change == Change::Connected ? mConnected : mDisconnected;
            context = mContext;
        }
        if (callback)
            callback(context);
    }

private:
    static Registration* registerObserver();
    static void unregister(Registration* registration);
    static GstBusSyncReply onMessage(GstBus* bus, GstMessage* message, gpointer data);

    QMutex mMutex;
    void (*mConnected)(void*) = nullptr;
    void (*mDisconnected)(void*) = nullptr;
    void* mContext = nullptr;
    Registration* mRegistration = nullptr;
};

DeviceObserver deviceObserver;

Registration* DeviceObserver::registerObserver()
{
    auto* registration = new Registration;
    registration->monitor.reset(gst_device_monitor_new());
    gst_device_monitor_add_filter(registration->monitor.get(), "Video/Source", nullptr);
    gst_device_monitor_add_filter(registration->monitor.get(), "Audio/Source", nullptr);
    KivGst::Handle<GstBus> bus = KivGst::adopt(gst_device_monitor_get_bus(registration->monitor.get()));
    gst_bus_set_sync_handler(bus.get(), onMessage, registration, nullptr);
    // Starting lists the capture devices once; what it reports now is not a change.
    if (!gst_device_monitor_start(registration->monitor.get()))
        KIVLOG(LOG_LEVEL_WARNING, "no capture device provider started; hot-plug is not reported");
    registration->armed = true;
    return registration;
}

void DeviceObserver::unregister(Registration* registration)
{
    if (!registration)
        return;
    registration->armed = false;
    gst_device_monitor_stop(registration->monitor.get());
    KivGst::Handle<GstBus> bus = KivGst::adopt(gst_device_monitor_get_bus(registration->monitor.get()));
    gst_bus_set_sync_handler(bus.get(), nullptr, nullptr, nullptr);
    delete registration;
}

GstBusSyncReply DeviceObserver::onMessage(GstBus*, GstMessage* message, gpointer data)
{
    auto* registration = static_cast<Registration*>(data);
    const GstMessageType type = GST_MESSAGE_TYPE(message);
    // A sync handler that drops a message owns it.
    gst_message_unref(message);
    if (!registration->armed || (type != GST_MESSAGE_DEVICE_ADDED && type != GST_MESSAGE_DEVICE_REMOVED))
        return GST_BUS_DROP;
    const Change change = type == GST_MESSAGE_DEVICE_ADDED ? Change::Connected : Change::Disconnected;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        KIVLOG(LOG_LEVEL_WARNING, "no main thread to report a device change to");
        return GST_BUS_DROP;
    }
    QMetaObject::invokeMethod(application, [change] { deviceObserver.notify(change); }, Qt::QueuedConnection);
    return GST_BUS_DROP;
}

} // namespace

void KivDeviceDetector::initDeviceHotPlug(void (*added)(void*), void (*removed)(void*), void* context)
{
    deviceObserver.addObserver(added, removed, context);
}

void KivDeviceDetector::removeCallback()
{
    deviceObserver.removeObserverCallback();
}

void KivDeviceDetector::stopObserver()
{
    deviceObserver.stop();
}
