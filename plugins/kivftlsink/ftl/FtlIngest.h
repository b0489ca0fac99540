#pragma once

#include "FtlProtocol.h"
#include "FtlRtp.h"
#include "kivftl.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// One publishing session with an FTL ingest: the control connection, its keep-alive thread,
// the media socket and the queue of status messages the caller reads.
class FtlIngest {
public:
    FtlIngest(FtlProtocol::HostPort host, FtlProtocol::StreamKey key,
              FtlProtocol::Attributes attributes);
    ~FtlIngest();

    ftl_status_t connect();
    ftl_status_t disconnect();
    ftl_status_t nextStatus(ftl_status_msg_t* message, int timeoutMs);
    int send(ftl_media_type_t type, int64_t timeUs, const uint8_t* data, size_t length,
             bool endOfFrame);

private:
    ftl_status_t openControl(int& fd, int& family, std::vector<uint8_t>& address);
    ftl_status_t handshake(int fd, int& mediaPort);
    ftl_status_t openMedia(int family, const std::vector<uint8_t>& address, int port, int& fd);
    void controlLoop();
    void closeSockets();
    void postEvent(int type, int reason);
    void postStats(int64_t periodMs);

    const FtlProtocol::HostPort mHost;
    const FtlProtocol::StreamKey mKey;
    const FtlProtocol::Attributes mAttributes;

    // Serialises connect and disconnect.
    std::mutex mConnectMutex;
    std::thread mControlThread;
    std::atomic<bool> mStopControl{false};

    // Guards the sockets and the packetizers, shared by the sending and the control threads.
    std::mutex mSendMutex;
    int mControlFd = -1;
    int mMediaFd = -1;
    bool mConnected = false;
    FtlRtpPacketizer mVideo;
    FtlRtpPacketizer mAudio;
    int64_t mVideoBytes = 0;
    int64_t mVideoFrames = 0;

    std::mutex mStatusMutex;
    std::condition_variable mStatusCond;
    std::deque<ftl_status_msg_t> mStatus;
};
