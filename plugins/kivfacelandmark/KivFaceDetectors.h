#pragma once

// The face and landmark detector the landmark element calls, on dlib's HOG face detector and its
// 68-point shape predictor. One detector per handle; the model is read once per process and
// shared, so that creating a detector again after a pause costs nothing.
extern "C" {
// Null when no shape-predictor model is found in the folder nor in the system's dlib data.
void* kivCreateFaceLandmarkDetector(void* reserved, const char* modelFolder, const char* tempFolder);
// 0.0 to 1.0: up to one half the picture is searched at twice its size (faces down to about 40
// pixels), above that at its own size (faster, faces from about 80 pixels).
void kivSetPerformance(void* handle, float performance);
// BGR pixels; returns the number of faces found. The orientation code is accepted and ignored:
// the frames reach the detector as the device delivers them.
int kivFaceDetect(void* handle, const unsigned char* bgr, int width, int height, int stride,
                  int reserved, int orientation);
// Left, top, width, height per face found, in pixels of the last picture.
const float* kivGetFaceBoundingbox(void* handle);
// 0.0 to 1.0; the detector's own threshold maps to 0.98.
float kivGetFaceConfidence(void* handle, int index);
// More than 0 when the 68 points of the face in the box were found.
int kivFaceLandmarkDetect(void* handle, const unsigned char* bgr, int width, int height, int stride,
                          const float* box, int reserved);
// The in-plane rotation of the face, in degrees, from the line through its eyes.
float kivGetFaceAngle(void* handle, int index);
// 68 x coordinates followed by 68 y coordinates of the face last found in that box.
const float* kivGetFaceLandmark(void* handle, const float* box);
// Fills 1528 bytes: the points with depth 0 as x, y, z floats, then pitch, yaw and roll in its
// last 12 bytes.
void kivGetFaceLandmark3D(void* handle, const float* box, void* output);
void kivDeleteFaceLandmarkDetector(void* handle);
}
