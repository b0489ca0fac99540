#include "ui/ClickableLabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget* parent, Qt::WindowFlags f)
    : QLabel(parent, f)
{
}

// The press stays here: the label's own handling would ignore it and pass it on to the parent.
void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT clicked();
}
