#pragma once

#include <QColor>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

class QPainter;

// Base of the OpenGL twins of the painted text widgets: a white clear colour at start, the
// background colour set for the next frame, then the subclass draws its text.
class KivOpenGLTextWidget : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT

public:
    explicit KivOpenGLTextWidget(QWidget* parent, QColor background);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    virtual void paintText(QPainter& painter) = 0;

    QColor m_backgroundColor;
};
