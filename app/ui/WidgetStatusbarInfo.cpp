/*
 * Passes the figures to m_fields, which paints them when the base class asks for the text; this
 * class supplies the font and its metrics.
 */
#include "ui/WidgetStatusbarInfo.h"

#include <QPainter>

WidgetStatusbarInfo::WidgetStatusbarInfo(QWidget* parent)
    : KivOpenGLTextWidget(parent, QColor(36, 36, 36))
    , m_font(StatusbarFields::defaultFont())
    , m_metrics(m_font)
    , m_fields("WidgetStatusbarInfo")
{
}

void WidgetStatusbarInfo::setInfo(float uploadKbps, QColor uploadColour, int remainingMinutes, QColor remainingColour,
                                  float cpuPercent, QColor cpuColour, float ramPercent, QColor ramColour,
                                  float framesPerSecond, QColor fpsColour)
{
    m_fields.set(uploadKbps, uploadColour, remainingMinutes, remainingColour, cpuPercent, cpuColour, ramPercent,
                 ramColour, framesPerSecond, fpsColour);
    update();
}

void WidgetStatusbarInfo::setStringParam(QColor text, QColor background, QFont font)
{
    m_textColor = text;
    m_backgroundColor = background;
    m_font = font;
    // Kept in step with m_font: the fields are laid out with these metrics while the painter draws
    // with the font, so stale metrics would misplace the figures.
    m_metrics = QFontMetrics(m_font);
}

void WidgetStatusbarInfo::paintText(QPainter& painter)
{
    painter.setFont(m_font);
    m_fields.paint(painter, width(), height(), m_metrics, Q_FUNC_INFO);
}
