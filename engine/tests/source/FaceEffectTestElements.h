#pragma once

#include <QStringList>

#include <gst/gst.h>

// Stand-ins of the landmark detector and of the two beauty-face filters for the capture source's
// effect code: elements without pads that keep every property set on them, in order, and give the
// last value back. Each make function returns a new element the caller owns.
namespace FaceEffectTestElements {
GstElement* makeLandmark();
// The OpenGL filter's properties: beauty face, 2D stickers and landmarks.
GstElement* makeGlBeautyFace();
// The Vulkan filter's: those of the OpenGL one, 3D stickers, the avatar background and NVIDIA AR.
GstElement* makeVulkanBeautyFace(bool supportsNvidiaAr);
// "name=value" for each property set, in order; structures in their text form.
QStringList propertyLog(GstElement* element);
void clearPropertyLog(GstElement* element);
}
