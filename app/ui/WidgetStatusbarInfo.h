/*
 * Declares a status bar that keeps its figures in a StatusbarFields and draws them through
 * paintText, called by the OpenGL base class.
 */
#pragma once

#include "ui/KivOpenGLTextWidget.h"
#include "ui/StatusbarFields.h"

#include <QFont>
#include <QFontMetrics>

// The status bar drawn through OpenGL; the same figures and layout as the painted one.
class WidgetStatusbarInfo : public KivOpenGLTextWidget {
    Q_OBJECT

public:
    explicit WidgetStatusbarInfo(QWidget* parent = nullptr);

    void setInfo(float uploadKbps, QColor uploadColour, int remainingMinutes, QColor remainingColour, float cpuPercent,
                 QColor cpuColour, float ramPercent, QColor ramColour, float framesPerSecond, QColor fpsColour);
    void setStringParam(QColor text, QColor background, QFont font);
    const StatusbarFields& fields() const { return m_fields; }

protected:
    void paintText(QPainter& painter) override;

private:
    QColor m_textColor{161, 161, 161};
    // Must stay declared before m_metrics: members are built in this order, and the constructor
    // makes the metrics from the font.
    QFont m_font;
    QFontMetrics m_metrics;
    StatusbarFields m_fields;
};
