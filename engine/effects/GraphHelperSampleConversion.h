#pragma once

#include "core/types/KivGstTypes.h"
#include "core/types/VideoMeta.h"

#include <QSize>
#include <QString>

// Raw frames to packed RGB24 and RGB24 to image files.
namespace GraphHelper {
// Packed RGB24 of a mapped raw frame: width and height rounded down to even, rows padded to
// 4 bytes; the caller releases it with delete[].
unsigned char* convertYuy2ToRgb24(unsigned char* data, const VideoMeta& meta);
unsigned char* convertNv12ToRgb24(unsigned char* data, const VideoMeta& meta);
unsigned char* convertI420ToRgb24(unsigned char* data, const VideoMeta& meta);
unsigned char* convertYv12ToRgb24(unsigned char* data, QSize size);
// PNG for IMAGE_FORMAT 2, JPEG for every other value; the buffer stays the caller's.
bool saveRgb24ToImage(unsigned char* rgb, QSize size, IMAGE_FORMAT format, QString path);
} // namespace GraphHelper
