#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"

#include <QSize>
#include <QString>

class KivGstDeviceMonitor;

// Whether a capture device the monitor knows offers a capture's settings, before the source is
// made; an unknown device offers nothing.
namespace KivGstGraphDeviceChecks {
// A rate or channel count of -1 takes the device's own.
bool audioCaptureOffered(KivGstDeviceMonitor* monitor, const QString& path, int sampleRate,
                         AUDIO_FORMAT format, int channels);
bool videoCaptureOffered(KivGstDeviceMonitor* monitor, const QString& path, const QSize& size,
                         VIDEO_FORMAT format, const KivGstFrameRate& rate);
} // namespace KivGstGraphDeviceChecks
