#include "core/display/KivSoftwareGl.h"

#include "core/logging/KivGstLog.h"

#include <gst/gl/gl.h>
#include <gst/gl/gstglfuncs.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#define KIV_LOG_MODULE "SoftwareGl"

namespace {

const char* const kSoftwareRenderers[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer"};

void readRenderer(GstGLContext* context, gpointer data)
{
    const GstGLFuncs* gl = context->gl_vtable;
    const auto* text = gl && gl->GetString ? reinterpret_cast<const char*>(gl->GetString(GL_RENDERER)) : nullptr;
    *static_cast<QByteArray*>(data) = QByteArray(text ? text : "");
}

// The GL_RENDERER of a context of our own, empty when none can be made.
QByteArray probeRenderer()
{
    g_autoptr(GstGLDisplay) display = gst_gl_display_new();
    g_autoptr(GstGLContext) context = display ? gst_gl_context_new(display) : nullptr;
    g_autoptr(GError) error = nullptr;
    if (!context || !gst_gl_context_create(context, nullptr, &error)) {
        KIVLOG(LOG_LEVEL_WARNING, "no OpenGL context: %s", error ? error->message : "no display");
        return QByteArray();
    }
    QByteArray renderer;
    gst_gl_context_thread_add(context, readRenderer, &renderer);
    gst_gl_context_destroy(context);
    return renderer;
}

// Settings that steer which GL library or driver draws: with any of them the renderer is asked.
const char* const kGlChoices[] = {"WAYLAND_DISPLAY", "GST_GL_WINDOW", "GST_GL_PLATFORM", "LIBGL_ALWAYS_INDIRECT",
                                  "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME"};

bool hasExtension(xcb_connection_t* connection, const char* name)
{
    const xcb_query_extension_cookie_t cookie = xcb_query_extension(connection, uint16_t(strlen(name)), name);
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
    const bool present = reply && reply->present;
    free(reply);
    return present;
}

// An X server that offers no direct rendering (neither DRI3 nor DRI2) and is not driven by the
// vendor GL of NVIDIA leaves Mesa only its CPU renderers. Answering that from the server's
// extensions spares loading the GL driver and its compiler (about 0.4 CPU-seconds) in a process
// that may never draw with GL. Anything else is asked of a GL context.
bool xServerLeavesOnlySoftware()
{
    for (const char* name : kGlChoices) {
        if (!qgetenv(name).isEmpty())
            return false;
    }
    if (qgetenv("DISPLAY").isEmpty())
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const bool software = hasExtension(connection, "GLX") && !hasExtension(connection, "DRI3")
                          && !hasExtension(connection, "DRI2") && !hasExtension(connection, "NV-GLX");
    xcb_disconnect(connection);
    return software;
}

bool probedSoftware()
{
    static bool software = true;
    static std::once_flag probed;
    std::call_once(probed, [] {
        if (xServerLeavesOnlySoftware()) {
            KIVLOG(LOG_LEVEL_INFO, "the X server offers no direct rendering: the canvas mixes in system memory");
            return;
        }
        const QByteArray renderer = probeRenderer();
        software = renderer.isEmpty() || KivSoftwareGl::isSoftwareRenderer(renderer);
        KIVLOG(LOG_LEVEL_INFO, "OpenGL renderer \"%s\": the canvas mixes %s", renderer.constData(),
               software ? "in system memory" : "in GL memory");
    });
    return software;
}


} // namespace

bool KivSoftwareGl::isSoftwareRenderer(const QByteArray& renderer)
{
    const QByteArray lower = renderer.toLower();
    for (const char* name : kSoftwareRenderers) {
        if (lower.contains(name))
            return true;
    }
    return false;
}

bool KivSoftwareGl::active()
{
    const QByteArray forced = qgetenv("KIV_SOFTWARE_GL");
    if (forced == "1" || forced == "0")
        return forced == "1";
    return probedSoftware();
}
