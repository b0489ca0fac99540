/*
 * Turns seconds into text in setTime and draws it, centred, when the base class calls paintText.
 */
#include "ui/WidgetLedTimer.h"

#include "ui/WidgetLedTimer_macOS1013.h"

#include <QPainter>

WidgetLedTimer::WidgetLedTimer(QWidget* parent)
    : KivOpenGLTextWidget(parent, QColor(41, 41, 41))
{
}

void WidgetLedTimer::setTime(int seconds)
{
    m_text = WidgetLedTimer_macOS1013::formatTime(seconds);
    update();
}

// Asks for no repaint: the new text colour and font are used from the next one on, for instance
// after setTime.
void WidgetLedTimer::setStringParam(QColor text, QColor background, QFont font)
{
    m_textColor = text;
    m_backgroundColor = background;
    m_font = font;
}

void WidgetLedTimer::paintText(QPainter& painter)
{
    painter.setFont(m_font);
    painter.setPen(m_textColor);
    painter.drawText(QRect(0, 0, width(), height()), Qt::AlignHCenter, m_text);
}
