/*
 * Draws the stored text as a row of equal cells, one image per character, whenever the widget
 * repaints. setTimerText requests that repaint; the size and padding setters do not, so they
 * belong before it.
 */
#include "postediting/KIVTimerLabel.h"

#include <QPainter>

namespace {

// The glyph image of a character; empty for a space and for characters without one.
QString glyph(QChar c)
{
    if (c.isDigit())
        return QStringLiteral(":/images/32_%1.png").arg(c);
    switch (c.unicode()) {
    case '.': return QStringLiteral(":/images/32_dot.png");
    case ':': return QStringLiteral(":/images/32_colon.png");
    case 'H': return QStringLiteral(":/images/32_h.png");
    case 'm': return QStringLiteral(":/images/32_m.png");
    default: return {};
    }
}

} // namespace

KIVTimerLabel::KIVTimerLabel(QWidget* parent) : QWidget(parent) {}

void KIVTimerLabel::setUnitSize(const QSize& size)
{
    // While the size is still 0 x 0 the scaled images are empty and nothing is drawn.
    unitSize = size;
}

void KIVTimerLabel::setPainterPadding(const QPoint& point)
{
    padding = point;
}

void KIVTimerLabel::setTimerText(const QString& timerText)
{
    text = timerText;
    update();
}

void KIVTimerLabel::paintEvent(QPaintEvent*)
{
    if (text.isEmpty())
        return;
    QPainter painter(this);
    for (int i = 0; i < text.size(); ++i) {
        const QString name = glyph(text.at(i));
        // A skipped character still takes up its cell, because the position comes from i: with
        // cells 10 wide and a padding of 5, the character at index 3 is drawn at x 35.
        if (name.isEmpty())
            continue;
        const QImage image = QImage(name).scaled(unitSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter.drawImage(QPoint(unitSize.width() * i + padding.x(), padding.y()), image);
    }
}
