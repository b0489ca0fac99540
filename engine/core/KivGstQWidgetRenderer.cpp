/*
 * Forwards visibility and size to a widget that may be null, and ties a video sink to that
 * widget's native window.
 */
#include "core/KivGstQWidgetRenderer.h"

#include "core/KivGstLog.h"

#include <QWidget>

#include <gst/video/videooverlay.h>

#define KIV_LOG_MODULE "Renderer"

KivGstQWidgetRenderer::KivGstQWidgetRenderer(QWidget* view)
    : KivGstRenderer(TYPE_QWIDGET), mView(view)
{
}

void KivGstQWidgetRenderer::setVisible(bool visible)
{
    if (mView)
        mView->setVisible(visible);
}

QSize KivGstQWidgetRenderer::getSize()
{
    if (!mView)
        return QSize();
    return QSize(mView->geometry().width(), mView->geometry().height());
}

void KivGstQWidgetRenderer::attachSink(QWidget* view, GstElement* sink)
{
    if (!view || !sink)
        return;
    if (!GST_IS_VIDEO_OVERLAY(sink)) {
        KIVLOG(LOG_LEVEL_WARNING, "%s draws into no window of ours", GST_ELEMENT_NAME(sink));
        return;
    }
    GstVideoOverlay* overlay = GST_VIDEO_OVERLAY(sink);
    gst_video_overlay_handle_events(overlay, FALSE);
    // winId() creates the native window if the widget has none yet, so this belongs on the
    // widget's thread, before the sink needs a window to draw in.
    gst_video_overlay_set_window_handle(overlay, guintptr(view->winId()));
}
