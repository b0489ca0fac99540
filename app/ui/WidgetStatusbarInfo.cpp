#include "ui/WidgetStatusbarInfo.h"

#include <QApplication>
#include <QPainter>

namespace {

QFont statusbarFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(13);
    return font;
}

} // namespace

WidgetStatusbarInfo::WidgetStatusbarInfo(QWidget* parent)
    : QOpenGLWidget(parent)
    , m_font(statusbarFont())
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
    m_metrics = QFontMetrics(m_font);
}

void WidgetStatusbarInfo::initializeGL()
{
    initializeOpenGLFunctions();
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
}

void WidgetStatusbarInfo::resizeGL(int w, int h)
{
    glViewport(0, 0, w, h);
}

void WidgetStatusbarInfo::paintGL()
{
    glClear(GL_COLOR_BUFFER_BIT);
    QPainter painter(this);
    painter.beginNativePainting();
    glClearColor(m_backgroundColor.redF(), m_backgroundColor.greenF(), m_backgroundColor.blueF(), 1.0f);
    painter.endNativePainting();
    painter.setFont(m_font);
    m_fields.paint(painter, width(), height(), m_metrics, Q_FUNC_INFO);
}
