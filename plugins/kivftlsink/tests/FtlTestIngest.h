#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An FTL ingest on loopback for tests: it checks the control handshake (the HMAC of its nonce
// under the stream key) and decodes the RTP packets that reach its media port.
class FtlTestIngest {
public:
    // One video NAL unit as it arrived: whole or rebuilt from FU-A fragments.
    struct VideoUnit {
        int type;
        bool endOfFrame;
        size_t size;
    };

    explicit FtlTestIngest(std::string streamKey);
    ~FtlTestIngest();

    bool start();
    // The element's "server" value for this ingest.
    std::string server() const;

    int acceptedHandshakes() const { return mAccepted; }
    int refusedHandshakes() const { return mRefused; }
    int audioPackets() const { return mAudioPackets; }
    std::vector<VideoUnit> videoUnits() const;
    std::vector<std::string> attributes() const;
    // Closes the current control connection, as an ingest that goes away does.
    void dropConnection();

    static bool waitFor(const std::function<bool()>& condition, int timeoutMs);

private:
    void acceptLoop();
    void serve(int fd);
    bool authenticate(int fd);
    void mediaLoop();
    void takeVideo(const uint8_t* payload, size_t size, bool marker);

    const std::string mKey;
    int mControlListener = -1;
    int mMediaSocket = -1;
    int mControlPort = 0;
    int mMediaPort = 0;
    std::atomic<bool> mStop{false};
    std::atomic<bool> mDrop{false};
    std::atomic<int> mAccepted{0};
    std::atomic<int> mRefused{0};
    std::atomic<int> mAudioPackets{0};
    mutable std::mutex mMutex;
    std::vector<VideoUnit> mVideo;
    std::vector<std::string> mAttributes;
    std::thread mControlThread;
    std::thread mMediaThread;
};
