#include "ui/WidgetLedTimer_macOS1013.h"

#include <QPainter>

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
    painter.setFont(m_font);
    painter.setPen(m_textColor);
    painter.drawText(QRect(0, 0, width(), height()), Qt::AlignHCenter, m_text);
}
