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

} // namespace KivTestLoadedLibraries
