#include "ui/WidgetLedTimer.h"

#include "ui/WidgetLedTimer_macOS1013.h"

#include <QPainter>

WidgetLedTimer::WidgetLedTimer(QWidget* parent)
    : QOpenGLWidget(parent)
{
}

void WidgetLedTimer::setTime(int seconds)
{
    m_text = WidgetLedTimer_macOS1013::formatTime(seconds);
    update();
}

void WidgetLedTimer::setStringParam(QColor text, QColor background, QFont font)
{
    m_textColor = text;
    m_backgroundColor = background;
    m_font = font;
}

void WidgetLedTimer::initializeGL()
{
    initializeOpenGLFunctions();
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
}

void WidgetLedTimer::resizeGL(int w, int h)
{
    glViewport(0, 0, w, h);
}

void WidgetLedTimer::paintGL()
{
    glClear(GL_COLOR_BUFFER_BIT);
    QPainter painter(this);
    painter.beginNativePainting();
    glClearColor(m_backgroundColor.redF(), m_backgroundColor.greenF(), m_backgroundColor.blueF(), 1.0f);
    painter.endNativePainting();
    painter.setFont(m_font);
    painter.setPen(m_textColor);
    painter.drawText(QRect(0, 0, width(), height()), Qt::AlignHCenter, m_text);
}
