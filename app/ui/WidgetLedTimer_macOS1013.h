#pragma once

#include <QWidget>

// A running-time display of the capture page: hours, minutes and seconds in lit digits.
class WidgetLedTimer_macOS1013 : public QWidget {
    Q_OBJECT

public:
    explicit WidgetLedTimer_macOS1013(QWidget* parent = nullptr);

    void setSeconds(int seconds);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mSeconds = 0;
};
