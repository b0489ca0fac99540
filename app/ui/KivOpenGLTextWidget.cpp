#include "ui/KivOpenGLTextWidget.h"

#include "ui/KivGlShareContext.h"

#include <QPainter>

KivOpenGLTextWidget::KivOpenGLTextWidget(QWidget* parent, QColor background)
    : QOpenGLWidget(parent)
    , m_backgroundColor(background)
{
    // The widget's context shares with the global one, which must be made before it.
    KivGlShareContext::make();
}

void KivOpenGLTextWidget::initializeGL()
{
    initializeOpenGLFunctions();
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
}

void KivOpenGLTextWidget::resizeGL(int w, int h)
{
    glViewport(0, 0, w, h);
}

void KivOpenGLTextWidget::paintGL()
{
    glClear(GL_COLOR_BUFFER_BIT);
    QPainter painter(this);
    painter.beginNativePainting();
    glClearColor(m_backgroundColor.redF(), m_backgroundColor.greenF(), m_backgroundColor.blueF(), 1.0f);
    painter.endNativePainting();
    paintText(painter);
}
