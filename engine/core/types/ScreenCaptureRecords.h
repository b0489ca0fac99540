#pragma once

#include "core/types/KivGstWindow.h"

#include <QList>
#include <QString>

#include <gst/gst.h>

// Reads the monitor and window lists of the screen and window capture element ("kivscsrc"):
// queues of fixed-layout records that the element owns and refills at each read.
namespace ScreenCaptureRecords {

// One monitor record: the element's own monitor id, its name and its size in pixels.
struct Monitor {
    int id = -1;
    QString name;
    int width = 0;
    int height = 0;
    float scaling = 1.0f;
};

// The element's factory name.
inline constexpr const char* kElement = "kivscsrc";
// Record sizes and field offsets, host byte order, no padding.
inline constexpr int kMonitorRecordSize = 144;
inline constexpr int kMonitorNameOffset = 4;
inline constexpr int kMonitorNameSize = 128;
inline constexpr int kMonitorWidthOffset = 132;
inline constexpr int kMonitorHeightOffset = 136;
inline constexpr int kMonitorScalingOffset = 140;
inline constexpr int kWindowRecordSize = 1040;
inline constexpr int kWindowOwnerOffset = 8;
inline constexpr int kWindowNameOffset = 520;
inline constexpr int kWindowTextCharacters = 128;
inline constexpr int kWindowWidthOffset = 1032;
inline constexpr int kWindowHeightOffset = 1036;

// The element's monitors in list order; the records stay the element's.
QList<Monitor> readMonitors(GstElement* element);
// The element's windows in list order, titled or not.
QList<KivGstWindow> readWindows(GstElement* element);

// One record of each kind decoded from its bytes.
Monitor monitorFromRecord(const unsigned char* record);
KivGstWindow windowFromRecord(const unsigned char* record);

} // namespace ScreenCaptureRecords
