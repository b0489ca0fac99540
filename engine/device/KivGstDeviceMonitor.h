#pragma once

#include <QObject>

// The process-wide list of attached capture devices.
class KivGstDeviceMonitor : public QObject {
    Q_OBJECT
public:
    static KivGstDeviceMonitor* instance();
    static void destroyInstance();

    // Rebuilds the device lists from a full scan.
    void scan();

private:
    KivGstDeviceMonitor() = default;
    static KivGstDeviceMonitor* sInstance;
};
