#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

// A running-time display of the capture page: the elapsed time as hh:mm:ss in a large font.
class WidgetLedTimer_macOS1013 : public QWidget {
    Q_OBJECT

public:
    explicit WidgetLedTimer_macOS1013(QWidget* parent = nullptr);

    void setTime(int seconds);
    void setStringParam(QColor text, QColor background, QFont font);
    QString timeText() const { return m_text; }

    // 45296 -> "12:34:56"; hours beyond 99 widen the first field.
    static QString formatTime(int seconds);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_textColor{161, 161, 161};
    QColor m_backgroundColor{41, 41, 41};
    QFont m_font{QStringLiteral("helvetica"), 40, -1, false};
    QString m_text = QStringLiteral("00:00:00");
};
