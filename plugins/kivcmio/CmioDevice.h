#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One V4L2 capture node as the element reads it: found by its index, its modes listed, one
// mode set, and its frames streamed through memory-mapped buffers on a thread of its own.
class CmioDevice {
public:
    struct Rate {
        int numerator;
        int denominator;
    };
    struct Mode {
        uint32_t pixelFormat;
        int width;
        int height;
        std::vector<Rate> rates; // frames per second, reduced fractions
        // A node that lists a stepwise interval range takes any rate between these two.
        bool ranged = false;
        Rate slowest = {0, 1};
        Rate fastest = {0, 1};
    };
    // Called on the device's thread with each filled buffer and the bytes the driver wrote.
    using FrameHandler = std::function<void(const uint8_t* data, size_t bytesUsed)>;
    // Called on the device's thread once when the node stops answering (unplugged).
    using LostHandler = std::function<void()>;

    CmioDevice() = default;
    ~CmioDevice();
    CmioDevice(const CmioDevice&) = delete;
    CmioDevice& operator=(const CmioDevice&) = delete;

    // "/dev/videoN", the numbering of the engine's device provider.
    static std::string nodePath(unsigned int index);
    // The unique id (bus information) of the capture node at the index; empty when none.
    static std::string readUniqueId(unsigned int index);

    // Opens the node for streaming, checking it is still the device of that unique id.
    bool open(unsigned int index, const std::string& uniqueId);
    // Whether the node has a video input that streams.
    bool hasInputStream();
    // What one node may list: a capture card lists tens of modes of a few rates each; a node past
    // either bound is refused rather than read without end.
    static constexpr size_t kMaxModes = 1024;
    static constexpr size_t kMaxRatesPerMode = 64;

    // Lists the node's discrete modes; false when it lists none or more than the bounds allow
    // (then refusal() says which).
    bool readModes();
    const std::string& refusal() const { return mRefusal; }
    // The first listed mode of that format and size that offers that frame rate exactly; null
    // when none.
    const Mode* selectMode(uint32_t pixelFormat, int width, int height, int rateN, int rateD) const;
    // Sets the format and then the frame interval of the mode.
    bool setMode(const Mode& mode, int rateN, int rateD);
    // Bytes per row of the set format, and the bytes a whole frame of it takes.
    uint32_t bytesPerLine() const { return mBytesPerLine; }
    size_t frameBytes() const { return mFrameBytes; }

    bool startStream(FrameHandler onFrame, LostHandler onLost);
    // Stops the stream and waits for the device's thread; nothing is called after it returns.
    void stopStream();
    void close();

private:
    struct MappedBuffer {
        void* address;
        size_t length;
    };

    bool refuse(const std::string& why);
    bool requestBuffers();
    void releaseBuffers();
    void stopStreamLocked();
    void run(FrameHandler onFrame, LostHandler onLost);
    // One dequeued buffer handed over and queued again; false when the node failed.
    bool deliverOne(const FrameHandler& onFrame);

    int mFd = -1;
    std::vector<Mode> mModes;
    std::string mRefusal;
    uint32_t mBytesPerLine = 0;
    size_t mFrameBytes = 0;
    std::vector<MappedBuffer> mBuffers;
    // Held while the stream starts or stops: the streaming thread and a state change may both stop it.
    std::mutex mStreamLock;
    std::atomic<bool> mStop{false};
    std::thread mThread;
};
