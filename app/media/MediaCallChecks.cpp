/*
 * Refuses bad arguments before a media call acts on them. A check that passes returns true in
 * silence; one that fails logs a critical line starting with the caller's name and returns false.
 * The larger checks chain the smaller ones and stop at the first failure, so a refused call logs
 * one reason. Nothing is stored between calls.
 */
#include "media/MediaCallChecks.h"

#include "models/AVSource.h"
#include "models/SourceKind.h"

#include <QDebug>
#include <QFileInfo>
#include <QtGlobal>

#include <cmath>

namespace MediaCallChecks {

namespace {

// The 64-bit parameters let qAbs take even the smallest int without overflow. Limits are
// inclusive: x = -8192 with width 8192 passes, while x = 8193 or width 0 fails. Place and size are
// tested apart, so x + width may go beyond kMaxSide.
bool withinCanvasReach(qint64 x, qint64 y, qint64 width, qint64 height)
{
    const qint64 reach = kMaxSide;
    return qAbs(x) <= reach && qAbs(y) <= reach && width >= 1 && height >= 1 && width <= reach && height <= reach;
}

} // namespace

bool present(const char* call, const void* pointer, const char* what)
{
    if (pointer)
        return true;
    qCritical() << call << "refused, no" << what;
    return false;
}

bool size(const char* call, const QSize& size)
{
    if (size.width() >= 1 && size.height() >= 1 && size.width() <= kMaxSide && size.height() <= kMaxSide)
        return true;
    qCritical() << call << "refused, size out of 1 to" << kMaxSide << ":" << size;
    return false;
}

bool frameRate(const char* call, int numerator, int denominator)
{
    // The zero test must come before the division. The cast keeps the fraction: 2409/10 is 240.9
    // and fails, where integer division would give 240 and pass.
    if (numerator > 0 && denominator > 0 && double(numerator) / denominator <= kMaxFramesPerSecond)
        return true;
    qCritical() << call << "refused, frame rate" << numerator << "/" << denominator;
    return false;
}

bool videoMode(const char* call, const QSize& picture, int numerator, int denominator)
{
    return size(call, picture) && frameRate(call, numerator, denominator);
}

bool sourceRecord(const char* call, const AVSource* source)
{
    if (!placedRecord(call, source))
        return false;
    const SourceKind* kind = sourceKindOf(source->type);
    if (!kind) {
        qCritical() << call << "refused, no kind of source is type" << source->type;
        return false;
    }
    if (kind->styledText && source->text.isEmpty()) {
        qCritical() << call << "refused, a text source without text:" << source->text;
        return false;
    }
    // Only kinds made from a file reach the disk; for the others filePath is not looked at.
    return kind->need != SourceNeed::File || existingFile(call, source->filePath);
}

bool placedRecord(const char* call, const AVSource* source)
{
    if (!present(call, source, "source record"))
        return false;
    // A kind without a place passes whatever its coordinates hold.
    if (!isPlacedKind(source->type) || withinCanvasReach(source->x, source->y, source->width, source->height))
        return true;
    qCritical() << call << "refused, place" << source->x << source->y << "size" << source->width << "x"
                << source->height;
    return false;
}

bool existingFile(const char* call, const QString& path)
{
    if (!path.isEmpty() && QFileInfo(path).isFile())
        return true;
    qCritical() << call << "refused, no file" << path;
    return false;
}

bool fileName(const char* call, const QString& path)
{
    // The file need not exist yet, and its parent folder is not checked.
    if (!path.isEmpty() && !QFileInfo(path).isDir())
        return true;
    qCritical() << call << "refused, no file name" << path;
    return false;
}

bool opacity(const char* call, double opacity)
{
    if (std::isfinite(opacity) && opacity >= 0.0 && opacity <= 1.0)
        return true;
    qCritical() << call << "refused, opacity" << opacity;
    return false;
}

bool area(const char* call, const QRect& rect)
{
    if (withinCanvasReach(rect.x(), rect.y(), rect.width(), rect.height()))
        return true;
    qCritical() << call << "refused, area" << rect;
    return false;
}

} // namespace MediaCallChecks
