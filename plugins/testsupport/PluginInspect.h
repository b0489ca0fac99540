#pragma once

#include <glib.h>
#include <glib/gstdio.h>

#include <string>

// What gst-inspect-1.0 prints for the factory, with the project's plug-in folder added to the
// system's; empty when the tool fails. It reads the registry the test main named, which the
// suite builds once before its tests; without one it scans into a registry of its own.
inline std::string inspectElement(const char* pluginDir, const char* factory)
{
    gchar** env = g_get_environ();
    env = g_environ_setenv(env, "GST_PLUGIN_PATH_1_0", pluginDir, TRUE);
    const bool shared = g_environ_getenv(env, "GST_REGISTRY_1_0") != nullptr;
    gchar* registry = g_build_filename(g_get_tmp_dir(), "kiv-inspect-XXXXXX", nullptr);
    gchar* dir = shared ? nullptr : g_mkdtemp(registry);
    gchar* registryFile = dir ? g_build_filename(dir, "registry.bin", nullptr) : nullptr;
    if (registryFile)
        env = g_environ_setenv(env, "GST_REGISTRY_1_0", registryFile, TRUE);
    const gchar* argv[] = {"gst-inspect-1.0", factory, nullptr};
    gchar* out = nullptr;
    gint status = -1;
    const gboolean ran = g_spawn_sync(nullptr, const_cast<gchar**>(argv), env, G_SPAWN_SEARCH_PATH,
                                      nullptr, nullptr, &out, nullptr, &status, nullptr);
    std::string text = ran && g_spawn_check_wait_status(status, nullptr) && out ? out : "";
    if (registryFile) {
        g_remove(registryFile);
        g_rmdir(dir);
    }
    g_free(out);
    g_free(registryFile);
    g_free(registry);
    g_strfreev(env);
    return text;
}
