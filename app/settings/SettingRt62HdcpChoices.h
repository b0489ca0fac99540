#pragma once

#include "device/KivGstVideoDevice.h"
#include "device/controllers/KivGstRT62DeviceController.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class KivGstDeviceMonitor;

// Gives every RT62 the HDCP choice stored for it, once the program has started and again after
// every device change, whether or not the settings page has been built. Its controller stays
// open on the last RT62 it served.
class SettingRt62HdcpChoices : public QObject {
    Q_OBJECT

public:
    SettingRt62HdcpChoices();
    ~SettingRt62HdcpChoices() override;

    // Applies the stored choices now and follows the device changes from here on; once.
    void start();
    bool started() const { return following; }

    // The choice stored for one card: on unless the user turned it off.
    static bool storedChoice(const QString& deviceId);
    static void storeChoice(const QString& deviceId, bool on);
    // The RT62 cards the monitor lists, in its order.
    static QList<KivGstVideoDevice> connectedCards(KivGstDeviceMonitor* monitor);

private:
    void applyToConnectedCards();

    // The monitor goes at the window's close, before this object.
    QPointer<KivGstDeviceMonitor> monitor;
    KivGstRT62DeviceController controller;
    bool following = false;
};
