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

// The arenas the allocator has made so far; -1 when it cannot say.
int count();

// Hands the pages of the arenas' free blocks back to the system. The frames and encoders of a
// removed output leave free blocks among those still in use, which the allocator keeps mapped.
void giveBack();

// Takes back the huge-page advice that x264 gives every block of a few megabytes it allocates. Its
// blocks come from the arenas once the allocator's threshold for mapping a block apart has risen,
// and the advice stays on those pages after the encoder is gone: the system then backs whatever the
// arenas place there with 2 MB pages, a few megabytes more resident at every restarted recording.
// Call once an encoder is gone and before giveBack(), which then hands those pages back.
void dropHugePageAdvice();

} // namespace KivAllocatorArenas
