/*
 * Connects a video sink to a widget's native window and, on Wayland, keeps the sink's picture over
 * the widget. attachSink() checks the sink and the window handle, shares the GL display, then sets
 * the handle; on Wayland a helper object owned by the widget resends the rectangle when the widget
 * moves or resizes.
 */
#include "core/display/KivGstQWidgetRenderer.h"

#include "core/logging/KivGstLog.h"
#include "core/display/KivGstWindowDisplay.h"

#include "core/handles/KivGstHandle.h"

#include <QEvent>
#include <QWidget>

#include <memory>

#include <gst/video/videooverlay.h>

#define KIV_LOG_MODULE "Renderer"

namespace {

// Keeps a Wayland overlay over its widget: it is a child of the top-level's surface, and takes
// neither place nor size from the widget, as an X child window does from the sink's reshape.
class OverlayPlacement : public QObject {
public:
    static constexpr const char* kName = "kivOverlayPlacement";

    OverlayPlacement(QWidget* view, GstElement* sink)
        : QObject(view), mSink(KivGst::share(sink))
    {
        setObjectName(QLatin1String(kName));
        // Placed once here, since a widget already laid out may send no further move or resize
        // event.
        place(view);
        view->installEventFilter(this);
    }

    // The widget's one placement, for the sink handed to it last; made on the widget's thread.
    static void follow(QWidget* view, GstElement* sink)
    {
        // The handle travels inside the lambda, which is queued when the caller is on another
        // thread than the widget.
        auto held = std::make_shared<KivGst::Handle<GstElement>>(KivGst::share(sink));
        QMetaObject::invokeMethod(view, [view, held] {
            // The class has no Q_OBJECT, so the object name is what singles out the old placement.
            // Deleting it first leaves one filter, for the newest sink; on the first call the
            // result is null and the delete does nothing.
            delete view->findChild<OverlayPlacement*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
            new OverlayPlacement(view, held->get());
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            place(static_cast<QWidget*>(watched));
        // False lets the widget handle the event as usual.
        return false;
    }

private:
    void place(QWidget* view)
    {
        const QRect area = KivGstWindowDisplay::overlayArea(view);
        gst_video_overlay_set_render_rectangle(GST_VIDEO_OVERLAY(mSink.get()), area.x(), area.y(), area.width(),
                                               area.height());
    }

    KivGst::Handle<GstElement> mSink;
};

} // namespace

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
    const guintptr handle = KivGstWindowDisplay::windowHandle(view);
    if (!handle) {
        KIVLOG(LOG_LEVEL_WARNING, "the preview widget has no native window for %s", GST_ELEMENT_NAME(sink));
        return;
    }
    // Comes before the window handle, so the sink knows Qt's display by the time it has a window
    // on it. It can block for up to 3000 ms while a context is being made ahead.
    KivGstWindowDisplay::shareWith(sink);
    GstVideoOverlay* overlay = GST_VIDEO_OVERLAY(sink);
    gst_video_overlay_handle_events(overlay, FALSE);
    gst_video_overlay_set_window_handle(overlay, handle);
    if (KivGstWindowDisplay::onWayland())
        OverlayPlacement::follow(view, sink);
}
