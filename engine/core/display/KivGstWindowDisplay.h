#pragma once

#include <QRect>

#include <glib.h>

class QWidget;
typedef struct _GstElement GstElement;
typedef struct _GstGLDisplay GstGLDisplay;

// The window system the application's windows live on, as GStreamer's GL elements must see it:
// a preview draws into a widget of ours, so its GL context is made on the display Qt draws on
// (the X server of an X client, the Wayland connection of a Wayland client), never on one that
// GStreamer would pick from the environment (a Wayland socket beside an X client, say).
namespace KivGstWindowDisplay {

// The display of Qt's windows, alive for the whole run; null where Qt draws on no window system
// (the offscreen platform) or without an application object.
GstGLDisplay* display();
// Starts making a GL context on that display on a thread of its own and offers it to the display,
// so that the first GL element of a pipeline takes it instead of making one while its pipeline
// starts on the caller's thread (the GL driver's load and the display's first configs: about a
// tenth of a second). Once per run, after the application object is made; nothing without a display.
void prepareContext();
// Waits, bounded, for the context prepareContext() is still making: a pipeline handed the display
// and the engine's end both wait, so that none is made beside it and GStreamer never ends under it.
void awaitPreparedContext();
// Hands that display to an element or a bin as its "gst.gl.GLDisplay" context: a bin keeps it and
// hands it to every GL element added later, and answers their need for one. Nothing without one.
void shareWith(GstElement* element);
// The handle a video-overlay sink takes for the widget's native window on Qt's platform (the X
// window, or its top-level's Wayland surface); 0 when the widget has none.
guintptr windowHandle(QWidget* view);
// Where the widget lies on the surface windowHandle() gives, for a Wayland overlay.
QRect overlayArea(QWidget* view);
// Whether Qt's windows are Wayland surfaces (their overlays need a size of ours).
bool onWayland();

} // namespace KivGstWindowDisplay
