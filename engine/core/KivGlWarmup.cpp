/*
 * Creates a GL display and a short-lived context on a background thread, which pulls the driver
 * in, and hands that display to elements on request. One mutex guards the thread handle, the
 * display and the loading flag; publish() reports success or failure through them and wakes
 * offerDisplay().
 */
#include "core/KivGlWarmup.h"

#include "core/KivGstLog.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <gst/gl/gl.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#define KIV_LOG_MODULE "GlWarmup"

namespace {

// A load takes about 0.3 s on two cores; a slower one is not waited for.
constexpr std::chrono::milliseconds kLoadWaitMs{3000};

// The thread and the display it keeps; joined at exit by a program that never called finish().
struct Warmup {
    std::mutex lock;
    std::thread thread;
    GstGLDisplay* display = nullptr;
    bool loading = false;
    std::condition_variable loaded;
    ~Warmup() { KivGlWarmup::finish(); }
};
Warmup warmup;

void publish(GstGLDisplay* display)
{
    std::lock_guard<std::mutex> held(warmup.lock);
    warmup.display = display;
    warmup.loading = false;
    warmup.loaded.notify_all();
}

void load()
{
    gst_init(nullptr, nullptr);
    QElapsedTimer took;
    took.start();
    GstGLDisplay* display = gst_gl_display_new();
    g_autoptr(GstGLContext) context = display ? gst_gl_context_new(display) : nullptr;
    g_autoptr(GError) error = nullptr;
    if (!context || !gst_gl_context_create(context, nullptr, &error)) {
        KIVLOG(LOG_LEVEL_WARNING, "no OpenGL context to load the driver: %s", error ? error->message : "no display");
        if (display)
            gst_object_unref(display);
        // A failure is published too: with loading left true, an offerDisplay() would sit out the
        // full 3000 ms.
        publish(nullptr);
        return;
    }
    gst_gl_context_destroy(context);
    KIVLOG(LOG_LEVEL_DEBUG, "OpenGL driver loaded in %lld ms", static_cast<long long>(took.elapsed()));
    publish(display);
}

} // namespace

void KivGlWarmup::start()
{
    if (qgetenv("DISPLAY").isEmpty())
        return;
    std::lock_guard<std::mutex> held(warmup.lock);
    // A thread that has ended stays joinable until finish() joins it, so a second start() returns
    // here even after a failed load.
    if (warmup.thread.joinable() || warmup.display)
        return;
    warmup.loading = true;
    warmup.thread = std::thread(load);
}

void KivGlWarmup::offerDisplay(GstElement* element)
{
    g_autoptr(GstContext) context = nullptr;
    {
        std::unique_lock<std::mutex> held(warmup.lock);
        // With no load running this passes at once. A load with 200 ms left costs 200 ms; after
        // 3000 ms the display is still null and the next check returns.
        if (!warmup.loaded.wait_for(held, kLoadWaitMs, [] { return !warmup.loading; }))
            KIVLOG(LOG_LEVEL_WARNING, "the OpenGL driver still loads: the element opens its own display");
        if (!warmup.display)
            return;
        context = gst_context_new(GST_GL_DISPLAY_CONTEXT_TYPE, TRUE);
        gst_context_set_gl_display(context, warmup.display);
    }
    gst_element_set_context(element, context);
}

void KivGlWarmup::finish()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> held(warmup.lock);
        // The join happens outside the lock, because load() needs that lock in publish() and would
        // deadlock against a join holding it.
        thread.swap(warmup.thread);
    }
    if (thread.joinable())
        thread.join();
    GstGLDisplay* display = nullptr;
    {
        std::lock_guard<std::mutex> held(warmup.lock);
        std::swap(display, warmup.display);
        warmup.loading = false;
    }
    if (display)
        gst_object_unref(display);
}
