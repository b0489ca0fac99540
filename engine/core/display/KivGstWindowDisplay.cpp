#include "core/display/KivGstWindowDisplay.h"

#include "core/logging/KivGstLog.h"
#include "core/logging/KivStartPhases.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <gst/gl/gl.h>
#include <gst/gl/wayland/gstgldisplay_wayland.h>
#include <gst/gl/x11/gstgldisplay_x11.h>

#include <X11/Xlib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#define KIV_LOG_MODULE "WindowDisplay"

namespace {

GstGLDisplay* x11Display()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return nullptr;
    // A connection of its own to Qt's X server: GL draws from its own thread, Qt's stays Qt's.
    return GST_GL_DISPLAY(gst_gl_display_x11_new(DisplayString(display)));
}

GstGLDisplay* waylandDisplay()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<struct wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    // Qt's own connection: a Wayland surface of ours can only take a child made on it.
    return display ? GST_GL_DISPLAY(gst_gl_display_wayland_new_with_display(display)) : nullptr;
}

struct PlatformDisplay {
    const char* platform;
    GstGLDisplay* (*make)();
};

// Qt's platform plug-ins by name prefix, and how the GL display of their windows is made.
const PlatformDisplay kPlatformDisplays[] = {
    {"xcb", x11Display},
    {"wayland", waylandDisplay},
};

GstGLDisplay* makeDisplay()
{
    const QString platform = QGuiApplication::platformName();
    for (const PlatformDisplay& row : kPlatformDisplays) {
        if (!platform.startsWith(QLatin1String(row.platform)))
            continue;
        GstGLDisplay* display = row.make();
        KIVLOG(display ? LOG_LEVEL_INFO : LOG_LEVEL_WARNING, "the preview draws on the %s display of Qt's windows%s",
               row.platform, display ? "" : ": none was found");
        return display;
    }
    KIVLOG(LOG_LEVEL_INFO, "Qt's platform \"%s\" has no GL display: GStreamer chooses one", qPrintable(platform));
    return nullptr;
}

constexpr std::chrono::milliseconds kPreparedContextWait{3000};

// The context made ahead for the first GL element. Its lock is taken alone; the thread is joined
// at the exit, and the context, like the display, stays to the end of the run.
class ContextPreparer {
public:
    ~ContextPreparer()
    {
        if (mThread.joinable())
            mThread.join();
    }

    void start(GstGLDisplay* display)
    {
        std::lock_guard<std::mutex> lock(mLock);
        if (mState != State::NotAsked)
            return;
        mState = State::Making;
        mThread = std::thread([this, display] { finish(make(display)); });
    }

    void await()
    {
        std::unique_lock<std::mutex> lock(mLock);
        if (!mDone.wait_for(lock, kPreparedContextWait, [this] { return mState != State::Making; }))
            KIVLOG(LOG_LEVEL_WARNING, "the GL context made ahead is not ready after %lld ms: the pipeline makes its own",
                   static_cast<long long>(kPreparedContextWait.count()));
    }

private:
    enum class State { NotAsked, Making, Done };

    static GstGLContext* make(GstGLDisplay* display)
    {
        GstGLContext* context = gst_gl_context_new(display);
        g_autoptr(GError) error = nullptr;
        if (!context || !gst_gl_context_create(context, nullptr, &error)) {
            KIVLOG(LOG_LEVEL_WARNING, "no GL context made ahead: %s", error ? error->message : "none for the display");
            gst_clear_object(&context);
            return nullptr;
        }
        // Elements that need any context of the display take one it holds.
        GST_OBJECT_LOCK(display);
        const bool offered = gst_gl_display_add_context(display, context);
        GST_OBJECT_UNLOCK(display);
        KIVLOG(offered ? LOG_LEVEL_INFO : LOG_LEVEL_WARNING, "a GL context made ahead %s",
               offered ? "is ready on the display of Qt's windows" : "was refused by the display");
        KivStartPhases::mark("engine: GL context made ahead (its thread)");
        return context;
    }

    void finish(GstGLContext* context)
    {
        std::lock_guard<std::mutex> lock(mLock);
        mContext = context;
        mState = State::Done;
        mDone.notify_all();
    }

    std::mutex mLock;
    std::condition_variable mDone;
    State mState = State::NotAsked;
    GstGLContext* mContext = nullptr;
    std::thread mThread;
};

ContextPreparer contextPreparer;

} // namespace

void KivGstWindowDisplay::prepareContext()
{
    // Made here, on the thread of Qt's application object, which the display reads.
    if (GstGLDisplay* shared = display())
        contextPreparer.start(shared);
}

void KivGstWindowDisplay::awaitPreparedContext()
{
    contextPreparer.await();
}

GstGLDisplay* KivGstWindowDisplay::display()
{
    // Made once and never released: GL contexts of any pipeline may hold it up to the exit, and
    // a Wayland one lives on Qt's connection, which Qt closes at its own time.
    static GstGLDisplay* shared = nullptr;
    static std::once_flag made;
    if (!qGuiApp)
        return nullptr;
    std::call_once(made, [] { shared = makeDisplay(); });
    return shared;
}

void KivGstWindowDisplay::shareWith(GstElement* element)
{
    GstGLDisplay* shared = display();
    if (!element || !shared)
        return;
    awaitPreparedContext();
    g_autoptr(GstContext) context = gst_context_new(GST_GL_DISPLAY_CONTEXT_TYPE, TRUE);
    gst_context_set_gl_display(context, shared);
    gst_element_set_context(element, context);
}

guintptr KivGstWindowDisplay::windowHandle(QWidget* view)
{
    if (!view)
        return 0;
    const WId id = view->winId();
    if (!onWayland())
        return guintptr(id);
    // The top-level's surface, which Qt draws and shows: a widget's own child surface stays
    // unshown while it has no picture, and so would the preview's surface on it.
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QWindow* window = view->window()->windowHandle();
    return native && window ? guintptr(native->nativeResourceForWindow("surface", window)) : 0;
}

QRect KivGstWindowDisplay::overlayArea(QWidget* view)
{
    QWindow* window = view->window()->windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    const QPoint origin = view->mapTo(view->window(), QPoint(0, 0)) + QPoint(frame.left(), frame.top());
    return QRect(origin, view->size().expandedTo(QSize(1, 1)));
}

bool KivGstWindowDisplay::onWayland()
{
    return qGuiApp && QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
