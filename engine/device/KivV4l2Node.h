#pragma once

#include <QString>

#include <gst/gst.h>

// One V4L2 device node, opened only for the duration of a query.
class KivV4l2Node {
public:
    // Whether the node is a video capture device, with its card name.
    static bool queryCapture(const QString& node, bool& capture, QString& card);
    // The capture modes as caps: one structure per format and size, with the node's frame rates.
    // Null when the node cannot be opened.
    static GstCaps* captureCaps(const QString& node);
    // Whether another program holds the node's capture queue; false when the node cannot be
    // opened or queried.
    static bool isIdle(const QString& node, bool& idle);
    // The caps structure name and raw format of a V4L2 pixel format; false for one we do not read.
    static bool capsNameOf(unsigned int pixelFormat, const char*& name, const char*& format);
    // "/dev/videoN"; the folder can be moved for tests.
    static QString nodePath(int index);
    static void setDeviceRoot(const QString& root);
};
