#pragma once

#include <QString>

// A small tmpfs of its own mounted on a folder (the test runs as root), which the test fills to
// one free block as a full disk would be; unmounted when the object goes.
class TinyDisk {
public:
    TinyDisk(const QString& folder, int kilobytes);
    ~TinyDisk();
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool mounted() const { return mMounted; }
    // Why it could not be mounted.
    QString failure() const { return mFailure; }
    // Fills the disk with a file of its own until exactly one block is free; false when it could not.
    bool leaveOneFreeBlock();
    long long freeBlocks() const;
    // Removes the filler.
    void makeRoom();

private:
    QString mFolder;
    QString mFiller;
    bool mMounted = false;
    QString mFailure;
};
