#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class AVSource;

// The values a call of the media controller may carry. A check that fails writes one line naming
// the call and the value, so that the call can refuse at once and change nothing.
namespace MediaCallChecks {

// No canvas or capture of ours is larger than 8K: a larger side is a wrong value.
constexpr int kMaxSide = 8192;
constexpr double kMaxFramesPerSecond = 240.0;

bool present(const char* call, const void* pointer, const char* what);
// Width and height from 1 to kMaxSide.
bool size(const char* call, const QSize& size);
// Numerator and denominator above 0, at most kMaxFramesPerSecond.
bool frameRate(const char* call, int numerator, int denominator);
// A picture's size and frame rate.
bool videoMode(const char* call, const QSize& size, int numerator, int denominator);
// A record to make a source of: there, of a known kind, placed on the canvas when its kind has a
// place, with its text when its kind draws one and its file when its kind is made from one.
bool sourceRecord(const char* call, const AVSource* source);
// A record to place on the canvas: there, and for a kind with a place, an area of the canvas.
bool placedRecord(const char* call, const AVSource* source);
// A file that is there to be read (resource paths included).
bool existingFile(const char* call, const QString& path);
// A name to write a file under: not empty and not a folder's.
bool fileName(const char* call, const QString& path);
// A finite opacity from 0 to 1.
bool opacity(const char* call, double opacity);
// An area of the canvas with a size from 1 to kMaxSide and a place within kMaxSide of the origin.
bool area(const char* call, const QRect& rect);

} // namespace MediaCallChecks
