/*
 * Tunes the C library's allocator and the process's page size, and reports the arena count. Each
 * setting is applied at most once, and its first outcome is returned to later callers.
 */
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
    // A variable that is set but empty still counts as the user's choice.
    return std::getenv("MALLOC_ARENA_MAX") || (tunables && std::strstr(tunables, "glibc.malloc.arena_max"));
}

bool userChoseThresholds()
{
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    const bool tuned = tunables
        && (std::strstr(tunables, "glibc.malloc.mmap_threshold") || std::strstr(tunables, "glibc.malloc.trim_threshold"));
    return tuned || std::getenv("MALLOC_MMAP_THRESHOLD_") || std::getenv("MALLOC_TRIM_THRESHOLD_");
}

} // namespace

bool limit()
{
    // The test short-circuits, so mallopt is not called when the user chose; it returns 1 on
    // success.
    static const bool set = !userChose() && mallopt(M_ARENA_MAX, kLimit) == 1;
    return set;
}

bool holdThresholds()
{
    // Either setting stops the allocator moving both, so both are named.
    static const bool set = !userChoseThresholds() && mallopt(M_MMAP_THRESHOLD, kMappedApartFrom) == 1
        && mallopt(M_TRIM_THRESHOLD, kTrimmedFrom) == 1;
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
    // Closing flushes the stream and makes text final, so it must come before the search.
    std::fclose(stream);
    int arenas = 0;
    // One "<heap nr=" element for each arena.
    for (const char* at = text; written && (at = std::strstr(at, "<heap nr=")); ++at)
        ++arenas;
    // The buffer belongs to the caller of open_memstream, even when malloc_info failed.
    std::free(text);
    return written ? arenas : -1;
}

void giveBack()
{
    malloc_trim(0);
}

bool keepSmallPages()
{
    // The kernel rejects this option unless the unused arguments are zero.
    static const bool set = prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) == 0;
    return set;
}

} // namespace KivAllocatorArenas
