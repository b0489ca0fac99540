#pragma once

#include <glib.h>
#include <glib/gstdio.h>

#include <string>

// What gst-inspect-1.0 prints of one element when it searches only the project's plug-in folder
// (KIV_PLUGIN_FOLDER, set by the build), with a registry of its own; empty when it fails.
inline std::string inspectPluginElement(const char* factory)
{
    gchar* registry = g_build_filename(g_get_tmp_dir(), "kiv-inspect-XXXXXX", nullptr);
    gchar* folder = g_mkdtemp(registry);
    std::string output;
    if (!folder)
        return output;
    gchar* registryFile = g_build_filename(folder, "registry.bin", nullptr);
    gchar** env = g_get_environ();
    env = g_environ_setenv(env, "GST_PLUGIN_SYSTEM_PATH_1_0", KIV_PLUGIN_FOLDER, TRUE);
    env = g_environ_setenv(env, "GST_PLUGIN_PATH_1_0", "", TRUE);
    env = g_environ_setenv(env, "GST_REGISTRY_1_0", registryFile, TRUE);
    const gchar* argv[] = {"gst-inspect-1.0", factory, nullptr};
    gchar* out = nullptr;
    gint status = -1;
    if (g_spawn_sync(nullptr, const_cast<gchar**>(argv), env, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                     &out, nullptr, &status, nullptr)
        && g_spawn_check_wait_status(status, nullptr))
        output = out;
    g_free(out);
    g_strfreev(env);
    g_remove(registryFile);
    g_rmdir(folder);
    g_free(registryFile);
    g_free(registry);
    return output;
}
