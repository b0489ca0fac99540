#pragma once

#include <QColor>
#include <QFont>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

// The running-time display drawn through OpenGL; forms loaded at run time may name it.
class WidgetLedTimer : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT

public:
    explicit WidgetLedTimer(QWidget* parent = nullptr);

    void setTime(int seconds);
    void setStringParam(QColor text, QColor background, QFont font);
    QString timeText() const { return m_text; }

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    QColor m_textColor{161, 161, 161};
    QColor m_backgroundColor{41, 41, 41};
    QFont m_font{QStringLiteral("helvetica"), 40, -1, false};
    QString m_text = QStringLiteral("00:00:00");
};
