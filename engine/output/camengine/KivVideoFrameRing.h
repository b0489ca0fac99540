#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace CMIO::DPA::KIVVideo {

// A POSIX shared-memory ring of video frames for one virtual device. The engine writes through
// the descriptor, the camera clients map the same name read-only and follow the sequence number.
// Each name carries 128 random bits: another user of the machine can see the shared folder and
// plant files in it, but cannot guess the name of a ring still to come.
class KivVideoFrameRing {
public:
    static constexpr uint32_t kMagic = 0x4b495652; // 'KIVR'
    static constexpr uint32_t kSlotCount = 4;
    // Fresh names tried before the ring gives up on finding one that nobody holds.
    static constexpr int kNameAttempts = 8;

    struct Header {
        uint32_t magic;
        uint32_t slotCount;
        uint64_t slotSize;
        uint64_t sequence;    // frames written so far; slot = (sequence - 1) % slotCount
        uint64_t frameSize[kSlotCount];
    };

    KivVideoFrameRing() = default;
    ~KivVideoFrameRing();
    KivVideoFrameRing(const KivVideoFrameRing&) = delete;
    KivVideoFrameRing& operator=(const KivVideoFrameRing&) = delete;

    // A fresh shared-memory name for a device's ring: this user and process, the device, and
    // 128 random bits; empty when no random bits could be had.
    static QString freshName(unsigned long long guid);
    // Removes this user's rings whose writing process is gone (a crash leaves them in memory);
    // answers how many went.
    static int removeStaleRings();

    // False with the cause in error() when no ring could be made.
    bool open(unsigned long long guid);
    // Copies one frame into the next slot; larger frames grow the ring.
    bool push(const void* data, size_t size);
    uint64_t sequence() const;
    QString name() const { return mName; }
    // Why the last open or replacement failed, with the system's words for it.
    QString error() const { return mError; }

private:
    bool createUnderFreshName();
    bool fail(const QString& what, int code);
    bool replaceIfShrunk();
    bool resize(size_t slotSize);
    bool writeAt(size_t offset, const void* data, size_t size);
    bool publishHeader();

    unsigned long long mGuid = 0;
    QString mName;
    QString mError;
    // The writer's own copies of the layout: readers can write the shared header, so it is
    // only ever published to, never read back.
    size_t mSlotSize = 0;
    uint64_t mSequence = 0;
    int mFd = -1;
    // The object's size as this writer last set it.
    size_t mSize = 0;
};

} // namespace CMIO::DPA::KIVVideo
