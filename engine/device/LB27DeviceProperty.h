#pragma once

#include "device/ExtraDeviceProperty.h"

// P010_10LE copies of the LB27's YUY2 modes while its input is HDR, read from the device once.
class LB27DeviceProperty : public ExtraDeviceProperty {
public:
    LB27DeviceProperty(const QString& descriptorPath, QList<KivGstVideoProperty>& current);
    void createVideoProperties();

private:
    QList<KivGstVideoProperty>& mCurrent;
    unsigned int mLocationId = 0;
};
