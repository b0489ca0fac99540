#pragma once

#include <QString>

#include <gst/gst.h>

// The element that reads a video device by its index: v4l2src on /dev/videoN. A test installs a
// factory of its own in place of the device, so that every capture path runs without hardware.
class KivVideoDeviceReader {
public:
    using Factory = GstElement* (*)(int deviceIndex, void* data);

    // A new floating element, or null (with a log line) when it cannot be made.
    static GstElement* create(int deviceIndex);
    static QString nodePath(int deviceIndex);
    // A null factory restores the device element.
    static void setFactory(Factory factory, void* data);
};
