#pragma once

#include "ui/KivOpenGLTextWidget.h"

#include <QFont>

// The running-time display drawn through OpenGL; forms loaded at run time may name it.
class WidgetLedTimer : public KivOpenGLTextWidget {
    Q_OBJECT

public:
    explicit WidgetLedTimer(QWidget* parent = nullptr);

    void setTime(int seconds);
    void setStringParam(QColor text, QColor background, QFont font);
    QString timeText() const { return m_text; }

protected:
    void paintText(QPainter& painter) override;

private:
    QColor m_textColor{161, 161, 161};
    QFont m_font{QStringLiteral("helvetica"), 40, -1, false};
    QString m_text = QStringLiteral("00:00:00");
};
