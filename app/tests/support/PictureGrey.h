#pragma once

#include <QImage>
#include <QtGlobal>

// The mean grey level of a picture, 0 (black) to 255 (white); an empty picture reads as white.
inline int meanGrey(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x)
            sum += qGray(rgb.pixel(x, y));
    }
    return rgb.isNull() || rgb.width() * rgb.height() == 0 ? 255 : int(sum / (qint64(rgb.width()) * rgb.height()));
}
