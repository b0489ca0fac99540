/*
 * Closes a pop-up when it loses activation, through an event filter that the dialog installs on
 * itself.
 */
#include "ui/DialogInfoMessage.h"

#include <QEvent>

DialogInfoMessage::DialogInfoMessage(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    installEventFilter(this);
}

bool DialogInfoMessage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate)
        close();
    // The event still goes on to the dialog, so its normal handling of deactivation runs after the
    // close.
    return QDialog::eventFilter(watched, event);
}
