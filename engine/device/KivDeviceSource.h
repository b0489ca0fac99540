#pragma once

#include <QList>
#include <QString>

#include <gst/gst.h>

#include <functional>

// One kind of device the engine's provider reports: it lists them and, once started, reports
// devices that come and go. Devices are KivDevices keyed by a text unique within the source.
class KivDeviceSource {
public:
    using Added = std::function<void(GstDevice* device)>;
    using Removed = std::function<void(const QString& key)>;

    virtual ~KivDeviceSource() = default;
    // The devices present now (floating references).
    virtual QList<GstDevice*> probe() = 0;
    // Reports the devices present now through added, then every change until stop().
    virtual bool start(Added added, Removed removed) = 0;
    virtual void stop() = 0;
};
