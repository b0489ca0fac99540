/*
 * Paints the ring as two dashed arcs that start at the bottom and run opposite ways until they
 * meet.
 */
#include "ui/CircularProgressbar.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QRectF kRing(1.0, 1.0, 178.0, 178.0);
const QPointF kBottom(89.5, 179.0);

void strokeArc(QPainter& painter, double sweep, double width, const QColor& colour, double dashOffset)
{
    QPainterPath path;
    path.moveTo(kBottom);
    path.arcTo(kRing, -90.0, sweep);
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap);
    // Dash lengths count in pen widths: at width 9 a dash is 4.05 long and a gap 2.25.
    pen.setDashPattern({0.45, 0.25});
    pen.setDashOffset(dashOffset);
    painter.strokePath(path, pen);
}

} // namespace

CircularProgressbar::CircularProgressbar(QWidget* parent)
    : QWidget(parent)
{
}

void CircularProgressbar::paintEvent(QPaintEvent*)
{
    // Qt's positive angles run counter-clockwise, hence the minus below: progress 0.25 gives -90
    // and 270 degrees.
    const double sweep = progress * 360.0;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::transparent);
    painter.translate(5.0, 5.0);
    painter.setRenderHint(QPainter::Antialiasing);
    strokeArc(painter, -sweep, 9, progressColor, 0.0);
    strokeArc(painter, 360.0 - sweep, 8, remainingColor, 2.2);
}
