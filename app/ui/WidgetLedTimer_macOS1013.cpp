#include "ui/WidgetLedTimer_macOS1013.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The font as drawn: the timer's sizes are meant for a display of 72 dots per inch, where a
// point is a pixel; elsewhere a point size would grow the digits past the widget's bottom edge.
// Shrinks further when the widget is lower than the digits.
QFont fittedFont(QFont font, int height)
{
    if (font.pointSizeF() > 0)
        font.setPixelSize(qMax(1, qRound(font.pointSizeF())));
    while (font.pixelSize() > 6 && QFontMetrics(font).height() > height)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace

WidgetLedTimer_macOS1013::WidgetLedTimer_macOS1013(QWidget* parent)
    : QWidget(parent)
{
}

QString WidgetLedTimer_macOS1013::formatTime(int seconds)
{
    return QStringLiteral("%1%2:%3%4:%5%6")
        .arg(seconds / 36000)
        .arg((seconds / 3600) % 10)
        .arg(((seconds / 60) % 60) / 10)
        .arg(((seconds / 60) % 60) % 10)
        .arg((seconds % 60) / 10)
        .arg((seconds % 60) % 10);
}

void WidgetLedTimer_macOS1013::setTime(int seconds)
{
    m_text = formatTime(seconds);
    update();
}

void WidgetLedTimer_macOS1013::setStringParam(QColor text, QColor background, QFont font)
{
    m_textColor = text;
    m_backgroundColor = background;
    m_font = font;
}

void WidgetLedTimer_macOS1013::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(fittedFont(m_font, height()));
    painter.setPen(m_textColor);
    painter.drawText(QRect(0, 0, width(), height()), Qt::AlignHCenter, m_text);
}
