#pragma once

#include <QImage>
#include <QtGlobal>

// How many of a picture's solid points shown, a grab of where it should be, does not show in the
// picture's own grey; -1 when the picture has too few solid points to tell.
inline int pointsNotShown(const QImage& shown, const QImage& picture, int tolerance = 12)
{
    const QImage ink = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage screen = shown.convertToFormat(QImage::Format_RGB32);
    int solid = 0;
    int missing = 0;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (qAlpha(ink.pixel(x, y)) < 250)
                continue;
            ++solid;
            const bool inside = x < screen.width() && y < screen.height();
            missing += inside && qAbs(qGray(screen.pixel(x, y)) - qGray(ink.pixel(x, y))) <= tolerance ? 0 : 1;
        }
    }
    return solid > 40 ? missing : -1;
}
