#pragma once

#include <QColor>
#include <QWidget>

// A dashed ring split at the bottom: the progress runs clockwise in its colour, the rest of the
// ring in the other. Its users set the members and call update().
class CircularProgressbar : public QWidget {
    Q_OBJECT

public:
    explicit CircularProgressbar(QWidget* parent = nullptr);

    double progress = 0.0;
    QColor progressColor;
    QColor remainingColor;

protected:
    void paintEvent(QPaintEvent* event) override;
};
