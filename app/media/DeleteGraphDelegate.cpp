/*
 * Passes the slot call on to the media controller's launchDeletingGraph, and only logs when it was
 * built with a null controller.
 */
#include "media/DeleteGraphDelegate.h"

#include "media/KivMediaController.h"

#include <QDebug>

DeleteGraphDelegate::DeleteGraphDelegate(KivMediaController* controller, QObject* parent)
    : QObject(parent)
    , m_controller(controller)
{
}

void DeleteGraphDelegate::startDeleteGraph()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (m_controller)
        m_controller->launchDeletingGraph();
    qDebug() << Q_FUNC_INFO << "Leave";
}
