#include "capture/CapturePageGeometry.h"

QSize CapturePageGeometry::fitSize(QSize area, QSize picture)
{
    const qint64 aw = area.width();
    const qint64 ah = area.height();
    const qint64 pw = picture.width();
    const qint64 ph = picture.height();
    // The area is wider than the picture: full height; otherwise full width.
    if (aw * ph > ah * pw)
        return QSize(int(ah * pw / ph), int(ah));
    return QSize(int(aw), int(aw * ph / pw));
}

QRect CapturePageGeometry::fitPreview(QSize area, QSize picture)
{
    if (area.width() <= 0 || area.height() <= 0)
        return QRect();
    const QSize shape = picture.width() > 0 && picture.height() > 0 ? picture : QSize(16, 9);
    const QSize size = fitSize(area, shape);
    return QRect(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
}

QRect CapturePageGeometry::fitFullWindow(QRect screen, QSize picture)
{
    if (screen.width() <= 0 || screen.height() <= 0 || picture.width() <= 0 || picture.height() <= 0)
        return screen;
    const QSize size = fitSize(screen.size(), picture);
    return QRect(QPoint(screen.x() + (screen.width() - size.width()) / 2,
                        screen.y() + (screen.height() - size.height()) / 2),
                 size);
}
