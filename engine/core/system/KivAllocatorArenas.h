#pragma once

// The C allocator's arenas for the whole process. Each thread that allocates takes an arena of its
// own, up to eight per processor, and what a streaming thread frees stays mapped in its arena: a
// canvas's resident memory then swings by hundreds of megabytes and a deleted graph seems to keep
// them. Held to a few arenas, the same canvas stays flat.
namespace KivAllocatorArenas {

constexpr int kLimit = 2;

// Holds the allocator to kLimit arenas, unless MALLOC_ARENA_MAX or GLIBC_TUNABLES name a setting of
// the user's own. Call before the first thread starts: the C library fixes its limit once the
// process has more than eight arenas. True when the limit was set here.
bool limit();

// Blocks up to this size come from the arenas (the most the allocator's own threshold rises to).
constexpr int kMappedApartFrom = 32 << 20;
// An arena whose free top reaches this size hands it back at the free that makes it so.
constexpr int kTrimmedFrom = 128 << 10;

// Holds the allocator's thresholds at kMappedApartFrom and kTrimmedFrom, unless the environment
// names one of the user's own. Left to itself, every large block freed (x264's, at an encoder's
// close) raises them, the free top of a thread's arena then stays below the threshold for trimming
// it at a free, and the give-back's trim reaches only the main arena's top: a removed recording's
// frames stayed resident there. True when they were set here.
bool holdThresholds();

// The arenas the allocator has made so far; -1 when it cannot say.
int count();

// Hands the pages of the arenas' free blocks back to the system. The frames and encoders of a
// removed output leave free blocks among those still in use, which the allocator keeps mapped.
// A thread's arena hands back its free top only at a free (holdThresholds), never here.
void giveBack();

// Keeps the process to small pages. x264 asks for huge pages on every block of a few megabytes it
// allocates; its blocks come from the arenas (below kMappedApartFrom), the advice outlives the
// encoder, and the system then backs whatever the arenas place there with 2 MB pages that a trim
// cannot hand back: a few megabytes more resident at every restarted recording. Programs the
// process starts inherit it. True when it holds.
bool keepSmallPages();

} // namespace KivAllocatorArenas
