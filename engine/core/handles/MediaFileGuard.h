#pragma once

#include <QString>

// Checks made on a user's media file before anything opens or decodes it.
namespace MediaFileGuard {

// Pictures above this on a side, or above this many pixels in all, would take gigabytes to decode.
constexpr int kMaxPictureSide = 16384;
constexpr qint64 kMaxPicturePixels = 64 * 1000 * 1000;

// True for a regular file (links followed): a pipe would block whoever opens it, a device or a
// folder is no media file.
bool isRegularFile(const QString& path);
// False, with a log line, when the picture's header states a side above kMaxPictureSide or more
// than kMaxPicturePixels; the size is read from the header alone, nothing is decoded.
bool hasAcceptablePictureSize(const QString& path);

} // namespace MediaFileGuard
