#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace CMIO::DPA::KIVVideo {

// A POSIX shared-memory ring of video frames for one virtual device. The engine writes through
// the descriptor, the camera clients map the same name read-only and follow the sequence number.
class KivVideoFrameRing {
public:
    static constexpr uint32_t kMagic = 0x4b495652; // 'KIVR'
    static constexpr uint32_t kSlotCount = 4;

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

    // The shared-memory name of a device's ring, private to this user.
    static QString nameFor(unsigned long long guid);
    // Removes this user's rings whose writing process is gone (a crash leaves them in memory);
    // answers how many went.
    static int removeStaleRings();

    bool open(unsigned long long guid);
    // Copies one frame into the next slot; larger frames grow the ring.
    bool push(const void* data, size_t size);
    uint64_t sequence() const;
    QString name() const { return mName; }

private:
    bool create(size_t slotSize);
    bool replaceIfShrunk();
    bool resize(size_t slotSize);
    bool writeAt(size_t offset, const void* data, size_t size);
    bool publishHeader();

    QString mName;
    // The writer's own copies of the layout: readers can write the shared header, so it is
    // only ever published to, never read back.
    size_t mSlotSize = 0;
    uint64_t mSequence = 0;
    int mFd = -1;
    // The object's size as this writer last set it.
    size_t mSize = 0;
};

} // namespace CMIO::DPA::KIVVideo
