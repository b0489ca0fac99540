#pragma once

// The document-edge library's exported entry points: create a detector for a model folder, look
// for a document in a packed BGR frame, read its four corners, delete the detector.

#include "PaperFrameExport.h"

#include <wchar.h>

class kivDOC;

extern "C" {

// NULL when the folder's model cannot be read, decrypted or loaded; the first argument is
// reserved (callers pass 0).
PAPERFRAME_EXPORT kivDOC* kivCreatePaperFrameDetector(int reserved, const char* modelFolder);
PAPERFRAME_EXPORT kivDOC* kivCreatePaperFrameDetectorW(int reserved, const wchar_t* modelFolder);
// Always 1; a found document replaces the stored corners, otherwise they stay.
PAPERFRAME_EXPORT int kivPaperFrameDetect(kivDOC* handle, unsigned char* bgr, int width, int height);
// x of the top-left, top-right, bottom-right, bottom-left corners, then their y; NULL while no
// document was ever found. Owned by the handle.
PAPERFRAME_EXPORT int* kivGetDoc4Points(kivDOC* handle);
PAPERFRAME_EXPORT void kivDeletePaperFrameDetector(kivDOC* handle);

// The AES-128 key of the model files: 16 characters. Applies to detectors created afterwards;
// false (and the key kept) for another length.
PAPERFRAME_EXPORT bool kivSetPaperFrameModelKey(const char* key);
}
