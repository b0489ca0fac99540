#pragma once

// A cut of a film, in milliseconds: in film time in the graph's clip lists, in timeline time in
// its timeline list; end - start is the same in both.
struct ClipInfo {
    int clipId = -1;
    int filmId = -1;
    int start = 0;
    int end = 0;

    bool operator<(const ClipInfo& other) const { return start < other.start; }
    // Strict: ranges that only touch do not overlap.
    bool overlaps(int otherStart, int otherEnd) const { return end > otherStart && start < otherEnd; }
};
