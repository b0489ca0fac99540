#include "core/system/KivAllocatorArenas.h"

#include <malloc.h>
#include <sys/prctl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace KivAllocatorArenas {

namespace {

bool userChose()
{
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return std::getenv("MALLOC_ARENA_MAX") || (tunables && std::strstr(tunables, "glibc.malloc.arena_max"));
}

} // namespace

bool limit()
{
    static const bool set = !userChose() && mallopt(M_ARENA_MAX, kLimit) == 1;
    return set;
}

int count()
{
    char* text = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&text, &size);
    if (!stream)
        return -1;
    const bool written = malloc_info(0, stream) == 0;
    std::fclose(stream);
    int arenas = 0;
    // One "<heap nr=" element for each arena.
    for (const char* at = text; written && (at = std::strstr(at, "<heap nr=")); ++at)
        ++arenas;
    std::free(text);
    return written ? arenas : -1;
}

void giveBack()
{
    malloc_trim(0);
}

bool keepSmallPages()
{
    static const bool set = prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) == 0;
    return set;
}

} // namespace KivAllocatorArenas
