#pragma once

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

// The shared objects the process has loaded, by the path the loader took them from.
namespace KivTestLoadedLibraries {

inline std::vector<std::string> names()
{
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && info->dlpi_name[0])
                static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
            return 0;
        },
        &loaded);
    return loaded;
}

// After the last test, before the exit: none of them is unmapped any more. A GL display that a
// GStreamer worker frees late closes its X connection, and with it the GL driver, while the exit
// may be running that driver's own exit handlers on the main thread; kept, the driver stays
// mapped until the process is gone and its handlers run once, in the exit's order.
inline void keepToTheEnd()
{
    // Collected first: the loader's list is not walked while dlopen changes its flags.
    for (const std::string& name : names()) {
        // The handle is never closed: the object's count can then not reach zero either.
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace KivTestLoadedLibraries
