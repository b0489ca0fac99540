#include "KivTestEngine.h"
#include "KivTestRegistry.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
// A sanitizer build (KIV_SANITIZE) stops at the first report, and leaves out what GLib and
// GStreamer keep for the process's life by design (interned names, the plug-in registry) and a
// system plug-in's own loss.
extern "C" const char* __asan_default_options() { return "halt_on_error=1:fast_unwind_on_malloc=0"; }
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:g_intern_string\n"
           "leak:gst_update_registry\n"
           "leak:_dl_init\n"
           "leak:libgstmatroska.so\n";
}
#endif

int main(int argc, char** argv)
{
#if defined(__SANITIZE_ADDRESS__)
    // Our plug-ins carry the sanitizer: they load only into this process, not a plug-in scanner.
    setenv("GST_REGISTRY_FORK", "no", 0);
#endif
    // The engine's loop owns GLib's default context; Qt must not dispatch on it.
    setenv("QT_NO_GLIB", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Our plug-ins first, then the system's, with a registry of the build tree's own.
    KivTestRegistry::use(KIV_TEST_GST_PLUGIN_PATH, KIV_TEST_GST_REGISTRY);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    KivTestEngine::finish();
    return result;
}
