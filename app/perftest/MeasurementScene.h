#pragma once

#include "models/AVSource.h"

#include <QList>
#include <QString>

class KivDeviceManager;

// The measured device as the device choice returned it.
struct MeasuredDevice {
    QString id;
    int format = -1;
    int width = 0;
    int height = 0;
    int fpsN = 0;
    int fpsD = 1;
};

// The fixed multiple-source scene of a measurement, laid out on a 1920 x 1080 canvas: the measured
// device with its audio and caption, the built-in cameras with their caption, and the framing
// picture with windows over the two video rows.
class MeasurementScene {
public:
    static QList<AVSource> build(KivDeviceManager& devices, const MeasuredDevice& measured,
                                 const QString& picturePath);
};
