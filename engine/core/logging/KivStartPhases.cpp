/*
 * Measures how far the process has come since its start and prints named marks to stderr when an
 * environment variable switches them on. The starting point is found once, from the spawning
 * process's time stamp or else from the kernel, and each mark subtracts it from the same clock's
 * current time.
 */
#include "core/logging/KivStartPhases.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>
#include <string>

#include <unistd.h>

namespace {

double nowMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The kernel's start time of this process, in milliseconds of CLOCK_BOOTTIME.
double kernelStartMs()
{
    FILE* stat = std::fopen("/proc/self/stat", "r");
    if (!stat)
        return nowMs(CLOCK_BOOTTIME);
    char line[1024] = {};
    const size_t read = std::fread(line, 1, sizeof line - 1, stat);
    std::fclose(stat);
    line[read] = '\0';
    // The command's name may hold spaces: the fields are counted from its closing parenthesis.
    const char* field = std::strrchr(line, ')');
    unsigned long long ticks = 0;
    // Starts at the end of field 2 and steps over 20 spaces, which leaves the pointer just before
    // field 22, the start time in clock ticks.
    for (int i = 2; field && i < 22; ++i)
        field = std::strchr(field + 1, ' ');
    if (!field || std::sscanf(field + 1, "%llu", &ticks) != 1)
        return nowMs(CLOCK_BOOTTIME);
    // With 100 ticks per second, 12345 ticks become 123450 ms.
    return double(ticks) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The start time is only comparable with readings of the clock stored beside it.
struct Origin {
    clockid_t clock = CLOCK_BOOTTIME;
    double startMs = 0;
};

const Origin& origin()
{
    static const Origin found = [] {
        Origin o;
        if (const char* spawned = std::getenv("KIV_BENCH_SPAWN_NS"); spawned && *spawned) {
            o.clock = CLOCK_MONOTONIC;
            o.startMs = double(std::strtoll(spawned, nullptr, 10)) / 1e6;
        } else {
            o.startMs = kernelStartMs();
        }
        return o;
    }();
    return found;
}

double cpuSeconds()
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return double(cpu.tv_sec) + double(cpu.tv_nsec) / 1e9;
}

} // namespace

bool KivStartPhases::enabled()
{
    // Read once, so later changes to the variable have no effect; an empty value counts as off.
    static const bool on = [] {
        const char* value = std::getenv("KIV_BENCH_PHASES");
        return value && *value;
    }();
    return on;
}

double KivStartPhases::sinceExecMs()
{
    return nowMs(origin().clock) - origin().startMs;
}

void KivStartPhases::mark(const char* name)
{
    if (!enabled())
        return;
    std::fprintf(stderr, "phase %-32s %7.1f ms since exec, cpu %5.3f s\n", name, sinceExecMs(), cpuSeconds());
}

void KivStartPhases::markOnce(const char* name)
{
    if (!enabled())
        return;
    static std::mutex guard;
    static std::set<std::string> seen;
    {
        const std::lock_guard<std::mutex> lock(guard);
        // The insert reports false for a name already seen. Names printed by mark() directly are
        // not recorded here.
        if (!seen.insert(name).second)
            return;
    }
    mark(name);
}
