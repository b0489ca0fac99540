/*
 * Decides whether OpenGL here is drawn by the CPU: an environment override wins, otherwise the
 * renderer name of a temporary context is matched against known software renderers. The probe runs
 * once and its answer is kept for the process.
 */
#include "core/KivSoftwareGl.h"

#include "core/KivGstLog.h"

#include <gst/gl/gl.h>
#include <gst/gl/gstglfuncs.h>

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
    // glGetString needs a current context, so the read runs on the context's own thread. The call
    // returns after readRenderer() has, which keeps the pointer to this local valid.
    gst_gl_context_thread_add(context, readRenderer, &renderer);
    gst_gl_context_destroy(context);
    return renderer;
}

bool probedSoftware()
{
    static bool software = true;
    static std::once_flag probed;
    std::call_once(probed, [] {
        const QByteArray renderer = probeRenderer();
        // No name means no usable context, which counts as software.
        software = renderer.isEmpty() || KivSoftwareGl::isSoftwareRenderer(renderer);
        KIVLOG(LOG_LEVEL_INFO, "OpenGL renderer \"%s\": the canvas mixes %s", renderer.constData(),
               software ? "in system memory" : "in GL memory");
    });
    return software;
}


} // namespace

bool KivSoftwareGl::isSoftwareRenderer(const QByteArray& renderer)
{
    // The table is in lower case, so "Software Rasterizer" matches only after this; a name with
    // more text around it, such as "llvmpipe (LLVM ...)", matches as a substring.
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
    // Read on each call and without probing; a value other than "1" or "0" falls through to the
    // probe.
    if (forced == "1" || forced == "0")
        return forced == "1";
    return probedSoftware();
}
