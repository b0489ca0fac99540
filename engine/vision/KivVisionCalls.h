#pragma once

// What the vision module exports: OpenCV's people detector, with the arguments of the engine's
// human detector calls (platform/KivAiDetectors.h). The module also carries the document-edge
// library, whose calls (PaperFrame.h) it exports under their own names.

#define KIV_VISION_EXPORT __attribute__((visibility("default")))

extern "C" {
KIV_VISION_EXPORT int kivVisionHumanInit(int mode, const char* modelFolder, float threshold);
// -1 without a detector or a frame; otherwise 0, with count times (x1, y1, x2, y2) in boxes.
KIV_VISION_EXPORT int kivVisionHumanDetect(const unsigned char* data, int width, int height,
                                           int* count, float** boxes, void** handle,
                                           int colorOrder, int orientation);
KIV_VISION_EXPORT void kivVisionFreeHumanData(float* boxes, void* handle);
KIV_VISION_EXPORT void kivVisionHumanUnInit();
}
