#pragma once

class PlaybackListManager;

// Brings the entries of files that changed behind the list's back up to date: their size, and
// their length or the damaged mark by whether the file still reads as media.
class ChangedFiles {
public:
    // Gives how many entries it updated.
    static int update(PlaybackListManager& list);

    // How long the reading of one changed file may take.
    static constexpr int kReadBoundMs = 30000;
};
