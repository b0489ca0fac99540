#pragma once

#include "postediting/PostEditingStyle.h"

#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

// Checks that a grab of a post-editing form shows its resource pictures.
namespace PictureChecks {

inline int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The commonest colour of an area: the face things are drawn on.
inline QRgb commonColour(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    if (counts.isEmpty())
        return qRgb(0, 0, 0);
    return std::max_element(counts.cbegin(), counts.cend()).key();
}

// The square inside the disc of a round picture, which its button's round mask leaves whole.
inline QRect insideDisc(QSize picture, int radius)
{
    const int side = radius * 7 / 5;
    return QRect((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
}

// A picture's pixel laid over a face colour.
inline QRgb over(QRgb pixel, QRgb face)
{
    const int a = qAlpha(pixel);
    const auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(pixel), qRed(face)), mix(qGreen(pixel), qGreen(face)), mix(qBlue(pixel), qBlue(face)));
}

// Whether a part of a resource picture is drawn at its own size somewhere in an area of the form's grab:
// every pixel of it, laid over the face found at its top-left corner, is there.
inline bool holdsPicture(const QImage& form, const QRect& area, const QString& name, QRect part = {})
{
    const QImage whole = QImage(PostEditingStyle::image(name)).convertToFormat(QImage::Format_ARGB32);
    if (whole.isNull())
        return false;
    const QImage picture = part.isNull() ? whole : whole.copy(part);
    const QRect inside = area.intersected(form.rect());
    for (int y = inside.top(); y + picture.height() - 1 <= inside.bottom(); ++y)
        for (int x = inside.left(); x + picture.width() - 1 <= inside.right(); ++x) {
            const QRgb face = form.pixel(x, y);
            bool same = true;
            for (int py = 0; same && py < picture.height(); ++py)
                for (int px = 0; same && px < picture.width(); ++px)
                    same = channelDistance(form.pixel(x + px, y + py), over(picture.pixel(px, py), face)) <= 12;
            if (same)
                return true;
        }
    return false;
}

// A widget's rectangle in the coordinates of its window's grab.
inline QRect placeIn(QWidget* window, QWidget* widget)
{
    return widget->rect().translated(widget->mapTo(window, QPoint(0, 0)));
}

} // namespace PictureChecks
