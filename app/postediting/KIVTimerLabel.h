#pragma once

#include <QWidget>

// A time text such as 00:01:23.46 drawn cell by cell from digit images.
class KIVTimerLabel : public QWidget {
    Q_OBJECT

public:
    explicit KIVTimerLabel(QWidget* parent = nullptr);

    void setUnitSize(const QSize& size);
    void setPainterPadding(const QPoint& padding);
    QString timerText() const { return text; }

public Q_SLOTS:
    void setTimerText(const QString& timerText);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text;
    QSize unitSize{0, 0};
    QPoint padding{0, 0};
};
