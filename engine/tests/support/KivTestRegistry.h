#pragma once

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace KivTestRegistry {

inline bool newerThan(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

// True when the folder and every file in it are older than the moment given.
inline bool folderOlderThan(const std::string& folder, const struct timespec& moment)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return true; // a folder of the path that is missing holds nothing to scan
    if (!newerThan(moment, info.st_mtim))
        return false;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    bool older = true;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string path = folder + "/" + entry->d_name;
        if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && !newerThan(moment, info.st_mtim)) {
            older = false;
            break;
        }
    }
    ::closedir(dir);
    return older;
}

// True when the registry file is newer than every plug-in of the path.
inline bool isCurrent(const char* pluginPath, const char* registry)
{
    struct stat info {};
    if (!pluginPath || !registry || ::stat(registry, &info) != 0)
        return false;
    std::stringstream folders(pluginPath);
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && !folderOlderThan(folder, info.st_mtim))
            return false;
    }
    return true;
}

// Points GStreamer at the tests' plug-in path and registry, leaving what the environment already
// names. A registry newer than every plug-in of the path (the suite's setup test builds it before
// any test) is only read: no test then rescans, nor rewrites the file the others read, when a
// plug-in's cached scan depends on the environment (the display, say).
inline void use(const char* pluginPath, const char* registry)
{
    setenv("GST_PLUGIN_SYSTEM_PATH_1_0", pluginPath, 0);
    setenv("GST_REGISTRY_1_0", registry, 0);
    const bool morePaths = getenv("GST_PLUGIN_PATH_1_0") || getenv("GST_PLUGIN_PATH");
    if (!morePaths && isCurrent(getenv("GST_PLUGIN_SYSTEM_PATH_1_0"), getenv("GST_REGISTRY_1_0")))
        setenv("GST_REGISTRY_UPDATE", "no", 0);
}

} // namespace KivTestRegistry
