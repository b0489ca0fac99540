#pragma once

#include "ui/StatusbarFields.h"

#include <QFont>
#include <QFontMetrics>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

// The status bar drawn through OpenGL; the same figures and layout as the painted one.
class WidgetStatusbarInfo : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT

public:
    explicit WidgetStatusbarInfo(QWidget* parent = nullptr);

    void setInfo(float uploadKbps, QColor uploadColour, int remainingMinutes, QColor remainingColour, float cpuPercent,
                 QColor cpuColour, float ramPercent, QColor ramColour, float framesPerSecond, QColor fpsColour);
    void setStringParam(QColor text, QColor background, QFont font);
    const StatusbarFields& fields() const { return m_fields; }

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    QColor m_textColor{161, 161, 161};
    QColor m_backgroundColor{36, 36, 36};
    QFont m_font;
    QFontMetrics m_metrics;
    StatusbarFields m_fields;
};
