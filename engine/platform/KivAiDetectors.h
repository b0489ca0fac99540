#pragma once

// The human detector that capture sources hand their frames to, on OpenCV's HOG people detector
// in the vision module, which the first kivHumanDectInit maps.
// There is one detector per process: every source shares it, and any source's uninit ends it.
extern "C" {
// Sets the detector up (again); the model folder and mode are kept for the record only, since
// the HOG detector's model is built in. Boxes scoring below the threshold are dropped. -1, with
// the reason logged, where the vision module or one of its calls is missing.
int kivHumanDectInit(int mode, const char* modelFolder, float threshold);
// Finds the people of a packed three-byte frame (colour order 0 RGB, 1 BGR). The boxes are count
// times (x1, y1, x2, y2) in pixels and must be given back with kivFreeHumanDetectData. 0 on
// success; without a detector the count is 0 and the result -1.
int kivHumanDetect(const unsigned char* data, int width, int height, int* count, float** boxes,
                   void** handle, int colorOrder, int orientation);
void kivFreeHumanDetectData(float* boxes, void* handle);
void kivHumanDectUnInit();
}
