#pragma once

#include <QString>

// A small tmpfs of its own mounted on a folder, which the test fills to one free block as a full
// disk would be; unmounted when the object goes. Mounting needs root, or a mount namespace of its own.
class TinyDisk {
public:
    // Where this process may not mount, runs the current test again in a child with user and mount
    // namespaces of its own (unshare), in which it may, and takes its result; true when it did.
    // A test that needs a tiny disk returns at once when this is true.
    static bool ranInOwnMountNamespace();

    TinyDisk(const QString& folder, int kilobytes);
    ~TinyDisk();
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool mounted() const { return mMounted; }
    // Why it could not be mounted.
    QString failure() const { return mFailure; }
    // Fills the disk with a file of its own until exactly that many blocks are free; false when it could not.
    bool leaveOneFreeBlock() { return leaveFreeBlocks(1); }
    bool leaveFreeBlocks(long long blocks);
    long long freeBlocks() const;
    // Removes the filler.
    void makeRoom();

private:
    QString mFolder;
    QString mFiller;
    bool mMounted = false;
    QString mFailure;
};
