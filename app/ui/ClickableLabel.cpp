#include "ui/ClickableLabel.h"

ClickableLabel::ClickableLabel(QWidget* parent, Qt::WindowFlags f)
    : QLabel(parent, f)
{
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT clicked();
    QLabel::mousePressEvent(event);
}
