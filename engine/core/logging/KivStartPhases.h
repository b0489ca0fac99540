#pragma once

// The start's steps on stderr, for the start-up benchmarks: with KIV_BENCH_PHASES set, each mark
// prints its name, the wall time since the process was executed and the process's CPU time so
// far. KIV_BENCH_SPAWN_NS (the parent's CLOCK_MONOTONIC just before its exec, in nanoseconds)
// makes the wall time exact; without it the kernel's start time of the process is used (10 ms
// steps). Without KIV_BENCH_PHASES a mark costs one flag test.
class KivStartPhases {
public:
    // Safe from any thread; a name given once prints once ("first preview frame" from a sink).
    static void mark(const char* name);
    static void markOnce(const char* name);
    static bool enabled();
    // Milliseconds from the exec to now, as the marks count them.
    static double sinceExecMs();
};
