/*
 * Sets up the preview widget to expand and to receive mouse moves with no button pressed.
 */
#include "capture/WidgetVideo.h"

WidgetVideo::WidgetVideo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("widgetVideo"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
}
