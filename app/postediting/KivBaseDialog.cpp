#include "postediting/KivBaseDialog.h"

#include <QDebug>
#include <QMouseEvent>

KivBaseDialog::KivBaseDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {}

void KivBaseDialog::fixPosition(bool fixed)
{
    fixedPosition = fixed;
}

void KivBaseDialog::receiveMousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (!titleBar || !titleBar->geometry().contains(position))
        return;
    qDebug() << "Click TitleBar !!!";
    pressOffset = position;
}

void KivBaseDialog::receiveMouseMoveEvent(QMouseEvent* event)
{
    if (!titleBar || fixedPosition || pressOffset.x() == -1 || pressOffset.y() == -1)
        return;
    move(pos() - pressOffset + event->position().toPoint());
}

void KivBaseDialog::receiveMouseReleaseEvent(QMouseEvent*)
{
    if (titleBar)
        pressOffset = QPoint(-1, -1);
}

void KivBaseDialog::mousePressEvent(QMouseEvent* event) { receiveMousePressEvent(event); }
void KivBaseDialog::mouseMoveEvent(QMouseEvent* event) { receiveMouseMoveEvent(event); }
void KivBaseDialog::mouseReleaseEvent(QMouseEvent* event) { receiveMouseReleaseEvent(event); }
