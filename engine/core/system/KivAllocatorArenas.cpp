#include "core/system/KivAllocatorArenas.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace KivAllocatorArenas {

namespace {

struct Range {
    unsigned long start = 0;
    unsigned long end = 0;
};

// A mapping's first line in smaps; anonymous when it names no file, as the arenas and the blocks
// mapped apart are (the main thread's stack and the system's own areas carry names).
bool mappingLine(const char* line, Range& range, bool& anonymous)
{
    char perms[5] = {};
    unsigned long long offset = 0;
    unsigned major = 0;
    unsigned minor = 0;
    unsigned long inode = 0;
    int name = 0;
    // Into a range of its own: a field's line such as "AnonHugePages:" begins as a number would.
    Range read;
    if (std::sscanf(line, "%lx-%lx %4s %llx %x:%x %lu %n", &read.start, &read.end, perms, &offset, &major, &minor,
                    &inode, &name)
        != 7)
        return false;
    range = read;
    const char* path = line + name;
    anonymous = inode == 0 && perms[1] == 'w' && perms[3] == 'p'
                && (*path == '\0' || *path == '\n' || std::strncmp(path, "[heap]", 6) == 0);
    return true;
}

// "hg" among a mapping's flags: huge pages advised.
bool hugePagesAdvised(const char* line)
{
    if (std::strncmp(line, "VmFlags:", 8) != 0)
        return false;
    for (const char* at = line; (at = std::strstr(at, " hg")); at += 3)
        if (at[3] == ' ' || at[3] == '\n' || at[3] == '\0')
            return true;
    return false;
}

// Read whole before any advice changes, which splits and joins the mappings being listed.
std::vector<Range> advisedAnonymousMappings()
{
    std::vector<Range> advised;
    FILE* smaps = std::fopen("/proc/self/smaps", "re");
    if (!smaps)
        return advised;
    char* line = nullptr;
    size_t size = 0;
    Range current;
    bool anonymous = false;
    while (getline(&line, &size, smaps) > 0) {
        if (!mappingLine(line, current, anonymous) && anonymous && hugePagesAdvised(line))
            advised.push_back(current);
    }
    std::free(line);
    std::fclose(smaps);
    return advised;
}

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

void dropHugePageAdvice()
{
    // Where the system gives huge pages only where advised (its usual setting) this is its default
    // again; a mapping gone meanwhile only fails here.
    for (const Range& range : advisedAnonymousMappings())
        madvise(reinterpret_cast<void*>(range.start), range.end - range.start, MADV_NOHUGEPAGE);
}

} // namespace KivAllocatorArenas
